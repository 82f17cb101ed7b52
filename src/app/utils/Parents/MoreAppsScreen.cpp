/*
 * Shows a scrolling list of apps with a header, and opens the store page of the one that is
 * tapped. Show puts the screen in a PageHolder, the constructor queues the pictures and icons, and
 * loaded builds the page once they are there. A tap goes through guardLink, which asks the gate
 * where needed and passes the answer to one of the two return methods. One index ties each app to
 * its icon, its entry and its tap, so the order of `apps_` and `icons_` must stay the same.
 */
#include "app/utils/Parents/MoreAppsScreen.h"

#include <algorithm>
#include <utility>

#include "app/Pellmark.h"
#include "app/core/App.h"
#include "app/core/DeviceInfo.h"
#include "app/core/ScrollingMenu.h"
#include "app/support/clsGradientDynamicText.h"
#include "app/utils/Parents/Market.h"
#include "app/utils/Parents/MoreApps.h"
#include "app/utils/Parents/OverlayButton.h"
#include "app/utils/Parents/PromoSettings.h"
#include "platform/host/Application.h"

namespace qb {
namespace {

constexpr const char* kImageFolder = "MoreApps/moreapps/";
constexpr const char* kHeader = "MoreApps_Header";
constexpr const char* kBackground = "MoreApps_Background";
constexpr const char* kTopButton = "MoreApps_TopButton";
constexpr const char* kButton = "MoreApps_Button";

constexpr Rect LOGO_BUTTON{102, 38, 204, 76};
constexpr Rect CANCEL_BUTTON{943, 1, 78, 78};
constexpr Point HEADER_TOP{512, 22};
constexpr Point HEADER_BOTTOM{512, 60};
constexpr Point MENU_BAR{0, 88};
constexpr Rect MASK{0, 0, 1024, 680};

// Within the featured entry, and within the others.
constexpr Point TOP_ICON{58, 48};
constexpr Point TOP_TITLE{290, 44};
constexpr Point TOP_APP{290, 158};
constexpr Point BUTTON_ICON{36, 34};
constexpr Point BUTTON_TEXT{157, 45};

constexpr double BUTTON_LEFT_X = 12;
constexpr double BUTTON_RIGHT_X = 519;
constexpr double BUTTON_SPACING = 6;

/// The colour at both ends of the header picture, which is narrower than a wide screen.
constexpr Rgb kHeaderColor = 0xFFF3D2;

constexpr GradientTextOptions kOneLine{.useSmoothing = true};
constexpr GradientTextOptions kWrapped{.wordWrap = true, .useSmoothing = true};

bool onIos() {
    return deviceInfo().platform == DeviceInfo::PLATFORM_IOS;
}

}  // namespace

void MoreAppsScreen::Show() {
    if (moreApps().apps().empty()) return;
    // The holder is opened before the gate, because the gate is shown inside it and the page later
    // takes its place there.
    PageHolder& holder = PageHolder::open();
    const auto CaptchaReturn = [&holder](Captcha::Answer answer) {
        // A sync may have emptied the list while the gate was up.
        if (answer != Captcha::Answer::Passed || moreApps().apps().empty()) return holder.close();
        holder.add<MoreAppsScreen>(holder);
    };
    // Without a gate the same function runs as if it had been passed, so both ways open the page
    // alike.
    if (!onIos()) return CaptchaReturn(Captcha::Answer::Passed);
    Captcha::Show({&holder, CaptchaReturn}, holder);
}

MoreAppsScreen::MoreAppsScreen(PageHolder& itsHolder)
    : holder(itsHolder), catalogue_(moreApps().catalogue()), apps_(moreApps().apps()) {
    // If the GPU context is made anew while the page is open, the holder closes and takes this
    // screen with it.
    holder.hideGpuLayer({this, [] { App::Log("MoreApps.ContextHandled()"); }});
    for (const std::string name : {kButton, kBackground, kHeader, kTopButton}) {
        loader.addImage(fromAssets(kImageFolder + name + ".png"));
    }
    // Icons are appended as they arrive, and addEntry looks them up by the app's index. Skipping
    // one here would put the wrong icon beside every app after it.
    for (const AppInfo& app : apps_) {
        iconsLoader.addImage(fromStorage(app.fileName), {this, [this](Ref<BitmapData> icon) {
                                                             icons_.push_back(std::move(icon));
                                                         }});
    }
    // Loads arrive in the order of asking, so the icons come last.
    loader.load();
    // The page is built when this second queue is done, as it needs the pictures of the first one
    // too.
    iconsLoader.load({this, &MoreAppsScreen::loaded});
}

void MoreAppsScreen::loaded() {
    if (std::ranges::any_of(icons_, [](const auto& icon) { return icon->rect().empty(); })) {
        App::Log("Something is wrong... the bitmap is null!");
        App::Log("Empty icon image file found, re-downloading...");
        // A plain sync would find the catalogue's version unchanged and keep the bad icon.
        // Dropping the copy makes it fetch them all again, and the page closes meanwhile.
        moreApps().refetch();
        return Hide();
    }
    // The veil goes in first, so that it lies beneath everything else and takes just the touches
    // that the rest leaves.
    add<Veil>();
    addHeader();
    addList();
    OverlayButton::Add(*this, CANCEL_BUTTON, {this, &MoreAppsScreen::Hide});
}

void MoreAppsScreen::addHeader() {
    // The holder's x = 0 lies 171 units into the design stage, so the strip starts at -171 to
    // reach the stage's left edge. The header picture is then laid over it.
    place<Quad>({-PageHolder::kLeft, 0}, Pellmark::STAGE_WIDTH, MENU_BAR.y, kHeaderColor);
    add<Bitmap>(loader.getImage(kHeader));
    OverlayButton::Add(*this, LOGO_BUTTON,
                       {this, [this] { guardLink(&MoreAppsScreen::Logo_Captcha_Return); }});
    place<clsGradientDynamicText>(HEADER_TOP, catalogue_.headerTop, mac.moreApps_HeaderTop,
                                  kOneLine);
    place<clsGradientDynamicText>(HEADER_BOTTOM, catalogue_.headerBottom, mac.moreApps_HeaderBottom,
                                  kOneLine);
}

void MoreAppsScreen::addList() {
    const auto menu =
        place<ScrollingMenu>(MENU_BAR, Callback<int>{this, &MoreAppsScreen::onMenuTap});
    menu->horizontal = false;
    menu->snapToCells = false;
    menu->place<Bitmap>({-PageHolder::kLeft, 0}, loader.getImage(kBackground));
    menu->mask_mc = menu->add<Quad>(MASK.width, MASK.height);
    menu->menu_mc = menu->add<Sprite>();

    // Entry 0 is there, as Show adds the screen only while the list has apps in it.
    Sprite& featured = addEntry(*menu->menu_mc, 0, kTopButton, TOP_ICON);
    featured.place<clsGradientDynamicText>(TOP_TITLE, catalogue_.title, mac.moreApps_TopTitle,
                                           kOneLine);
    featured.place<clsGradientDynamicText>(TOP_APP, apps_[0].name, mac.moreApps_TopApp, kWrapped);

    // The rows of smaller entries start below the featured one, whose height is read after its
    // texts are in.
    const double firstRow = featured.height() + BUTTON_SPACING;
    const double rowHeight = loader.getImage(kButton)->height() + BUTTON_SPACING;
    for (std::size_t i = 1; i < apps_.size(); ++i) {
        Sprite& entry = addEntry(*menu->menu_mc, i, kButton, BUTTON_ICON);
        entry.place<clsGradientDynamicText>(BUTTON_TEXT, apps_[i].name, mac.moreApps_ButtonText,
                                            kWrapped);
        // Two entries share a row: 1 goes left and 2 right in row 0, then 3 goes left in row 1.
        const auto row = static_cast<int>((i - 1) / 2);
        entry.moveTo({i % 2 == 1 ? BUTTON_LEFT_X : BUTTON_RIGHT_X, firstRow + row * rowHeight});
    }
    // This comes after the loop, when every entry is in the list and has its name.
    menu->InitializeButtons();
    menu->Start();
}

Sprite& MoreAppsScreen::addEntry(Sprite& list, std::size_t index, const char* picture,
                                 Point iconPosition) {
    Sprite& entry = *list.add<Sprite>();
    entry.name = "button_" + std::to_string(index);
    entry.add<Bitmap>(loader.getImage(picture));
    entry.place<Bitmap>(iconPosition, icons_[index]);
    return entry;
}

void MoreAppsScreen::onMenuTap(int index) {
    if (index < 0) return;
    // The gate's answer carries no app, so the id is kept here until App_Captcha_Return needs it.
    // An index past the end of the list makes at() throw.
    targetAppID = apps_.at(index).id;
    guardLink(&MoreAppsScreen::App_Captcha_Return);
}

void MoreAppsScreen::guardLink(void (MoreAppsScreen::*answered)(Captcha::Answer)) {
    // On iOS the gate was passed before the page opened, so the link is followed at once.
    if (onIos()) return (this->*answered)(Captcha::Answer::Passed);
    Captcha::Show({this, answered}, *this);
}

// A passed gate opens the store and leaves the page up, a failed one closes the page, and any
// other answer changes nothing.
void MoreAppsScreen::App_Captcha_Return(Captcha::Answer answer) {
    if (answer == Captcha::Answer::Passed) Market::Open(targetAppID);
    if (answer == Captcha::Answer::Failed) Hide();
}

void MoreAppsScreen::Logo_Captcha_Return(Captcha::Answer answer) {
    if (answer == Captcha::Answer::Passed) application().openUrl(promoSettings().site);
    if (answer == Captcha::Answer::Failed) Hide();
}

}  // namespace qb
