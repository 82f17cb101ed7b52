/*
 * Gives the bake tests a scratch folder, helpers that write sources and manifests into it, and a
 * way to run the whole bake there. A test writes its files, calls bake() or bakeLines(), and reads
 * the results from the tree.
 */
#pragma once

#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "bake/base/Error.h"
#include "bake/base/Xml.h"
#include "bake/picture/Encode.h"
#include "bake/picture/Render.h"

namespace bake {

// Colours are written as alpha, red, green and blue, from the highest byte down.
constexpr uint32_t kClear = 0, kBlack = 0xff000000, kWhite = 0xffffffff;
constexpr uint32_t kRed = 0xffff0000, kLime = 0xff00ff00, kBlue = 0xff0000ff;

/// A content folder of a test's own, with a tree and a cache beside it.
class Workshop : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        writeFile(content / name, text);
    }

    void writeSvg(const std::string& name, const std::string& body, Size size = {40, 40}) {
        write(name, "<svg width='" + std::to_string(size.width) + "' height='" +
                        std::to_string(size.height) + "'>" + body + "</svg>");
    }

    // Returns how many things were made; an empty name bakes everything.
    size_t bake(const std::string& only = "") {
        return bakeAll({content, tree, folder / "cache", only, 3});
    }

    size_t bakeLines(const std::string& lines) {
        write("manifest.xml", "<manifest>\n" + lines + "</manifest>");
        return bake();
    }

    void expectRefused(const std::string& lines, const std::string& reason) {
        EXPECT_THAT([&] { bakeLines(lines); },
                    testing::ThrowsMessage<Error>(testing::AllOf(
                        testing::HasSubstr("manifest.xml:2"), testing::HasSubstr(reason))))
            << lines;
    }

    // Must stay first, since the two paths below are built from it.
    TempFolder folder;
    fs::path content = folder / "content";
    fs::path tree = folder / "assets";
};

}  // namespace bake
