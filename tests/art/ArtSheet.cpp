#include "ArtSheet.h"

#include <algorithm>

#include "platform/sdl/SdlPng.h"

namespace ArtTests {

namespace {

// Straight-alpha source-over of `src` onto `dst` at (x, y).
void Blit(Platform::Image& dst, const Platform::Image& src, int x0, int y0, float opacity = 1) {
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            const int dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= dst.Width() || dy >= dst.Height()) continue;
            const uint32_t s = src.At(x, y), d = dst.At(dx, dy);
            const float sa = (s >> 24) / 255.0f * opacity, da = (d >> 24) / 255.0f;
            const float oa = sa + da * (1 - sa);
            if (oa <= 0) continue;
            uint32_t out = static_cast<uint32_t>(oa * 255 + 0.5f) << 24;
            for (int shift : {16, 8, 0}) {
                const float sc = (s >> shift & 0xFF), dc = (d >> shift & 0xFF);
                out |= static_cast<uint32_t>((sc * sa + dc * da * (1 - sa)) / oa + 0.5f) << shift;
            }
            dst.At(dx, dy) = out;
        }
}

Platform::Image Copy(const Platform::Image& src) {
    Platform::Image img(src.Width(), src.Height());
    std::copy_n(src.Pixels(), src.Width() * src.Height(), img.Pixels());
    return img;
}

}  // namespace

Platform::Vec2 SheetFacePosition(const Art::ArtSet& art, int code) {
    const int w = art.cards.faces[0]->Width(), h = art.cards.faces[0]->Height();
    const int gap = w / 8;
    return {static_cast<float>(gap + (code / 4) * (w + gap)), static_cast<float>(gap + (code % 4) * (h + gap))};
}

Platform::Image ComposeSheet(const Art::ArtSet& art) {
    const auto& cards = art.cards;
    const int w = cards.faces[0]->Width(), h = cards.faces[0]->Height(), gap = w / 8;
    const int height = 5 * (h + gap) + art.icons[0]->Height() + art.buttons[0]->Height() + art.popup->Height() + 4 * gap;
    Platform::Image sheet(13 * (w + gap) + gap, height, 0xFF000000);
    for (int fy = 0; fy < sheet.Height(); fy += art.felt->Height())
        for (int fx = 0; fx < sheet.Width(); fx += art.felt->Width()) Blit(sheet, *art.felt, fx, fy);
    for (int code = 0; code < 52; ++code) {
        const Platform::Vec2 p = SheetFacePosition(art, code);
        Blit(sheet, *cards.faces[code], static_cast<int>(p.x), static_cast<int>(p.y));
    }
    int x = gap, y = gap + 4 * (h + gap);
    for (const auto& back : cards.backs) {
        Blit(sheet, *back, x, y);
        x += w + gap;
    }
    for (const auto& piece : {cards.slot, cards.foundationSlot, cards.emptyStock}) {
        Blit(sheet, *piece, x, y);
        x += w + gap;
    }
    Blit(sheet, *cards.hintGlow, x - cards.glowMargin, y - cards.glowMargin);
    Blit(sheet, *cards.faces[51], x, y);
    x = gap;
    y += h + gap;
    for (const auto& icon : art.icons) {
        Blit(sheet, *icon, x, y);
        x += icon->Width() + gap;
    }
    x = gap;
    y += art.icons[0]->Height() + gap;
    for (const auto& button : art.buttons) {
        Blit(sheet, *button, x, y);
        x += button->Width() + gap;
    }
    Blit(sheet, *art.popup, gap, y + art.buttons[0]->Height() + gap);
    return sheet;
}

Platform::Image ComposeTable(const Art::ArtSet& art) {
    const auto& cards = art.cards;
    Platform::Image table = Copy(*art.felt);
    const int w = cards.faces[0]->Width(), h = cards.faces[0]->Height();
    const int pad = (table.Width() - 7 * w) / 8;
    auto column = [&](int c) { return pad + c * (w + pad); };
    const int top = h / 2;
    for (int f = 0; f < 4; ++f) Blit(table, *(f == 0 ? cards.faces[0] : cards.foundationSlot), column(f), top);
    Blit(table, *cards.faces[20], column(4) - 2 * w / 3, top);
    Blit(table, *cards.faces[37], column(4) - w / 3, top);
    Blit(table, *cards.faces[45], column(4), top);
    Blit(table, *cards.backs[0], column(6), top);
    Blit(table, *cards.hintGlow, column(6) - cards.glowMargin, top - cards.glowMargin);
    const int rowY = top + h * 6 / 5;
    const int step = static_cast<int>(h / 3.5f);
    int code = 51;
    for (int c = 0; c < 7; ++c) {
        const int down = c == 0 ? 0 : c - 1;
        for (int k = 0; k <= c + 3; ++k) {
            const bool faceDown = k < down;
            const auto& img = faceDown ? cards.backs[c % cards.backs.size()] : cards.faces[(code-- * 7) % 52];
            if (k == c + 3 && c == 2) Blit(table, *cards.hintGlow, column(c) - cards.glowMargin, rowY + k * step - cards.glowMargin);
            const int m = cards.shadowMargin;
            Blit(table, *cards.shadow, column(c) - m, rowY + k * step - m);
            Blit(table, *img, column(c), rowY + k * step);
        }
    }
    Blit(table, *cards.slot, column(6), rowY + 11 * step + h);
    Blit(table, *cards.emptyStock, column(5), rowY + 11 * step + h, 0.2f);
    return table;
}

Platform::Image Zoom(const Platform::Image& image, int x0, int y0, int w, int h, int factor) {
    Platform::Image out(w * factor, h * factor);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            const int sx = std::clamp(x0 + x / factor, 0, image.Width() - 1);
            const int sy = std::clamp(y0 + y / factor, 0, image.Height() - 1);
            out.At(x, y) = image.At(sx, sy) | 0xFF000000u;
        }
    return out;
}

bool SavePng(const Platform::Image& image, const std::string& path) {
    std::string error;
    return Platform::Sdl::SavePng(image, path, error);
}

}  // namespace ArtTests
