#pragma once

// The one place a text the player reads is put into the language shown. In Japanese a text is
// itself, byte for byte; in English it is its form in the catalogue built into the program, or
// itself when the catalogue has none (names, numbers, what was already translated).

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "platform/translatable.h"

namespace quivane::platform {

// The context every marked text is given: QUIVANE_TEXT(kTextContext, "...") in spirit, spelt
// out in each mark for lupdate.
inline constexpr char kTextContext[] = "Quivane";

// The language texts are shown in, for the whole program; the application sets it.
Language TextLanguage();
void SetTextLanguage(Language language);

std::string Translate(std::string_view text);
// A text made from a template: the template translated, then %1, %2, ... replaced by `parts`
// in turn, so that each language puts them where its sentence needs them.
std::string TranslateWith(std::string_view text, std::initializer_list<std::string_view> parts);
// A file dialog's filter, "shown|patterns|...", with each shown text translated and every
// pattern as it was.
std::string TranslateFilter(std::string_view filter);

}  // namespace quivane::platform
