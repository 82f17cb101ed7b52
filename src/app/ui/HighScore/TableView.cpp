/*
 * Draws a score table as two columns of text cells, rebuilt by show() each time a tab is touched.
 * The constructor lays out the background, the buttons, an empty layer for the rows and the four
 * tab pictures, and then calls show() for the first game. A tab's game name does three jobs: it
 * names the picture, tells show() which tab to light, and is the key that opens the ScoreTable.
 */
#include "app/ui/HighScore/TableView.h"

#include <array>

#include "app/Pellmark.h"
#include "app/Quillbury.h"
#include "app/Root.h"
#include "app/ui/HighScore/ScoreTable.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/Button.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"
#include "platform/text/Unicode.h"

namespace qb {
namespace {

struct Tab {
    const char* picture;
    Point position;
    const char* game;
};

constexpr std::array<Tab, 4> kTabs{{
    {"BTNover_1", {257, 121}, "AcornScramble"},
    {"BTNover_2", {472, 121}, "WhackARat"},
    {"BTNover_3", {685, 121}, "SquirrelBounce"},
    {"BTNover_4", {898, 121}, "GoneNuts"},
}};

struct Column {
    double x;
    double width;
    Rgb color;
};

constexpr Column kNames{360, 500, kWhite};
constexpr Column kScores{880, 220, 0xE7B351};
constexpr std::array<double, ScoreTable::kSlots> kRowY{175, 260, 350, 430, 515};

constexpr Point kButtonsTopCentre{683, 620};
constexpr double kButtonOffset = 75;
constexpr Point kFirstMarker{271, 175};
constexpr double kMarkerSpacing = 85;

void addCell(Sprite& rows, const Column& column, double y, const std::string& text) {
    TextFormat format{.font = "QBFont", .size = 60, .color = column.color, .align = HAlign::Left};
    // A name with letters beyond A to Z keeps the font it was typed in.
    const auto* letters = dynamic_cast<const BitmapFont*>(fonts().find(format.font).get());
    // A font that is missing or not a bitmap font gives null here, and the format then stays as it
    // is.
    if (letters && !letters->covers(text)) format.font = Quillbury::TALLOW;
    // Twelve wide letters would run into the score.
    const double width = make<TextField>(text, format)->width();
    // The text is measured at size 60 without a limit and then shrunk in proportion: 600 wide in
    // the 500 column gives 60 * 500 / 600 = 50.
    if (width > column.width) format.size *= column.width / width;
    rows.place<TextField>({column.x, y}, column.width, 100, text, format);
}

}  // namespace

TableView::TableView(const std::string& game, bool offersRetry) {
    add<Image>(Root::assets().getTexture("HighScore_BG"));
    if (offersRetry) addButton("Retry_BTN", kButtonOffset, retry);
    addButton("Back_BTN", offersRetry ? -kButtonOffset : 0, back);

    rows_ = add<Sprite>();
    rows_->touchable = false;
    tabs_ = add<Sprite>();
    for (const Tab& tab : kTabs) {
        const auto picture =
            tabs_->place<Image>(tab.position, Root::assets().getTexture(tab.picture));
        picture->name = tab.game;
        // Capturing `tab` by reference is sound because kTabs has static storage and outlives the
        // listener.
        picture->addEventListener(TouchEvent::BEGAN, this, [this, &tab] {
            sounds().playSound("click", Pellmark::soundVolume);
            show(tab.game);
        });
    }
    // Comes last because show() uses both tabs_ and rows_.
    show(game);
}

void TableView::mark(int index) {
    place<Image>(kFirstMarker + Point{0, kMarkerSpacing * index},
                 Root::assets().getTexture("selected"))
        ->touchable = false;
}

void TableView::addButton(const std::string& picture, double offset, const Signal<>& signal) {
    const auto button = place<Button>(kButtonsTopCentre, Root::assets().getTexture(picture));
    // place() put the left edge at 683, so half the width is taken off to centre the button. With
    // Retry offered the centres are 608 for Back and 758 for Retry; alone, Back sits at 683.
    button->x += offset - button->width() / 2;
    // The signal is held by reference, so it must live as long as the button; `back` and `retry`
    // are members of this view.
    button->addEventListener(Button::TRIGGERED, this, [&signal] { signal.dispatch(); });
}

void TableView::show(const std::string& game) {
    for (const auto& tab : tabs_->children()) tab->alpha = tab->name == game ? 1 : 0;

    rows_->removeChildren();
    // The table is opened anew for each call, so entries inserted elsewhere appear here only once
    // they have been saved.
    const ScoreTable table(game);
    for (int i = 0; i < ScoreTable::kSlots; ++i) {
        const ScoreTable::Entry& entry = table.entries()[i];
        addCell(*rows_, kNames, kRowY[i], toUpperCase(entry.name));
        addCell(*rows_, kScores, kRowY[i], std::to_string(entry.score));
    }
}

}  // namespace qb
