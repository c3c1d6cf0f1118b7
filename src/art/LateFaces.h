// Card faces painted when the table first needs them rather than at start-up: until then the set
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

    bool Painted() const { return !m_cards; }
    // Paints every face, on all cores; later calls do nothing. Call it before any face is shown.
    void Paint();

private:
    std::shared_ptr<const CardArt> m_cards;  // let go of once the faces are painted
    std::vector<std::shared_ptr<Platform::Image>> m_blanks;
};

}  // namespace Art
