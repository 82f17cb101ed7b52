/*
 * Pairs the id of a scene with its name and a function that builds it, so code that holds the
 * table can create a scene without including its class.
 */
#include "launch/Scenes.h"

#include "app/games/AcornScramble/AcornScramble.h"
#include "app/games/SquirrelBounce/SquirrelBounce.h"
#include "app/games/WhackARat/WhackARat.h"
#include "app/scenes/ColoringBook/Cpu/Coloring_OldSchool.h"
#include "app/scenes/ColoringBook/Gpu/ColoringBook.h"
#include "app/scenes/GameLobby.h"
#include "app/scenes/Menu.h"
#include "app/scenes/NutMatch/SceneNutBoard.h"
#include "app/scenes/Pages/PageManager.h"
#include "app/scenes/Video/Video.h"

namespace qb {
namespace {

// Gives classes of different types one signature, Ref<Sprite>(), so that they fit the same table.
// No arguments are passed, so a scene needs a default constructor.
template <class Scene>
Ref<Sprite> build() {
    return make<Scene>();
}

}  // namespace

// Only the functions are stored, so making the table builds no scene.
SceneTable allScenes() {
    return {
        {SceneId::Menu, {"Menu", build<Menu>}},
        {SceneId::GameLobby, {"GameLobby", build<GameLobby>}},
        {SceneId::WhackARat, {"WhackARat", build<WhackARat>}},
        {SceneId::SquirrelBounce, {"SquirrelBounce", build<SquirrelBounce>}},
        {SceneId::AcornScramble, {"AcornScramble", build<AcornScramble>}},
        {SceneId::PageManager, {"PageManager", build<PageManager>}},
        {SceneId::Video, {"Video", build<Video>}},
        {SceneId::ColoringBook, {"ColoringBook", build<ColoringBook>}},
        {SceneId::Coloring_OldSchool, {"Coloring_OldSchool", build<Coloring_OldSchool>}},
        {SceneId::SceneNutBoard, {"SceneNutBoard", build<SceneNutBoard>}},
    };
}

}  // namespace qb
