/// The stage on which a prize waits alone in the middle of the screen for a tap, and then flies on to its counter.
#pragma once

#include <string>

#include "scenes/kit/Labels.h"
#include "ui/flights/MilestoneRewardMovingPoint.h"

class Button;
class MBTweenAnimation;

/// The screen dimmed behind turning rays, a touch anywhere to send the prize on, and the hint that asks for it.
struct PrizeStage {
    SceneObject& overlay;
    Button& tap;
    Ref<MBTweenAnimation> showHide;  ///< Fades the whole stage.
    Ref<MBTweenAnimation> hint;      ///< Fades the hint in, once the prize has waited a while.
};

PrizeStage AddPrizeStage(SceneObject& root, std::string tapName);

/// A line over the prize that pops in with it.
struct PrizeCaption {
    Text& text;
    Ref<MBTweenAnimation> pop;
};

PrizeCaption AddPrizeCaption(SceneObject& overlay, const std::string& name, const kit::Lettering& style,
                             const kit::Place& place);

/// Where a look's icon waits before its flight, and where its amount shows.
struct PrizeLookPlace {
    float iconSize = 240;
    Vec2 start{0};  ///< From the flight's centre.
    float countBelow = 200;
    /// For a flight that starts away from the middle: the amount hangs on the icon, and arrives below it.
    bool countRidesIcon = false;
};

/// The flight that carries one prize at a time; each material gets a look with AddPrizeLook.
MilestoneRewardMovingPoint& AddPrizeFlight(SceneObject& overlay, std::string name);

/// One material's look: its icon, which splits into the flying pieces, and its amount on a pill.
void AddPrizeLook(MilestoneRewardMovingPoint& flight, const std::string& material, const std::string& icon,
                  const PrizeLookPlace& place);
