#pragma once

// An INI file kept line by line, read and written the way the profile functions did: section
// and key names match without regard to (ASCII) case, the first matching section and the first
// matching key in it win, and blanks around names and values do not count. Writing changes only
// the value it writes, or adds lines; every other byte, line ends included, stays as it was, so
// whatever a player keeps in the file survives the game.

#include <optional>
#include <string>
#include <string_view>

namespace quivane {

class ProfileFile {
 public:
  explicit ProfileFile(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  // The value of `key` in `section` without its surrounding blanks; nothing when the section or
  // the key is missing.
  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;

  // Replaces the value on the key's own line. A new key goes after the last line of its section
  // that is not blank, a new section at the end of the file. New lines end as the file's first
  // line does (CR LF or LF; LF when it has no line end yet).
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace quivane
