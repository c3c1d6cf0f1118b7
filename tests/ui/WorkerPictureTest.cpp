// A picture painted on a worker: transparent and empty until its object's second frame handler, then
// the very picture the worker made, at full opacity; an object destroyed before then is no trouble.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "platform/Runtime.h"
#include "platform/UiImage.h"
#include "ui/UiBuilder.h"
#include "ui/WorkerPicture.h"

namespace {

// Steps a small world frame by frame to check when a worker's image reaches its object and when it
// is let go. Both tests hang a paint job under `root` and advance with Frames; one follows the
// sprite and alpha, the other destroys the object after one frame.
class WorkerPictureTest : public ::testing::Test {
protected:
    WorkerPictureTest() : rt({{}, 7}), root(rt.world.Create("root")) {}
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1 / 60.f);
    }

    // Declared before `root`, whose initializer creates an object in this runtime's world.
    Platform::Runtime rt;
    Platform::GameObject& root;
    // Atomic because the job increments it on a worker while the test thread reads it.
    std::atomic<int> painted{0};
};

TEST_F(WorkerPictureTest, ThePictureShowsAtTheSecondFrameHandlerAndNotBefore) {
    auto made = std::make_shared<const Platform::Image>(40, 30, 0xFF112233u);
    auto& o = Ui::PictureFromWorker(root, "picture", {}, {40, 30}, [&, made] {
        ++painted;
        return made;
    });
    auto* image = o.GetComponent<Platform::UiImage>();
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->sprite);
    EXPECT_EQ(image->color.a, 0);
    // Stops one frame short, so the single frame below must bring the picture.
    Frames(Ui::WorkerPicture::FRAMES - 1);
    EXPECT_FALSE(image->sprite);
    EXPECT_FALSE(o.GetComponent<Ui::WorkerPicture>()->Shown());
    Frames(1);
    // Compares pointers, so an equal copy would fail.
    EXPECT_EQ(image->sprite, made);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_TRUE(o.GetComponent<Ui::WorkerPicture>()->Shown());
    Frames(3);
    EXPECT_EQ(painted, 1) << "painted once";
}

TEST_F(WorkerPictureTest, AnObjectDestroyedWhileItsPictureIsPaintedWaitsForTheWorkerAndLeavesNothing) {
    // Weak, so it doesn't keep the image alive: it expires only once the last owner has let go.
    std::weak_ptr<const Platform::Image> made;
    auto& o = Ui::PictureFromWorker(root, "picture", {}, {16, 16}, [&] {
        auto image = std::make_shared<const Platform::Image>(16, 16);
        made = image;
        return Platform::ImagePtr(image);
    });
    Frames(1);
    o.Destroy();
    Frames(2);
    EXPECT_TRUE(made.expired());
}

}  // namespace
