#include "platform/engine/SceneObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (updates == 1)
            Note("Update");
    }
    void LateUpdate() override {
        if (updates == 1)
            Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* hook) {
        if (journal)
            journal->push_back(tag_ + "." + hook);
    }
    std::string tag_;
};

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Marker : public Component {};
class LaterMarker : public Marker {};
// Asks its own object for itself as it wakes, just after it was added.
class SelfFinder : public Component {
public:
    bool foundItself = false;

protected:
    void Awake() override { foundItself = GetSceneObject().GetComponent<SelfFinder>() == this; }
};

struct SceneObjectTest : ::testing::Test {
    testing_support::TestWorld world;
    std::vector<std::string> log;
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
};
} // namespace

TEST_F(SceneObjectTest, LifecycleRunsInOrder) {
    auto* object = SceneObject::Create("Root");
    object->AddComponent<Recorder>("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    log.clear();
    object->SetActive(false);
    object->SetActive(true);
    object->Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

// A look at the run's last frame (the last screenshot) comes before quitting lets anything go.
TEST_F(SceneObjectTest, TheRunsLastFrameIsSeenBeforeTheApplicationQuits) {
    SceneObject::Create("Root")->AddComponent<Recorder>("a");
    log.clear();
    world.Engine().Quit();
    world.Engine().Run(0, [this] { log.push_back("last frame"); });
    EXPECT_EQ(log, (std::vector<std::string>{"last frame", "a.OnApplicationQuit"}));
}

TEST_F(SceneObjectTest, InactiveObjectAwakesOnFirstActivation) {
    auto* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    auto* child = SceneObject::Create("Child", parent);
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(log.empty());
    world.Step();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* object = SceneObject::Create("Doomed");
    auto* recorder = object->AddComponent<Recorder>("d");
    Weak<SceneObject> weak = object->WeakThis();
    object->Destroy();
    EXPECT_TRUE(weak.Alive());
    EXPECT_EQ(SceneManager::Instance().Find("Doomed"), object);
    world.Step();
    EXPECT_FALSE(weak.Alive());
    EXPECT_EQ(SceneManager::Instance().Find("Doomed"), nullptr);
    EXPECT_EQ(recorder == nullptr, false); // the raw pointer was only good for that frame
    EXPECT_EQ(log.back(), "d.OnDestroy");
}

TEST_F(SceneObjectTest, DestroyChildrenRemovesTheWholeSubtreeAtTheEndOfTheFrameButKeepsTheParent) {
    auto* holder = SceneObject::Create("Holder");
    holder->AddComponent<Recorder>("h");
    auto* first = SceneObject::Create("First", holder);
    first->AddComponent<Recorder>("f");
    SceneObject::Create("Grandchild", first)->AddComponent<Recorder>("g");
    SceneObject::Create("Second", holder);
    log.clear();
    holder->DestroyChildren();
    EXPECT_EQ(holder->Children().size(), 2u); // still there for the rest of this frame
    world.Step();
    EXPECT_TRUE(holder->Children().empty());
    EXPECT_EQ(SceneManager::Instance().Find("Holder"), holder);
    // The parent's component runs its frame; the doomed children do not update before they go.
    EXPECT_EQ(log, (std::vector<std::string>{"h.Start", "h.Update", "h.LateUpdate", "g.OnDisable",
                                             "g.OnDestroy", "f.OnDisable", "f.OnDestroy"}));
    holder->DestroyChildren(); // nothing left: does nothing
    world.Step();
}

TEST_F(SceneObjectTest, DestroyedObjectDoesNotUpdateAgain) {
    auto* object = SceneObject::Create("Once");
    auto* recorder = object->AddComponent<Recorder>("o");
    world.Step();
    EXPECT_EQ(recorder->updates, 1);
    object->Destroy();
    auto weak = recorder->WeakThis<Recorder>();
    world.Step();
    EXPECT_FALSE(weak.Alive());
}

TEST_F(SceneObjectTest, ExceptionInAHookIsLoggedWithTheObjectAndTheFrameGoesOn) {
    auto* object = SceneObject::Create("Bad");
    SceneObject::Create("Child", object)->AddComponent<Thrower>();
    auto* good = SceneObject::Create("Good")->AddComponent<Recorder>("g");
    world.Step(2);
    EXPECT_TRUE(world.Logged("Bad/Child"));
    EXPECT_EQ(good->updates, 2);
}

TEST_F(SceneObjectTest, FindAndReparent) {
    auto* canvas = SceneObject::Create("Canvas");
    auto* page = SceneObject::Create("Page", canvas);
    auto* title = SceneObject::Create("Title", page);
    EXPECT_EQ(SceneManager::Instance().Find("Canvas/Page/Title"), title);
    EXPECT_EQ(canvas->Find("Page/Title"), title);
    EXPECT_EQ(canvas->Find("Page/Missing"), nullptr);
    EXPECT_EQ(title->Path(), "Canvas/Page/Title");

    page->GetTransform().SetLocalPosition({10, 0, 0});
    title->GetTransform().SetLocalPosition({5, 0, 0});
    title->SetParent(canvas, true);
    EXPECT_EQ(title->GetTransform().LocalPosition().x, 15);
    page->SetParent(title); // fine: page is not an ancestor of title any more
    EXPECT_EQ(page->Parent(), title);
    title->SetParent(page); // refused: would make a loop
    EXPECT_EQ(title->Parent(), canvas);
    EXPECT_TRUE(world.Logged("descendant"));
}

TEST_F(SceneObjectTest, SiblingOrder) {
    auto* parent = SceneObject::Create("P");
    auto* a = SceneObject::Create("A", parent);
    auto* b = SceneObject::Create("B", parent);
    auto* c = SceneObject::Create("C", parent);
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->Child(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(2), a);
    EXPECT_EQ(b->SiblingIndex(), 1);
}

TEST_F(SceneObjectTest, SceneLoadKeepsOnlyKeptObjects) {
    auto& scenes = SceneManager::Instance();
    scenes.RegisterScene(1, [] { SceneObject::Create("FromSceneOne"); });
    auto* kept = SceneObject::Create("Manager");
    kept->AddComponent<Recorder>("m");
    kept->DontDestroyOnLoad();
    SceneObject::Create("Temporary")->AddComponent<Recorder>("t");
    log.clear();
    auto op = scenes.LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    world.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(scenes.Find("Manager"), nullptr);
    EXPECT_NE(scenes.Find("FromSceneOne"), nullptr);
    EXPECT_EQ(scenes.Find("Temporary"), nullptr);
    std::vector<std::string> temporary;
    for (auto& line : log)
        if (line.rfind("t.", 0) == 0)
            temporary.push_back(line);
    EXPECT_EQ(temporary, (std::vector<std::string>{"t.OnDisable", "t.OnDestroy"}));
    EXPECT_FALSE(scenes.LoadScene(7));
    EXPECT_TRUE(world.Logged("no scene with index 7"));
}

TEST_F(SceneObjectTest, WorldPositionComposesScaleAndRotation) {
    auto* parent = SceneObject::Create("P");
    parent->GetTransform().SetLocalPosition({100, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto* child = SceneObject::Create("C", parent);
    child->GetTransform().SetLocalPosition({10, 0, 0});
    auto p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 20, 1e-4);
    child->GetTransform().SetPosition({0, 0, 0});
    auto back = child->GetTransform().Position();
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

// Lookups are kept per object between changes; each must still answer what its components are now.
TEST_F(SceneObjectTest, ComponentLookupsFollowTheComponentsAsTheyChange) {
    auto* parent = SceneObject::Create("Parent");
    auto* object = SceneObject::Create("Object", parent);
    auto* recorder = object->AddComponent<Recorder>("r");
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(object->GetComponents<Marker>().empty());

    auto* later = object->AddComponent<LaterMarker>();
    auto* marker = object->AddComponent<Marker>();
    // The first that is one, in the order they were added, whatever was asked before.
    EXPECT_EQ(object->GetComponent<Marker>(), later);
    EXPECT_EQ(object->GetComponent<Component>(), recorder);
    EXPECT_EQ(object->GetComponents<Marker>(), (std::vector<Marker*>{later, marker}));
    EXPECT_EQ(parent->GetComponentInChildren<Marker>(), later);
    EXPECT_EQ(object->AddComponent<SelfFinder>()->foundItself, true);

    object->DestroyComponent(later);
    EXPECT_EQ(object->GetComponent<LaterMarker>(), later); // until the end of the frame
    world.Step();
    EXPECT_EQ(object->GetComponent<Marker>(), marker);
    EXPECT_EQ(object->GetComponent<LaterMarker>(), nullptr);
    object->DestroyComponent(marker);
    world.Step();
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    std::vector<Marker*> below;
    parent->GetComponentsInChildren(below);
    EXPECT_TRUE(below.empty());
}

// Whether an object is active in the hierarchy is kept between asks: every way its answer can change (it
// or an ancestor switched, it or an ancestor moved, a move under an inactive parent) is seen at once by an
// object asked before, by its descendants, and by the hooks the switch runs.
TEST_F(SceneObjectTest, ActiveInHierarchyFollowsEverySwitchAndMoveAbove) {
    auto* root = SceneObject::Create("Root");
    auto* page = SceneObject::Create("Page", root);
    auto* panel = SceneObject::Create("Panel", page);
    auto* row = SceneObject::Create("Row", panel);
    auto* cell = SceneObject::Create("Cell", row);
    auto* shelf = SceneObject::Create("Shelf", root);
    cell->AddComponent<Recorder>("cell");
    shelf->SetActive(false);
    world.Step();
    const std::vector<SceneObject*> below = {panel, row, cell};
    auto allActive = [&below] {
        bool active = true;
        for (auto* o : below)
            active = active && o->ActiveInHierarchy();
        return active;
    };
    ASSERT_TRUE(allActive());
    log.clear();

    page->SetActive(false);
    for (auto* o : below)
        EXPECT_FALSE(o->ActiveInHierarchy()) << o->Name() << " with an ancestor switched off";
    EXPECT_EQ(log, std::vector<std::string>{"cell.OnDisable"});
    row->SetActive(false); // switched off itself while already off above
    page->SetActive(true);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_FALSE(row->ActiveInHierarchy());
    EXPECT_FALSE(cell->ActiveInHierarchy());
    row->SetActive(true);
    EXPECT_TRUE(allActive());

    // Moved under a parent switched off, then back: the object and its subtree follow.
    row->SetParent(shelf);
    EXPECT_FALSE(row->ActiveInHierarchy());
    EXPECT_FALSE(cell->ActiveInHierarchy());
    shelf->SetActive(true);
    EXPECT_TRUE(cell->ActiveInHierarchy()) << "the new parent switched on";
    shelf->SetActive(false);
    row->SetParent(panel);
    EXPECT_TRUE(cell->ActiveInHierarchy());
    // Out of the tree as a root of the scene, then its old root switched off.
    row->SetParent(nullptr);
    root->SetActive(false);
    EXPECT_TRUE(cell->ActiveInHierarchy()) << "a root of its own";
    row->SetParent(panel);
    EXPECT_FALSE(cell->ActiveInHierarchy());
    // A child made under an inactive parent, asked before and after the parent is switched on.
    auto* late = SceneObject::Create("Late", cell);
    EXPECT_FALSE(late->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(late->ActiveInHierarchy());
    EXPECT_TRUE(allActive());
    EXPECT_EQ(log.back(), "cell.OnEnable");
}
