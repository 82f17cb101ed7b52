/*
 * Turns manifest lines for pictures, atlases and plain copies into steps. For pictures and
 * atlases, the lines are first flattened into a list of Wanted entries; drawSteps then expands
 * each entry's drawing and makes one step of it. Rendering and writing wait in the function that
 * the step carries, which captures copies of what it needs. An atlas takes its pictures as input
 * steps and pairs them with sprite names by position, so the list's order must hold throughout.
 */
#include "bake/recipes/Pictures.h"

#include "bake/base/Error.h"
#include "bake/base/Parallel.h"
#include "bake/base/Text.h"
#include "bake/base/Xml.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/Encode.h"
#include "bake/recipes/Recipes.h"

namespace bake {
namespace {

struct Wanted {
    std::string name;
    PictureSource source;
    Line line;
};

/// "tail_##" and 3 give "tail_03".
std::string numbered(std::string name, int number) {
    // The # signs set the width: in "tail_##" they start at 5 and are 2 wide, so 3 gets one zero
    // in front and 100 is refused.
    const size_t first = name.find('#');
    if (first == name.npos) throw Error(quote(name) + " has no # for the frame's number");
    const size_t width = name.rfind('#') - first + 1;
    const std::string digits = std::to_string(number);
    if (digits.size() > width) throw Error(quote(name) + " has too few # for " + digits);
    return name.replace(first, width, std::string(width - digits.size(), '0') + digits);
}

void listPictures(const Line& line, std::vector<Wanted>& list) {
    PictureSource source = line.picture();
    if (line.kind() == "picture") {
        list.push_back({line.name(), source, line});
    } else if (line.kind() == "frames") {
        // The source's frame and the number in the name advance together but start apart: by
        // default the line's own starting frame is named 1.
        for (int i = 0; i < line.number("count"); ++i, ++source.frame) {
            list.push_back({numbered(line.name(), static_cast<int>(line.number("first", 1)) + i),
                            source, line});
        }
    } else if (line.kind() == "pictures") {
        for (pugi::xml_node nested : line.library.open(source.file).root().children("svg")) {
            // Nested drawings without an id are passed over, since the id serves both as the
            // element to draw and as the picture's name.
            source.element = nested.attribute("id").value();
            if (!source.element.empty()) list.push_back({source.element, source, line});
        }
    } else {
        throw Error("<" + line.kind() + "> is not a picture");
    }
}

Size sizeOf(const Drawing& drawing, const Line& line) {
    // A size wins over a scale, and its fractions are cut off: "64.9 32" gives 64 by 32.
    if (!line.has("size")) return scaledSize(drawing, line.number("scale", 1));
    const std::vector<double> size = toNumbers(line.required("size"));
    if (size.size() != 2) throw Error("a size is WIDTH HEIGHT");
    return {static_cast<int>(size[0]), static_cast<int>(size[1])};
}

Steps drawSteps(const std::vector<Wanted>& list, bool asInputs, unsigned threads) {
    // All slots exist before the threads start, so each call fills its own and the steps keep the
    // list's order.
    Steps steps(list.size());
    parallelFor(list.size(), threads, [&](size_t i) {
        const auto& [name, source, line] = list[i];
        const Drawing drawing = expand(line.library, source);
        const std::string file = fs::path(name).has_extension() ? name : name + ".png";
        steps[i] = drawStep(drawing, sizeOf(drawing, line), asInputs ? kInputPicture : file);
        steps[i].source = source.file;
    });
    return steps;
}

}  // namespace

Step drawStep(const Drawing& drawing, Size size, const std::string& file) {
    const std::string pixels = std::to_string(size.width) + "x" + std::to_string(size.height);
    return {{"picture 1", drawing.svg, pixels, file}, {}, [=](const fs::path& out, const Inputs&) {
                writeImage(out / file, render(drawing, size));
            }};
}

Steps planPictures(const Line& line) {
    std::vector<Wanted> list;
    listPictures(line, list);
    return drawSteps(list, false, line.threads);
}

Steps planAtlas(const Line& line) {
    line.allowOnly({"name"});
    std::vector<Wanted> list;
    for (const Line& child : line.children()) listPictures(child, list);

    const std::string sheet = fs::path(line.name()).stem();
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const Wanted& wanted : list) {
        names.push_back(wanted.name.ends_with(".png") ? fs::path(wanted.name).stem().string()
                                                      : wanted.name);
    }
    std::vector<std::string_view> facts{"atlas 1", sheet};
    facts.insert(facts.end(), names.begin(), names.end());
    return {{facts, drawSteps(list, true, line.threads),
             [=](const fs::path& out, const Inputs& inputs) {
                 std::vector<Sprite> sprites;
                 // Input i is the step drawn from list entry i, which also gave names[i].
                 for (size_t i = 0; i < names.size(); ++i) {
                     sprites.push_back({names[i], readPng(inputs[i] / kInputPicture)});
                 }
                 writeAtlas(out, sheet, sprites);
             }}};
}

Steps planCopy(const Line& line) {
    line.allowOnly({"name", "src"});
    const std::string name = line.name(line.source().extension()), bytes = readFile(line.source());
    if (name.ends_with(".xml") || name.ends_with(".pex")) {
        // The parse result is dropped: this only checks the file while planning, and the bytes are
        // written as they were read.
        within(line.source(), [&] { parseXml(bytes); });
    }
    return {{{"copy 1", name, bytes}, {}, [=](const fs::path& out, const Inputs&) {
                 writeFile(out / name, bytes);
             }}};
}

}  // namespace bake
