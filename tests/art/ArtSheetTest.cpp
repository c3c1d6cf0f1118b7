#include "ArtSheet.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

class ArtSheetTest : public ArtTest {};

// Builds the sheets for a phone screen and a small one; with ART_SHEET_DIR set they are saved there
// as PNG to be looked at.
TEST_F(ArtSheetTest, SheetsShowThePiecesWhereTheyWerePut) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{480, 854}}) {
        const Art::ArtSet art = Art::BuildArtSet(text, w, h);
        const Platform::Image sheet = ComposeSheet(art);
        const Platform::Image table = ComposeTable(art);
        EXPECT_EQ(table.Width(), w);
        for (int code : {0, 17, 51}) {
            const Platform::Vec2 p = SheetFacePosition(art, code);
            const auto& face = *art.cards.faces[code];
            EXPECT_EQ(sheet.At(static_cast<int>(p.x) + face.Width() / 2, static_cast<int>(p.y) + face.Height() / 3),
                      face.At(face.Width() / 2, face.Height() / 3));
        }
        const char* dir = std::getenv("ART_SHEET_DIR");
        if (!dir) continue;
        const std::string stem = std::string(dir) + "/art_" + std::to_string(w);
        EXPECT_TRUE(SavePng(sheet, stem + "_sheet.png"));
        EXPECT_TRUE(SavePng(table, stem + "_table.png"));
        const char* zoom = std::getenv("ART_ZOOM");  // "x y w h factor" of the sheet
        int zx = 0, zy = 0, zw = sheet.Width() / 3, zh = sheet.Height() / 4, zf = 3;
        if (zoom) std::sscanf(zoom, "%d %d %d %d %d", &zx, &zy, &zw, &zh, &zf);
        EXPECT_TRUE(SavePng(Zoom(sheet, zx, zy, zw, zh, zf), stem + "_zoom.png"));
    }
}

// The screens' pieces on one sheet and each screen laid out as a mock; with ART_SHEET_DIR set they are
// saved there as PNG to be looked at.
TEST_F(ArtSheetTest, ScreenSheetsShowThePiecesWhereTheyWerePut) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{600, 960}}) {
        const Art::ArtSet art = Art::BuildArtSet(text, w, h);
        const Platform::Image pieces = ComposeScreenPieces(art);
        const auto& icon = *art.icons[0];
        const int gap = icon.Width() / 4;
        EXPECT_EQ(pieces.At(gap + icon.Width() / 2, gap + icon.Height() / 2), icon.At(icon.Width() / 2, icon.Height() / 2));
        const char* dir = std::getenv("ART_SHEET_DIR");
        const std::string stem = dir ? std::string(dir) + "/screens_" + std::to_string(w) : "";
        if (dir) {
            EXPECT_TRUE(SavePng(pieces, stem + "_pieces.png"));
        }
        for (const MockScreen screen : MOCK_SCREENS) {
            const Platform::Image mock = ComposeMockScreen(art, text, screen, w, h);
            EXPECT_EQ(mock.Width(), w);
            EXPECT_EQ(mock.Height(), h);
            if (dir) {
                EXPECT_TRUE(SavePng(mock, stem + "_" + MockScreenName(screen) + ".png"));
            }
        }
    }
}

}  // namespace
}  // namespace ArtTests
