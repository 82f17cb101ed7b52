#pragma once

#include "app/core/AppInfo.h"
#include "app/utils/Parents/PageHolder.h"
#include "platform/assets/LoaderQueue.h"

namespace qb {

/// The parents' page: one tall picture with links on it, behind the gate.
class ForParentsScreen : public Sprite {
public:
    /// What the page asks of the menu beneath it.
    struct Parent {
        Callback<> enableButtons;  ///< the gate was failed or closed
        Callback<> showHelpPage;   ///< the page has closed to make way for it
    };

    /// Shows the gate over the menu, unless there is no app to feature.
    static void Show(Parent parent);

    void Hide() { holder.close(); }

    ForParentsScreen(PageHolder& holder, AppInfo featured, Callback<> showHelpPage);

private:
    void build();
    void addHotSpots(Sprite& cell);
    void showHelp();

    PageHolder& holder;
    const AppInfo featured_;
    const Callback<> showHelpPage_;
    LoaderQueue loader;
    Ref<BitmapData> picture_;
    Ref<BitmapData> icon_;
};

}  // namespace qb
