// Tests of the button press animation.
#include "framework/MyTween.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "tween/Tweener.h"

namespace {

using BaseKestrel::MyTween;

// Button presses are animated with fixed frames of a sixtieth of a second, and the tests read the
// scale and the static gate isClick after a known number of them. A press closes the gate, grows
// the button for six frames, shrinks it for six more, then opens the gate and runs the callback.
// The gate is shared by all buttons.
constexpr float DT = 1 / 60.f;

class MyTweenTest : public ::testing::Test {
protected:
    // The gate is static, so it is opened before and after each test; one left closed would make
    // the next test's press do nothing.
    MyTweenTest() : button(rt.world.Create("button")) { MyTween::isClick = true; }
    ~MyTweenTest() override { MyTween::isClick = true; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(DT);
    }

    Platform::Runtime rt;
    Platform::GameObject& button;
};

TEST_F(MyTweenTest, ScalesUpThenBackAndOpensTheGateBeforeTheCallback) {
    button.SetLocalScale({1.5f, 1.5f, 1.5f});
    int calls = 0;
    bool gateOpenInCallback = false;
    MyTween::AninButtonClickScaleUpToDown(button, [&] {
        ++calls;
        gateOpenInCallback = MyTween::isClick;
    });
    EXPECT_FALSE(MyTween::isClick);
    Frames(6);
    // Six frames are 0.1 s, the peak: 1.5 + 0.2 = 1.7.
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.7f);
    EXPECT_FLOAT_EQ(button.LocalScale().z, 1.7f);
    EXPECT_EQ(calls, 0);
    Frames(6);
    EXPECT_EQ(button.LocalScale().x, 1.5f);
    EXPECT_EQ(button.LocalScale().y, 1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gateOpenInCallback);
    EXPECT_TRUE(MyTween::isClick);
}

TEST_F(MyTweenTest, SecondPressWhileAnimatingDoesNothing) {
    Platform::GameObject& other = rt.world.Create("other");
    int first = 0;
    int second = 0;
    MyTween::AninButtonClickScaleUpToDown(button, [&] { ++first; });
    MyTween::AninButtonClickScaleUpToDown(other, [&] { ++second; });
    // The refused press starts no tween at all; it does not merely lose its callback.
    EXPECT_FALSE(Tweening::Tweener::IsTweening(other));
    Frames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(other.LocalScale().x, 1);
}

TEST_F(MyTweenTest, NonUniformScaleEndsUniformAtItsFormerX) {
    button.SetLocalScale({0.8f, 2, 3});
    MyTween::AninButtonClickScaleUpToDown(button);
    Frames(12);
    // The scale returned to is built from x alone, so y = 2 and z = 3 are lost.
    EXPECT_EQ(button.LocalScale().x, 0.8f);
    EXPECT_EQ(button.LocalScale().y, 0.8f);
    EXPECT_EQ(button.LocalScale().z, 0.8f);
    EXPECT_TRUE(MyTween::isClick);
}

}  // namespace
