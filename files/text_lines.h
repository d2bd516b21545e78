#pragma once

// The byte-level routines the function file and the pattern file share. Both are 8-bit text with
// CR LF line ends: a "[version]" line, a "1.10" line, a marker line and the data. Readers look
// only for the marker and what follows it; everything works on the file's bytes in memory.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quivane {

// How far the marker search reads at each line start; a longer line cannot be stepped over.
constexpr std::size_t kMarkerLineWindow = 120;

constexpr std::string_view kVersionLine = "[version]";
constexpr std::string_view kVersionNumberLine = "1.10";

// A read position in a file's bytes.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }
  std::optional<char> Next() {
    if (AtEnd()) return std::nullopt;
    return bytes_[position_++];
  }
  std::size_t Position() const { return position_; }
  std::size_t Size() const { return bytes_.size(); }
  // A position past the end stands at the end.
  void Seek(std::size_t position) {
    position_ = position < bytes_.size() ? position : bytes_.size();
  }
  // Up to n bytes from the position, which does not move.
  std::string_view Peek(std::size_t n) const { return bytes_.substr(position_, n); }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// The text, then CR LF.
void WriteTextLine(std::string& out, std::string_view text);

// "[version]", "1.10" and the marker, each as a line.
void WriteFileHeader(std::string& out, std::string_view marker);

// Looks for the first line that begins with `marker`, always from the file's start, and on
// success leaves the reader at the start of the line after it. A line is found by reading
// kMarkerLineWindow bytes at its start and taking them up to the first LF; a byte 26 before that
// LF ends the search. A line whose LF is not among those bytes ends the search as not found, since
// stepping over it would mean looking at bytes not read; only the file's last line may lack its
// LF, and it is then the rest of the file (a marker there leaves the reader at the end).
bool FindMarkerLine(ByteReader& file, std::string_view marker);

}  // namespace quivane
