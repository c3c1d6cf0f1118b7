// Test-only contact sheets of the art, to look at: every face, back and table piece on the felt, and
// a mock table laid out like a game. Saved as PNG when ART_SHEET_DIR names a folder.
#pragma once

#include <string>

#include "art/ArtSet.h"
#include "platform/TextRasterizer.h"

namespace ArtTests {

// Where ComposeSheet puts the face of card `code` (top-left corner).
Platform::Vec2 SheetFacePosition(const Art::ArtSet& art, int code);

Platform::Image ComposeSheet(const Art::ArtSet& art);
// Seven columns of overlapping cards, foundations, stock and waste, with a hint glow, on the felt.
Platform::Image ComposeTable(const Art::ArtSet& art);

// Every picture of the screens around the table, on the felt.
Platform::Image ComposeScreenPieces(const Art::ArtSet& art);

// The screens laid out as a player would see them, with sample texts, to judge the pieces together.
enum class MockScreen { Home, LevelMap, ArcadeResult, ClassicResult, Settings, CardBacks, Loading, ExitDialog };
inline constexpr MockScreen MOCK_SCREENS[] = {MockScreen::Home,     MockScreen::LevelMap,  MockScreen::ArcadeResult,
                                              MockScreen::ClassicResult, MockScreen::Settings, MockScreen::CardBacks,
                                              MockScreen::Loading,  MockScreen::ExitDialog};
const char* MockScreenName(MockScreen screen);
Platform::Image ComposeMockScreen(const Art::ArtSet& art, Platform::TextRasterizer& text, MockScreen screen, int width, int height);

// A part of `image` enlarged `factor` times (nearest pixel), to judge edges closely.
Platform::Image Zoom(const Platform::Image& image, int x, int y, int w, int h, int factor);

// Writes a PNG through SDL_image; false on failure.
bool SavePng(const Platform::Image& image, const std::string& path);

}  // namespace ArtTests
