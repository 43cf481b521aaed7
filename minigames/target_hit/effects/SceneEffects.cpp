/*
 * Implements scene effects that work apart from one another: global light and fog values, smoke
 * that outlives its emitter, skid marks and a fading group of renderers. The skid marks use a
 * fixed ring of sections mirrored in vertex arrays; UpdateSkidmarksMesh rewrites one quad and
 * raises a flag, and OnLateFrame uploads the arrays if it is up. The fade is a routine that steps
 * the materials' alpha frame by frame, and starting a new one stops the old.
 */
#include "minigames/target_hit/effects/SceneEffects.h"

#include "engine/World.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"

namespace SceneEffects {

// Writes shared state, so the last BasicLight to run decides the look of the scene. Fields changed
// after the start take effect when this is called again.
void BasicLight::ApplyLights() {
    // Shaders that tint shadows and the ambient side read these; the blob shadows have no quality settings.
    ShaderValues& globals = World::Use<Graphics>().globals;
    globals.SetColor("_ShadowColor", shadowColor);
    globals.SetColor("_EnvColor", envColor);
    globals.SetFloat("_DirectionalMix", mixDirectional);

    Atmosphere& air = Atmosphere::Current();
    air.fog.enabled = enableFog;
    air.fog.color = fogColor;
    air.fog.start = startDistance;
    air.fog.end = endDistance;
}

// Smoke.

void SmokeParticlesController::OnStart() {
    if (!_smokeParticles) _smokeParticles = Object().GetComponentInChildren<ParticleSystem>();
}

// Detaching comes first, or the smoke would be destroyed along with this object. With emission off
// no new particles appear, so a longest lifetime of 2 seconds means removal after 2.1.
void SmokeParticlesController::LeaveSmoke() {
    if (_smokeParticles) {
        _smokeParticles->Object().SetParent(nullptr, Keep::WorldPose);
        _smokeParticles->emissionEnabled = false;
        // The smoke goes once the last of it has faded.
        Destroy(_smokeParticles->Object(), _smokeParticles->settings.lifetime.max + 0.1f);
    }
    Destroy(Object(), 4);
}

// Skid marks.

void Skidmarks::OnStart() {
    skidmarks.assign(std::max(maxMarks, 0), MarkSection{});
    marksMesh = std::make_shared<Mesh>();
    marksMesh->name = "Skidmarks";
    mr = GetComponent<MeshRenderer>();
    if (!mr) mr = Object().AddComponent<MeshRenderer>();
    mr->sharedMaterial = skidmarksMaterial;
    const auto corners = static_cast<std::size_t>(4 * std::max(maxMarks, 0));
    vertices.assign(corners, Vec3(0));
    normals.assign(corners, Vec3(0));
    tangents.assign(corners, Vec4(0));
    colors.assign(corners, Color32{});
    uvs.assign(corners, Vec2(0));
    triangles.assign(6 * std::max(maxMarks, 0), 0);
}

// Copies the whole arrays, however few marks changed, so frames without a change return early.
void Skidmarks::OnLateFrame() {
    if (!updated || !marksMesh) return;
    updated = false;
    marksMesh->vertices = vertices;
    marksMesh->normals = normals;
    marksMesh->tangents = tangents;
    marksMesh->triangles = triangles;
    marksMesh->colors = colors;
    marksMesh->uv = uvs;
    if (!haveSetBounds) {
        // Marks may be anywhere, and the mesh never shrinks, so its box takes in everything.
        marksMesh->bounds = {Vec3(-5000), Vec3(5000)};
        haveSetBounds = true;
    }
    if (mr) mr->mesh = marksMesh;
}

// Expects an index within skidmarks. Corners at and at + 1 repeat the end of the previous section,
// so the quads of a trail join up, and at + 2 and at + 3 are this section's own edges. Index 3
// owns corners 12 to 15 and triangle indices 18 to 23.
void Skidmarks::UpdateSkidmarksMesh(int index) {
    const MarkSection& section = skidmarks[index];
    const int at = 4 * index;
    const auto shade = [](std::uint8_t intensity) { return Color32{0, 0, 0, intensity}; };
    if (section.LastIndex >= 0 && section.LastIndex < static_cast<int>(skidmarks.size())) {
        const MarkSection& last = skidmarks[section.LastIndex];
        vertices[at] = last.Posl;
        vertices[at + 1] = last.Posr;
        colors[at] = colors[at + 1] = shade(last.Intensity);
        normals[at] = normals[at + 1] = last.Normal;
        tangents[at] = tangents[at + 1] = last.Tangent;
        uvs[at] = last.leftUV;
        uvs[at + 1] = last.rightUV;
    } else {
        // The first section of a trail has nothing to join, so its leading corners are fully
        // transparent.
        colors[at] = colors[at + 1] = shade(0);
    }
    vertices[at + 2] = section.Posl;
    vertices[at + 3] = section.Posr;
    colors[at + 2] = colors[at + 3] = shade(section.Intensity);
    normals[at + 2] = normals[at + 3] = section.Normal;
    tangents[at + 2] = tangents[at + 3] = section.Tangent;
    uvs[at + 2] = section.leftUV;
    uvs[at + 3] = section.rightUV;
    const auto first = static_cast<std::uint32_t>(at);
    // Two triangles sharing the edge between corners 1 and 2, wound the same way so that both face
    // the same side.
    const std::uint32_t quad[] = {first, first + 2, first + 1, first + 2, first + 3, first + 1};
    std::copy(std::begin(quad), std::end(quad), triangles.begin() + 6 * index);
    updated = true;
}

void MutableSkidmarks::OnLateFrame() {
    const int count = static_cast<int>(skidmarks.size());
    // Walks the ring from the oldest mark still fading up to, but not including, the next slot to
    // be written, wrapping at the end. Going from old to new, a quad usually picks up edges its
    // predecessor has just moved.
    for (int i = lastFadingSkidmarkIndex; count > 0 && i != markIndex; i = (i + 1) % count) {
        MarkSection& section = skidmarks[i];
        float width = glm::length(section.Posl - section.Posr);
        const Vec3 across = width > 0 ? (section.Posl - section.Posr) / width : Vec3(0);
        // Widens about the centre and fades in step. With the default widths 0.35 and 1, a width
        // of 0.675 is halfway, so the intensity is 0.5 * 255, stored as 127.
        if (width > std::numeric_limits<float>::min() && width < maxMarkWidth) {
            width += fadeSpeed * Time::Delta();
            section.Posl = section.Pos + across * width / 2.f;
            section.Posr = section.Pos - across * width / 2.f;
            const float left = (1 - (width - markWidth) / (maxMarkWidth - markWidth)) * 255;
            section.Intensity = static_cast<std::uint8_t>(std::clamp(left, 0.f, 255.f));
        } else {
            // Subtracted below, so the mark ends up 1000 units lower.
            const Vec3 down{0, 1000, 0};
            section.Posl = section.Pos + across * maxMarkWidth / 2.f - down;
            section.Posr = section.Pos - across * maxMarkWidth / 2.f - down;
            section.Intensity = 0;
            // The start moves on only when the oldest mark is done; one that finishes earlier in
            // the middle is handled again until its turn comes.
            if (i == lastFadingSkidmarkIndex) lastFadingSkidmarkIndex = (lastFadingSkidmarkIndex + 1) % count;
        }
        UpdateSkidmarksMesh(i);
    }
    // Must come last: the updates above raise the flag, and the base method uploads them in this
    // same frame.
    Skidmarks::OnLateFrame();
}

// The fading light.

Routine spotlight_fade::WaitAtStart() { co_await Seconds(fadeDelay); }

// The light switches at once, while the renderers fade over fadeTime.
void spotlight_fade::OnFrame() {
    if (Input::KeyPressed(KeyOf('O'))) {
        FadeOut(fadeTime);
        if (newLight) newLight->intensity = 0;
    }
    if (Input::KeyPressed(KeyOf('P'))) {
        FadeIn(fadeTime);
        if (newLight) newLight->intensity = 10;
    }
}

// Stops a running fade first, since two would write different alphas to the same materials.
void spotlight_fade::FadeIn(float time) {
    StopAllRoutines();
    StartRoutine(FadeSequence(time));
}

// The direction travels in the sign: a negative time means fading out.
void spotlight_fade::FadeOut(float time) {
    StopAllRoutines();
    StartRoutine(FadeSequence(-time));
}

Routine spotlight_fade::FadeSequence(float time) {
    const bool fadingOut = time < 0;
    // Alpha change per second: 0.5 gives 2 and -0.5 gives -2. A time of zero gets a huge speed in
    // place of a division by zero.
    const float speed = time != 0 ? 1 / time : (fadingOut ? -1e6f : 1e6f);
    const std::vector<Ref<Renderer>> renderers = Object().GetComponentsInChildren<Renderer>(Include::Inactive);
    // Recorded on the first fade only, as later ones would find colours already faded. Entries
    // pair with renderers by position, so the set of child renderers should stay the same between
    // fades.
    if (colors.empty()) {
        for (const Ref<Renderer>& renderer : renderers) colors.push_back(renderer->OwnMaterial().color);
    }
    float alpha = 0;
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->SetEnabled(true);
        // Starts from the highest alpha present, so a fade interrupted at 0.4 turns round from
        // there without a jump.
        alpha = std::max(alpha, renderer->OwnMaterial().color.a);
    }
    // Despite its name, the flag makes one fade-in start from fully transparent, and then clears
    // itself.
    if (logInitialFadeSequence && !fadingOut) {
        alpha = 0;
        logInitialFadeSequence = false;
    }
    // Runs until alpha has passed its limit, so the last write clamps to the exact end value. The
    // recorded alpha is a ceiling: a renderer that began at 0.3 rises to 0.3 and stays there.
    while ((!fadingOut && alpha <= 1) || (fadingOut && alpha >= 0)) {
        alpha += Time::Delta() * speed;
        for (std::size_t i = 0; i < renderers.size() && i < colors.size(); ++i) {
            // A renderer may be destroyed while the routine waits between frames.
            if (!renderers[i]) continue;
            Color color = colors[i];
            color.a = std::clamp(std::min(colors[i].a, alpha), 0.f, 1.f);
            renderers[i]->OwnMaterial().color = color;
        }
        co_await NextFrame();
    }
    // Disabled after fading out, so invisible objects aren't drawn; the next fade enables them
    // again before it starts.
    if (fadingOut) {
        for (const Ref<Renderer>& renderer : renderers) {
            if (renderer) renderer->SetEnabled(false);
        }
    }
    Log::Info("fade sequence end : {}", fadingOut ? "True" : "False");
}

}  // namespace SceneEffects
