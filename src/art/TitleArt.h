// The game's title for the home and loading screens: the word "Solitaire" in gold letters under a fan of
// cards.
#pragma once

#include "art/Glyph.h"
#include "platform/Image.h"
#include "platform/TextRasterizer.h"

namespace Art {

// The title's height for a width: the picture is twice as wide as it is tall.
int TitleHeight(int width);

// The letters of the title, rendered through `text` at the size a title `width` pixels wide needs; make
// it on the thread that owns the rasterizer.
Glyph TitleWord(Platform::TextRasterizer& text, int width);

// The title picture, width x TitleHeight(width), drawn from the letters of TitleWord; any thread.
Platform::ImagePtr GameTitle(const Glyph& word, int width);

}  // namespace Art
