/*
 * Shows the terms and turns the player's tap on accept into the result of the task that Show
 * returned, reporting each step if there is an analytics hub.
 */
#include "lobby/controllers/TermsAndConditionsPopUp.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/text/TextProvider.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "platform/device/IDevice.h"
#include "ui/tweens/MBTweenAnimation.h"

Task<bool> TermsAndConditionsPopUp::Show(Ref<AnalyticsAggregator> analyticsAggregator) {
    if (_termsAndConditionsText) {
        _termsAndConditionsText->SetText(
            Strings::Format(TextProvider::Translate("TermsAndConditions_FullTermsText_V2"),
                            TextProvider::Translate("TermsAndConditions_Android_Company")));
    }
    _analyticsAggregator = std::move(analyticsAggregator);
    // A new promise for each showing, so the popup can be shown again after an earlier one was
    // completed.
    _taskCompletionSource = {};
    _showHideAnim->SetEndState();
    Send("terms_appear");
    return _taskCompletionSource.GetTask();
}

void TermsAndConditionsPopUp::AcceptTermsAndConditions() {
    // The button can still be touched while the popup fades.
    if (!_taskCompletionSource.IsPending()) return;
    // Stored before the result is set, so that whoever awaits the task finds the key already
    // there.
    StoredSettings::SetInt(AcceptedKey, 1);
    Send("terms_accept");
    _showHideAnim->SetBeginState();
    _taskCompletionSource.SetResult(true);
}

void TermsAndConditionsPopUp::Send(const std::string& eventName) {
    if (!_analyticsAggregator) return;
    _analyticsAggregator->GetEvent(eventName).AddParam(AnalyticsConsts::OS, IDevice::Current().PlatformName()).Send();
}
