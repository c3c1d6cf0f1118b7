// Start-up sizing: card size and scale from the screen width, stacking steps, camera, background
// scale and the store address; and the table geometry computed from them.
#include <gtest/gtest.h>

#include <string>

#include "engine/Compute.h"
#include "engine/Config.h"
#include "engine/GameData.h"
#include "platform/Runtime.h"
#include "screens/GameControl.h"

namespace {

// The identifier is appended straight after "id=", so expected addresses are this prefix plus the
// identifier. Constructor and destructor both assign it, because sizing extends the process-wide
// address.
constexpr const char* STORE_PREFIX = "https://play.google.com/store/apps/details?id=";

// Sizing writes its results into GameData and Config, which outlive a test. The constructor
// therefore resets the values that a test reads before or compares after start-up, and Start
// builds the scene objects that the sizing component works on.
class GameControlTest : public ::testing::Test {
protected:
    GameControlTest() {
        Config::URL_RATE = STORE_PREFIX;
        // A starting value that none of the tested widths produces: with a 0.9 template the card
        // heights are 0.756, 1.26 and 1.701 at 480, 800 and 1080 pixels. A step that was not
        // replaced therefore shows up.
        GameData::CARD_PADDING_HEIGHT = 1.2f;
        rt.app.SetIdentifier("com.example.cards");
    }
    // Start leaves the identifier in the address, and other tests in the process read the same
    // variable.
    ~GameControlTest() override { Config::URL_RATE = STORE_PREFIX; }

    // Builds the sizing component on a screen of `width` x `height` pixels and runs its creation.
    GameControl& Start(float width, float height, float templateScale = 0.9f, float backgroundWidth = 12.0f) {
        // The screen size has to be in place before the wake below, since the sizing is derived
        // from it.
        rt.app.SetScreenSize({width, height});
        face = &rt.world.Create("card face").AddComponent<Platform::SpriteRenderer>();
        // A face one unit wide makes the expected card width equal to the scale, and the height
        // 1.4 times the scale.
        face->size = {1.0f, 1.4f};
        prefab = &rt.world.Create("card template");
        prefab->SetLocalScale({templateScale, templateScale, 1});
        camera = &rt.world.Create("camera").AddComponent<Platform::Camera>();
        background = &rt.world.Create("background").AddComponent<Platform::SpriteRenderer>();
        // The default of 12 units is 1200 pixels at 100 pixels per unit, above the 1.25 x 800 =
        // 1000 at which an 800-pixel screen starts to need scaling.
        background->size = {backgroundWidth, 20.0f};
        GameControl& control = rt.world.Create("game control").AddComponent<GameControl>();
        control.m_SpriteCard = face;
        control.m_PrefabCard = prefab;
        control.m_Camera = camera;
        control.m_BackGround = background;
        // Creation runs here and not in AddComponent, so the four references must be assigned
        // before this call.
        rt.world.WakeNewComponents();
        return control;
    }

    Platform::Runtime rt;
    // These point at objects in rt's world and are replaced by each call to Start, so after a loop
    // they refer to the last scene built.
    Platform::SpriteRenderer* face = nullptr;
    Platform::GameObject* prefab = nullptr;
    Platform::Camera* camera = nullptr;
    Platform::SpriteRenderer* background = nullptr;
};

}  // namespace

TEST_F(GameControlTest, OnTheDesignWidthCardsKeepTheTemplateScale) {
    Start(800, 1280);
    EXPECT_FLOAT_EQ(GameData::SCREEN_WIDTH, 800);
    EXPECT_FLOAT_EQ(GameData::SCREEN_HEIGHT, 1280);
    EXPECT_FLOAT_EQ(GameData::CARD_SCALE, 0.9f);
    EXPECT_FLOAT_EQ(GameData::CARD_WIDTH, 0.9f);
    EXPECT_FLOAT_EQ(GameData::CARD_HEIGHT, 1.4f * 0.9f);
}

TEST_F(GameControlTest, TwiceTheWidthDoublesScaleAndCardSize) {
    Start(1600, 2560);
    EXPECT_FLOAT_EQ(GameData::CARD_SCALE, 1.8f);
    EXPECT_FLOAT_EQ(GameData::CARD_WIDTH, 1.8f);
    EXPECT_FLOAT_EQ(GameData::CARD_HEIGHT, 2.52f);
}

TEST_F(GameControlTest, StepsFollowTheScaledCardAndReplaceTheStartPadding) {
    for (const float width : {480.0f, 800.0f, 1080.0f}) {
        Start(width, 1920);
        EXPECT_FLOAT_EQ(GameData::CARD_RATIO, GameData::CARD_HEIGHT / 3.5f) << width;
        EXPECT_FLOAT_EQ(GameData::CARDDRAW_RATIO, GameData::CARD_WIDTH / 3.0f) << width;
        EXPECT_FLOAT_EQ(GameData::CARD_PADDING_HEIGHT, GameData::CARD_HEIGHT) << width;
        EXPECT_FLOAT_EQ(GameData::CARD_WIDTH, 0.9f * width / 800) << width;
    }
}

TEST_F(GameControlTest, TheCameraShowsOneUnitPerHundredPixels) {
    Start(720, 1440);
    // The orthographic size is half the visible height: 1440 pixels are 14.4 units, and half of
    // that is 7.2.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.2f);
}

// This is the exact limit. The scaling formula would give 800 / 1000 x 1.25 = 1 here too, so the
// scale does not jump between the two cases.
TEST_F(GameControlTest, ABackgroundAtLeastOneAndAQuarterScreensWideKeepsItsScale) {
    Start(800, 1280, 0.9f, 10.0f);  // 1000 pixels = 1.25 x 800
    EXPECT_EQ(background->gameObject().LocalScale(), Platform::Vec3(1, 1, 1));
}

TEST_F(GameControlTest, ANarrowerBackgroundIsScaledUpUniformly) {
    Start(800, 1280, 0.9f, 5.0f);  // 500 pixels: s = 800 / 500 x 1.25 = 2
    EXPECT_EQ(background->gameObject().LocalScale(), Platform::Vec3(2, 2, 1));
}

TEST_F(GameControlTest, TheStoreAddressGetsTheApplicationIdentifierOnce) {
    Start(800, 1280);
    EXPECT_EQ(Config::URL_RATE, std::string(STORE_PREFIX) + "com.example.cards");
}

// The model must wake after the sizing, whose results it lays the table out from. The numbers fit
// seven one-unit cards and eight gaps on 8 units: (8 - 7) / 8 = 0.125. The first column is then at
// -4 + 0.125 + 0.5 = -3.375, and with a pitch of 1.125 the origin is three pitches right of the
// middle and the draw position two.
TEST_F(GameControlTest, TheModelCreatedAfterItLaysOutTheReferenceTable) {
    Start(800, 1280, 1.0f);
    Compute& model = rt.world.Create("model").AddComponent<Compute>();
    rt.world.WakeNewComponents();
    EXPECT_FLOAT_EQ(GameData::CARD_PADDING_WIDTH, 0.125f);
    EXPECT_FLOAT_EQ(model.PosCollums[0].x, -3.375f);
    EXPECT_FLOAT_EQ(model.PosCollums[6].y, 3.32f);
    EXPECT_FLOAT_EQ(model.PosCollums[10].y, 5.0f);
    EXPECT_FLOAT_EQ(model.PositionOrigin.x, 3.375f);
    EXPECT_FLOAT_EQ(model.PositionDraw.x, 2.25f);
}
