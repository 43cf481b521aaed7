/*
 * Picks the scripted player for a scene by the scene's name.
 */
#include "tools/drive/TestPlayer.h"

#include "tools/drive/players/CitySmashPlayer.h"
#include "tools/drive/players/DropDownPlayer.h"
#include "tools/drive/players/DunkPlayer.h"
#include "tools/drive/players/RollJumpPlayer.h"
#include "tools/drive/players/RunnerPlayer.h"
#include "tools/drive/players/TargetHitPlayer.h"
#include "tools/drive/players/TrayPlayer.h"
#include "tools/drive/players/TrommelPlayer.h"

// Names must match exactly, including case. Each call makes a new player, so nothing learnt in an
// earlier scene carries over.
std::unique_ptr<TestPlayer> MakeTestPlayer(const std::string& scene) {
    if (scene == "Zavrik") return std::make_unique<Zavrik::RunnerPlayer>();
    if (scene == "TrayGame") return std::make_unique<TrayGame::TrayPlayer>();
    if (scene == "TargetHit") return std::make_unique<TargetHit::TargetHitPlayer>();
    if (scene == "DropDown") return std::make_unique<DropDown::DropDownPlayer>();
    if (scene == "CitySmash") return std::make_unique<CitySmash::CitySmashPlayer>();
    if (scene == "RollJump") return std::make_unique<RollJumpGame::RollJumpPlayer>();
    if (scene == "DunkMaster") return std::make_unique<Dunk::DunkPlayer>();
    if (scene == "TrommelGame") return std::make_unique<TrommelGame::TrommelPlayer>();
    // Not an error: with a null player, RunFrame leaves the finger alone and the scene runs on
    // without one.
    return nullptr;
}
