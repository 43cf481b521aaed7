/*
 * Turns a camera's settings and its object's pose into a View, and converts points between world,
 * viewport and screen through it. Each conversion builds the View afresh, so changes to the fields
 * count at once. Enabled cameras are listed in Graphics, where Main looks for the tagged one.
 */
#include "engine/graphics/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Screen.h"

namespace {

constexpr const char* MainTag = "MainCamera";

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : World::Use<Graphics>().Cameras()) {
        if (camera->Object().Tag() == MainTag) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { World::Use<Graphics>()._cameras.emplace_back(this); }

// Takes out what OnEnable put in, so that Main no longer finds a disabled camera.
void Camera::OnDisable() { std::erase(World::Use<Graphics>()._cameras, Ref(this)); }

// The size of what is painted, so aspect and screen points follow the target texture when there is
// one.
Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

View Camera::CurrentView() const {
    // Half the visible width and height: a size of 5 on 1600 by 800 pixels gives 10 and 5.
    const Vec2 half = orthographicSize * Vec2(Aspect(), 1);
    const Mat4 projection = orthographic
                                ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                                : glm::perspective(Radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
    return {Object().Position(), Object().Rotation(), projection, PixelSize()};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return CurrentView().WorldToViewport(world); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const { return CurrentView().ViewportToWorld(viewport); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Dividing z by 1 keeps the distance: on 800 by 600 pixels, (400, 300, 5) becomes (0.5, 0.5, 5).
Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(PixelSize(), 1); }

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / PixelSize()); }

// Joins the points on the near and far planes under the same viewport point, which works for both
// projections. Both come from one View, built once.
Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const View view = CurrentView();
    const Vec3 origin = view.ViewportToWorld({viewport, nearClipPlane});
    return {origin, Normalized(view.ViewportToWorld({viewport, farClipPlane}) - origin)};
}

void Camera::Render() { World::Use<Graphics>().RenderToTexture(*this); }

Camera& CreateMainCamera(Vec3 position, Vec3 lookAt, float fieldOfView) {
    SceneObject& object = CreateObject("Main Camera", position).LookAt(lookAt);
    object.SetTag(MainTag);
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}
