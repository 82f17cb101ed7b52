/*
 * Takes a snapshot of the app and answers questions about it. Both display layers are walked from
 * back to front into flat lists of texts and pictures, with their centres brought to design units;
 * sounds, assets and counters are read from their own services. Lookups search those lists from
 * the end to find what is in front. The JSON form writes the same fields on a single line.
 */
#include "drive/State.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "app/Root.h"
#include "platform/assets/AssetTree.h"
#include "platform/audio/Mixer.h"
#include "platform/display/GpuStage.h"
#include "platform/gpu/Renderer.h"
#include "platform/host/Application.h"
#include "platform/host/Runtime.h"
#include "platform/text/TextField.h"

namespace qb {
namespace {

// Walks depth first, so the lists keep the drawing order that `frontmost` relies on. `toDesign`
// maps the parent's coordinates to design units, and each child's transform is put before it on
// the way down.
void collect(const Sprite& parent, const Matrix& toDesign, State& state) {
    for (const auto& child : parent.children()) {
        // Skipping a sprite skips all that is inside it. A faint child still counts, as only an
        // alpha of 0 or less hides it.
        if (!child->visible || child->alpha <= 0 || child->isMask()) continue;
        const Matrix matrix = child->transform().then(toDesign);
        if (const Sprite* sprite = child->asSprite()) {
            collect(*sprite, matrix, state);
        } else if (const auto* field = dynamic_cast<const TextField*>(child.get())) {
            state.texts.push_back(
                {field->text(), field->color(), field->boundsUnder(matrix).centre()});
        } else if (const auto* image = dynamic_cast<const Image*>(child.get());
                   image && !image->texture.name().empty()) {
            state.images.push_back({image->texture.name(), image->boundsUnder(matrix).centre()});
        }
    }
}

template <class T, class Key>
const T* frontmost(const std::vector<T>& items, Key key, std::string_view wanted) {
    // Searching backwards finds the item added last. The pointer leads into the vector, so it must
    // not be used after the `State` is gone.
    const auto found = std::ranges::find(items.rbegin(), items.rend(), wanted, key);
    return found == items.rend() ? nullptr : &*found;
}

std::string hex(unsigned value, int digits) {
    std::ostringstream out;
    out << std::hex << std::setw(digits) << std::setfill('0') << value;
    return out.str();
}

std::string toJson(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < ' ') {
            out += "\\u" + hex(c, 4);
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Gives two members without braces, so that texts and pictures can put them into their own
// objects.
std::string toJson(Point centre) {
    return R"("x": )" + std::to_string(std::lround(centre.x)) + R"(, "y": )" +
           std::to_string(std::lround(centre.y));
}

std::string toJson(const State::Text& text) {
    return R"({"text": )" + toJson(text.text) + R"(, "color": )" + toJson(hex(text.color, 6)) +
           ", " + toJson(text.centre) + "}";
}

std::string toJson(const State::Picture& picture) {
    return R"({"name": )" + toJson(picture.name) + ", " + toJson(picture.centre) + "}";
}

// This has to stay below the overload for strings: argument-dependent lookup for a `std::string`
// does not search `qb`, so a later one would not be found.
template <class T>
std::string toJson(const std::vector<T>& items) {
    std::string out = "[";
    for (const T& item : items) out.append(out.size() > 1 ? ", " : "").append(toJson(item));
    return out + "]";
}

}  // namespace

State State::of(const Root& root) {
    State state{
        .scene = std::string(root.switcher() ? root.switcher()->activeSceneName() : ""),
        .gpuRunning = gpuStage().running(),
        .sounds = Mixer::current().playing(),
        .opened = application().opened(),
        .missingAssets = assetTree().missing(),
        .objects = DisplayObject::liveCount(),
        .textureBytes = renderer().memory().textureBytes,
        .drawCalls = static_cast<int>(Runtime::current().drawList().batches().size()),
    };
    if (gpuStage().layerVisible) collect(gpuStage(), {}, state);
    // The native layer comes second because it counts as in front of the other. Its positions are
    // in screen units, hence the inverted matrix.
    collect(nativeStage(), gpuStage().toScreen().inverted(), state);
    return state;
}

const State::Picture* State::image(std::string_view name) const {
    return frontmost(images, &Picture::name, name);
}

const State::Text* State::text(std::string_view text) const {
    return frontmost(texts, &Text::text, text);
}

bool State::plays(std::string_view recording) const {
    return std::ranges::find(sounds, recording) != sounds.end();
}

std::string State::json() const {
    // `std::boolalpha` is needed for valid JSON, since `gpuRunning` would otherwise print as 1 or
    // 0.
    std::ostringstream out;
    out << R"({"scene": )" << toJson(scene) << R"(, "gpuRunning": )" << std::boolalpha << gpuRunning
        << R"(, "sounds": )" << toJson(sounds) << R"(, "texts": )" << toJson(texts)
        << R"(, "images": )" << toJson(images) << R"(, "opened": )" << toJson(opened)
        << R"(, "missingAssets": )" << toJson(missingAssets) << R"(, "objects": )" << objects
        << R"(, "textureBytes": )" << textureBytes << R"(, "drawCalls": )" << drawCalls << "}";
    return out.str();
}

}  // namespace qb
