#include <iostream>

#include <CLI/CLI.hpp>

#include "bake/base/Error.h"
#include "bake/picture/Encode.h"
#include "bake/picture/Render.h"

int main(int argc, char** argv) {
    using namespace bake;
    std::string content = "content", preview, to;
    double frame = 0, scale = 1;
    std::vector<std::string> settings;

    CLI::App app("Turns Quillbury's content into its asset tree.");
    app.add_option("--content", content, "The content folder");
    app.add_option("--preview", preview, "Draw only FILE.svg or FILE.svg#ID")->required();
    app.add_option("--to", to, "Where the preview goes (.png or .jpg)")->required();
    app.add_option("--frame", frame, "The frame to preview");
    app.add_option("--scale", scale, "The preview's scale");
    app.add_option("--set", settings, "A variable of the preview, as NAME=VALUE");
    CLI11_PARSE(app, argc, argv);

    try {
        PictureSource picture = PictureSource::at("", preview);
        picture.frame = frame;
        for (const std::string& setting : settings) {
            const size_t equals = setting.find('=');
            picture.variables[setting.substr(0, equals)] = setting.substr(equals + 1);
        }
        Library library(content);
        const Drawing drawing = expand(library, picture);
        writeImage(to, render(drawing, scaledSize(drawing, scale)));
    } catch (const std::exception& error) {
        std::cerr << "quillbury-bake: " << error.what() << '\n';
        return 1;
    }
}
