/*
 * Moves the scene's fog and sky towards the haze of the stretch the main camera is over, and
 * lazily builds the meshes of stages and props. LightTheSets fixes the starting haze; each shown
 * stage then carries a HazeZone that blends on from the current fog color, so stretches hand over
 * without a jump.
 */
#include "scenes/runner/sets/SetDressing.h"

#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/time/Time.h"

namespace Zavrik {
namespace {

void SetHaze(Atmosphere& atmosphere, Color haze) {
    atmosphere.fog.color = atmosphere.sky.top = atmosphere.sky.bottom = haze;
}

class HazeZone : public Component {
public:
    Color haze;

    void OnLateFrame() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        // Subtracting the rig's offset of -8.3 gives the z of its feet: a camera at z = 1.7 over a
        // stage at z = 0 is 10 along.
        const float along = camera->Object().Position().z - SetCameraOffset.z - Object().Position().z;
        if (along < 0 || along >= SetLength) return;

        if (!_atmosphere) _atmosphere = Atmosphere::Current();
        SetHaze(*_atmosphere, Lerp(_atmosphere->fog.color, haze, DriftPerSecond * Time::UnscaledDelta()));
    }

private:
    static constexpr float DriftPerSecond = 3;

    Ref<Atmosphere> _atmosphere;
};

}  // namespace

void LightTheSets(Atmosphere& atmosphere, const FilmSet& first) {
    atmosphere.light.towardsSun = {0.55f, 0.78f, -0.3f};
    atmosphere.fog = {.enabled = true, .start = 32, .end = 70};
    SetHaze(atmosphere, first.haze);
}

void ShowStage(SceneObject& object, const FilmSet& set) {
    if (!set.stageMesh) set.stageMesh = set.Stage().Build();
    ShowMesh(object, set.stageMesh);
    object.AddComponent<HazeZone>().haze = set.haze;
}

void ShowProp(SceneObject& object, const Prop& prop) {
    if (!prop.mesh) prop.mesh = prop.model.Build();
    ShowMesh(object, prop.mesh);
    // A radius of 0 means no shadow.
    if (prop.shadowRadius > 0) AddBlobShadow(object, prop.shadowRadius);
}

}  // namespace Zavrik
