/*
 * Writes CR LF lines and the three-line header, and steps through a file's bytes line by line to
 * find where the data after a marker begins.
 */
#include "files/text_lines.h"

namespace quivane {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kEndOfText = 26;

}  // namespace

void WriteTextLine(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

void WriteFileHeader(std::string& out, std::string_view marker) {
  WriteTextLine(out, kVersionLine);
  WriteTextLine(out, kVersionNumberLine);
  WriteTextLine(out, marker);
}

bool FindMarkerLine(ByteReader& file, std::string_view marker) {
  std::size_t offset = 0;
  while (true) {
    file.Seek(offset);
    const std::string_view read = file.Peek(kMarkerLineWindow);
    // Nothing left to read means every line was passed without a match.
    if (read.empty()) return false;
    const std::size_t feed = read.find(kLineFeed);
    std::string_view line;
    if (feed != std::string_view::npos) {
      line = read.substr(0, feed + 1);
    } else if (offset + read.size() == file.Size()) {
      line = read;  // the last line, without its LF
    } else {
      return false;
    }
    // Tested before the marker, so a marker line that itself holds a byte 26 is not found either.
    if (line.find(kEndOfText) != std::string_view::npos) return false;
    offset += line.size();
    if (line.starts_with(marker)) {
      file.Seek(offset);
      return true;
    }
  }
}

}  // namespace quivane
