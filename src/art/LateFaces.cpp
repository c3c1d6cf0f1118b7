#include "art/LateFaces.h"

#include <algorithm>

#include "art/Parallel.h"

namespace Art {

LateFaces::LateFaces(std::shared_ptr<const CardArt> cards, CardSet& set) : m_cards(std::move(cards)) {
    set.faces.resize(CardArt::FACE_JOBS);
    for (auto& face : set.faces) {
        auto blank = Platform::Image::Unpainted(m_cards->Width(), m_cards->Height());
        m_blanks.push_back(blank);
        face = std::move(blank);
    }
}

void LateFaces::Paint() {
    if (Painted()) return;
    ParallelFor(static_cast<int>(m_blanks.size()), [&](int code) {
        const Platform::ImagePtr face = m_cards->Face(code);
        Platform::Image& blank = *m_blanks[code];
        // The faces are drawn at the card size the blanks were made at.
        const int w = std::min(face->Width(), blank.Width()), h = std::min(face->Height(), blank.Height());
        for (int y = 0; y < blank.Height(); ++y)
            for (int x = 0; x < blank.Width(); ++x) blank.At(x, y) = x < w && y < h ? face->At(x, y) : 0;
    });
    m_cards.reset();
    m_blanks.clear();
}

}  // namespace Art
