/*
 * Turns a state into bars by switching each of the three objects on or off, and draws a random
 * state whenever the object leaves the pool.
 */
#include "minigames/tray/objects/TripleBalk.h"

namespace TrayGame {

// DownUp, for example, switches bars 0 and 2 on and bar 1 off.
void TripleBalk::SetState(States newState) {
    using enum States;
    state = newState;
    balks[0]->SetActive(state == Down || state == DownCenter || state == DownUp);
    balks[1]->SetActive(state == Center || state == DownCenter || state == CenterUp);
    balks[2]->SetActive(state == CenterUp || state == DownUp);
}

void TripleBalk::OnCreateFromPool() {
    LevelObjectBase::OnCreateFromPool();
    // The cast relies on the enumerators running from 0 to StateCount - 1 without gaps.
    SetState(static_cast<States>(Random::Range(0, StateCount)));
}

}  // namespace TrayGame
