#include "app/Printable.h"

#include <fmt/format.h>

namespace App {

namespace {

// The length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one (overlong forms,
// surrogates and code points past U+10FFFF included).
size_t Utf8Length(std::string_view s, char32_t& code) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    size_t length = 0;
    char32_t min = 0;  // the smallest code point of that length: anything less is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    code = lead & (0x7F >> length);
    if (s.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// C0 and C1 controls and DEL: a terminal may act on them.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (unsigned char b : bytes) out += fmt::format("\\x{:02X}", b);
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    size_t chars = 0;
    while (!text.empty()) {
        if (chars == PRINTABLE_MAX_CHARS) return out + "...";
        char32_t code = 0;
        const size_t length = Utf8Length(text, code);
        if (length == 0)
            AppendEscaped(out, text.substr(0, 1));
        else if (IsControl(code) || code == '\\')
            AppendEscaped(out, text.substr(0, length));
        else
            out.append(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
        ++chars;
    }
    return out;
}

}  // namespace App
