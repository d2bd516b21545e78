#pragma once

// Pattern files (*.DAT): after the header, one sticker line of the 54 sticker colours, face 0 to
// 5 with sticker 0 to 8 of each, written "1" + colour, the faces separated by ",", then CR LF.

#include <optional>
#include <string>
#include <string_view>

#include "files/text_lines.h"
#include "model/cube_model.h"

namespace quivane {

constexpr std::string_view kPatternMarker = "[pat]";

// Sticker bytes and their separators, the CR after the last face included; the LF is not read.
constexpr std::size_t kStickerLineBytes = kFaceCount * (kStickersPerFace + 1);

std::string WritePatternFile(const StickerGrid& grid);

void WriteStickerLine(std::string& out, const StickerGrid& grid);

// Takes exactly kStickerLineBytes bytes from the position and leaves the reader after them; the
// byte after each face is not looked at, and the last one may be missing when the file ends right
// after the last sticker, since every sticker is there. Nothing, and the reader unmoved, when the
// file ends before a sticker or a sticker byte is not "1"-"6": a colour outside 0-5 must never
// reach the model.
std::optional<StickerGrid> ReadStickerLine(ByteReader& file);

// Nothing when no line begins with "[pat]" or its sticker line is refused. The stickers are taken
// from the bytes right after the marker line, so an empty line there refuses the file.
std::optional<StickerGrid> ReadPatternFile(std::string_view bytes);

}  // namespace quivane
