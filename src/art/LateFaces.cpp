#include "art/LateFaces.h"

#include <algorithm>

#include "art/Parallel.h"

namespace Art {

namespace {

// Faces painted on this thread before the work is spread over the cores (a face takes about 0.2 ms
// at a phone's card size; threads cost more than that to start).
constexpr size_t PAINTED_HERE = 2;

}  // namespace

LateFaces::LateFaces(std::shared_ptr<const CardArt> cards, CardSet& set) : m_cards(std::move(cards)) {
    set.faces.resize(CardArt::FACE_JOBS);
    for (auto& face : set.faces) {
        auto blank = Platform::Image::Unpainted(m_cards->Width(), m_cards->Height());
        m_blanks.push_back(blank);
        face = std::move(blank);
    }
    m_left = static_cast<int>(m_blanks.size());
}

void LateFaces::PaintOne(int code) {
    const Platform::ImagePtr face = m_cards->Face(code);
    Platform::Image& blank = *m_blanks[code];
    // The faces are drawn at the card size the blanks were made at.
    const int w = std::min(face->Width(), blank.Width()), h = std::min(face->Height(), blank.Height());
    for (int y = 0; y < blank.Height(); ++y)
        for (int x = 0; x < blank.Width(); ++x) blank.At(x, y) = x < w && y < h ? face->At(x, y) : 0;
}

void LateFaces::Paint(const std::vector<int>& codes) {
    std::vector<int> todo;
    for (int code : codes)
        if (code >= 0 && code < static_cast<int>(m_blanks.size()) && !Painted(code) &&
            std::find(todo.begin(), todo.end(), code) == todo.end())
            todo.push_back(code);
    if (todo.size() <= PAINTED_HERE)
        for (int code : todo) PaintOne(code);
    else
        ParallelFor(static_cast<int>(todo.size()), [&](int i) { PaintOne(todo[i]); });
    for (int code : todo) m_blanks[code].reset();
    m_left -= static_cast<int>(todo.size());
    if (m_left == 0) {
        m_cards.reset();
        m_blanks.clear();
    }
}

void LateFaces::Paint() {
    std::vector<int> all(m_blanks.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    Paint(all);
}

}  // namespace Art
