#pragma once

#include "app/SceneSwitcher.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/tween/Timeline.h"

namespace qb {

/// The root of the GPU stage. It loads the global assets, shows the splash, and from then on
/// answers the events with which scenes ask for another.
class Root : public Sprite {
public:
    static constexpr EventType<> LOAD_ROOM{"loadRoom"};  ///< its data is the room number
    static constexpr EventType<> LOAD_GAMELOBBY{"loadGameLobby"};
    static constexpr EventType<> LOAD_MENU{"loadMenu"};
    static constexpr EventType<> LOAD_STATIC_MENU{"loadStaticMenu"};
    static constexpr EventType<> LOAD_VIDEO{"loadVideo"};
    static constexpr EventType<> LOAD_STORY{"loadStory"};
    static constexpr EventType<> LOAD_COLORING{"loadColoring"};
    static constexpr EventType<> SCENE_LOADED{"sceneLoaded"};

    /// Broadcast to a scene and all its descendants just before it is destroyed.
    static constexpr EventType<> DISPOSE{"dispose"};

    explicit Root(SceneTable scenes);

    /// The global assets: interface sounds, menu, lobby, score screens, help and fonts.
    static AssetManager& assets();

    /// Shows the startup picture while what is queued in `globalAssets` loads.
    void start(Texture background, Ref<AssetManager> globalAssets);

    /// Null until the splash is over.
    const SceneSwitcher* switcher() const { return switcher_.get(); }

private:
    void assetsLoaded();
    void showSplash();
    void loadMenu();
    void listenForRequests();
    void loadRoom(const Event& event);

    SceneTable scenes_;
    Ref<Image> startupImage_;
    Ref<Button> splashButton_;
    Timeline splashTimeline;
    Ref<SceneSwitcher> switcher_;
};

}  // namespace qb
