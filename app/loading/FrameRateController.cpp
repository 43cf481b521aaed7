/*
 * Keeps one wished rate for each owner and writes the resulting target straight into the
 * application.
 */
#include "app/loading/FrameRateController.h"

#include <algorithm>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/ClassWide.h"

namespace FrameRateController {
namespace {

ClassWide<bool> allowed;
ClassWide<std::map<const void*, int>> frameRates;

int& Target() { return Application::Current().targetFrameRate; }

}  // namespace

bool AllowFrameRateControl() { return *allowed; }

void SetAllowFrameRateControl(bool allow) { allowed = allow; }

void Add(const void* owner, int frameRate) {
    if (!*allowed) return;
    frameRates->insert_or_assign(owner, frameRate);
    Target() = std::min(Target(), frameRate);
}

void Remove(const void* owner, int frameRate) {
    if (!*allowed) return;
    frameRates->erase(owner);
    // With wishes of 30 and 45, removing the 45 leaves the target at 30. Removing the 30 goes on
    // to start from 60 and settle at 45.
    if (Target() < frameRate) return;
    Target() = defaultFrameRate;
    for (const auto& [other, rate] : *frameRates) Target() = std::min(Target(), rate);
}

void Reset() {
    frameRates->clear();
    Target() = defaultFrameRate;
}

}  // namespace FrameRateController
