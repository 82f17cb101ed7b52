#pragma once

#include <deque>
#include <string_view>

#include "app/SceneTable.h"
#include "platform/display/AnimationClock.h"
#include "platform/display/Image.h"

namespace qb {

/// Holds the scene on show under the transition cover, and changes it for another.
/// One switch runs at a time, and nothing that a scene kills or purges can stop it.
class SceneSwitcher : public Sprite {
public:
    SceneSwitcher(SceneTable scenes, Texture cover);

    /// Slides the scene in from the right, behind the cover if `transition` is set.
    void showScene(SceneId scene, bool transition = false);

    /// Destroys the old scene at once.
    void showStaticScene(SceneId scene);

    void fadeCoverOut();

    /// Null and "" between an immediate switch and its new scene.
    Sprite* activeScene() const { return mActiveScene.get(); }
    std::string_view activeSceneName() const { return mActiveScene ? activeName_ : ""; }

private:
    struct Request {
        SceneId scene;
        bool slides;
        bool transition;
    };

    void request(Request next);
    void begin();
    void transitionScene();
    void addPage();
    void addStaticPage();
    void buildRequested();
    void stepDone();
    void destroy(Ref<Sprite>& scene);

    SceneTable scenes_;
    Ref<Sprite> mSceneContainer;
    Ref<Image> transitionImage;
    Ref<Sprite> mActiveScene;
    Ref<Sprite> mOldScene;
    std::string_view activeName_;

    std::deque<Request> requests_;  // the first is under way
    int stepsLeft_ = 0;
    AnimationClock clock_;  // runs with the GPU stage, like the shared one that scenes purge
};

}  // namespace qb
