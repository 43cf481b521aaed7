// The tree of scene objects: order, searches, callbacks and destruction.
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Marker {
    // Not a Component itself, so the searches for it below have to work through an interface that
    // the scene knows nothing of.
    virtual ~Marker() = default;
};

class Marked : public Component, public Marker {};

/// Records the callbacks that reach it.
class Witness : public Component {
public:
    std::vector<std::string> calls;

private:
    void OnCreate() override { calls.emplace_back("create"); }
    void OnEnable() override { calls.emplace_back("enable"); }
    void OnStart() override { calls.emplace_back("start"); }
    void OnFrame() override {
        // Frames in a row are noted once, so the expected lists do not depend on how many steps a
        // test takes.
        if (calls.empty() || calls.back() != "frame") calls.emplace_back("frame");
    }
    void OnDisable() override { calls.emplace_back("disable"); }
    void OnDestroy() override { calls.emplace_back("destroy"); }
    void OnFocus(bool focused) override { calls.emplace_back(focused ? "focus" : "blur"); }
};

std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object->Name());
    return names;
}

std::vector<std::string> PathsOf(const std::vector<Ref<Marker>>& found) {
    std::vector<std::string> paths;
    // A Marker has no path, so this casts across to the Component side of the same object. It
    // would throw for a marker that is not a component.
    for (const auto& marker : found) paths.push_back(dynamic_cast<const Component&>(*marker).Object().Path());
    return paths;
}

using Objects = EngineTest;

TEST_F(Objects, SiblingsKeepTheOrderGivenAndPathsFindThem) {
    SceneObject& root = CreateObject("Root");
    for (const char* name : {"A", "B", "C"}) root.AddChild(name);
    // From A, B, C this makes C, A, B; moving A past the end then gives C, B, A.
    root.Find("C")->SetAsFirstSibling();
    root.Find("A")->SetSiblingIndex(5);  // Past the end means last.
    EXPECT_THAT(Names(root.Children()), ElementsAre("C", "B", "A"));
    EXPECT_EQ(root.Find("A")->SiblingIndex(), 2);

    root.Find("B")->AddChild("Deep").AddChild("Deeper");
    SceneObject& moved = CreateObject("Moved");
    moved.SetParent(root);
    EXPECT_THAT(Names(root.Children()), ElementsAre("C", "B", "A", "Moved"));
    EXPECT_EQ(root.Find("B/Deep/Deeper")->Path(), "/Root/B/Deep/Deeper");
    EXPECT_EQ(root.FindDescendant("Deeper"), root.Find("B/Deep/Deeper"));
    // A path names every level, so Deep cannot be left out. FindDescendant above searches at any
    // depth by the bare name.
    EXPECT_FALSE(root.Find("B/Deeper"));
    EXPECT_EQ(root.Find(""), Ref(root));
    EXPECT_FALSE(root.Parent());
    EXPECT_EQ(&root.Find("B/Deep/Deeper")->Root(), &root);
    EXPECT_EQ(moved.Parent(), Ref(root));
}

