#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildOffers(const Frame&) {}

}  // namespace LobbyScene
