/// Asks the player to accept the terms. There is no declining.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"

class MBTweenAnimation;
class Text;

class TermsAndConditionsPopUp : public Component {
public:
    static constexpr auto AcceptedKey = "Accepted_terms_and_conditions";

    Ref<MBTweenAnimation> _showHideAnim;
    Ref<Text> _termsAndConditionsText;

    /// Gives true once the player accepts. The hub may be empty.
    Task<bool> Show(Ref<Analytics::AnalyticsAggregator> analyticsAggregator);

    void AcceptTermsAndConditions();
    void OnFullTermsOpenClick() { Send("terms_read_start"); }
    void OnFullTermsCloseClick() { Send("terms_read_finish"); }

private:
    void Send(const std::string& eventName);

    Promise<bool> _taskCompletionSource;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
};
