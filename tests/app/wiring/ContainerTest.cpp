/*
 * Follows dependency containers through load, start, ticking and disposal, mostly by comparing a
 * journal of calls with an expected order. Probes write to the journal, which belongs to the
 * fixture; AddProbe connects them, and Take empties it between phases so that a check sees just
 * the calls since the last one. Containers can be nested: a lookup begins in the container that is
 * asked and continues through its ancestors.
 */
#include "app/wiring/SceneWiring.h"
#include "app/wiring/TickableManager.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

struct IScore {
    virtual ~IScore() = default;
};

/// Writes down everything that a container does to it.
class Probe : public Component, public IDependency, public IDependencyStartable {
public:
    // Borrowed from the fixture. It must be set before a container calls the probe, because Note
    // dereferences it unchecked.
    Journal* journal = nullptr;
    std::string name;
    std::function<void()> onStart;
    Ref<IScore> score;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override {
        Note("init");
        score = container.GetService<IScore>();
        // Runs when the container ends this lifetime, which the journals below show right after
        // the dispose entry.
        lifetime.Add([this] { Note("end"); });
    }
    void DependancyStart() override {
        Note("start");
        if (onStart) onStart();
    }
    void StopAllCoroutines() override { Note("stop"); }
    void Dispose() override { Note("dispose"); }

private:
    void Note(const std::string& what) { journal->push_back(what + " " + name); }
};

class Score : public Component, public ITypeProvider, public IScore {
public:
    // The null entry must be tolerated by the container. Score itself is not listed, so a lookup
    // by the concrete class finds nothing.
    TypeList GetTypes() const override { return {nullptr, &typeid(IScore)}; }
};

class Skipped : public Probe, public IgnoreRebuildDependanciesAttribute {};

struct Ticker : ITickable {
    // Must be set before the first tick, since calling an empty std::function throws.
    std::function<void()> onTick;
    void Tick() override { onTick(); }
};

