// A UI text label, drawn with the backend's font and cached until its text or style changes.
#pragma once

#include <string>

#include "platform/Image.h"
#include "platform/UiElement.h"

namespace Platform {

enum class TextAlign { Left, Centre, Right };

class UiText : public UiElement {
public:
    UiText() { raycastTarget = false; }

    std::string text;
    int fontSize = 32;  // line height in pixels
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::Centre;

    // The rendered picture of the current text (empty when there is no text or no font).
    ImagePtr Rendered() const;
    // Forgets the picture (it is rendered again when next drawn), to give memory back.
    void DropCache() const { m_cache.reset(); }

private:
    mutable ImagePtr m_cache;
    mutable std::string m_cacheText;
    mutable int m_cacheSize = 0;
    mutable bool m_cacheBold = false;
};

}  // namespace Platform
