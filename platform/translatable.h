#pragma once

// Marks a text the player reads. The program's own language is Japanese, so the marker gives
// the Japanese text itself; the English form is looked up where the text is shown
// (platform/translation.h). lupdate reads the marker as QT_TRANSLATE_NOOP, so the catalogue
// (translations/quivane_en.ts) is extracted from the code. One context for every text: it is
// what the platform looks the English form up under.

#define QUIVANE_TEXT(context, text) text
