/// A reward that flies to the centre of the screen, shows its amount, and goes on to its counter when told to.
#pragma once

#include "engine/animation/Curve.h"
#include "ui/flights/SplittingMovingPoint.h"

class ClipPlayer;
class DependancyContainer;
class MBTweenAnimation;
class Text;

/// It runs in real time.
class MilestoneRewardMovingPoint : public SplittingMovingPoint {
public:
    /// The look of one material.
    struct MaterialConfig {
        std::string Name;
        Ref<SceneObject> VisualRoot;       ///< The big icon, with a MilestoneRewardMovingPointPiece.
        Ref<SceneObject> SpawnRoot;        ///< Active only for the chosen material.
        Ref<ClipPlayer> Anim;              ///< Played on arrival at the centre; may be none.
        Ref<SceneObject> PieceSpawnPoint;  ///< Where the copies appear.
        Ref<SceneObject> CountRoot;        ///< Shown for amounts above 1.
        Ref<Text> CountLabel;
        Ref<MBTweenAnimation> ShowCountAnim;
    };

    struct MoveToCenterSettings {
        Ref<SceneObject> BezierPoint1, BezierPoint2;  ///< Without both, the icon is at the centre at once.
        Ref<SceneObject> CenterPoint;
        Curve ScaleCurve = Curve::Constant(1);
        float Time = 1;  ///< Seconds.
    };

    std::vector<MaterialConfig> _configs;

    /// A live copy of this prototype in its place, wired by the container when there is one; the copy still waits
    /// for Configure and its receptacle.
    Ref<MilestoneRewardMovingPoint> CopyInPlace(const Ref<DependancyContainer>& container);
    /// Sends the prize that waits at the centre, if any, on to its counter, and takes away its name and the tap hint.
    static void SendOn(Ref<MilestoneRewardMovingPoint>& waiting, const Ref<MBTweenAnimation>& nameAnim,
                       RoutineHandle& hint, const Ref<MBTweenAnimation>& hintAnim);
    /// A material without a look lands unseen, without waiting for Continue.
    void Configure(const std::string& materialName, int count, MoveToCenterSettings moveToCenterSettings);
    /// Sends the pieces, as soon as the reward has reached the centre.
    void Continue();

protected:
    void OnMovingStarted() override;
    SceneObject& CopyPrototype() override;

private:
    Routine MoveToCenter();
    Routine LeaveCenter();
    void PlaceIcon(Vec3 position, float t) const;

    MoveToCenterSettings _moveToCenterSettings;
    MaterialConfig _selectedConfig;
    RoutineHandle _leaving;
};
