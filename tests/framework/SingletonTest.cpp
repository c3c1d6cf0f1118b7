// Tests of the one-instance base: the first survives, duplicates destroy their whole object.
#include "framework/Singleton.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"

namespace {

// A minimal singleton counts its InitInAwake calls, which shows whether an instance was accepted
// or turned away as a duplicate. The tests create objects in a runtime, let the world run the
// creation handlers, then compare the static Instance pointer with the component they made. That
// pointer is shared by the whole process, so each test depends on the previous runtime having
// cleared it.
class Manager : public Singleton<Manager> {
public:
    void InitInAwake() override { ++inits; }
    int inits = 0;
};

// A second component for the duplicate's object, which must go as a whole and not lose just its
// Manager.
class Marker : public Platform::Component {};

class SingletonTest : public ::testing::Test {
protected:
    Platform::Runtime rt;
};

TEST_F(SingletonTest, FirstInstancePublishesItselfAndSurvivesSceneChanges) {
    EXPECT_EQ(Manager::Instance, nullptr);
    Platform::GameObject& o = rt.world.Create("manager");
    Manager& m = o.AddComponent<Manager>();
    rt.world.WakeNewComponents();
    EXPECT_EQ(Manager::Instance, &m);
    EXPECT_EQ(m.inits, 1);
    EXPECT_TRUE(o.Persistent());
}

TEST_F(SingletonTest, DuplicateDestroysItsWholeObjectWithoutInit) {
    Manager& first = rt.world.Create("first").AddComponent<Manager>();
    rt.world.WakeNewComponents();
    Platform::GameObject& dup = rt.world.Create("second");
    Manager& second = dup.AddComponent<Manager>();
    dup.AddComponent<Marker>();
    rt.world.WakeNewComponents();
    EXPECT_EQ(Manager::Instance, &first);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(second.inits, 0);
    // Destruction is only marked here, which is why second could still be read above; after the
    // next frame that reference dangles.
    EXPECT_TRUE(dup.Destroyed());
    rt.Frame(1 / 60.f);
    EXPECT_EQ(rt.world.Find("second"), nullptr);  // freed at the end of the frame, with its other parts
    EXPECT_EQ(Manager::Instance, &first);
}

TEST_F(SingletonTest, DuplicateCreatedInTheSameBatchIsDestroyedToo) {
    Manager& first = rt.world.Create("first").AddComponent<Manager>();
    Manager& second = rt.world.Create("second").AddComponent<Manager>();
    // Both objects exist before either handler runs, and the one created first wins.
    rt.world.RunCreationHandlers();
    EXPECT_EQ(Manager::Instance, &first);
    EXPECT_TRUE(second.gameObject().Destroyed());
    EXPECT_EQ(second.inits, 0);
    EXPECT_FALSE(first.gameObject().Destroyed());
}

TEST(SingletonRuntimeTest, InstanceIsClearedWithTheRuntime) {
    {
        Platform::Runtime rt;
        rt.world.Create("manager").AddComponent<Manager>();
        rt.world.WakeNewComponents();
        ASSERT_NE(Manager::Instance, nullptr);
    }
    EXPECT_EQ(Manager::Instance, nullptr);
    // A stale pointer from the first runtime would make this new instance look like a duplicate,
    // and it would be destroyed without init.
    Platform::Runtime rt;
    Manager& fresh = rt.world.Create("manager").AddComponent<Manager>();
    rt.world.WakeNewComponents();
    EXPECT_EQ(Manager::Instance, &fresh);
    EXPECT_EQ(fresh.inits, 1);
}

}  // namespace
