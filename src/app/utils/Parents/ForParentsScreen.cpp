/*
 * Opens the parents' page behind the age gate. Show() opens a holder and puts the Captcha in it; a
 * pass adds this screen to the same holder, and another answer closes the holder and enables the
 * caller's buttons again. The constructor queues two images, and build() turns them into one tall
 * picture in a vertical scrolling menu. The page's links are invisible rectangles laid over that
 * picture by addHotSpots().
 */
#include "app/utils/Parents/ForParentsScreen.h"

#include <utility>

#include "app/Pellmark.h"
#include "app/core/ScrollingMenu.h"
#include "app/utils/Parents/Captcha.h"
#include "app/utils/Parents/Market.h"
#include "app/utils/Parents/MoreApps.h"
#include "app/utils/Parents/OverlayButton.h"
#include "app/utils/Parents/PromoSettings.h"
#include "platform/display/Bitmap.h"
#include "platform/host/Application.h"

namespace qb {
namespace {

constexpr const char* kPicture = "MoreApps/forparents/ForParents.jpg";
constexpr const char* kAppCode = "IND_Quillbury";
constexpr Point kIconPosition{233, 441};

}  // namespace

void ForParentsScreen::Show(Parent parent) {
    if (moreApps().apps().empty()) return;
    PageHolder& holder = PageHolder::open();
    // The closure owns the parent's callbacks, because Show() returns long before the gate
    // answers.
    const auto CaptchaReturn = [&holder, parent = std::move(parent)](Captcha::Answer answer) {
        // A sync may have emptied the list while the gate was up.
        if (answer == Captcha::Answer::Passed && !moreApps().apps().empty()) {
            // The first app is the featured one, as listApps() orders them.
            holder.add<ForParentsScreen>(holder, moreApps().apps().front(), parent.showHelpPage);
        } else {
            holder.close();
            parent.enableButtons();
        }
    };
    Captcha::Show({&holder, CaptchaReturn}, holder);
}

ForParentsScreen::ForParentsScreen(PageHolder& itsHolder, AppInfo featured, Callback<> showHelpPage)
    : holder(itsHolder), featured_(std::move(featured)), showHelpPage_(std::move(showHelpPage)) {
    holder.hideGpuLayer();
    loader.addImage(fromAssets(kPicture),
                    {this, [this](Ref<BitmapData> picture) { picture_ = std::move(picture); }});
    // For the featured app altFile names the plain icon, while fileName is the top icon.
    loader.addImage(fromStorage(featured_.altFile),
                    {this, [this](Ref<BitmapData> icon) { icon_ = std::move(icon); }});
    // build() reads both picture_ and icon_, so it is the handler for the whole queue and not for
    // one image.
    loader.load({this, &ForParentsScreen::build});
}

void ForParentsScreen::build() {
    add<Veil>();
    const auto menu = place<ScrollingMenu>({-PageHolder::kLeft, 0});
    menu->allowSubButtons = true;
    menu->horizontal = false;
    menu->snapToCells = false;

    // A flick can pull the picture's end into view; its ground goes on.
    const Rgb ground = picture_->getPixel(0, picture_->height() - 1);
    // Takes its colour from the picture's bottom left pixel and is added first, to lie behind the
    // picture.
    menu->add<Quad>(Pellmark::STAGE_WIDTH, Pellmark::STAGE_HEIGHT, ground);
    menu->mask_mc = menu->add<Quad>(Pellmark::STAGE_WIDTH, Pellmark::STAGE_HEIGHT);
    menu->menu_mc = menu->add<Sprite>();

    // The whole page is a single cell of the menu. The icon and the hot spots are its children, so
    // they scroll along with the picture.
    const auto btn = menu->menu_mc->add<Sprite>();
    btn->name = "button_0";
    btn->add<Bitmap>(picture_);
    btn->place<Bitmap>(kIconPosition, icon_);
    addHotSpots(*btn);

    menu->InitializeButtons();
    menu->Start();
}

// The rectangles are in the picture's own coordinates and must be changed together with the
// picture.
void ForParentsScreen::addHotSpots(Sprite& cell) {
    // The action may be a lambda or a member function of this screen; both are bound to `this`.
    const auto spot = [&](const Rect& rect, auto action) {
        OverlayButton::Add(cell, rect, {this, action});
    };
    const auto link = [&](const Rect& rect, const std::string& url) {
        // The address is captured by value, since the press comes after this function and its
        // temporary strings are gone.
        spot(rect, [url] { application().openUrl(url); });
    };
    const PromoSettings& settings = promoSettings();

    link({480, 2, 421, 106}, settings.site);
    link({202, 1035, 328, 138}, settings.site);
    spot({1122, 2, 76, 78}, &ForParentsScreen::Hide);
    // Here and below, paths are appended to the site without a separator, so the setting has to
    // end in a slash.
    link({290, 142, 780, 254},
         settings.site + "mobilenewsletter.php?app=" + kAppCode + "&market=" + settings.market);
    link({698, 632, 480, 180}, settings.site + "parentsguide/worksheets-and-activities/");
    // This spot spans x 202 to 683 and y 434 to 587. The icon's corner at 233, 441 lies within it,
    // so a touch there opens the featured app's store entry.
    spot({202, 434, 481, 153}, [this] { Market::Open(featured_.id); });
    spot({698, 431, 481, 153}, [] { Market::Open(); });
    spot({202, 632, 481, 153}, &ForParentsScreen::showHelp);
    link({698, 984, 440, 70}, settings.site + "appsprivacy");
    link({674, 879, 76, 78}, settings.facebook);
    link({565, 879, 76, 78}, settings.twitter);
    link({780, 879, 76, 78}, settings.pinterest);
    link({882, 879, 76, 78}, settings.linkedIn);
    link({988, 879, 76, 78}, settings.instagram);
}

void ForParentsScreen::showHelp() {
    // A local copy, as in Captcha::finish(), so that the callback does not depend on this screen
    // after Hide().
    const Callback<> showHelpPage = showHelpPage_;
    Hide();
    showHelpPage();
}

}  // namespace qb
