#include "launch/Scenes.h"

#include "app/scenes/Menu.h"

namespace qb {
namespace {

template <class Scene>
Ref<Sprite> build() {
    return make<Scene>();
}

}  // namespace

SceneTable allScenes() {
    return {
        {SceneId::Menu, {"Menu", build<Menu>}},
    };
}

}  // namespace qb
