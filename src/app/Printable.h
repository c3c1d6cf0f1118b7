// Outside input as it may appear in an error line: short, and with nothing that a terminal would act on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace App {

// Characters of a word that an error line shows; a longer word ends in "...".
constexpr size_t PRINTABLE_MAX_CHARS = 60;

// `text` cut to PRINTABLE_MAX_CHARS characters, with control characters, backslashes and bytes that are
// not valid UTF-8 written as \xNN, so that a message stays one readable line whatever it quotes.
std::string Printable(std::string_view text);

}  // namespace App
