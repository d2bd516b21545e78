/*
 * Turns a sticker grid into pattern file text and back, with the same face and sticker order both
 * ways; a read gives a whole grid or nothing.
 */
#include "files/pattern_file.h"

namespace quivane {

std::string WritePatternFile(const StickerGrid& grid) {
  std::string out;
  WriteFileHeader(out, kPatternMarker);
  WriteStickerLine(out, grid);
  return out;
}

void WriteStickerLine(std::string& out, const StickerGrid& grid) {
  for (int f = 0; f < kFaceCount; ++f) {
    if (f > 0) out += ',';
    for (int colour : grid[f]) out += static_cast<char>('1' + colour);
  }
  out += "\r\n";
}

std::optional<StickerGrid> ReadStickerLine(ByteReader& file) {
  const std::string_view line = file.Peek(kStickerLineBytes);
  // The CR after the last face is the only byte that may be missing.
  if (line.size() < kStickerLineBytes - 1) return std::nullopt;
  StickerGrid grid{};
  for (int f = 0; f < kFaceCount; ++f) {
    for (int k = 0; k < kStickersPerFace; ++k) {
      // Each face takes ten bytes with its separator, so sticker 3 of face 2 is at 2 * 10 + 3 =
      // 23.
      const char c = line[f * (kStickersPerFace + 1) + k];
      if (c < '1' || c > '6') return std::nullopt;
      grid[f][k] = c - '1';
    }
  }
  // Seek stops at the end of the bytes, which covers a missing CR.
  file.Seek(file.Position() + kStickerLineBytes);
  return grid;
}

std::optional<StickerGrid> ReadPatternFile(std::string_view bytes) {
  ByteReader file(bytes);
  if (!FindMarkerLine(file, kPatternMarker)) return std::nullopt;
  return ReadStickerLine(file);
}

}  // namespace quivane