class Container : public EngineTest {
protected:
    // Names the probe after its object, so the entries for object a read "init a", "start a" and
    // so on.
    template <class T = Probe>
    T& AddProbe(SceneObject& object) {
        auto& probe = object.AddComponent<T>();
        probe.journal = &journal;
        probe.name = object.Name();
        return probe;
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(Container, RunsATreeInOrderWhileGameTimeStandsStill) {
    SceneObject& a = AddProbe(CreateObject("a")).Object();
    SceneObject& nested = a.AddChild("nested");
    nested.AddComponent<DependancyContainer>();
    AddProbe(nested);
    AddProbe(a.AddChild("asleep")).Object().SetActive(false);
    AddProbe<Skipped>(CreateObject("skipped"));
    // The probe handed to WireScene leads every phase, although its object is created last.
    DependancyContainer& root = WireScene({AddProbe(CreateObject("first"))});

    // Stops game time, so a start that waited for scaled seconds would hang in the Await below.
    Time::SetScale(0);
    root.Load();
    EXPECT_THAT(Take(), ElementsAre("init first", "init a", "init asleep", "init nested"));
    const Task<> start = root.DependancyStart();
    // The call itself runs just the first start; the others follow while the task is awaited.
    EXPECT_THAT(journal, ElementsAre("start first"));
    Await(start);
    EXPECT_THAT(Take(), ElementsAre("start first", "start a", "start asleep", "start nested"));

    Destroy(a.Find("asleep"));
    Step();
    root.Dispose();
    // The destroyed object still gets its dispose and end, but no stop. The root finishes dispose
    // and end for its own probes before it stops them, and the nested container's probe comes
    // last.
    EXPECT_THAT(Take(), ElementsAre("dispose first", "end first", "dispose a", "end a", "dispose asleep", "end asleep",
                                    "stop first", "stop a", "dispose nested", "end nested", "stop nested"));
}

TEST_F(Container, TheFirstBindingWinsAndOnlyAncestorsAreSearched) {
    Probe& outer = AddProbe(CreateObject("outer"));
    SceneObject& nested = CreateObject("nested");
    DependancyContainer& root = CreateObject("root").AddComponent<DependancyContainer>();
    nested.SetParent(root.Object());
    auto& child = nested.AddComponent<DependancyContainer>();
    Probe& inner = AddProbe(nested);
    Score& first = nested.AddComponent<Score>();
    nested.AddComponent<Score>();

    WireScene();
    EXPECT_TRUE(root.Bind(std::make_shared<std::string>("kept alive")));
    EXPECT_FALSE(root.Bind(std::make_shared<std::string>("second")));
    // Files an int under the type Ticker, to show that the lookup at the end checks the real type
    // before it returns anything.
    root.Bind(typeid(Ticker), std::make_shared<int>(1));
    root.Load();

    // Both scores sit in the nested container. A lookup goes up and not down, so the probe in the
    // root gets none.
    EXPECT_FALSE(outer.score);
    EXPECT_EQ(inner.score.Get(), &first);
    EXPECT_FALSE(child.GetService<Score>()) << "a provider is bound only under the types it lists";
    EXPECT_EQ(*child.GetService<std::string>(), "kept alive");
    EXPECT_EQ(child.GetService<DependancyContainer>().Get(), &child);
    EXPECT_FALSE(root.GetService<Ticker>()) << "what is bound under a type is not that type";
}

TEST_F(Container, CopiesJoinARunningStartAndLaterStartAtOnce) {
    SceneObject& original = AddProbe(CreateTemplate("copy")).Object();
    Probe& early = AddProbe(CreateObject("early"));
    AddProbe(CreateObject("late"));
    DependancyContainer& root = WireScene();
    // Makes two copies in the middle of the start. The one that stays is started after late, at
    // the end of the queue; the other is stopped, disposed and ended without a start.
    early.onStart = [&] {
        root.Instantiate(original);
        root.Destroy(root.Instantiate(original));
    };
    root.Load();
    Take();
    Await(root.DependancyStart());
    EXPECT_THAT(Take(), ElementsAre("start early", "init copy", "init copy", "stop copy", "dispose copy", "end copy",
                                    "start late", "start copy"));

    // With the start completed there is no queue left to join, so init and start both happen
    // inside the call.
    EXPECT_EQ(root.Instantiate(original).Name(), "copy");
    EXPECT_THAT(Take(), ElementsAre("init copy", "start copy"));
}

TEST_F(Container, DisposingAnObjectUnbindsItsTypesWhoeverHoldsThem) {
    CreateObject("bound").AddComponent<Score>();
    SceneObject& other = CreateObject("other").AddComponent<Score>().Object();
    DependancyContainer& root = WireScene();
    root.Load();
    // Both objects offer IScore, but the first binding wins. Disposing either one removes the
    // entry for the type, whichever score it points to.
    root.DisposeObject(other);
    EXPECT_FALSE(root.GetService<IScore>());
}

TEST_F(Container, RemovingTickersDuringAPassSkipsNobodyElse) {
    DependancyContainer& root = WireScene();
    std::vector<std::shared_ptr<Ticker>> tickers;
    for (const char* name : {"a", "b", "c", "d"}) {
        tickers.push_back(std::make_shared<Ticker>());
        tickers.back()->onTick = [this, name] { journal.push_back(name); };
        root.TickableManager().RegisterObject(tickers.back());
    }
    // The second ticker removes the first, itself and the last during the pass. The first has
    // already run, the last must lose its turn, and the third must keep its own although its
    // neighbours are gone.
    tickers[1]->onTick = [&] {
        for (const int index : {0, 1, 3}) root.TickableManager().DeregisterObject(tickers[index]);
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("a", "c"));

    root.TickableManager().DeregisterObject(tickers[2]);
    // Binding a tickable object is enough to have it ticked, without a call to RegisterObject.
    root.Bind(tickers[0]);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a"));
    root.Dispose();
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
