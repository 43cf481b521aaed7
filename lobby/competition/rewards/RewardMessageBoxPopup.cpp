/*
 * Builds a box from one reward event and waits for the player's answer. ShowPopup stores the
 * event, begins the answer, fills in texts, buttons and images, shows the box and then suspends
 * until the answer comes. The click handlers go back to the stored event to run its actions.
 * Images are cloned from a template on showing and cleared on hiding, so one reward's items do not
 * linger into the next.
 */
#include "lobby/competition/rewards/RewardMessageBoxPopup.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/AggregateReward.h"
#include "server/model/Balance.h"
#include "server/model/Reward.h"
#include "ui/popups/MessageBoxManager.h"

void RewardImageBox::SetReward(const std::pair<std::string, int>& pair) {
    *_pair = pair;
    if (countText) {
        // A single item shows its icon alone: a count of 1 hides the label, while 2 shows it.
        countText->Object().SetActive(pair.second >= 2);
        countText->SetText(std::to_string(pair.second));
    }
    std::shared_ptr<Sprite> found;
    const std::string name = Strings::ToLower(pair.first);
    for (const auto& [key, sprite] : sprites) {
        // The search runs on after a match, so if two keys differ only in case, the later entry
        // wins.
        if (Strings::ToLower(key) == name) found = sprite;
    }
    if (!rewardImage) return;
    rewardImage->SetSprite(found);
    rewardImage->Object().SetActive(found != nullptr);
}

void RewardImageBox::Clear() {
    if (countText) countText->SetText("");
    if (rewardImage) {
        rewardImage->SetSprite(nullptr);
        rewardImage->Object().SetActive(false);
    }
    // Switched off first, so that it is out of sight even if the destruction takes effect later.
    Object().SetActive(false);
    Destroy(Object());
}

void RewardMessageBoxPopup::ShowTexts(const RewardInboxMessageEvent& reward) {
    if (text) {
        text->Object().SetActive(!reward.text.empty());
        text->SetLiteralText(reward.text);
    }
    if (bottom_text) {
        bottom_text->Object().SetActive(!reward.bottom_text.empty());
        bottom_text->SetLiteralText(reward.bottom_text);
    }
}

Task<bool> RewardMessageBoxPopup::ShowPopup(Ref<MessageBoxManager> manager,
                                            std::shared_ptr<RewardInboxMessageEvent> reward) {
    *_reward = reward;
    Task<bool> answer = BeginAnswer(manager);
    ShowTexts(*reward);
    // The number of labels decides the buttons: none shows no button, one shows OK alone, two show
    // both. Labels after the second are ignored.
    const auto& labels = reward->buttonLabels;
    if (okButton) okButton->Object().SetActive(!labels.empty());
    if (!labels.empty()) OfferOk(labels[0]);
    if (cancelButton) cancelButton->Object().SetActive(labels.size() >= 2);
    if (labels.size() >= 2) OfferCancel(labels[1]);
    ShowRewardImages();
    MessageBoxPopup::ShowPopup();
    try {
        // A cancelled wait is reported as false, the same as a refusal, so the caller need not
        // catch it. Other exceptions still pass through.
        co_return co_await std::move(answer);
    } catch (const Cancelled&) {
        co_return false;
    }
}

void RewardMessageBoxPopup::ShowRewardImages() {
    if (!layoutGroup || !rewardImageTemplate || !*_reward) return;
    const RewardInboxMessageEvent& reward = **_reward;
    // An aggregate reward takes precedence: when there is one, the single reward's balance is not
    // shown as well.
    if (reward.aggregateReward) {
        for (const auto& [name, count] : reward.aggregateReward->Balance.dictionaryBalance)
            CreateFromTemplate({name, count});
        return;
    }
    if (reward.reward && reward.reward->Balance) ShowRewardImages(*reward.reward->Balance);
}

void RewardMessageBoxPopup::ShowRewardImages(const Lobby::Model::Generated::Balance& balance) {
    for (const auto& pair : balance.GetNotEmptyPairs()) CreateFromTemplate(pair);
}

void RewardMessageBoxPopup::CreateFromTemplate(const std::pair<std::string, int>& pair) {
    SceneObject& made = Instantiate(rewardImageTemplate->Object(), layoutGroup);
    // The template may be kept inactive, so each clone is switched on explicitly.
    made.SetActive(true);
    made.GetComponent<RewardImageBox>()->SetReward(pair);
}

std::vector<Ref<RewardImageBox>> RewardMessageBoxPopup::Images() const {
    std::vector<Ref<RewardImageBox>> images;
    if (!layoutGroup) return images;
    for (const auto& child : layoutGroup->Children()) {
        const auto image = child->GetComponent<RewardImageBox>();
        // The template may itself sit in the layout group. Leaving it out keeps HidePopup from
        // destroying it, which would leave nothing to clone next time.
        if (image && image != rewardImageTemplate) images.push_back(image);
    }
    return images;
}

void RewardMessageBoxPopup::OnOkClick() {
    // Actions pair with labels by index, so the first belongs to OK. It runs before the base
    // handler, and a missing or empty action does not stop the click from reaching the base.
    if (*_reward && !(*_reward)->onComplete.empty() && (*_reward)->onComplete[0]) (*_reward)->onComplete[0]();
    MessageBoxPopup::OnOkClick();
}

void RewardMessageBoxPopup::OnCancelClick() {
    if (*_reward && (*_reward)->onComplete.size() >= 2 && (*_reward)->onComplete[1]) (*_reward)->onComplete[1]();
    MessageBoxPopup::OnCancelClick();
}

void RewardMessageBoxPopup::HidePopup() {
    // Images() builds a list of its own, so destroying the items here does not disturb a walk over
    // the group's children.
    for (const auto& image : Images()) image->Clear();
    MessageBoxPopup::HidePopup();
}
