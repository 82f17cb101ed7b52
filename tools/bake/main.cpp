/*
 * The command line of the baker. It reads the options, then either draws one picture to a file as
 * a preview or bakes the content into the asset tree. Exceptions from both ways end in one message
 * on standard error and exit code 1.
 */
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "bake/Bake.h"
#include "bake/base/Error.h"
#include "bake/picture/Encode.h"
#include "bake/picture/Regions.h"
#include "bake/picture/Render.h"

namespace bake {
namespace {

struct Preview {
    std::string picture;
    fs::path to;
    double frame = 0;
    double scale = 1;
    bool regions = false;
    std::vector<std::string> settings;
};

void drawPreview(const fs::path& content, const Preview& preview) {
    PictureSource picture = PictureSource::at("", preview.picture);
    picture.frame = preview.frame;
    for (const std::string& setting : preview.settings) {
        // Splits at the first equals sign, so "a=b=c" sets a to "b=c". An empty value is allowed.
        const size_t equals = setting.find('=');
        if (equals == setting.npos) throw Error("--set takes NAME=VALUE");
        picture.variables[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    Library library(content);
    const Drawing drawing = expand(library, picture);
    // The scale applies to the drawing's size before rendering, so a larger preview is drawn
    // afresh and not stretched from pixels. Regions are then found at that scale too, and their
    // pixel limits make the count depend on it.
    Image image = render(drawing, scaledSize(drawing, preview.scale));
    if (preview.regions) {
        const Regions regions(image);
        std::cout << regions.count() << " regions\n";
        image = regions.falseColours();
    }
    writeImage(preview.to, image);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) try {
    // hardware_concurrency may give 0 when it cannot tell. parallelFor then does all the work on
    // the calling thread.
    bake::Options options{.content = "content",
                          .out = "build/assets",
                          .threads = std::thread::hardware_concurrency()};
    bake::Preview preview;

    CLI::App app("Turns Quillbury's content into its asset tree.");
    app.add_option("--content", options.content, "The content folder");
    app.add_option("--out", options.out, "The asset tree");
    app.add_option("--cache", options.cache, "Where results are kept (bake-cache beside the tree)")
        ->envname("QUILLBURY_BAKE_CACHE");
    app.add_option("--only", options.only, "Bake only the manifests with this in their path");
    app.add_option("--jobs", options.threads, "How many things to make at once")
        ->envname("QUILLBURY_BAKE_JOBS");
    auto* to = app.add_option("--to", preview.to, "Where the preview goes (.png or .jpg)");
    // The two options need each other, so giving just one of them is an error at parsing.
    to->needs(app.add_option("--preview", preview.picture, "Draw only FILE.svg or FILE.svg#ID")
                  ->needs(to));
    app.add_option("--frame", preview.frame, "The frame to preview");
    app.add_option("--scale", preview.scale, "The preview's scale");
    app.add_option("--set", preview.settings, "A variable of the preview, as NAME=VALUE");
    app.add_flag("--regions", preview.regions,
                 "Preview a coloring page with its regions in false colours");
    // Returns from main by itself after --help or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // Set after parsing because it depends on --out: "build/assets/../bake-cache" becomes
    // "build/bake-cache".
    if (options.cache.empty()) options.cache = (options.out / "../bake-cache").lexically_normal();

    if (!preview.picture.empty()) {
        bake::drawPreview(options.content, preview);
    } else if (const size_t made = bake::bakeAll(options)) {
        // Reached only when at least one step was made, so a run with nothing to do prints
        // nothing.
        std::cout << "Baked " << made << (made == 1 ? " step\n" : " steps\n");
    }
} catch (const std::exception& error) {
    std::cerr << "quillbury-bake: " << error.what() << '\n';
    return 1;
}
