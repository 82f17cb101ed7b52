/*
 * Makes one text sprite for each table entry up front and, when asked by name, puts that sprite
 * into a holder. Both public methods end in place: one gives it a centre measured from the
 * holder's height, the other a new spot that holds the label and takes the presses.
 */
#include "app/scenes/ColoringBook/Gpu/Labels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace qb::gpubook {

namespace {

struct Style {
    double size;
    Rgb color;
    Rgb glow;
    int glowQuality;
};

constexpr Rgb kOrange = 0xFAA118;
constexpr Rgb kPurple = 0x91268F;

constexpr Style kBar{26, kWhite, kOrange, 2};
constexpr Style kMenu{28, kWhite, kPurple, 2};
constexpr Style kTool{35, kPurple, kWhite, 3};
constexpr Style kHelp{40, kPurple, kWhite, 5};
constexpr Style kQuestion{44, kPurple, kWhite, 2};
constexpr Style kAnswer{62, kPurple, kWhite, 2};
constexpr Style kLoading{100, kWhite, kOrange, 30};

struct Label {
    const char* name;
    const char* text;
    Style style;
};

// The names are keys that the controls pass in. One changed here alone leaves its button without
// text, as place then finds nothing.
constexpr auto kLabels = std::to_array<Label>({
    {"Paint_Button", "Paint", kBar},
    {"Pages_Button", "Pages", kBar},
    {"Stickers_Button", "Stickers", kBar},
    {"Home_Button", "Home", kBar},
    {"Undo_Button", "Undo", kMenu},
    {"Clear_Button", "Clear", kMenu},
    {"Picture_Button", "Picture", kMenu},
    {"More_Button", "More", kMenu},
    {"Brush_Button", "Brush", kTool},
    {"Chalk_Button", "Chalk", kTool},
    {"Crayon_Button", "Crayon", kTool},
    {"Spray_Button", "Spray", kTool},
    {"Bucket_Button", "Bucket", kTool},
    {"Skip_Tutorial_Button", "Close help", kHelp},
    {"Start_Tutorial_Button", "Help me", kHelp},
    {"Are_You_Sure_BTN", "Are you sure you want to erase all? ", kQuestion},
    {"Yes_Button", "Yes", kAnswer},
    {"No_Button", "No", kAnswer},
    {"Loading_Button", "Loading..", kLoading},
});

Ref<Sprite> Create_A_Text_Box(const Label& label) {
    const Style& style = label.style;
    auto holder = make<Sprite>();
    holder->name = label.name;
    const auto field = holder->add<TextField>(
        label.text, TextFormat{.font = "Vantic", .size = style.size, .color = style.color});
    field->setGlow(GlowFilter{
        .color = style.glow, .blurX = 2, .blurY = 2, .strength = 10, .quality = style.glowQuality});
    // Centres the text on the holder's origin in whole units: a field 101 wide starts at -50, not
    // -50.5.
    field->moveTo({std::trunc(-field->width() / 2), std::trunc(-field->height() / 2)});
    return holder;
}

}  // namespace

Labels::Labels() {
    for (const Label& label : kLabels) All_TextBoxes.push_back(Create_A_Text_Box(label));
}

// The height is read now, so the holder's picture has to be in first. For a holder 160 high, an
// offset of -50 puts the centre at 30.
Ref<Sprite> Labels::Add_Text_To_Holder(std::string_view name, Sprite& holder, Point offset) const {
    return place(name, holder, offset + Point{0, holder.height() / 2});
}

Ref<Sprite> Labels::addHotSpot(Sprite& holder, const HotSpotLayout& layout) const {
    auto spot = holder.place<Sprite>(layout.origin);
    spot->add<HotSpot>(layout.square);
    // The answer is ignored, so a spot with an unknown label is still made and returned.
    place(layout.label, *spot, layout.labelCentre);
    return spot;
}

Ref<Sprite> Labels::place(std::string_view name, Sprite& holder, Point centre) const {
    const auto label = std::ranges::find(All_TextBoxes, name, &Sprite::name);
    if (label == All_TextBoxes.end()) return nullptr;
    (*label)->moveTo(centre);
    // Hands over the stored sprite itself, not a copy, so a name can serve only one holder at a
    // time.
    return holder.addChild(*label);
}

}  // namespace qb::gpubook
