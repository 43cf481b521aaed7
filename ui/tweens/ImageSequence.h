/// Flip-book animations in UI images: the frames, the component that shows them, and the one driver of them all.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/wiring/Singleton.h"

class RawImage;
class Texture;

namespace Vex::ImageSequencer {

struct ImageSequenceData {
    int frameRate = 30;
    bool looping = true;
    std::vector<std::shared_ptr<Texture>> textures;
};

class IImageSequenceUpdater {
public:
    virtual ~IImageSequenceUpdater() = default;
    virtual void UpdateAnim() = 0;
};

class ImageSequencePlayer : public Singleton<ImageSequencePlayer>, public IDisposable {
public:
    /// A sequence is registered once, however often it is played.
    void Play(const Ref<IImageSequenceUpdater>& pSequence);
    void Stop(const Ref<IImageSequenceUpdater>& pSequence);
    void Dispose() override;

    void OnFrame() override;

private:
    std::vector<Ref<IImageSequenceUpdater>> _sequenceList;
};

/// Plays in game time, whenever it is enabled.
class ImageSequenceComponent : public Component, public IImageSequenceUpdater {
public:
    Ref<RawImage> _rawImage;
    std::shared_ptr<const ImageSequenceData> _imageSequence;

    void Init(std::shared_ptr<const ImageSequenceData> pImageSequenceData);
    /// Goes on from the frame shown, unless told to start over.
    void Play(bool pFromStart = false);
    void Pause() { _isPlaying = false; }
    void Stop();
    void UpdateAnim() override;

    void OnCreate() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { Pause(); }
    void OnDestroy() override;

private:
    int FrameCount() const;
    /// Shows nothing for a frame that the sequence lacks.
    void Show(int frame);

    bool _isPlaying = false;
    int _currentFrame = 0;
    double _startTime = 0;  ///< When frame 0 was, or would have been, shown.
    Ref<ImageSequencePlayer> _sequencePlayer;
};

}  // namespace Vex::ImageSequencer