TEST_F(Objects, SearchesFindClassesAndInterfacesWithOrWithoutInactiveObjects) {
    SceneObject& root = CreateObject("Root");
    SceneObject& hidden = root.AddChild("Hidden");
    hidden.AddChild("Inner").AddComponent<Marked>();
    // Inner keeps its own active flag but counts as inactive through this parent. It comes first
    // in tree order, so a search that forgot to skip it would return it.
    hidden.SetActive(false);
    root.AddChild("Shown").AddComponent<Marked>();
    SceneObject& kept = CreateObject("Kept");
    kept.AddComponent<Marked>();
    KeepAcrossScenes(kept);
    // Templates stay out of every search, even of those that include inactive objects.
    CreateTemplate("Template").AddComponent<Marked>();
    hidden.SetTag("Secret");
    root.Find("Shown")->SetTag("Secret");

    EXPECT_THAT(PathsOf({root.GetComponentInChildren<Marker>()}), ElementsAre("/Root/Shown"));
    EXPECT_THAT(PathsOf({root.GetComponentInChildren<Marker>(Include::Inactive)}), ElementsAre("/Root/Hidden/Inner"));
    EXPECT_THAT(PathsOf(FindComponents<Marker>()), ElementsAre("/Root/Shown", "/Kept"));
    EXPECT_THAT(PathsOf(FindComponents<Marker>(Include::Inactive)),
                ElementsAre("/Root/Hidden/Inner", "/Root/Shown", "/Kept"));
    // The search upwards begins with the object itself, and here it finds a component although the
    // object is inactive.
    EXPECT_EQ(root.Find("Hidden/Inner")->GetComponentInParent<Marker>(),
              root.Find("Hidden/Inner")->GetComponent<Marker>());
    EXPECT_FALSE(root.Find("Hidden/Inner")->GetComponentInParent<Witness>());
    EXPECT_FALSE(FindObject("Inner"));
    EXPECT_TRUE(FindObject("Inner", Include::Inactive));
    EXPECT_FALSE(FindObject("Template", Include::Inactive));
    EXPECT_THAT(Names(FindObjectsWithTag("Secret")), ElementsAre("Shown"));
}

