/*
 * Opens a prize popup in two steps and cleans up after it. ShowPopup creates the prize scene and
 * holds the panel at its begin state; the scene's callback then reaches OnShowUi, which slides the
 * panel in. OnHidden reports the closing and destroys both the scene and the popup.
 */
#include "lobby/competition/prizes/RealGoldPopup.h"

#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "engine/ui/Text.h"
#include "lobby/competition/prizes/RealGoldEnvironment.h"

void RealGoldPopup::ShowPopup(const std::string& challengeType, OnClose onClose) {
    GUIPopup::ShowPopup();
    *_onClose = std::move(onClose);
    if (_environmentTemplate) {
        const Ref<SceneObject> parent = _environmentParent ? _environmentParent : Ref(Object());
        _environmentInstance = Instantiate(*_environmentTemplate, parent);
        _environmentInstance->SetActive(true);
        if (const auto environment = _environmentInstance->GetComponent<RealGold::RealGoldEnvironment>()) {
            environment->PopulateReward(challengeType, [self = Ref(*this)] {
                if (self) self->OnShowUi();
            });
        }
    }
    if (_goldCountLabel) _goldCountLabel->SetText(TextProvider::GetChallengeRewardLabel(challengeType));
    if (_showUiAnim) _showUiAnim->SetBeginStateImmediately();
}

void RealGoldPopup::OnShowUi() {
    // Both the delay and the scene's animation can lead here. The second call finds the tween away
    // from its begin state and returns, so the sound isn't repeated.
    if (!_showUiAnim || !_showUiAnim->IsInBeginState()) return;
    _showUiAnim->SetEndState();
    if (const auto sounds = Audio::SoundManager::Instance()) sounds->PlaySound(SoundsEnum::real_gold_reveal);
}

void RealGoldPopup::OnCloseClick() {
    const PopupState now = State().Value();
    // A click while the popup is already on its way out does nothing.
    if (now == PopupState::Appearing || now == PopupState::Appeared) HidePopup();
}

void RealGoldPopup::OnHidden() {
    // A copy, since the callback may well drop the popup's last use.
    if (const OnClose onClose = *_onClose) onClose(*this);
    // Comes after the callback, which can therefore still reach the scene through
    // EnvironmentInstance.
    if (_environmentInstance) Destroy(_environmentInstance);
    _environmentInstance = nullptr;
    GUIPopup::OnHidden();
    Destroy(Ref<SceneObject>(Object()));
}
