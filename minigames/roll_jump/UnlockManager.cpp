/*
 * Restores unlock records from stored settings at the end of the first frame and writes a record
 * back when the score reaches its goal. The keys are built from curID, so LoadRecords has to
 * number the records before OnScoreCheck is used on them.
 */
#include "minigames/roll_jump/UnlockManager.h"

#include "engine/storage/StoredSettings.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"

namespace RollJumpGame {

void UnlockManager::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _game = container.GetService<RollJumpMinigameInstance>();
}

void UnlockManager::OnStart() {
    instance = this;
    StartRoutine(LoadAfterFirstFrame());
}

Routine UnlockManager::LoadAfterFirstFrame() {
    co_await EndOfFrame();
    LoadRecords();
}

void UnlockManager::LoadRecords() {
    Load(ballsUnlocks);
    Load(backgroundsUnlocks);
}

void UnlockManager::Load(std::vector<UnlockInfo>& records) {
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        UnlockInfo& record = records[i];
        // Needed before the keys are read: prefix "ball" at index 2 gives "ball_2" and
        // "ball_value_2". Reordering a list therefore hands stored progress to other records.
        record.curID = i;
        record.isUnlocked = StoredSettings::Has(record.Key());
        record.isShowed = record.isUnlocked && StoredSettings::GetInt(record.Key()) > 0;
        record.currentValue = StoredSettings::GetInt(record.ValueKey(), 0);
        // The first record is the free default, unlocked and seen from the start.
        if (i == 0) {
            record.isUnlocked = record.isShowed = true;
            record.currentValue = 0;
            StoredSettings::SetInt(record.Key(), 1);
            StoredSettings::SetInt(record.ValueKey(), 0);
        }
    }
}

void UnlockManager::OnScoreCheck(UnlockInfo& info) {
    if (info.isUnlocked) return;
    info.currentValue = _game ? _game->curScore : 0;
    if (info.currentValue < info.unlockValue) return;
    info.isUnlocked = true;
    info.isShowed = false;
    // Storing 0 marks the record as unlocked but not yet seen, because Load goes by the key's
    // presence.
    StoredSettings::SetInt(info.Key(), 0);
    StoredSettings::SetInt(info.ValueKey(), info.currentValue);
}

}  // namespace RollJumpGame
