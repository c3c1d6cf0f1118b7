// The frame order, component lifecycle, destruction and scene loading of the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"

using namespace Platform;

namespace {

// Records component callbacks and frame events as strings in one log and compares their exact
// order after running frames by hand. Probes write to the log under their own name, so the order
// between objects shows as well as the order within one. The log outlives a single test, which is
// why the fixture empties it first, and some tests empty it again to look at one later frame
// alone. Object lookups, transforms and the random generator are checked directly, without the
// log.
std::vector<std::string> g_log;

struct Probe : Component {
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    void Awake() override { g_log.push_back(name + ".Awake"); }
    void Start() override { g_log.push_back(name + ".Start"); }
    void Update() override { g_log.push_back(name + ".Update"); }
    void OnEnable() override { g_log.push_back(name + ".OnEnable"); }
    void OnDisable() override { g_log.push_back(name + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(name + ".OnDestroy"); }
};

struct WorldTest : ::testing::Test {
    void SetUp() override { g_log.clear(); }
    Runtime rt;
};

TEST_F(WorldTest, CreationHandlersOfAllComponentsRunBeforeAnyStartAndStartBeforeFirstUpdate) {
    rt.world.Create("a").AddComponent<Probe>("a");
    rt.world.Create("b").AddComponent<Probe>("b");
    rt.Frame(1 / 60.f);
    // Waking goes object by object, with Awake and OnEnable paired, while Start and Update are
    // separate passes over all objects. A Start may therefore rely on every other object being
    // awake.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                               "b.Start", "a.Update", "b.Update"}));
}

TEST_F(WorldTest, AFrameRunsUpdatesThenRoutinesThenFrameStepsThenRemovals) {
    struct Steps : Component {
        void Start() override {
            Invoke([] { g_log.push_back("routine"); }, 0);
        }
        void Update() override { g_log.push_back("update"); }
        void OnDestroy() override { g_log.push_back("removed"); }
    };
    auto& o = rt.world.Create("o");
    o.AddComponent<Steps>();
    int frame = 0;
    rt.world.AddFrameStep([&](float) {
        g_log.push_back("step");
        // Destroyed from inside the last step of the frame, the object is still removed in that
        // same frame.
        if (++frame == 2) o.Destroy();
    });
    rt.Frame(1 / 60.f);  // wakes, starts and schedules the routine for the next frame
    g_log.clear();
    rt.Frame(1 / 60.f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"update", "routine", "step", "removed"}));
}

TEST_F(WorldTest, InstantiateWakesAtOnceButStartsBeforeTheNextFrame) {
    rt.Frame(1 / 60.f);
    rt.world.Instantiate([](GameObject& o) { o.AddComponent<Probe>("clone"); }, nullptr, "clone");
    // No frame has run since the clone was made, so these two entries come from the instantiate
    // call itself.
    EXPECT_EQ(g_log, (std::vector<std::string>{"clone.Awake", "clone.OnEnable"}));
    rt.Frame(1 / 60.f);
    EXPECT_EQ(g_log.back(), "clone.Update");
    EXPECT_EQ(g_log[2], "clone.Start");
}

TEST_F(WorldTest, InactiveObjectWakesOnlyWhenSwitchedOn) {
    auto& parent = rt.world.Create("parent");
    parent.SetActive(false);
    // The child is never switched off itself; the inactive parent alone keeps it asleep.
    rt.world.Create("child", &parent).AddComponent<Probe>("child");
    rt.Frame(1 / 60.f);
    EXPECT_TRUE(g_log.empty());
    parent.SetActive(true);
    rt.Frame(1 / 60.f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start", "child.Update"}));
    g_log.clear();
    parent.SetActive(false);
    // Checked without a frame between: switching off reports at once.
    EXPECT_EQ(g_log, (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    auto& parent = rt.world.Create("parent");
    auto& child = rt.world.Create("child", &parent);
    child.AddComponent<Probe>("child");
    int freed = 0;
    rt.world.AddDestroyListener([&](GameObject&) { ++freed; });
    rt.Frame(1 / 60.f);
    g_log.clear();
    parent.Destroy();
    // Only the removal waits. The mark reaches the children immediately, so code can tell that an
    // object is on its way out.
    EXPECT_TRUE(child.Destroyed());
    EXPECT_EQ(rt.world.Objects().size(), 2u);  // still there until the frame ends
    rt.Frame(1 / 60.f);
    // The frame after the call holds no child.Update: a destroyed object is skipped by updates,
    // then disabled and destroyed in that order.
    EXPECT_EQ(g_log, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
    // The listener hears of parent and child separately, not once for the tree.
    EXPECT_EQ(freed, 2);
    EXPECT_TRUE(rt.world.Objects().empty());
}

TEST_F(WorldTest, SceneLoadKeepsOnlyPersistentObjects) {
    rt.world.RegisterScene(0, [](World& w) { w.Create("scene0"); });
    rt.world.RegisterScene(1, [](World& w) { w.Create("scene1").AddComponent<Probe>("s1"); });
    rt.world.LoadSceneAsync(0);
    rt.Frame(1 / 60.f);
    // Made after the first scene is in place, and kept only because of this call; scene0 has no
    // such mark and goes.
    rt.world.Create("keeper").DontDestroyOnLoad();
    rt.world.LoadSceneAsync(1);
    EXPECT_NE(rt.world.Find("scene0"), nullptr);  // asynchronous: done at the end of the frame
    rt.Frame(1 / 60.f);
    EXPECT_EQ(rt.world.Find("scene0"), nullptr);
    EXPECT_NE(rt.world.Find("keeper"), nullptr);
    EXPECT_NE(rt.world.Find("scene1"), nullptr);
    EXPECT_EQ(rt.world.CurrentScene(), 1);
    // No Update yet: the scene is built at the end of the frame, after the updates, so its objects
    // start now and update from the next frame on.
    EXPECT_EQ(g_log, (std::vector<std::string>{"s1.Awake", "s1.OnEnable", "s1.Start"}));
}

TEST_F(WorldTest, TransformComposesParentPositionAndScale) {
    auto& parent = rt.world.Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalScale({2, 2, 1});
    auto& child = rt.world.Create("child", &parent);
    child.SetLocalPosition({1, 1, -1});
    // Parent position plus parent scale times local position: 1 + 2 * 1 = 3, 2 + 2 * 1 = 4, 3 + 1
    // * -1 = 2.
    EXPECT_EQ(child.Position(), (Vec3{3, 4, 2}));
    child.SetPosition({0, 0, 0});
    // The same sum backwards: (0 - 1) / 2 = -0.5, (0 - 2) / 2 = -1, (0 - 3) / 1 = -3.
    EXPECT_EQ(child.LocalPosition(), (Vec3{-0.5f, -1, -3}));
    // With true the world position is kept, so the local position is worked out anew for having no
    // parent.
    child.SetParent(nullptr, true);
    EXPECT_EQ(child.Position(), (Vec3{0, 0, 0}));
}

TEST(RandomTest, RangeContract) {
    Random r(7);
    EXPECT_EQ(r.Range(5, 4), 5);  // an inverted range answers its lower bound
    EXPECT_EQ(r.Range(8, 8), 8);
    // The upper bound is exclusive: 3, 4 and 5 may come, 6 may not.
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
    }
    // Equal seeds must give equal sequences, so a run can be repeated from its seed.
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