TEST_F(Objects, TheQuickCastAgreesWithDynamicCastForEachClassAskedAgain) {
    // Derived from Witness, so a cast to the base has to succeed for it, while a plain Witness
    // must give null when cast to this class.
    class LateWitness : public Witness {};
    SceneObject& object = CreateObject("Object");
    Component* components[] = {&object.AddComponent<Witness>(), &object.AddComponent<Marked>(),
                               &object.AddComponent<LateWitness>()};
    // The second round repeats each question, so an answer remembered from the first is compared
    // with dynamic_cast as well.
    for (int round = 0; round < 2; ++round) {
        for (Component* component : components) {
            EXPECT_EQ(ComponentCast<Witness>(component), dynamic_cast<Witness*>(component));
            EXPECT_EQ(ComponentCast<LateWitness>(component), dynamic_cast<LateWitness*>(component));
            // An interface beside Component sits at another address in the object.
            EXPECT_EQ(ComponentCast<Marker>(component), dynamic_cast<Marker*>(component));
            EXPECT_EQ(ComponentCast<const Marked>(static_cast<const Component*>(component)),
                      dynamic_cast<const Marked*>(component));
        }
    }
    EXPECT_EQ(ComponentCast<Witness>(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(Objects, CreationComesInsideTheCallAndStartWaitsForTheFirstActiveFrame) {
    struct Case {
        const char* name;
        bool componentEnabled, objectActive;
        // The calls expected when Assemble returns, and those expected after one more frame. On an
        // inactive object even create is held back.
        std::vector<std::string> afterAdding, afterAFrame;
    };
    const Case cases[] = {
        {"Enabled", true, true, {"create", "enable"}, {"create", "enable", "start", "frame"}},
        {"Disabled", false, true, {"create"}, {"create"}},
        {"OnAnInactiveObject", true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = CreateObject(c.name);
        object.SetActive(c.objectActive);
        Ref<Witness> witness;
        // Callbacks wait until the block ends, so the component can be disabled before it hears
        // anything. That is why the disabled case shows create without enable.
        Assemble([&] {
            witness = object.AddComponent<Witness>();
            witness->SetEnabled(c.componentEnabled);
        });
        EXPECT_EQ(witness->calls, c.afterAdding);
        Step();
        EXPECT_EQ(witness->calls, c.afterAFrame);
    }
}

TEST_F(Objects, ReparentingEnablesAndDisablesAndStartComesOnceActive) {
    SceneObject& hidden = CreateObject("Hidden");
    hidden.SetActive(false);
    SceneObject& shown = CreateObject("Shown");
    Witness& witness = hidden.AddChild("Child").AddComponent<Witness>();
    Step();
    EXPECT_THAT(witness.calls, IsEmpty());
    // The first move under an active parent brings create and enable, the move back brings
    // disable. No frame has passed in between, so start is still owed when the child returns.
    witness.Object().SetParent(shown);
    witness.Object().SetParent(hidden);
    Step();
    witness.Object().SetParent(shown);
    Step();
    EXPECT_THAT(witness.calls, ElementsAre("create", "enable", "disable", "enable", "start", "frame"));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameOrTheGivenGameTime) {
    SceneObject& object = CreateObject("Object");
    Witness& single = object.AddComponent<Witness>();
    const Ref<Witness> later = object.AddComponent<Witness>();
    const Ref<SceneObject> doomed = CreateObject("Doomed");
    Destroy(single);
    Destroy(later, 1);
    Destroy(doomed, 2);
    // The component marked for destruction still counts until the frame ends.
    EXPECT_EQ(object.Components().size(), 2u);
    Step();
    EXPECT_EQ(object.Components().size(), 1u);

    Time::SetScale(0);  // Game time stands still, and so does the delay.
    StepSeconds(5);
    EXPECT_TRUE(later && doomed);
    Time::SetScale(1);
    // With the single step before the pause this passes 1 second of game time but not 2. The five
    // seconds at scale 0 add nothing.
    StepSeconds(1.1);
    EXPECT_FALSE(later);
    EXPECT_TRUE(doomed);
    StepSeconds(1);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(object.IsAlive());
    Destroy(doomed);  // Gone already: nothing happens.
}

TEST_F(Objects, ResourcesAreMadeOnceByPathAndTypeAndTheirTemplatesOutliveTheScene) {
    struct Table {
        int rows = 0;
    };
    int made = 0;
    // The table keeps the value of the counter at its making, so a second making would show as 2
    // instead of 1.
    Resources::Register<Table>("tables/small", [&made] { return std::make_shared<Table>(Table{++made}); });
    Resources::Register<SceneObject>("templates/crate", [&made]() -> SceneObject& {
        ++made;
        return CreateTemplate("Crate");
    });
    Scenes::Register("Next", [] {});

    EXPECT_EQ(Resources::Load<Table>("tables/small")->rows, 1);
    EXPECT_EQ(Resources::Load<Table>("tables/small")->rows, 1);
    EXPECT_FALSE(Resources::Load<Table>("tables/large"));
    // The path is known, but for another type, and the two together make the key; the result is
    // empty, as for an unknown path.
    EXPECT_FALSE(Resources::Load<SceneObject>("tables/small"));
    const Ref<SceneObject> crate = Resources::Load<SceneObject>("templates/crate");
    ASSERT_TRUE(crate && crate->IsTemplate());

    const Task<> loading = Scenes::Load("Next");
    // Nothing has been loaded yet: the work is done while Await lets frames pass.
    EXPECT_EQ(Scenes::LoadProgress(), 0);
    Await(loading);
    EXPECT_EQ(Scenes::LoadProgress(), 1);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    // The template was made by a resource and therefore stays when the scene is replaced. Loading
    // it again returns the same object, and the counter stays at 2, one for each resource.
    EXPECT_TRUE(crate);
    EXPECT_EQ(Resources::Load<SceneObject>("templates/crate"), crate);
    EXPECT_EQ(made, 2);
}
TEST_F(Objects, FocusChangesReachEveryActiveObjectOnce) {
    Witness& shown = CreateObject("Shown").AddComponent<Witness>();
    SceneObject& hidden = CreateObject("Hidden");
    hidden.SetActive(false);
    Witness& unseen = hidden.AddComponent<Witness>();
    Witness& kept = CreateObject("Kept").AddComponent<Witness>();
    KeepAcrossScenes(kept.Object());
    // Drops create and enable, so that only the changes of focus are left to compare.
    shown.calls.clear();
    kept.calls.clear();
    world->SetFocus(false);
    // Repeats the present state, which is no change, so no second "blur" may arrive.
    world->SetFocus(false);
    world->SetFocus(true);
    EXPECT_THAT(shown.calls, ElementsAre("blur", "focus"));
    EXPECT_THAT(kept.calls, ElementsAre("blur", "focus"));
    EXPECT_THAT(unseen.calls, IsEmpty());
}
}  // namespace
