/*
 * Snapshot takes the next camera from a rotating queue, renders it into a new texture and appends
 * that to a list of limited length. GetTexture later paints the additional UI into a kept texture,
 * through the same rendering helper. UILibrarySnapshotImage reaches the manager through Instance,
 * which OnStart sets.
 */
#include "ui/library/UISnapshotManager.h"

#include <stdexcept>

#include "engine/core/ScopeExit.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace {
constexpr double SnapshotDelaySeconds = 0.13;
constexpr double ImageDelaySeconds = 0.5;
}  // namespace

void UISnapshotManager::OnStart() {
    Instance = this;
    // The queue is filled only here, so later changes to `mainCameras` do not reach it.
    _camerasQueue.assign(mainCameras.begin(), mainCameras.end());
}

void UISnapshotManager::Snapshot() {
    std::erase(_camerasQueue, nullptr);
    if (_camerasQueue.empty()) return;
    const Ref<Camera> camera = _camerasQueue.front();
    _camerasQueue.pop_front();
    // Back to the end of the queue, so that cameras A, B and C are used in the order A, B, C, A.
    _camerasQueue.push_back(camera);

    auto texture = std::make_shared<Texture>(TruncateToInt(screenshotSize.x), TruncateToInt(screenshotSize.y));
    camera->Object().SetActive(true);
    _tempTextures.push_back(GetRenderTextureFromCamera(*camera, std::move(texture)));
    camera->Object().SetActive(false);
    // With a limit of 3, the fourth snapshot drops the first, which lives on only where someone
    // else still holds it.
    if (std::ssize(_tempTextures) > maxTextures) RemoveSnapshotAtIndex(0);
}

Routine UISnapshotManager::TakeSnaphot() {
    co_await Seconds(SnapshotDelaySeconds);
    Snapshot();
}

std::shared_ptr<Texture> UISnapshotManager::GetRenderTextureFromCamera(Camera& cam, std::shared_ptr<Texture> t) {
    // Puts the camera's own target back on every way out, even if rendering throws.
    const ScopeExit restore([&cam, own = std::exchange(cam.targetTexture, t)] { cam.targetTexture = own; });
    Canvas::ForceUpdateCanvases();  // The camera's canvases take the texture's shape.
    cam.Render();
    return t;
}

std::shared_ptr<Texture> UISnapshotManager::GetTexture(int index) {
    // An index outside the list throws here, before the additional UI is switched on.
    const std::shared_ptr<Texture> texture = _tempTextures.at(index);
    additionalGuiRoot->SetActive(true);
    // Paints into the kept texture itself, so the UI stays in it and a second call paints over the
    // first.
    GetRenderTextureFromCamera(*additionalGuiCamera, texture);
    additionalGuiRoot->SetActive(false);
    return texture;
}

void UISnapshotManager::RemoveSnapshotAtIndex(int index) {
    if (index < 0 || index >= std::ssize(_tempTextures)) throw std::out_of_range("There is no such snapshot");
    _tempTextures.erase(_tempTextures.begin() + index);
}

Routine UILibrarySnapshotImage::ShowSoon() {
    const Ref<RawImage> snapshotImage = Object().GetComponentInChildren<RawImage>();
    co_await Seconds(ImageDelaySeconds);
    // Looked up after the wait, as the manager may have started or gone in the meantime.
    const Ref<UISnapshotManager> manager = *UISnapshotManager::Instance;
    if (!manager) co_return;
    manager->InstantSnapshot();
    // The list can still be empty, for example when the manager has no camera. The front is the
    // oldest snapshot, not necessarily the one just taken.
    if (!manager->GetAllTextures().empty()) snapshotImage->texture = manager->GetAllTextures().front();
}
