/// Small effects that a scene may place: its light and fog, a turning camera, smoke that lingers after its emitter,
/// skid marks drawn as one growing mesh, and a light that fades in and out.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/Color32.h"

class Light;
class MeshRenderer;
class ParticleSystem;
struct Material;
struct Mesh;

namespace SceneEffects {

enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowProjection { CloseFit, StableFit };

/// Sets the scene's fog on start. The shadow fields have nothing to act on: shadows here are blobs.
class BasicLight : public Component {
public:
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 200;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    Color shadowColor = Color::Black;
    float mixDirectional = 0.5f;
    Color envColor = Color::Black;
    Color fogColor = Color::White;
    float startDistance = 0;
    float endDistance = std::numeric_limits<float>::max();
    bool enableFog = false;

    virtual void ApplyLights();

    void OnStart() override { ApplyLights(); }
};

/// Turns its object steadily.
class CameraRotation : public Component {
public:
    Vec3 Speed{0, 5, 0};  ///< Degrees a second about x, y and z.

    void OnFrame() override { Object().Rotate(Speed * Time::Delta()); }
};

/// Leaves its smoke behind in the world to fade, and goes.
class SmokeParticlesController : public Component {
public:
    Ref<ParticleSystem> _smokeParticles;

    void LeaveSmoke();

    void OnStart() override;
};

/// Trails of marks on the ground, kept in one mesh of `maxMarks` quads that is uploaded when it has changed.
class Skidmarks : public Component {
public:
    static constexpr int MAX_MARKS = 1024;

    struct MarkSection {
        Vec3 Pos{0}, Normal{0};
        Vec4 Tangent{0};
        Vec3 Posl{0}, Posr{0};  ///< The left and right edges.
        Vec2 leftUV{0}, rightUV{0};
        std::uint8_t Intensity = 0;
        int LastIndex = 0;  ///< The section before it in its trail; negative for none.
    };

    std::shared_ptr<Material> skidmarksMaterial;
    float markWidth = 0.35f;
    float widthMultiplier = 1;
    float groundOffset = 0.02f;
    float minDistance = 1;
    int maxMarks = MAX_MARKS;
    float metersPerUVTile = -1;
    int markIndex = 0;  ///< The next section to write.
    std::vector<MarkSection> skidmarks;
    std::shared_ptr<Mesh> marksMesh;
    Ref<MeshRenderer> mr;
    std::vector<Vec3> vertices, normals;
    std::vector<Vec4> tangents;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> triangles;
    bool updated = false;
    bool haveSetBounds = false;

    const std::shared_ptr<Material>& SkidmarkMaterial() const { return skidmarksMaterial; }

    void OnStart() override;
    void OnLateFrame() override;

protected:
    /// Writes a section's quad: from the last section's edges to its own.
    void UpdateSkidmarksMesh(int index);
};

/// Marks that widen and fade as they age, and are retired below the ground once at their widest.
class MutableSkidmarks : public Skidmarks {
public:
    float fadeSpeed = 0.5f;  ///< Widening a second.
    float maxMarkWidth = 1;
    int lastFadingSkidmarkIndex = 0;

    void OnLateFrame() override;
};

/// Fades the renderers on and below its object in ("p") or out ("o"), with the light up or off.
class spotlight_fade : public Component {
public:
    float fadeDelay = 0;
    float fadeTime = 0.5f;
    bool logInitialFadeSequence = false;
    Ref<Light> newLight;
    float maxLight = 0, minLight = 0;  ///< Not used.
    std::vector<Color> colors;         ///< The renderers' colours before the first fade.

    void FadeIn(float time);
    void FadeOut(float time);
    void FadeIn() { FadeIn(fadeTime); }
    void FadeOut() { FadeOut(fadeTime); }

    void OnStart() override { StartRoutine(WaitAtStart()); }
    void OnFrame() override;

private:
    Routine WaitAtStart();
    Routine FadeSequence(float time);
};

}  // namespace SceneEffects
