#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/ShaderValues.h"

class Camera;
class FrameComposer;
class GraphicsDevice;

/// The world's drawing service: World::Use<Graphics>(). Nothing is drawn unless the host asks.
class Graphics {
public:
    ShaderValues globals;

    Graphics();
    ~Graphics();

    /// The host keeps the device alive for as long as anything is drawn.
    void SetDevice(GraphicsDevice* device);
    /// For a host that may never draw: `device` is asked each time one is needed, and not before.
    void SetDevice(std::function<GraphicsDevice&()> device) { _device = std::move(device); }

    /// Draws the present state of the world and shows it. Without a device only the statistics come of it.
    void Draw();
    /// Returns when the device has finished drawing what it was last shown, for timing a frame whole.
    void Finish();
    /// The present state of the world as a picture. Throws without a device.
    Bitmap Capture();
    /// What Draw would give the device; valid until the next drawing.
    Frame& Compose();
    /// Of the last frame composed for the screen.
    FrameStatistics Statistics() const { return _statistics; }
    /// What the device has read back from its own memory to show frames, in all: see GraphicsDevice.
    std::uint64_t BytesReadBack();
    /// The memory that composing keeps for the frames to come, which it sizes for the present scene.
    std::size_t ScratchBytes() const;

    /// That of the device when it last showed a frame, by which pictures are painted sharp enough.
    float Magnification() const { return _magnification; }

    /// The active cameras, in the order in which they became so.
    const std::vector<Ref<Camera>>& Cameras() const { return _cameras; }

private:
    friend class Camera;

    void RenderToTexture(const Camera& camera);

    std::function<GraphicsDevice&()> _device;
    std::unique_ptr<FrameComposer> _composer;
    std::vector<Ref<Camera>> _cameras;
    std::string _composedScene;  ///< The scene that the composer's scratch memory is sized for.
    int _framesToLetGo = 0;      ///< Of that scene's first, whose scratch memory goes afresh.
    FrameStatistics _statistics;
    float _magnification = 1;
    bool _shown = false;  ///< Whether the device has been given a frame.
};
