// The promises that let game code destroy anything from anywhere.
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
using Calls = std::vector<std::string>;

/// Records its callbacks, and runs a given action in one of them.
class Probe : public Component, public IDisposable {
public:
    // Null means that nothing is recorded. Instantiate copies the pointer, so a copy of a template
    // writes to the same list as the template would.
    Calls* calls = nullptr;
    std::string trigger;
    std::function<void(Probe&)> action;
    Ref<Probe> other;
    Ref<IDisposable> otherAsInterface;
    Event<> pinged;
    Property<int> count;
    Subscription watch;

    // The call is recorded before the action runs, so it stays in the list even if the action
    // throws. The action runs without a list too.
    void Note(const std::string& call) {
        if (calls) calls->push_back(call);
        if (call == trigger) action(*this);
    }
    void Increment() { count.Set(count.Value() + 1); }
    void Dispose() override { Note("dispose"); }

    // The two waits leave a gap of a frame between the notes, in which a test can see whether a
    // stopped routine still goes on.
    Routine NoteAfter(double seconds) {
        co_await Seconds(seconds);
        Note("woke");
        co_await NextFrame();
        Note("went on");
    }
    // Notes "outer" only if the inner routine ran to its end; a stop or an error inside it skips
    // the note.
    Routine Around(Ref<Probe> inner) {
        co_await inner->NoteAfter(1);
        Note("outer");
    }
    Task<int> Answer(double seconds) {
        co_await RealSeconds(seconds);
        Note("answered");
        co_return 42;
    }
    Task<int> Fail(double seconds) {
        co_await Seconds(seconds);
        throw std::runtime_error("no answer");
    }
    // Catches nothing, so a cancellation or an error of the question ends this routine as well.
    // Ask below catches the cancellation alone and lets other errors through.
    Routine AskBluntly(Task<int> question) { Note(std::to_string(co_await question)); }
    Task<> Ask(Task<int> question) {
        try {
            Note(std::to_string(co_await question));
        } catch (const Cancelled&) {
            Note("cancelled");
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

class LifetimeRules : public EngineTest {
protected:
    /// A started probe whose calls are recorded from now on.
    Probe& Make(const std::string& name = "Probe") {
        Probe& probe = CreateObject(name).AddComponent<Probe>();
        // Lets create, enable and start pass before the list is attached, so recorded calls begin
        // with what the test itself causes.
        Step();
        probe.calls = &calls;
        return probe;
    }
    Calls calls;
};

TEST_F(LifetimeRules, CallbacksFollowActivityAndAreNeverSentToTemplates) {
    Probe& original = CreateTemplate("Template").AddComponent<Probe>();
    original.calls = &calls;
    Step();
    EXPECT_THAT(calls, ElementsAre());

    const Ref<Probe> copy = Instantiate(original);
    EXPECT_THAT(calls, ElementsAre("create", "enable"));
    SceneObject& hidden = CreateObject("Hidden");
    hidden.SetActive(false);
    // Moved under an inactive parent before its first frame: the copy is disabled at once, and its
    // start waits until the parent is active again.
    copy->Object().SetParent(hidden);
    Step();
    hidden.SetActive(true);
    Step();
    Destroy(hidden);
    // Destruction happens at the end of the frame, so the reference is still good here. After the
    // next step it is empty, and using it throws.
    EXPECT_TRUE(copy);
    Step();
    EXPECT_THAT(calls, ElementsAre("create", "enable", "disable", "enable", "start", "disable", "destroy"));
    EXPECT_THROW(copy->Increment(), std::logic_error);
}

TEST_F(LifetimeRules, AnObjectMayDestroyItselfInAnyCallback) {
    for (const char* trigger : {"create", "enable", "start", "woke", "disable", "destroy"}) {
        Probe& original = CreateTemplate("Template").AddComponent<Probe>();
        original.trigger = trigger;
        original.action = [](Probe& self) {
            // Three requests that overlap: the component, the object that owns it, and switching
            // that object off while its end is already due.
            Destroy(self);
            Destroy(self.Object());
            self.Object().SetActive(false);
        };
        const Ref<Probe> copy = Instantiate(original);
        copy->StartRoutine(copy->NoteAfter(0));
        Step(3);
        // Brings about the disable and destroy cases, which nothing has triggered so far. In the
        // others the copy is gone already, and an empty reference has to be accepted.
        Destroy(copy);
        Step();
        EXPECT_EQ(Scenes::ObjectCount(), 0) << trigger;
    }
}

TEST_F(LifetimeRules, ARoutineMayStopItselfAndStopsWhatItAwaits) {
    Probe& probe = Make();
    probe.trigger = "woke";
    // The stop comes from within the awaited inner routine while it is running. Neither its "went
    // on" nor the "outer" of the routine around it may follow.
    probe.action = [](Probe& self) { self.StopAllRoutines(); };
    probe.StartRoutine(probe.Around(probe));
    StepSeconds(2);
    EXPECT_THAT(calls, ElementsAre("woke"));
}

TEST_F(LifetimeRules, OnlyAHeldRoutineRunsOnAnInactiveObject) {
    Probe& probe = Make();
    const RoutineHandle started = probe.StartRoutine(probe.NoteAfter(1));
    // RunRoutine does not tie the routine to the object's activity, so all three of its notes
    // appear. The one from StartRoutine ends with SetActive(false) and leaves none.
    const Subscription held = RunRoutine(probe.Around(probe));
    probe.Object().SetActive(false);
    EXPECT_FALSE(started.IsRunning());
    StepSeconds(2);
    EXPECT_THAT(calls, ElementsAre("disable", "woke", "went on", "outer"));
}

TEST_F(LifetimeRules, ATaskBelongsToItsOwnerAndNotToItsWaiter) {
    Probe &owner = Make(), &waiter = Make();
    waiter.Ask(owner.Answer(1));
    // The answer is still worked out, because its owner lives, but the waiter is gone and never
    // notes the 42.
    Destroy(waiter);
    StepSeconds(2);
    EXPECT_THAT(calls, ElementsAre("disable", "destroy", "answered"));

    calls.clear();
    Make().Ask(owner.Answer(1));
    // Now the owner goes first: its task can never answer, so the waiter is woken with Cancelled
    // instead of waiting for ever.
    Destroy(owner);
    StepSeconds(2);
    EXPECT_THAT(calls, ElementsAre("disable", "destroy", "cancelled"));
}

TEST_F(LifetimeRules, ACancellationThatNobodyCatchesIsNoError) {
    Probe &owner = Make(), &waiter = Make();
    waiter.StartRoutine(waiter.AskBluntly(owner.Answer(1)));
    // The temporary promise is gone after this line with no result set, which cancels its task.
    // Together with the destroyed owner and the callback that throws, that makes three ways to be
    // cancelled.
    RunRoutine(waiter.AskBluntly(Promise<int>().GetTask())).AddTo(waiter);
    waiter.CallAfter(0, [] { throw Cancelled(); });
    Destroy(owner);
    StepSeconds(2);
    EXPECT_THAT(calls, ElementsAre("disable", "destroy"));
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(LifetimeRules, ATasksErrorReachesItsWaiterOrElseTheLog) {
    Probe &owner = Make("Owner"), &waiter = Make();
    // Ask does not catch this error, so it leaves through the waiter and is logged with the path
    // of the waiter, not of the owner.
    waiter.Ask(owner.Fail(0));
    const auto caught = [](Task<int> question) -> Task<> {
        try {
            co_await question;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "no answer");
        }
    };
    const Task<> handled = caught(owner.Fail(1));
    {
        // The handle goes out of scope before the task fails at half a second, so the error has no
        // waiter and is logged for the owner.
        const Task<int> dropped = owner.Fail(0.5);
    }
    StepSeconds(2);
    EXPECT_TRUE(handled.IsDone());
    // The waiter that let the error through answers for it; nobody waited for the dropped task.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Probe"), HasSubstr("/Owner")));
}

TEST_F(LifetimeRules, APromiseResumesItsWaiterAfterTheCallback) {
    Probe& probe = Make();
    const Promise<int> promise;
    probe.Ask(promise.GetTask());
    probe.Ask(Promise<int>().GetTask());
    probe.CallAfter(0, [&] {
        // Setting the result only marks the waiter as ready. It resumes after the callback has
        // returned, though still in the same frame, hence "returned" before "7".
        promise.SetResult(7);
        probe.Note("returned");
    });
    Step();
    EXPECT_THAT(calls, ElementsAre("cancelled", "returned", "7"));
}

TEST_F(LifetimeRules, ErrorsAreLoggedWithThePathAndTheFrameGoesOn) {
    Probe &failing = Make("Failing"), &sound = Make();
    failing.trigger = "woke";
    failing.action = [](Probe&) { throw std::runtime_error("broken"); };
    // The error passes through two nested routines but is to be logged once, and "outer" never
    // comes.
    failing.StartRoutine(failing.Around(failing));
    sound.StartRoutine(sound.NoteAfter(1));
    StepSeconds(2);
    EXPECT_THAT(calls, ElementsAre("woke", "woke", "went on"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("/Failing"), HasSubstr("broken"))));
}

TEST_F(LifetimeRules, ACopyPointsAtItselfAndStartsWithoutSubscribers) {
    Probe &original = Make(), &outsider = Make();
    Probe& child = original.Object().AddChild("Child").AddComponent<Probe>();
    original.other = child;
    original.otherAsInterface = child;
    child.other = outsider;
    original.pinged.AddListener(child, &Probe::Increment);
    // The reference captured in the lambda is also turned to the copied child: both listeners
    // raise its count to 2, while the count of the original child stays 0.
    original.pinged.AddListener([target = Ref(child)] { target->Increment(); });
    // Subscribe, unlike AddListener, ties the listener to a subscription. Neither is copied, so
    // invoking the copy's event leaves the outsider's count alone.
    original.watch = original.pinged.Subscribe([&] { outsider.Increment(); });

    Probe& copy = Instantiate(original);
    const Ref<Probe> childCopy = copy.Object().Find("Child")->GetComponent<Probe>();
    copy.pinged.Invoke();
    EXPECT_EQ(copy.other, childCopy);
    EXPECT_EQ(copy.otherAsInterface.As<Probe>(), childCopy);
    EXPECT_EQ(childCopy->other.Get(), &outsider);
    EXPECT_EQ(childCopy->count.Value(), 2);
    EXPECT_EQ(child.count.Value() + outsider.count.Value(), 0);
    EXPECT_TRUE(original.watch && !copy.watch);
}

TEST_F(LifetimeRules, AGroupDisposesADestroyedComponentAndSurvivesAnError) {
    Probe& probe = Make();
    const Lifetime group;
    group.Add([] { throw std::runtime_error("broken"); });
    group.Add(probe);
    Destroy(probe.Object());
    Step();

    Subscription late([&] { calls.push_back("ended at once"); });
    // The probe is already destroyed, so there is nothing left to wait for and the subscription
    // ends at once.
    std::move(late).AddTo(probe);
    // The first entry throws, but the probe after it is still disposed, and that although it was
    // destroyed before. Whatever is added from now on runs immediately.
    group.Dispose();
    group.Add([&] { calls.push_back("added late"); });
    EXPECT_THAT(calls, ElementsAre("disable", "destroy", "ended at once", "dispose", "added late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(LifetimeRules, KeptObjectsSurviveScenesAndQuitComesBeforeDestruction) {
    Scenes::Register("Next", [] { CreateObject("New"); });
    KeepAcrossScenes(Make("Kept").Object());
    const Ref<SceneObject> old = CreateObject("Old"), oldTemplate = CreateTemplate("Template");
    EXPECT_THROW(Await(Scenes::Load("Unknown")), std::invalid_argument);
    Await(Scenes::Load("Next"));
    EXPECT_FALSE(old || oldTemplate);
    EXPECT_TRUE(FindObject("New") && FindObject("Kept"));

    Make();
    Restart();
    // Both probes hear of the quit before either is disabled, and both are disabled before either
    // is destroyed. Nothing precedes the quits, so the scene change sent the kept probe no
    // callback.
    EXPECT_THAT(calls, ElementsAre("quit", "quit", "disable", "disable", "destroy", "destroy"));
}

TEST_F(LifetimeRules, ANewWorldRepeatsTheOldOne) {
    // The counter goes back to 5 with the new world, so both runs count to 6; the random sequence
    // starts over in the same way.
    static ClassWide<int> counter{5};
    const auto run = [] { return std::pair(++*counter, Random::Range(0, 1 << 30)); };
    const auto first = run();
    Restart();
    EXPECT_EQ(run(), first);
}
}  // namespace
