#include "settings/profile_file.h"

#include <algorithm>

#include "platform/trimmed.h"

namespace quivane {

namespace {

using platform::Trimmed;

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

// One line of the text: its content, then its line end (LF, CR LF, or none at the very end).
struct Line {
  std::size_t begin;
  std::size_t contentEnd;
  std::size_t end;
};

Line LineAt(std::string_view text, std::size_t begin) {
  const std::size_t lf = text.find('\n', begin);
  if (lf == std::string_view::npos) return {begin, text.size(), text.size()};
  const std::size_t contentEnd = lf > begin && text[lf - 1] == '\r' ? lf - 1 : lf;
  return {begin, contentEnd, lf + 1};
}

std::string_view Content(std::string_view text, const Line& line) {
  return text.substr(line.begin, line.contentEnd - line.begin);
}

// The name a section header "[name]" gives; nothing for any other line.
std::optional<std::string_view> HeaderName(std::string_view content) {
  content = Trimmed(content);
  if (content.empty() || content.front() != '[') return std::nullopt;
  const std::size_t close = content.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trimmed(content.substr(1, close - 1));
}

struct Section {
  std::size_t bodyBegin;  // the line after the header
  std::size_t bodyEnd;    // the next header, or the end of the text
  std::size_t filledEnd;  // past the last line that is not blank, the header's if none
};

std::optional<Section> FindSection(std::string_view text, std::string_view name) {
  std::size_t at = 0;
  while (at < text.size()) {
    const Line header = LineAt(text, at);
    at = header.end;
    const auto found = HeaderName(Content(text, header));
    if (!found || !SameName(*found, name)) continue;
    Section section{header.end, text.size(), header.end};
    while (at < text.size()) {
      const Line line = LineAt(text, at);
      if (HeaderName(Content(text, line))) {
        section.bodyEnd = line.begin;
        break;
      }
      if (!Trimmed(Content(text, line)).empty()) section.filledEnd = line.end;
      at = line.end;
    }
    return section;
  }
  return std::nullopt;
}

// Where the value of `key` lies in the text, without its surrounding blanks.
struct ValueSpan {
  std::size_t begin;
  std::size_t end;
};

std::optional<ValueSpan> FindKey(std::string_view text, const Section& section,
                                 std::string_view key) {
  for (std::size_t at = section.bodyBegin; at < section.bodyEnd;) {
    const Line line = LineAt(text, at);
    at = line.end;
    const std::string_view content = Content(text, line);
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos || !SameName(Trimmed(content.substr(0, equals)), key))
      continue;
    const std::string_view value = content.substr(equals + 1);
    const std::string_view trimmed = Trimmed(value);
    // An empty value is taken to start where the blanks after "=" end.
    const std::size_t lead = trimmed.empty() ? value.size() : trimmed.data() - value.data();
    const std::size_t begin = line.begin + equals + 1 + lead;
    return ValueSpan{begin, begin + trimmed.size()};
  }
  return std::nullopt;
}

std::string_view LineEndOf(std::string_view text) {
  const std::size_t lf = text.find('\n');
  return lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::optional<std::string_view> ProfileFile::Value(std::string_view section,
                                                   std::string_view key) const {
  const std::string_view text = bytes_;
  const auto found = FindSection(text, section);
  if (!found) return std::nullopt;
  const auto value = FindKey(text, *found, key);
  if (!value) return std::nullopt;
  return text.substr(value->begin, value->end - value->begin);
}

void ProfileFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string lineEnd(LineEndOf(bytes_));
  const std::string line = std::string(key) + "=" + std::string(value) + lineEnd;
  const auto found = FindSection(bytes_, section);
  if (found) {
    if (const auto span = FindKey(bytes_, *found, key)) {
      bytes_.replace(span->begin, span->end - span->begin, value);
      return;
    }
  }
  std::size_t at = found ? found->filledEnd : bytes_.size();
  // A last line without its line end gets one before anything follows it.
  if (at == bytes_.size() && !bytes_.empty() && bytes_.back() != '\n') {
    bytes_ += lineEnd;
    at = bytes_.size();
  }
  bytes_.insert(at, found ? line : "[" + std::string(section) + "]" + lineEnd + line);
}

}  // namespace quivane
