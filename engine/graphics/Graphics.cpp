#include "engine/graphics/Graphics.h"

#include <stdexcept>

#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scenes.h"

Graphics::Graphics() : _composer(std::make_unique<FrameComposer>()) {}

Graphics::~Graphics() = default;

void Graphics::SetDevice(GraphicsDevice* device) {
    _device = nullptr;
    if (device) _device = [device]() -> GraphicsDevice& { return *device; };
}

void Graphics::Draw() {
    if (_device) _magnification = _device().Magnification();
    Frame& frame = Compose();
    if (!_device) return;
    _device().Show(frame);
    _shown = true;
}

void Graphics::Finish() {
    if (_device && _shown) _device().Finish();
}

std::uint64_t Graphics::BytesReadBack() { return _device && _shown ? _device().BytesReadBack() : 0; }

Bitmap Graphics::Capture() {
    if (!_device) throw std::logic_error("there is no graphics device to draw with");
    return _device().Capture(Compose());
}

std::size_t Graphics::ScratchBytes() const { return _composer->ScratchBytes(); }

Frame& Graphics::Compose() {
    // The queue's lists and the frame's keep the most that each has held, and they trade storage as the bulk of a
    // pass is handed on, so that over many scenes more and more of them would keep a whole frame's worth. Each scene
    // starts them afresh, in the first three frames: two frames take turns with the device, and the device may hold
    // back a third frame's overlay while it smooths that frame's world.
    if (Scenes::ActiveName() != _composedScene) {
        _composedScene = Scenes::ActiveName();
        _framesToLetGo = 3;
    }
    if (_framesToLetGo > 0) {
        --_framesToLetGo;
        _composer->LetGoOfScratch();
    }
    std::vector<Ref<Camera>> onScreen;
    for (const Ref<Camera>& camera : std::vector(_cameras)) {
        if (camera->targetTexture) {
            RenderToTexture(*camera);
        } else {
            const auto depthOf = [](const Ref<Camera>& other) { return other->depth; };
            onScreen.insert(std::ranges::upper_bound(onScreen, camera->depth, {}, depthOf), camera);
        }
    }
    Frame& frame = _composer->ComposeScreen(onScreen);
    _statistics = frame.Statistics();
    return frame;
}

void Graphics::RenderToTexture(const Camera& camera) {
    if (!_device || !camera.targetTexture) return;
    camera.targetTexture->SetPixels(_device().Capture(_composer->ComposeCamera(camera)));
}
