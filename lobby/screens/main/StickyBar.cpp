/*
 * Listens to the movements of the lobby's parts, drops those of parts that the bar does not belong
 * to, and moves the bar along with the rest.
 */
#include "lobby/screens/main/StickyBar.h"

#include "engine/ui/LayoutTransform.h"

using MoveData = MainUIViewPartsSwitcher::MoveData;
using MoveState = MainUIViewPartsSwitcher::MoveState;

void StickyBar::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    container.GetService<MainUIViewPartsSwitcher>()
        ->OnPartMovement()
        .Filter([this](const MoveData& move) { return BelongsTo(move.Part); })
        .Subscribe([this](const MoveData& move) { Follow(move); })
        .AddTo(lifetime);
}

bool StickyBar::BelongsTo(PartTypes part) const { return std::ranges::count(_validParts, part) > 0; }

void StickyBar::Follow(const MoveData& move) {
    LayoutTransform& rect = LayoutTransform::Of(Object());
    const bool isComplete = move.State == MoveState::Complete;
    // A drag has no Begin, and brings the bar in too.
    _controlRoot->SetActive(!isComplete || BelongsTo(move.ToPart));
    // Settles the bar on its part's final position, also after a move between two of its own
    // parts, which the interpolation below leaves out. There, a move from x 1000 to 0 at 0.25
    // gives 750.
    if (isComplete && move.ToPart == move.Part) rect.SetAnchoredPosition(move.ToPos);
    if (!BelongsTo(move.FromPart) || !BelongsTo(move.ToPart)) {
        rect.SetAnchoredPosition(glm::mix(move.FromPos, move.ToPos, Clamp01(move.PosPercent)));
    }
}
