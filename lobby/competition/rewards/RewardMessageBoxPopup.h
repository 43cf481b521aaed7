/// The box that tells what a reward holds: a message, a line under it, an icon and a count for each item, and one
/// or two buttons, each of which runs its own action.
#pragma once

#include "app/wiring/MessageEvents.h"
#include "server/model/Balance.h"
#include "ui/popups/MessageBoxPopup.h"

class Image;
class Sprite;

/// One rewarded item in the box.
class RewardImageBox : public Component {
public:
    /// By balance name, compared without regard to case. A name without an entry shows no icon.
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> sprites;
    Ref<Text> countText;
    Ref<Image> rewardImage;

    const std::pair<std::string, int>& Pair() const { return *_pair; }
    void SetReward(const std::pair<std::string, int>& pair);
    void Clear();

private:
    Transient<std::pair<std::string, int>> _pair;
};

class RewardMessageBoxPopup : public EventMessageBoxPopup<RewardInboxMessageEvent> {
public:
    Ref<Text> bottom_text;
    Ref<SceneObject> layoutGroup;
    Ref<RewardImageBox> rewardImageTemplate;

    using EventMessageBoxPopup::ShowPopup;
    Task<bool> ShowPopup(Ref<MessageBoxManager> manager, std::shared_ptr<RewardInboxMessageEvent> reward) override;
    void HidePopup() override;
    void OnOkClick() override;
    void OnCancelClick() override;

    std::vector<Ref<RewardImageBox>> Images() const;

protected:
    void ShowRewardImages();
    void ShowRewardImages(const Lobby::Model::Generated::Balance& balance);
    void CreateFromTemplate(const std::pair<std::string, int>& pair);
    void ShowTexts(const RewardInboxMessageEvent& reward);

    Transient<std::shared_ptr<RewardInboxMessageEvent>> _reward;
};
