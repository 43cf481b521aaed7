/// The clock of the day's tournament in a challenge run, under the HUD's bar.
#pragma once

class SceneObject;

/// `safeArea` is the overlay's safe area. The clock stays hidden unless a challenge run feeds it.
void AddTournamentTimer(SceneObject& safeArea);
