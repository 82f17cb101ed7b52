#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/base/Service.h"
#include "platform/display/TouchRouter.h"
#include "platform/gpu/DrawList.h"
#include "platform/host/Device.h"

namespace qb {

class Window;

struct RuntimeOptions {
    Device device = devices().front();
    std::filesystem::path assets;
    std::filesystem::path storage;
    std::filesystem::path photos;
    std::uint64_t seed = 1;
};

/// One launch of the app: owns every facility and steps them in order. A host gives it time and
/// input and takes its picture; it never looks at a real clock itself.
class Runtime : public Service<Runtime> {
public:
    Runtime(const RuntimeOptions& options, Window& window);
    ~Runtime();

    /// One logic frame: completions, tweens, the GPU stage, the native stage.
    void step();

    /// Fingers, in device pixels. They are ignored in the background.
    void fingerDown(int id, Point position);
    void fingerMove(int id, Point position) { touches().move(id, position); }
    void fingerUp(int id) { touches().up(id); }
    void cancelTouches() { touches().cancelAll(); }

    /// Going to the background ends all touches.
    void setActive(bool active);
    void resizeScreen(int width, int height);
    void loseContext();

    /// Lists what the screen shows now. False when that is just what the last list showed.
    bool compose();

    /// The latest list. It can be drawn until the next `step`.
    const DrawList& drawList() const { return *shown_; }

    /// A layer in device pixels behind both stages; null on a device that has none.
    Sprite* videoPlane() const { return videoPlane_.get(); }

private:
    struct Facilities;

    TouchRouter& touches();

    Window& window_;
    std::unique_ptr<Facilities> facilities_;
    Ref<Sprite> videoPlane_;
    std::unique_ptr<DrawList> shown_ = std::make_unique<DrawList>();
    std::unique_ptr<DrawList> before_ = std::make_unique<DrawList>();
};

inline Sprite* videoPlane() {
    return Runtime::current().videoPlane();
}

}  // namespace qb
