/// The rating prompt, and the gate that lets it show at most once per start.
#pragma once

#include <map>

#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"
#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"

class RateUsBehaviour : public Component, public IDependency {
public:
    static constexpr auto RateUsLaterKey = "RateUsLater";
    static constexpr auto RatedOnStoreKey = "Rated_on_store";

    static void ResetRateUsLater();
    /// Only while `RatingPrompt::Instance()` exists.
    static void ShowDialog();

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}
};

/// Asks for a rating through the platform. The game flow makes it.
class RatingPrompt : public Component {
public:
    Ref<Analytics::AnalyticsAggregator> analytics;

    /// Empty after a splash start.
    static Ref<RatingPrompt> Instance() { return *_instance; }

    /// Counts a happy moment: a collected reward or a new best score.
    void IncrementCustomCounter(int counter = 0) { ++_counters[counter]; }
    int CustomCounter(int counter = 0) const;
    Task<> Show();

    void OnCreate() override { _instance = this; }

private:
    static inline ClassWide<Ref<RatingPrompt>> _instance;

    std::map<int, int> _counters;
};
