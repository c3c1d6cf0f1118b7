/*
 * Sizes a small dialog from the art's design measures scaled to the screen, then lays the title
 * over the sliced body's header band.
 */
#include "ui/DialogPanel.h"

#include "ui/SlicedPicture.h"

namespace Ui {

Platform::Vec2 DialogSize(const Layout& l) {
    const Art::ArtSizes design;
    return l.Px(static_cast<float>(design.dialogWidth), static_cast<float>(design.dialogHeight));
}

Platform::GameObject& DialogPanel(Platform::GameObject& parent, const Layout& l, const Art::ArtSet& art,
                                  const std::string& title) {
    const Art::ArtSizes design;
    const Platform::Vec2 size = DialogSize(l);
    auto& body = SlicedPicture(parent, "body", {}, size, art.screens.dialog);
    // DialogSize scales the whole picture by this same factor, so the band needs no ratio.
    const float header = l.Px(static_cast<float>(design.dialogHeader));
    Label(body, "title", {0, size.y / 2 - header / 2}, {size.x, header}, title, l.Font(40), TITLE_INK, true);
    return body;
}

}  // namespace Ui
