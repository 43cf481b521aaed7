#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"

namespace LobbyScene {

using namespace kit;

void BuildGamePage(const Frame& frame, MainViewGamePart&, SceneObject& area) {
    SceneObject& banners = Node(area, "Banners", Top({1000, 230}));
    BlockSwipes(banners);
    BuildBanners(frame, banners);
}

}  // namespace LobbyScene
