#pragma once

#include <functional>
#include <string_view>

#include "app/Quillbury.h"
#include "drive/State.h"
#include "launch/Options.h"
#include "launch/Scenes.h"
#include "platform/base/Random.h"
#include "platform/base/TempDir.h"
#include "platform/host/HeadlessHost.h"

namespace qb {

/// Launches the real app without a display and plays it on a virtual clock, as a child would.
/// Points are in design units. The player going is a normal exit of the app.
class Player {
public:
    /// Folders left empty become temporary ones, and the asset tree the default one.
    explicit Player(Options options = {}, SceneTable scenes = allScenes());
    ~Player() { runtime().setActive(false); }

    void frames(int count) { host_.runFrames(count); }
    void wait(double seconds);

    /// Runs frames until the condition holds; false if it does not within the time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Press, three frames, release, one frame.
    void tap(Point where);

    /// Press, one move a frame, release, one frame.
    void drag(Point from, Point to, double seconds);

    /// Each of these is one event and one frame.
    void down(int finger, Point where);
    void move(int finger, Point where);
    void up(int finger);
    void type(std::string_view text);
    void keyEnter();
    void keyBackspace();
    void keyBack();
    void background();
    void foreground();
    void loseContext();

    /// Random play that never presses the back key, and ends in the foreground with no finger down.
    void monkey(double seconds);

    /// The screen, in device pixels.
    BitmapData screenshot() { return host_.screenshot(); }
    Point toScreen(Point where) const { return gpuStage().toScreen().apply(where); }

    /// Draws nothing, so it is cheap enough for every frame; `drawnState` draws the frame first.
    State state() const { return State::of(app_.root()); }
    State drawnState();

    /// The active scene's class name and the scene itself, or "" and null.
    std::string_view sceneName() const;
    Sprite* scene() const;

    bool exited() const;
    HeadlessHost& host() { return host_; }

private:
    Runtime& runtime() { return host_.runtime(); }

    TempDir scratch_;
    HeadlessHost host_;
    Quillbury app_;
    Random monkeyRandom_;
};

}  // namespace qb
