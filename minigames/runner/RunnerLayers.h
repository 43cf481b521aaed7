/// The physics layers by which the goose and the track tell each other apart.
#pragma once

#include <string>

namespace Zavrik {

/// The names that the scene's physics settings must list.
namespace LayerName {
inline constexpr auto Default = "Default";
inline constexpr auto PlayerObject = "PlayerObject";
inline constexpr auto Conveyor = "Conveyor";
inline constexpr auto Slippery = "Slippery";
inline constexpr auto DamageLayer = "DamageLayer";  // A solid knocks the goose out; a trigger is a near miss.
inline constexpr auto Crusher = "Crusher";
inline constexpr auto Slicer = "Slicer";
inline constexpr auto Electricity = "Electricity";
inline constexpr auto Checkpoint = "Checkpoint";
inline constexpr auto PowerUp = "PowerUp";  // A trampoline.
inline constexpr auto ScoreTrigger = "ScoreTrigger";
inline constexpr auto CamTransition = "CamTransition";
inline constexpr auto CamTransitionOut = "CamTransitionOut";
inline constexpr auto Door = "Door";
inline constexpr auto LevelUpdater = "LevelUpdater";
inline constexpr auto LoadTrigger = "LoadTrigger";
}  // namespace LayerName

/// The number of a layer in the runner's scene; -1 when it has none of that name.
int LayerOf(const std::string& name);

/// The numbers of the layers that the goose meets, looked up when this is made.
struct RunnerLayers {
    int ground = LayerOf(LayerName::Default);
    int conveyor = LayerOf(LayerName::Conveyor);
    int slippery = LayerOf(LayerName::Slippery);
    int damage = LayerOf(LayerName::DamageLayer);
    int crusher = LayerOf(LayerName::Crusher);
    int slicer = LayerOf(LayerName::Slicer);
    int electricity = LayerOf(LayerName::Electricity);
    int checkpoint = LayerOf(LayerName::Checkpoint);
    int powerUp = LayerOf(LayerName::PowerUp);
    int scoreTrigger = LayerOf(LayerName::ScoreTrigger);
    int camTransition = LayerOf(LayerName::CamTransition);
    int camTransitionOut = LayerOf(LayerName::CamTransitionOut);
    int door = LayerOf(LayerName::Door);
    int levelUpdater = LayerOf(LayerName::LevelUpdater);
    int loadTrigger = LayerOf(LayerName::LoadTrigger);

    bool IsFloor(int layer) const { return layer == ground || layer == conveyor || layer == slippery; }
};

}  // namespace Zavrik
