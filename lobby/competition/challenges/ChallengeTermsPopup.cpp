/*
 * Fills in the translated terms as the popup opens and holds a lock on page gestures until it is
 * hidden. Opening and hiding must stay paired, since each takes or releases the lock under this
 * same object.
 */
#include "lobby/competition/challenges/ChallengeTermsPopup.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/text/TextProvider.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "ui/popups/LobbyInterfaces.h"

void ChallengeTermsPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _partsGestureSwitcher = container.GetService<IPartsGestureSwitcher>();
    _analyticsAggregator = container.GetService<AnalyticsAggregator>();
}

void ChallengeTermsPopup::ShowPopup() {
    GUIPopup::ShowPopup();
    if (_termsAndConditionsText) {
        // The company is a translated text of its own, put into the placeholder of the terms.
        _termsAndConditionsText->SetText(
            Strings::Format(TextProvider::Translate("TermsAndConditions_FullTermsText_V2"),
                            TextProvider::Translate("TermsAndConditions_Android_Company")));
    }
    // Makes it the last among its siblings.
    Object().SetAsLastSibling();
    if (_partsGestureSwitcher) _partsGestureSwitcher->AddLocker(this);
}

void ChallengeTermsPopup::OnHidden() {
    if (_analyticsAggregator) _analyticsAggregator->GetEvent(AnalyticsConsts::INFO_CLOSED).Send();
    if (_partsGestureSwitcher) _partsGestureSwitcher->RemoveLocker(this);
    GUIPopup::OnHidden();
}
