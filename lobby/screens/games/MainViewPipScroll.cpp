/*
 * Keeps one marker for each tile and links the markers with the scroll position in both
 * directions. UpdateScrollVal goes from position to marker and moves just the focus. DragEnd and
 * ScrollToButton go from marker to position, through PipButtonPressed and back into
 * SetScrollFromButton, which starts the ScrollTo routine. GiveRange sets the bounds that DragEnd
 * searches, so it has to run for each new marker.
 */
#include "lobby/screens/games/MainViewPipScroll.h"

#include "engine/time/Waits.h"
#include "engine/ui/ScrollView.h"
#include "lobby/screens/games/PipButton.h"
#include "lobby/screens/games/StartMinigameButton.h"

namespace {

// Each frame closes a share of the gap and would never quite end it, so the last hundredth is
// jumped.
constexpr float NearEnough = 0.01f;

}  // namespace

void MainViewPipScroll::OnListUpdated(const std::vector<Ref<StartMinigameButton>>& buttons) {
    for (const auto& pip : std::exchange(_instantiatedPips, {})) Destroy(pip->Object());
    for (const auto& button : buttons) {
        PipButton& pip = Instantiate(*_pipButton, Ref(Object()));
        pip.Object().SetActive(true);
        pip.SetPipVisual(*button, button->IsChallenge());
        GiveRange(pip, static_cast<int>(_instantiatedPips.size()), static_cast<int>(buttons.size()));
        _instantiatedPips.emplace_back(pip);
    }
    // From the top position DragEnd picks the first marker, which gets the focus and scrolls the
    // list up.
    _scrollPos.y = _topScroll;
    DragEnd();
}

void MainViewPipScroll::ScrollToButton(const StartMinigameButton& button, const std::function<void()>& onComplete) {
    const auto found = std::ranges::find_if(_instantiatedPips,
                                            [&](const auto& pip) { return pip->MinigameButton().Get() == &button; });
    if (found != _instantiatedPips.end()) (*found)->PipButtonPressed(false);
    // Also called when no marker belongs to the tile, so a tap still gets through.
    if (onComplete) onComplete();
}

void MainViewPipScroll::UpdateScrollVal(Vec2 position) {
    _scrollPos = position;
    const int count = static_cast<int>(_instantiatedPips.size());
    // With 5 markers a y of 0.6 gives 0.4 * 4 = 1.6, so index 2.
    const int index = RoundToInt((1 - position.y) * static_cast<float>(count - 1));
    if (std::exchange(_previousPipIndex, index) == index) return;
    for (int i = 0; i < count; ++i) {
        i == index ? (_focusPip = _instantiatedPips[i])->SetFocus() : _instantiatedPips[i]->ResetFocus();
    }
}

void MainViewPipScroll::DragEnd() {
    if (_instantiatedPips.empty()) return;
    // The ranges follow each other downwards, and the outer two are open-ended.
    const auto holder = std::find_if(_instantiatedPips.begin(), _instantiatedPips.end() - 1,
                                     [this](const auto& pip) { return _scrollPos.y >= pip->_selectionRange.y; });
    (*holder)->PipButtonPressed(true);
}

void MainViewPipScroll::SetScrollFromButton(float position, PipButton& pip, float timeMod,
                                            std::function<void()> action) {
    if (_focusPip.Get() == &pip) return;
    if (_focusPip) _focusPip->ResetFocus();
    _scrolling.Stop();
    _scrolling = StartRoutine(ScrollTo(position, timeMod, std::move(action)));
    _focusPip = pip;
    pip.SetFocus();
}

void MainViewPipScroll::ResetScrollview() {
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
    UpdateScrollVal({0, 1});
}

void MainViewPipScroll::GiveRange(PipButton& pip, int index, int count) const {
    if (index == 0) {
        pip._selectionRange = {_topScroll, _topScroll - _pipOffset};
        pip._centerPos = _topScroll;
    } else if (index == count - 1) {
        pip._selectionRange = {_bottomScroll + _pipOffset, _bottomScroll};
        pip._centerPos = _bottomScroll;
    } else {
        // Reached from 3 markers on, so count - 2 is at least 1. With 5 markers and an offset of
        // 0.1 the width is 0.8 / 3 = 0.267, and index 1 gets 0.9 to 0.633 with its centre at
        // 0.767.
        const float width = (_topScroll - 2 * _pipOffset) / static_cast<float>(count - 2);
        const float lower = _topScroll - _pipOffset - width * static_cast<float>(index);
        pip._selectionRange = {lower + width, lower};
        pip._centerPos = lower + width / 2;
    }
}

Routine MainViewPipScroll::ScrollTo(float position, float timeMod, std::function<void()> action) {
    // A finger that takes hold of the list wins, and a list too short to scroll is there already.
    while (std::abs(_scrollRect->VerticalNormalizedPosition() - position) > NearEnough &&
           _scrollRect->content->Height() > _scrollRect->Viewport().Height()) {
        // At 0.02 seconds a frame and a timeMod of 10, a fifth of the remaining way is covered;
        // the clamp keeps a long frame from overshooting.
        const float step = Clamp01(Time::Delta() * timeMod);
        _scrollRect->SetVerticalNormalizedPosition(Lerp(_scrollRect->VerticalNormalizedPosition(), position, step));
        co_await NextFrame();
        if (_scrollRect->IsDragging()) co_return;
    }
    _scrollRect->SetVerticalNormalizedPosition(position);
    if (action) action();
}
