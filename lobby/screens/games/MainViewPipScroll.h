/// The column of markers beside the game list: shows which tile is in focus, and scrolls to a tile.
///
/// A scroll position is 1 at the top of the list and 0 at the bottom.
#pragma once

#include "engine/ui/PointerEvent.h"

class PipButton;
class ScrollView;
class StartMinigameButton;

class MainViewPipScroll : public Component {
public:
    Ref<PipButton> _pipButton;  ///< The template.
    float _pipOffset = 0.1f;    ///< The width of the first and the last marker's range.
    Ref<ScrollView> _scrollRect;
    float _topScroll = 1;
    float _bottomScroll = 0;

    void OnListUpdated(const std::vector<Ref<StartMinigameButton>>& buttons);
    /// Calls `onComplete` at once, while the list is still on its way.
    void ScrollToButton(const StartMinigameButton& button, const std::function<void()>& onComplete);
    void UpdateScrollVal(Vec2 position);
    /// Snaps to the marker whose range holds the position.
    void DragEnd();
    /// Does nothing for the marker in focus. A newer scroll takes an older one's place.
    void SetScrollFromButton(float position, PipButton& pip, float timeMod, std::function<void()> action);
    void ResetScrollview();

    void OnEnable() override { ResetScrollview(); }

private:
    void GiveRange(PipButton& pip, int index, int count) const;
    Routine ScrollTo(float position, float timeMod, std::function<void()> action);

    std::vector<Ref<PipButton>> _instantiatedPips;
    int _previousPipIndex = 0;
    Ref<PipButton> _focusPip;
    Vec2 _scrollPos{0, 1};
    RoutineHandle _scrolling;
};

/// Beside the scroll view: tells the markers when the finger lets go.
class PipScrollDragEnd : public Component, public IDragHandler {
public:
    Ref<MainViewPipScroll> pipScroll;

    void OnEndDrag(const PointerEvent&) override { pipScroll->DragEnd(); }
};
