/// Keeps the challenge and the filters that the Leaders page shows.
#pragma once

#include "engine/scene/Component.h"

class LeadersPartLeaderboardTabSwitcher : public Component {
public:
    enum class ETAB_SELECTION { NONE, FRIENDS };

    ETAB_SELECTION TabSelection() const { return _tabSelection; }
    const std::string& SelectedChallenge() const { return _selectedChallenge; }

private:
    std::string _selectedChallenge;
    ETAB_SELECTION _tabSelection = ETAB_SELECTION::NONE;
};
