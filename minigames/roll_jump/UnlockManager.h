/// Score-based unlock records for balls and backdrops, kept in stored settings.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"

namespace RollJumpGame {

class RollJumpMinigameInstance;

enum class UnlockType { UT_Score = 0, UT_Jump = 1 };

struct UnlockInfo {
    std::string conditionPrefix;
    std::function<void()> onCheckCondition;  ///< Nothing invokes it.
    int currentValue = 0;
    int unlockValue = 1;
    bool isUnlocked = false;
    bool isShowed = false;
    int curID = 0;  ///< Its index in its list.

    /// Present: unlocked. Above 0: seen.
    std::string Key() const { return conditionPrefix + "_" + std::to_string(curID); }
    std::string ValueKey() const { return conditionPrefix + "_value_" + std::to_string(curID); }
};

class UnlockManager : public Component, public IDependency {
public:
    static inline ClassWide<Ref<UnlockManager>> instance;

    std::vector<UnlockInfo> ballsUnlocks, backgroundsUnlocks;

    void OnScoreCheck(UnlockInfo& info);
    /// Reads the records back from stored settings.
    void LoadRecords();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnStart() override;

private:
    Routine LoadAfterFirstFrame();
    static void Load(std::vector<UnlockInfo>& records);

    Ref<RollJumpMinigameInstance> _game;
};

}  // namespace RollJumpGame
