// Pile positions of the portrait layout and the landscape gap.
#include <gtest/gtest.h>

#include "ModelFixture.h"

using GeometryTest = ModelTest;

TEST_F(GeometryTest, ReferenceScreenFigures) {
    EXPECT_FLOAT_EQ(GameData::CARD_PADDING_WIDTH, 0.125f);
    // The screen is 8 units wide and seven cards of width 1 leave 1 unit for eight gaps, hence
    // 0.125. The first centre is -4 + 0.125 + 0.5 = -3.375, and each further column adds 1.125.
    const float xs[] = {-3.375f, -2.25f, -1.125f, 0.0f, 1.125f, 2.25f, 3.375f};
    for (int c = 0; c < 7; ++c) {
        EXPECT_FLOAT_EQ(model->PosCollums[c].x, xs[c]) << c;
        EXPECT_FLOAT_EQ(model->PosCollums[c].y, 3.32f) << c;
    }
    for (int j = 0; j < 4; ++j) {
        // The four foundations share their x with columns 0 to 3 and differ only in the row.
        EXPECT_FLOAT_EQ(model->PosCollums[7 + j].x, xs[j]) << j;
        EXPECT_FLOAT_EQ(model->PosCollums[7 + j].y, 5.0f) << j;
    }
    EXPECT_FLOAT_EQ(model->GetPositionOrigin().x, 3.375f);
    EXPECT_FLOAT_EQ(model->GetPositionOrigin().y, 5.0f);
    EXPECT_FLOAT_EQ(model->GetPositionDraw().x, 2.25f);
    EXPECT_FLOAT_EQ(model->GetPositionDraw().y, 5.0f);
}

TEST_F(GeometryTest, StockAndWasteStandAboveColumnsSixAndFiveOnAnyWidth) {
    for (const float w : {480.0f, 720.0f, 1080.0f, 1600.0f}) {
        GameData::SCREEN_WIDTH = w;
        // The card grows with the screen, and both values must be set before InitPosition reads
        // them.
        GameData::CARD_WIDTH = w / 800;
        model->InitPosition(GameData::eScreen::Portrait);
        EXPECT_NEAR(model->PositionOrigin.x, model->PosCollums[6].x, 1e-5f) << w;
        EXPECT_NEAR(model->PositionDraw.x, model->PosCollums[5].x, 1e-5f) << w;
        // The left edge of column 0 lies one gap inside the screen edge, which is at -w / 200 with
        // 100 pixels to a unit.
        EXPECT_NEAR(model->PosCollums[0].x - GameData::CARD_WIDTH / 2, -w / 200 + GameData::CARD_PADDING_WIDTH, 1e-5f);
    }
}

TEST_F(GeometryTest, DoublingTheWidthDoublesEveryX) {
    // This must be a copy: the getter returns the model's own array, which ModePortrait rewrites
    // below.
    const PilePositions narrow = model->GetPositionAllCollum();
    const Platform::Vec2 stock = model->PositionOrigin;
    GameData::SCREEN_WIDTH = 1600;
    GameData::CARD_WIDTH = 2.0f;
    model->ModePortrait();
    for (int c = 0; c < 11; ++c) EXPECT_FLOAT_EQ(model->PosCollums[c].x, 2 * narrow[c].x) << c;
    EXPECT_FLOAT_EQ(model->PositionOrigin.x, 2 * stock.x);
}

TEST_F(GeometryTest, PositionLookupsAndTheSharedArray) {
    EXPECT_EQ(model->GetPositionCollum(12), model->PositionOrigin);
    EXPECT_EQ(model->GetPositionCollum(11), model->PositionOrigin);
    EXPECT_EQ(model->GetPositionCollum(9), model->PosCollums[9]);
    EXPECT_EQ(model->GetFirstPositionCollum(), model->PosCollums[0]);
    // Comparing addresses rather than values makes a getter that returned a copy fail.
    EXPECT_EQ(&model->GetPositionAllCollum(), &model->PosCollums);
}

TEST_F(GeometryTest, LandscapeRecomputesOnlyTheGapInPixels) {
    const PilePositions before = model->PosCollums;
    model->InitPosition(GameData::eScreen::Lanscape);
    EXPECT_FLOAT_EQ(GameData::CARD_PADDING_WIDTH, (800.0f - 7.0f) / 8.0f);
    // The pile positions keep their portrait values, so they are compared exactly with the copy
    // taken before the call.
    for (int c = 0; c < 11; ++c) EXPECT_EQ(model->PosCollums[c], before[c]) << c;
}
