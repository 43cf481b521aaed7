/*
 * Registers which physics layers the runner has and which of them may meet, and lays box triggers
 * across the lane.
 */
#include "scenes/runner/Zones.h"

#include "app/ScenePhysicsSettings.h"
#include "engine/scene/SceneObject.h"
#include "scenes/Colliders.h"
#include "scenes/runner/sets/FilmSet.h"

namespace Zavrik {

void RegisterLayers() {
    using namespace LayerName;
    LayerNames layers;
    layers.Names = {PlayerObject, Conveyor,     Slippery,      DamageLayer,
                    Crusher,      Slicer,       Electricity,   LayerName::Checkpoint,
                    PowerUp,      ScoreTrigger, CamTransition, CamTransitionOut,
                    Door,         LevelUpdater, LoadTrigger,   RagdollLayer};
    // The pieces of the track have nothing to say to each other.
    for (const std::string& first : layers.Names) {
        for (const std::string& second : layers.Names) {
            // Pairs of a layer with itself count too: of the 256 ordered pairs of 16 names, the
            // 225 without the player are ignored.
            if (first != PlayerObject && second != PlayerObject) layers.Ignore(first, second);
        }
    }
    // The loop spares all pairs with the player, so this one needs its own line.
    layers.Ignore(RagdollLayer, PlayerObject);
    ScenePhysicsSettings::Register("Zavrik", std::move(layers));
}

BoxCollider& MakeZone(SceneObject& object, const char* layer, float depth) {
    constexpr float Height = 8;
    // The centre is moved by half the size, so a depth of 0.5 covers z from 0 to 0.5 and y from 0
    // to 8.
    return AddBoxTrigger(object.SetLayer(LayerOf(layer)), {LaneWidth, Height, depth}, {0, Height / 2, depth / 2});
}

BoxCollider& AddZone(SceneObject& parent, const char* layer, float fromZ, float depth) {
    return MakeZone(parent.AddChild(layer, {0, 0, fromZ}), layer, depth);
}

}  // namespace Zavrik
