#include "scenes/overlay/OnlineScreens.h"

#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/controllers/UserController.h"
#include "scenes/RewardPresentation.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/ContinuePopups.h"
#include "ui/tweens/ShowHide.h"

using namespace kit;

namespace {

/// A scene that was loaded without the player's services has no wallet to show.
class OnlyWithPlayer : public Component, public IDependency {
public:
    void DependencyInitialize(IDependencyContainer& container, const Lifetime&) override {
        if (!container.GetService<Lobby::Controller::UserController>()) Object().SetActive(false);
    }
};

/// Hidden until a popup shows it.
template <class Behaviour>
void AddCounter(SceneObject& parent, const std::string& name, const std::string& icon) {
    SceneObject& object = Node(parent, name, Top({280, 96}, {0, 70}));
    Text& count = Counter(object, "Pill", icon, Fill());
    SceneObject& pill = *count.Object().Parent();
    pill.GetComponent<Image>()->SetColor(UIPalette::Night);

    auto& counter = object.AddComponent<Behaviour>();
    counter._countLabel = count;
    counter._receptacleTarget = pill.Find("Icon");
    counter._blinkTweenAnimation = ShowHide(object).Pop(*counter._receptacleTarget, 1.4f).Animation();
    // Over before the result popup, which may follow a continue popup, shows the counter again.
    counter._hideDelayInMinigameTimer = 0.05f;
    object.SetActive(false);
}

}  // namespace

void AddOnlineScreens(SceneObject& canvas) {
    AddContinuePopups(canvas);
    SceneObject& counters = Node(canvas, "Counters");
    counters.AddComponent<OnlyWithPlayer>();
    AddCounter<TicketsCountBehaviour>(counters, "Tickets", "ticket");
    AddCounter<TrainingTicketsCountBehaviour>(counters, "TrainingTickets", "training_ticket");
    // A continue bought in a run goes on once its ticket has been presented.
    AddRewardPresentation(canvas);
}
