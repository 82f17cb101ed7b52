/*
 * Bakes small manifests and checks the pictures that come out, mostly by single pixels at places
 * worked out from the source drawings. The tests cover what is baked again after a change, which
 * manifests are refused, and how atlases, bitmap fonts, colouring pages and videos are laid out.
 * Each test writes its SVG sources first, bakes, then reads the files back from the tree, so what
 * counts is the finished output and not the steps between.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "Workshop.h"
#include "bake/base/Process.h"
#include "bake/base/SystemFiles.h"
#include "bake/base/Text.h"
#include "bake/picture/Regions.h"

namespace bake {
namespace {

using testing::ElementsAre;

/// Where a record of an atlas or a font lies on its sheet.
struct Box {
    // An attribute that is missing reads as 0.
    explicit Box(pugi::xml_node record)
        : x(record.attribute("x").as_int()),
          y(record.attribute("y").as_int()),
          width(record.attribute("width").as_int()),
          height(record.attribute("height").as_int()) {}

    int x, y, width, height;
};

class Pictures : public Workshop {
protected:
    // The tile is red unless the manifest line sets another colour, which lets a test change the
    // result without touching the source.
    Pictures() {
        writeSvg("tile.svg",
                 "<q:defaults colour='red'/><rect width='40' height='40' fill='$colour'/>");
    }
};

TEST_F(Pictures, OnlyWhatChangedIsMadeAgainAndStaleFilesGo) {
    write("other/manifest.xml",
          "<manifest path='b'><picture src='../tile.svg' scale='2'/></manifest>");
    // Three files are made: x.png, the copy in a, and b/tile.png from the second manifest.
    EXPECT_EQ(
        bakeLines(
            "<picture name='x' src='tile.svg'/><folder path='a'><copy src='tile.svg'/></folder>"),
        3);
    // Nothing has changed since, so nothing is made.
    EXPECT_EQ(bake(), 0);

    writeFile(tree / "notes.txt", "not ours");
    writeFile(tree / "b/tile.png", "damaged");
    // Only x.png counts as made, for its new colour. The damaged b/tile.png is put right as well
    // without being counted, and is 80 wide again, 40 at scale 2. Folder a goes because no
    // manifest names it now, but a file the bake did not make stays.
    EXPECT_EQ(bakeLines("<picture name='x' src='tile.svg' colour='blue'/>"), 1);
    EXPECT_EQ(readPng(tree / "x.png").at(0, 0), kBlue);
    EXPECT_EQ(readPng(tree / "b/tile.png").width, 80);
    EXPECT_FALSE(fs::exists(tree / "a"));
    EXPECT_TRUE(fs::exists(tree / "notes.txt"));

    writeSvg("tile.svg", "<rect width='40' height='40' fill='lime'/>");
    // The new tile affects both pictures, but only the named folder is baked. Had x.png been made
    // again, it would be lime.
    EXPECT_EQ(bake("other"), 1);
    EXPECT_EQ(readPng(tree / "b/tile.png").at(0, 0), kLime);
    EXPECT_EQ(readPng(tree / "x.png").at(0, 0), kBlue);
}

TEST_F(Pictures, AManifestCannotClashOrLeaveTheTree) {
    // The scale is no part of the name, so both lines would make tile.png.
    expectRefused("<picture src='tile.svg'/><picture src='tile.svg' scale='2'/>", "already made");
    expectRefused("<folder path='a/../..'><picture src='tile.svg'/></folder>",
                  "outside the asset tree");
    expectRefused("<frames name='f#' src='tile.svg' count='10'/>", "too few #");
    expectRefused("<pitcure src='tile.svg'/>", "no <pitcure>");
    // Each refusal must come before anything is written.
    EXPECT_FALSE(fs::exists(tree));
}

TEST_F(Pictures, AnAtlasHoldsEachPictureWholeWithItsEdgesRepeated) {
    // Frame 0 is red and frame 1 lime. Numbered from 9 with two digits, they become f_09 and f_10.
    writeSvg("blink.svg", "<rect width='40' height='40' fill='{0: red; 1: lime}'/>");
    writeSvg("icons.svg",
             "<svg id='bar' x='9' width='70' height='5'><rect width='70' height='5' "
             "fill='blue'/></svg>");
    bakeLines(
        "<atlas name='A'><frames name='f_##' src='blink.svg' count='2' first='9'/><pictures "
        "src='icons.svg'/></atlas>");

    const Image sheet = readPng(tree / "A.png");
    const auto atlas = parseXml(readFile(tree / "A.xml"));
    std::vector<std::tuple<std::string, int, uint32_t>> found;
    for (pugi::xml_node record : atlas.child("TextureAtlas")) {
        const Box box(record);
        const uint32_t colour = sheet.at(box.x, box.y);
        found.emplace_back(record.attribute("name").value(), box.width, colour);
        // Runs from -1 to the height and width inclusive, so it takes in a border of one pixel on
        // every side. As each picture has a single colour, the border must show that same colour;
        // otherwise a scaled sprite would pick up its neighbour at the edge.
        for (int y = -1; y <= box.height; ++y) {
            for (int x = -1; x <= box.width; ++x) ASSERT_EQ(sheet.at(box.x + x, box.y + y), colour);
        }
    }
    EXPECT_THAT(found, ElementsAre(std::tuple("f_09", 40, kRed), std::tuple("f_10", 40, kLime),
                                   std::tuple("bar", 70, kBlue)));
}

TEST_F(Pictures, TheBitmapFontIsWhiteWithinADarkLineAndKerned) {
    bakeLines("<font name='F' src='" + std::string(kHeaderFont) + "'/>");
    const Image sheet = readPng(tree / "F.png");
    const auto font = parseXml(readFile(tree / "F.fnt"));
    // Character 73 is the capital I, whose centre is sure to lie in its stem.
    const Box capitalI(font.select_node("//char[@id=73]").node());
    const int middle = capitalI.y + capitalI.height / 2;
    EXPECT_EQ(sheet.at(capitalI.x + capitalI.width / 2, middle), kWhite);
    // Ten pixels in from the left is still within the dark line around the letter.
    EXPECT_EQ(sheet.at(capitalI.x + 10, middle), 0xff3a2015);
    // 65 and 86 are A and V, whose slopes let them move closer, so the amount is negative.
    EXPECT_TRUE(font.select_node("//kerning[@first=65 and @second=86 and @amount<0]"));
}

/// A page ruled into `columns` x 4 cells, with a speck too small for a finger in the first.
std::string ruledPage(int columns) {
    // Three lines across make four rows, and the loop adds columns - 1 lines down, 200 apart. The
    // speck is a square from 40 to 54 both ways.
    std::string lines = "M0 192H1366M0 384H1366M0 576H1366M40 40h14v14h-14z";
    for (int i = 1; i < columns; ++i) lines += "M" + toText(i * 200) + " 0V768";
    return "<path fill='none' stroke='black' stroke-width='6' d='" + lines + "'/>";
}

TEST_F(Pictures, ColoringRegionsCoverEveryPixelOnceAndMeetUnderTheLines) {
    writeSvg("page.svg", ruledPage(4), {1366, 768});
    // Four columns by four rows make 16 regions, which is refused; five columns make 20, which is
    // accepted.
    expectRefused("<coloring page='3' src='page.svg'/>", "16 regions");
    writeSvg("page.svg", ruledPage(5), {1366, 768});
    bake();

    const std::string name = "Page_3/ColoringBook_Page_3_C1_Layers";
    // Both sets of pages share one layout, so the same positions serve either sheet.
    EXPECT_EQ(readFile(tree / "Coloring_Pages" / (name + ".xml")),
              readFile(tree / "Coloring_Pages_LowDev" / (name + ".xml")));
    const Image sheet = readPng(tree / "Coloring_Pages" / (name + ".png"));
    const auto atlas = parseXml(readFile(tree / "Coloring_Pages" / (name + ".xml")));
    // Holds for each pixel of the page the number of the region that has claimed it, and 0 until
    // then.
    Image owner({1366, 768});
    for (pugi::xml_node record : atlas.child("TextureAtlas")) {
        const Box box(record);
        // Split at the underscores, part 3 is the region's number or the word Lines, and parts 4
        // and 5 are where the piece lies on the page.
        const std::vector<std::string> parts = split(record.attribute("name").value(), "_");
        if (parts[3] == "Lines") {
            // The line at x 200 must be black, and the middle of the first cell clear, so that the
            // colour beneath shows through.
            EXPECT_EQ(sheet.at(box.x + 200, box.y + 99), kBlack);
            EXPECT_EQ(sheet.at(box.x + 99, box.y + 99), kClear);
            continue;
        }
        for (int y = 0; y < box.height; ++y) {
            for (int x = 0; x < box.width; ++x) {
                if (sheet.at(box.x + x, box.y + y) != kWhite) continue;
                // Writes the region's number and checks the one that was there before; anything
                // but 0 means that two regions share the pixel.
                ASSERT_EQ(std::exchange(owner.at(std::stoi(parts[4]) + x, std::stoi(parts[5]) + y),
                                        std::stoi(parts[3])),
                          0);
            }
        }
    }
    // A minimum of 1 means that no pixel was left unclaimed.
    EXPECT_EQ(std::ranges::min(owner.pixels), 1);
    EXPECT_EQ(std::ranges::max(owner.pixels), 20);
    // The middle of the speck belongs to region 1, so it got no region of its own. The line at 200
    // is 6 wide, from 197 to 203, and the regions on either side meet beneath its middle, between
    // pixels 199 and 200.
    EXPECT_THAT((std::array{owner.at(47, 47), owner.at(199, 99), owner.at(200, 99)}),
                ElementsAre(1, 1, 2));
}

TEST_F(Pictures, TheWhitesOfEyesAreNotColouredWithTheFace) {
    writeSvg("face.svg", R"(<g q:look="outline" stroke="red">
        <circle cx="50" cy="50" r="45" fill="tan"/><circle cx="50" cy="70" r="7" fill="pink"/>
        <circle cx="35" cy="40" r="7" fill="#fff"/><circle cx="65" cy="40" r="7" fill="#fff"/></g>)",
             {100, 100});
    bakeLines("<picture src='face.svg'/>");
    const Regions regions(readPng(tree / "face.png"));
    // A point on the forehead, clear of the eyes and the pink circle. The pink circle has an
    // outline of its own but must still share the face's number, while the two eyes share another.
    const int face = regions.at(50, 20);
    EXPECT_EQ(regions.at(50, 70), face);
    EXPECT_NE(regions.at(35, 40), face);
    EXPECT_EQ(regions.at(35, 40), regions.at(65, 40));
    EXPECT_EQ(regions.lineArt().at(35, 40), kClear);
}

TEST_F(Pictures, AVideoPansFadesAndAnimatesItsOverlay) {
    // Red on the left and lime on the right, so the pan shows red, then both, then lime.
    writeSvg("wide.svg",
             "<rect width='64' height='18' fill='red'/><rect x='32' width='32' height='18' "
             "fill='lime'/>",
             {64, 18});
    // Nothing until frame 20, then white, which adds red and green to the blue of the second shot.
    writeSvg("title.svg", "<rect width='40' height='40' fill='{0: none; 20: white}'/>");
    bakeLines(R"(<video name="V"><shot src="wide.svg" seconds="1" from="0 9 1" to="64 9 1"/>
        <shot src="tile.svg" colour="blue" seconds="1" overlay="title.svg"/><synth>0.2 sine 440</synth></video>)");

    // Each frame, shrunk to one pixel, as a letter for each primary that shows in it.
    run({"ffmpeg", "-i", tree / "V.mp4", "-s", "1x1", "-pix_fmt", "rgb24", "frames.rgb", "-map",
         "0:a", "a.wav"},
        folder.path());
    const std::string bytes = readFile(folder / "frames.rgb");
    // Two shots of a second each at 24 frames a second, with three bytes to a frame.
    ASSERT_EQ(bytes.size(), 48 * 3);
    std::vector<std::string> looks(48);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Byte 4, for example, is the green of frame 1. The cast matters because char may be
        // signed, and a bright value would then be negative.
        if (static_cast<uint8_t>(bytes[i]) > 60) looks[i / 3] += "rgb"[i % 3];
    }
    // Drops repeats, so only the order of the looks counts and not how many frames each lasts.
    looks.erase(std::unique(looks.begin(), looks.end()), looks.end());
    EXPECT_THAT(looks, ElementsAre("r", "rg", "g", "gb", "b", "rgb"));
}

}  // namespace
}  // namespace bake
