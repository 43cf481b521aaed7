/*
 * Keeps track of which lobby page is current, tells pages when they gain or lose that role, and
 * parks the others. SetInitialPart has to run first, as it collects the pages that GetUIPart
 * searches and works out the parking position. Moving a page into sight is left to the caller.
 */
#include "lobby/screens/main/MainUIView.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/core/Strings.h"
#include "engine/ui/LayoutTransform.h"
#include "lobby/screens/main/MainUIViewPart.h"

namespace {

/// A parked part may have to stay active until its layout is frozen.
constexpr float ParkingDistanceInWidths = 40;

}  // namespace

PartTypes MainUIView::ActivePartType() const {
    const auto part = GetActivePart();
    return part ? part->PartType() : PartTypes::Count;
}

Ref<MainUIViewPart> MainUIView::GetUIPart(PartTypes type) const {
    for (const auto& part : _uiParts) {
        if (part && part->PartType() == type) return part;
    }
    return nullptr;
}

void MainUIView::SetInitialPart(PartTypes type, const std::string& openType) {
    _uiParts = Object().GetComponentsInChildren<MainUIViewPart>(Include::Inactive);
    // The number is added to both axes: a view at (0, 0) that is 1000 wide parks its parts at
    // (40000, 40000).
    _disabledPosition = LayoutTransform()->AnchoredPosition() + ParkingDistanceInWidths * LayoutTransform()->Width();
    for (const auto& part : _uiParts) {
        part->SetMainView(*this);
        part->PartType() == type ? SetActivePart(type, openType) : Park(*part);
    }
}

void MainUIView::SetActivePart(PartTypes type, const std::string& openType) {
    const auto part = GetUIPart(type);
    if (const auto previous = GetActivePart()) previous->OnHided();
    // This has to come before OnAppeared, which shows a part's dialogs only if that part is
    // already the current one.
    _currentPart.Set(part);
    if (part) part->OnAppeared();

    if (!_analyticsAdapter) return;
    _analyticsAdapter->GetEvent(Strings::ToLower(EnumName(type)) + AnalyticsConsts::OPEN_PARTIAL)
        .AddParam(AnalyticsConsts::OPEN_TYPE, openType)
        .Send();
}

void MainUIView::SetDisabledPart(PartTypes type) {
    if (const auto part = GetUIPart(type)) Park(*part);
}

void MainUIView::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _analyticsAdapter = container.GetService<AnalyticsAggregator>();
}

void MainUIView::Park(MainUIViewPart& part) const {
    part.LayoutTransform()->SetAnchoredPosition(_disabledPosition);
    part.OnDisabled();
}
