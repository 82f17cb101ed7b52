/*
 * Builds the trash, bottom bar, top menu and erase dialog out of plates with unseen buttons laid
 * over them, and turns a press into an action for the caller. A press is offered to the dialog
 * alone while that is open, otherwise to the top menu and then to the bottom bar. What concerns
 * the HUD itself, such as sliding a bar or showing a tool group, is done here and answered with
 * None. An empty answer means that the press hit nothing here and may go to the page.
 */
#include "app/scenes/ColoringBook/Cpu/Hud.h"

#include "app/Quillbury.h"
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Text_Tool.h"
#include "app/scenes/ColoringBook/Cpu/Controls.h"
#include "platform/tween/TweenEngine.h"

namespace qb::cpubook {
namespace {

constexpr int Top_Hud_Retract_Max = -430;
constexpr double kSlideSeconds = 0.5;
constexpr double kMiddleX = Pellmark::STAGE_WIDTH / 2.0;

Ref<Bitmap> Create_Button(const IntRect& area, bool centred = false) {
    // Click_Object reads these pixels and not the alpha of the picture, so a white button can be
    // hit even at alpha 0.
    auto button = make<Bitmap>(make<BitmapData>(area.width, area.height, false, kWhite));
    button->moveTo(area.topLeft());
    if (centred) button->centrePivot();
    return button;
}

/// Lays an unseen button over `area` of a plate, with its label `drop` below its centre.
Ref<Bitmap> addButton(const Bitmap& plate, const IntRect& area, const Ref<Bitmap>& label,
                      int drop) {
    auto button = plate.parent()->addChild(Create_Button(area));
    // The button is a sibling of the plate, not its child, so the plate's position is added. The
    // plate must therefore be in its place before its buttons are laid.
    button->moveTo(plate.position() + area.topLeft());
    button->alpha = 0;
    // On a button 80 high, a drop of 32 puts the label's centre 72 below the button's top.
    centreOn(*plate.parent()->addChild(label), button->bounds().centre() + Point{0, 1.0 * drop});
    return button;
}

Ref<Bitmap> menuWord(const std::string& text) {
    return Coloring_Book_Text_Tool::label(text, 26);
}

Ref<Bitmap> dialogWord(const std::string& text, int size) {
    return Coloring_Book_Text_Tool::Create_a_Word(text, kWhite, Quillbury::QUILLBURY, size,
                                                  0x91268F);
}

/// Plays the click when the picture is hit.
bool clicks(Point position, const Ref<Bitmap>& picture) {
    const bool hit = Click_Object(position, *picture);
    if (hit) playClick();
    return hit;
}

void slide(const Ref<Sprite>& bar, double y) {
    play("Slide_Bar");
    // Without this, a slide still under way would go on pulling y towards its old goal.
    tweens().killTweensOf(bar);
    tweens().to(bar, kSlideSeconds, {.y = y});
}

}  // namespace

Hud::Hud(const SheetManager& Core_Assets)
    : Sticker_Trash(addChild(
          Core_Assets.Get_Image("CB_GARBAGE_BTN", Point{Pellmark::STAGE_WIDTH - 300, 20}))) {
    Sticker_Trash->visible = false;
    buildBottomBar(Core_Assets);
    buildTopMenu(Core_Assets);
    buildDialog(Core_Assets);
}

void Hud::buildBottomBar(const SheetManager& Core_Assets) {
    Base_Plate = Base_Hud->addChild(Core_Assets.Get_Image("CB_BASE_MENU_BAR"));
    Bitmap& plate = *Base_Plate;
    plate.moveTo({kMiddleX - plate.width() / 2, Pellmark::STAGE_HEIGHT - plate.height()});
    Color_BTN = addButton(plate, {20, 20, 80, 80}, menuWord("Color"), 32);
    Sticker_BTN = addButton(plate, {135, 20, 80, 80}, menuWord("Stickers"), 32);
    Home_BTN = addButton(plate, {20, 130, 80, 80}, menuWord("Home"), 32);
    Pages_BTN = addButton(plate, {135, 130, 80, 80}, menuWord("Pages"), 32);
    // The holder is a child of Base_Hud, so it slides away together with the bar.
    Selector_Holder = Base_Hud->place<ToolHolder>(plate.position() + Point{236, 65}, Core_Assets);
}

void Hud::buildTopMenu(const SheetManager& Core_Assets) {
    const auto plate = Top_Hud->addChild(Core_Assets.Get_Image("CB_DD_MENU_BAR", Point{171, 0}));
    Undo_BTN = addButton(*plate, {10, 5, 110, 130}, menuWord("Undo"), 50);
    Clear_BTN = addButton(*plate, {10, 145, 110, 130}, menuWord("Clear"), 50);
    Picture_BTN = addButton(*plate, {10, 285, 110, 130}, menuWord("Picture"), 50);
    More_BTN = addButton(*plate, {10, 420, 110, 50}, menuWord("More"), 5);
    // At -430 the Picture button, which ends at 415, lies wholly above the stage, while More, from
    // 420 to 470, still shows its lower 40 units to be pressed.
    Top_Hud->y = Top_Hud_Retract_Max;
}

void Hud::buildDialog(const SheetManager& Core_Assets) {
    const auto plate = ClearAll_Hud->addChild(Core_Assets.Get_Image("CB_Yes_No"));
    centreOn(*plate, {kMiddleX, Pellmark::STAGE_HEIGHT / 2.0 - 160});
    const auto question =
        ClearAll_Hud->addChild(dialogWord("Are you sure you want to erase all?", 44));
    centreOn(*question, {kMiddleX, plate->y + 80 + question->height() / 2});
    Yes_BTN = addButton(*plate, {87, 210, 220, 80}, dialogWord("Yes", 62), 0);
    No_BTN = addButton(*plate, {385, 210, 220, 80}, dialogWord("No", 62), 0);
    ClearAll_Hud->visible = false;
}

void Hud::Dispose_Hud() {
    Selector_Holder->Dispose_Selector_Holder();
    removeFromParent(true);
}

std::optional<Hud::Action> Hud::Click_Hud(Point position) {
    // clickDialog answers None even on a miss, so an open dialog keeps presses from the menus and
    // the page.
    if (ClearAll_Hud->visible) return clickDialog(position);
    if (const auto action = clickTopMenu(position)) return action;
    return clickBottomBar(position);
}

Hud::Action Hud::clickDialog(Point position) {
    // No is tested only if Yes was missed, so one press plays one click.
    const bool yes = clicks(position, Yes_BTN);
    if (yes || clicks(position, No_BTN)) {
        Close_Top_Hud();
        ClearAll_Hud->visible = false;
    }
    return yes ? Action::EraseAll : Action::None;
}

std::optional<Hud::Action> Hud::clickTopMenu(Point position) {
    if (clicks(position, Undo_BTN)) return Action::Undo;
    // Tested without clicks(), because this button has a sound of its own.
    if (Click_Object(position, *Picture_BTN)) {
        play("SFX_Take_Picture");
        return Action::Picture;
    }
    if (clicks(position, Clear_BTN)) {
        // Nothing is erased yet: EraseAll is answered only once Yes is pressed.
        ClearAll_Hud->visible = true;
    } else if (clicks(position, More_BTN)) {
        Check_Top_Hud();
    } else {
        return std::nullopt;
    }
    return Action::None;
}

std::optional<Hud::Action> Hud::clickBottomBar(Point position) {
    if (clicks(position, Home_BTN)) return Action::Home;
    if (clicks(position, Color_BTN)) {
        Selector_Holder->Show_Selector_Holder(ToolGroup::Selector);
    } else if (clicks(position, Sticker_BTN)) {
        Selector_Holder->Show_Selector_Holder(ToolGroup::Stickers);
    } else if (clicks(position, Pages_BTN)) {
        Selector_Holder->Show_Selector_Holder(ToolGroup::Pages);
    } else if (!clicks(position, Base_Plate)) {
        return std::nullopt;
    }
    // A press on the bare plate also ends here, so it does not paint the page behind the bar.
    return Action::None;
}

void Hud::Open_Bottom_Hud() {
    slide(Base_Hud, 0);
}

void Hud::Close_Bottom_Hud() {
    // The plate's foot is at the foot of the stage, so moving down by its own height takes it just
    // out of sight.
    slide(Base_Hud, Base_Plate->height());
}

void Hud::Check_Top_Hud() {
    Top_Hud_Open = !Top_Hud_Open;
    slide(Top_Hud, Top_Hud_Open ? 0 : Top_Hud_Retract_Max);
}

void Hud::Close_Top_Hud() {
    // Check_Top_Hud is a toggle, and would open a menu that is closed.
    if (Top_Hud_Open) Check_Top_Hud();
}

}  // namespace qb::cpubook
