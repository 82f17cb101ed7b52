#pragma once

#include <string>
#include <vector>

#include "app/core/AppInfo.h"
#include "app/utils/Parents/Captcha.h"
#include "app/utils/Parents/Catalogue.h"
#include "app/utils/Parents/MoreAppsConstants.h"
#include "app/utils/Parents/PageHolder.h"
#include "platform/assets/LoaderQueue.h"

namespace qb {

/// The list of the maker's other apps. On iOS the gate guards the screen; elsewhere, each link.
class MoreAppsScreen : public Sprite {
public:
    /// Opens over the menu, unless there is no app to show.
    static void Show();

    void Hide() { holder.close(); }

    explicit MoreAppsScreen(PageHolder& holder);

private:
    void loaded();
    void addHeader();
    void addList();
    Sprite& addEntry(Sprite& list, std::size_t index, const char* picture, Point iconPosition);
    void onMenuTap(int index);
    void guardLink(void (MoreAppsScreen::*answered)(Captcha::Answer));
    void App_Captcha_Return(Captcha::Answer answer);
    void Logo_Captcha_Return(Captcha::Answer answer);

    PageHolder& holder;
    const MoreAppsConstants mac;

    // Copies, as a sync may end while the screen is open.
    const Catalogue catalogue_;
    const std::vector<AppInfo> apps_;

    LoaderQueue loader;
    LoaderQueue iconsLoader;
    std::vector<Ref<BitmapData>> icons_;  ///< one for each of `apps_`
    std::string targetAppID;              ///< of the entry last tapped
};

}  // namespace qb
