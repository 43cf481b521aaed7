/*
 * Launches flying icons from prototypes and follows their position, scale and fading over
 * simulated seconds. A test sets up an inactive prototype, launches an icon from it through a
 * button, gives the icon a target where its kind needs one, and steps the clock to moments whose
 * values can be worked out. The expected numbers are sums over these steps, so changing one step
 * shifts the later checks.
 */
#include "app/wiring/SceneWiring.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/scenes/widgets/WidgetScene.h"
#include "ui/flights/timed/MovingPoints.h"
#include "ui/flights/timed/MovingPointsController.h"

namespace {

using namespace kit;

class TimedFlightTest : public WidgetScene {
protected:
    // The members below are initialised before this body runs, so the controller is already on the
    // screen when the scene is wired.
    TimedFlightTest() { WireScene().Load(); }

    template <class Kind>
    Kind& Prototype() {
        SceneObject& object = Icon(screen, "ticket", Center({120, 120})).Object();
        object.SetActive(false);
        return object.AddComponent<Kind>();
    }

    /// Through a touch on a button.
    template <class Kind>
    Ref<Kind> Launch(const Kind& prototype, Vec2 size = Vec2(0), bool hasSiblings = false) {
        Ref<Kind> icon;
        // The subscription ends with the call. Otherwise a later tap would launch this prototype
        // again, through references to variables that are gone.
        const Subscription click = button.onClick.Subscribe(
            [&] { icon = controller.CreatePoints<Kind>(prototype.Object(), size, hasSiblings); });
        Tap("Launch");
        return icon;
    }

    static float Distance(const Component& icon, Vec3 point) { return glm::distance(icon.Object().Position(), point); }

    MovingPointsController& controller = screen.AddComponent<MovingPointsController>();
    Button& button = TextButton(screen, "Launch", "Launch", Bottom(ButtonSize::Medium, {0, 60}));
    SceneObject& target = Icon(screen, "ticket", TopRight({160, 160}, {40, 40})).Object();
};

TEST_F(TimedFlightTest, AnIconSpeedsUpFadesReportsOnceAndIsDestroyed) {
    auto& prototype = Prototype<MovingPoints>();
    prototype.speed = {0, 1};
    prototype.acceleration = 2;
    const Ref<MovingPoints> icon = Launch(prototype);
    int reports = 0;
    icon->onCompleteCallback = [&] { ++reports; };

    StepSeconds(0.95);
    EXPECT_EQ(icon->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_NEAR(icon->Object().Position().y - Screen::Height / 2, 113, 5);
    // Now 1.5 seconds have passed. Full opacity at 0.95 and half at 1.5 fit an even fade between
    // seconds 1 and 2, and at 2.1 the flight is over.
    StepSeconds(0.55);
    EXPECT_NEAR(icon->GetComponent<CanvasGroup>()->alpha, 0.5, 0.03);
    StepSeconds(0.6);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(icon);
}

TEST_F(TimedFlightTest, ArcsAndCurvesEndOnATargetThatHasMoved) {
    auto& arcing = Prototype<TargetMovingPoints>();
    arcing.rightPoints = {arcing.Object().AddChild("First", {0, -5000, 0}), arcing.Object().AddChild("Second")};
    const auto arc = Launch(arcing);
    arc->SetTarget(target);
    // The point was placed 5000 below its parent, yet SetTarget has to bring it to y 0, the bottom
    // edge of the screen.
    EXPECT_NEAR(arc->rightPoints[0]->Position().y, 0, 0.01);
    const auto straight = Launch(Prototype<CurveTargetMovingPoints>());
    straight->SetTarget(target);

    StepSeconds(1);
    screenshots.Save("timed-flights");
    EXPECT_LT(arc->Object().Position().y, straight->Object().Position().y - 100);
    // Moves the target in mid-flight; both icons must end where it is now and not where it was
    // when SetTarget was called.
    target.Translate({-200, 0, 0});
    for (const auto& icon : {arc.As<AbstractMovingPoints>(), straight.As<AbstractMovingPoints>()}) {
        ASSERT_TRUE(StepUntil([&] { return icon->IsDone(); }));
        EXPECT_NEAR(Distance(*icon, target.Position()), 0, 0.01);
    }
}

TEST_F(TimedFlightTest, ATwoLeggedFlightIsSizedAndAimsWhenItsFirstLegEnds) {
    auto& prototype = Prototype<DoubleTargetMovingPoints>();
    prototype.image = prototype.GetComponent<Image>();
    prototype.firstTargetScale = 2;
    prototype.secondTargetScale = 0.5f;
    prototype.lifeTime = 4;
    EXPECT_EQ(Launch(prototype, {400, 500}, false)->image->Layout().Size(), Vec2(400, 500));
    const auto icon = Launch(prototype, {400, 500}, true);
    // The same size is asked for as above, but an icon with siblings is held to 300 by 300.
    EXPECT_EQ(icon->image->Layout().Size(), Vec2(300, 300));

    const Vec3 first(100, 300, 0);
    icon->SetTarget(first, target);
    StepSeconds(1);
    // The target moves during the first leg, and the second leg has to aim at this new place.
    target.SetPosition({100, 700, 0});
    StepSeconds(1);
    EXPECT_LT(Distance(*icon, first), 5);
    EXPECT_NEAR(icon->Object().LocalScale().x, 2, 0.05);
    StepSeconds(1);
    // Of the 4 seconds each leg takes 2, so second 3 is halfway through the second leg: y lies
    // between 300 and 700 at 500, and the scale between 2 and 0.5 at 1.25.
    EXPECT_LT(Distance(*icon, {100, 500, 0}), 10);
    EXPECT_NEAR(icon->Object().LocalScale().x, 1.25, 0.05);
}

}  // namespace
