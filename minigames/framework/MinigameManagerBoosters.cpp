// The run's bookkeeping of modificators, and of the boosters that hold them.
#include "app/analytics/AnalyticsAggregator.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameManager.h"

namespace MinigameCommons {

// Works on a copy of the kind's list and stores it through Set, so the change goes through the
// observable map. The first source creates the entry; a source already in the list is appended
// again.
void MinigameManager::AddModificator(MinigameModificators modificator, ModificatorSource source) {
    std::vector<ModificatorSource> sources;
    if (const auto* held = _modificators.Find(modificator)) sources = *held;
    sources.push_back(std::move(source));
    _modificators.Set(modificator, std::move(sources));
}

// Takes out one entry, the first equal to the source: from [A, B, A], removing A leaves [B, A]. A
// kind or source that is not held is ignored, so an end without a start does no harm.
void MinigameManager::RemoveModificator(MinigameModificators modificator, const ModificatorSource& source) {
    if (!_modificators.Contains(modificator)) return;
    std::vector<ModificatorSource> sources = _modificators.At(modificator);
    const auto found = std::ranges::find(sources, source);
    if (found == sources.end()) return;

    sources.erase(found);
    // An empty list is not stored: the kind leaves the map with its last source, so a key that is
    // present means someone still holds the effect.
    if (sources.empty()) {
        _modificators.Remove(modificator);
    } else {
        _modificators.Set(modificator, std::move(sources));
    }
}

// The flag is set before the play object is told, so a play object that reads the property in its
// handler sees the new value. The duration is only passed on; this method starts no timer, and the
// flag stays until the next call.
void MinigameManager::OnInvulnerabilityToggle(bool isInvincible, float duration) {
    _isInvulnerabilityActive.Set(isInvincible);
    if (_minigameInstance) _minigameInstance->OnInvulnerabilityToggle(isInvincible, duration);
}

// The booster itself becomes the source of each kind it lists, which is how
// IsAnyBoosterModificatorIsActive recognises it later.
void MinigameManager::OnBoosterActorStart(const MinigameBoosterActor& boosterActor) {
    for (const MinigameModificators kind : boosterActor.Modificators()) AddModificator(kind, boosterActor);
}

// Mirrors OnBoosterActorStart and reads the kinds afresh, so the booster must still list the same
// ones; a kind dropped in between would stay held.
void MinigameManager::OnBoosterActorEnd(const MinigameBoosterActor& boosterActor) {
    for (const MinigameModificators kind : boosterActor.Modificators()) RemoveModificator(kind, boosterActor);
}

bool MinigameManager::IsAnyBoosterModificatorIsActive() const {
    for (const auto& [kind, sources] : _modificators) {
        for (const ModificatorSource& source : sources) {
            // Sources of other types fail the cast and are skipped, so a shield held by the play
            // object does not count as a booster's.
            if (source.As<const MinigameBoosterActor>()) return true;
        }
    }
    return false;
}

// The booster must be Ready. If it can't act with others, one kind held by a booster is enough to
// refuse it. Only the asking booster's CanActWithOthers is consulted, not that of those already
// running.
bool MinigameManager::CanBoosterActivate(const MinigameBoosterActor& boosterActor) const {
    return boosterActor.State().Value() == MinigameBoosterActor::States::Ready &&
           (boosterActor.CanActWithOthers() || !IsAnyBoosterModificatorIsActive());
}

bool MinigameManager::TryToSpendBooster(const std::string& boosterShortName) {
    const Ref<MinigameBoosterActor> actor = GetBoosterActor(boosterShortName);
    // The order matters: the actor and its count must exist before the value is read. A count of 0
    // or less is refused.
    if (!actor || !actor->Count() || actor->Count()->Value() <= 0) return false;

    if (_analyticsAggregator) {
        _analyticsAggregator
            ->GetEvent(std::string(AnalyticsConsts::BOOSTER) + AnalyticsConsts::BONUS_PARTIAL_USED_FIELD)
            .AddParam(AnalyticsConsts::BONUS_NAME, boosterShortName)
            .AddParam(AnalyticsConsts::MINIGAME_TIME, MinigameTimeSinceStarted())
            .AddParam(AnalyticsConsts::LIFE_COUNT, _attemptsLeft.Value())
            .Send();
    }
    // Also true without analytics, since the report has no say in the outcome.
    return true;
}

Ref<MinigameBoosterActor> MinigameManager::GetBoosterActor(const std::string& boosterName, int /*tier*/) const {
    const auto actors = GetBoosterActors(boosterName);
    return actors.empty() ? nullptr : actors.front();
}

// Keeps the list's order, which decides what GetBoosterActor returns, and skips empty entries.
std::vector<Ref<MinigameBoosterActor>> MinigameManager::GetBoosterActors(const std::string& boosterName) const {
    std::vector<Ref<MinigameBoosterActor>> named;
    for (const auto& actor : _boosterActors) {
        if (actor && actor->BoosterName() == boosterName) named.push_back(actor);
    }
    return named;
}

// A missing table and an unlisted name both give nullopt. With duplicate names the first entry
// wins.
std::optional<BoosterTiming> MinigameManager::GetMinigameBoosterTimings(const std::string& boosterName) const {
    if (!minigameBoosterTimmings) return std::nullopt;
    for (const BoosterTiming& timing : minigameBoosterTimmings->BoosterTimings) {
        if (timing.BoosterName == boosterName) return timing;
    }
    return std::nullopt;
}

// Searches the configured templates, not the live actors, and gives an empty Ref when none
// matches.
Ref<SceneObject> MinigameManager::GetBoosterActorTemplate(const std::string& boosterName) const {
    for (const auto& actor : BoosterActorTemplates) {
        if (actor && actor->BoosterName() == boosterName) return actor->Object();
    }
    return {};
}

}  // namespace MinigameCommons
