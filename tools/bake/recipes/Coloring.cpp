/*
 * Cuts a line drawing into a layer of line art and one mask for each region, and packs them as the
 * sheet of a coloring page. planColoring checks the drawing and wraps the work in a step;
 * writePage does the work when the step is run.
 */
#include "bake/base/Error.h"
#include "bake/base/Text.h"
#include "bake/picture/Regions.h"
#include "bake/picture/Render.h"
#include "bake/recipes/Recipes.h"

namespace bake {
namespace {

constexpr Size kPageSize{1366, 768};
constexpr int kFewestRegions = 20;
constexpr int kMostRegions = 60;

void writePage(const fs::path& out, const std::string& page, const Drawing& drawing) {
    const Regions regions(render(drawing, kPageSize));
    if (regions.count() < kFewestRegions || regions.count() > kMostRegions) {
        throw Error("the drawing has " + toText(regions.count()) + " regions, not " +
                    toText(kFewestRegions) + " to " + toText(kMostRegions));
    }

    // A layer's name carries its number and its place on the page.
    const std::string prefix = "CP_" + page + "_Layer_";
    std::vector<Sprite> layers{{prefix + "Lines_0_0", regions.lineArt()}};
    for (int i = 0; i < regions.count(); ++i) {
        auto [image, corner] = regions.mask(i);
        // On page 3, region 0 with its corner at 40, 12 becomes CP_3_Layer_1_40_12.
        layers.push_back({prefix + toText(i + 1) + "_" + toText(corner.x) + "_" + toText(corner.y),
                          std::move(image)});
    }

    // The two coloring books look for the same sheet in different folders.
    const fs::path folder = out / "Coloring_Pages" / ("Page_" + page);
    writeAtlas(folder, "ColoringBook_Page_" + page + "_C1_Layers", layers);
    // The copy makes the page's folder but not the parent, so that has to be there first.
    fs::create_directory(out / "Coloring_Pages_LowDev");
    fs::copy(folder, out / "Coloring_Pages_LowDev" / folder.filename());
}

}  // namespace

Steps planColoring(const Line& line) {
    const std::string page = toText(line.number("page"), 0);
    const Drawing drawing = expand(line.library, line.picture());
    // At exactly this size render scales by 1, so the corners in the layer names are also
    // positions in the drawing.
    if (drawing.width != kPageSize.width || drawing.height != kPageSize.height) {
        throw Error(line.source().string() + " is not 1366 x 768");
    }
    // The page size and the limits on regions are not in the key, so a change to them calls for a
    // new number after "coloring".
    Step step({"coloring 1", page, drawing.svg}, {},
              [=](const fs::path& out, const Inputs&) { writePage(out, page, drawing); });
    step.source = line.source();
    return {step};
}

}  // namespace bake
