/*
 * Plays image sequences by the clock. A component registers itself with the player, whose OnFrame
 * calls UpdateAnim on the registered sequences; that derives the frame from the time since
 * _startTime, so slow frames skip images instead of slowing the sequence. Pausing keeps the
 * registration and just makes UpdateAnim return early.
 */
#include "ui/tweens/ImageSequence.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"

namespace Vex::ImageSequencer {

void ImageSequencePlayer::Play(const Ref<IImageSequenceUpdater>& pSequence) {
    if (pSequence && std::ranges::count(_sequenceList, pSequence) == 0) _sequenceList.push_back(pSequence);
}

void ImageSequencePlayer::Stop(const Ref<IImageSequenceUpdater>& pSequence) { std::erase(_sequenceList, pSequence); }

void ImageSequencePlayer::Dispose() {
    _sequenceList.clear();
    SetEnabled(false);
}

void ImageSequencePlayer::OnFrame() {
    // The loop runs over a copy because UpdateAnim may call Stop, which erases from the list.
    for (const auto& sequence : std::vector(_sequenceList)) {
        if (sequence) sequence->UpdateAnim();
    }
}

void ImageSequenceComponent::Init(std::shared_ptr<const ImageSequenceData> pImageSequenceData) {
    _imageSequence = std::move(pImageSequenceData);
    Show(0);
}

void ImageSequenceComponent::Play(bool pFromStart) {
    if (FrameCount() == 0 || _isPlaying || !_sequencePlayer) return;
    _sequencePlayer->Play(this);
    _isPlaying = true;
    // The stored frame can lie past the end when a shorter sequence has been set since.
    if (pFromStart || _currentFrame >= FrameCount()) {
        _currentFrame = 0;
        Show(0);
    }
    // The start is set back by the frames already shown: resuming at frame 15 with 30 frames a
    // second puts it half a second ago. The lower bound of 1 avoids dividing by zero.
    _startTime = Time::Now() - static_cast<double>(_currentFrame) / std::max(_imageSequence->frameRate, 1);
}

void ImageSequenceComponent::Stop() {
    if (_sequencePlayer) _sequencePlayer->Stop(this);
    _isPlaying = false;
}

void ImageSequenceComponent::UpdateAnim() {
    if (!_isPlaying || !_rawImage || FrameCount() == 0) return;
    int frame = FloorToInt((Time::Now() - _startTime) * _imageSequence->frameRate);
    if (frame >= FrameCount()) {
        // Of 10 frames, 23 becomes 3 when looping and 9 when not.
        frame = _imageSequence->looping ? frame % FrameCount() : FrameCount() - 1;
        if (!_imageSequence->looping) Stop();
    }
    if (std::exchange(_currentFrame, frame) != frame) Show(frame);
}

void ImageSequenceComponent::OnCreate() {
    _sequencePlayer = ImageSequencePlayer::instance();
    Init(_imageSequence);
}

void ImageSequenceComponent::OnDestroy() {
    Stop();
    Init(nullptr);
}

int ImageSequenceComponent::FrameCount() const {
    return _imageSequence ? static_cast<int>(_imageSequence->textures.size()) : 0;
}

void ImageSequenceComponent::Show(int frame) {
    if (_rawImage) _rawImage->texture = frame >= 0 && frame < FrameCount() ? _imageSequence->textures[frame] : nullptr;
}

}  // namespace Vex::ImageSequencer
