#include "tools/drive/TestPlayer.h"

#include "tools/drive/players/RunnerPlayer.h"

std::unique_ptr<TestPlayer> MakeTestPlayer(const std::string& scene) {
    if (scene == "Zavrik") return std::make_unique<Zavrik::RunnerPlayer>();
    return nullptr;
}
