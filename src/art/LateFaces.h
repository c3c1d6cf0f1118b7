// Card faces painted when the table first shows them rather than at start-up: until then the set
// holds blank pictures of the right size, which take no memory, and this paints them in place.
#pragma once

#include <memory>
#include <vector>

#include "art/CardArt.h"

namespace Art {

class LateFaces {
public:
    // Puts the blanks into `set.faces`.
    LateFaces(std::shared_ptr<const CardArt> cards, CardSet& set);

    // Every face is painted.
    bool Painted() const { return !m_cards; }
    bool Painted(int code) const { return Painted() || !m_blanks[code]; }
    // The picture of `code` while it is still blank, else none: a card showing it needs it painted.
    const Platform::Image* Blank(int code) const { return Painted(code) ? nullptr : m_blanks[code].get(); }
    // Paints the faces of `codes` that are still blank: one or two on this thread, more on all cores.
    void Paint(const std::vector<int>& codes);
    // Paints every face left.
    void Paint();

private:
    void PaintOne(int code);

    std::shared_ptr<const CardArt> m_cards;  // let go of once every face is painted
    std::vector<std::shared_ptr<Platform::Image>> m_blanks;  // let go of as each is painted
    int m_left = 0;
};

}  // namespace Art
