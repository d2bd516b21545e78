/*
 * Asks the application for a file dialog, reads filter strings, matches names against their
 * patterns and completes names typed without an extension. Matching and the search for an existing
 * file both decode UTF-8 into characters and fold only the Latin letters, so they agree on which
 * names are the same. The extension functions build on one another: one lists the folder on disk,
 * the next picks among the names it is given, and the simplest just appends.
 */
#include "platform/file_dialog.h"

#include <cstddef>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/application.h"
#include "platform/trimmed.h"

namespace quivane::platform {

namespace {

std::vector<std::string> SplitPatterns(std::string_view part) {
  std::vector<std::string> patterns;
  while (true) {
    const std::size_t semicolon = part.find(';');
    // Without a further semicolon the position is npos and substr takes all that is left. Blank
    // pieces are skipped, so "*.B; ;*.C;" gives two patterns.
    const std::string_view one = Trimmed(part.substr(0, semicolon));
    if (!one.empty()) patterns.emplace_back(one);
    if (semicolon == std::string_view::npos) return patterns;
    part.remove_prefix(semicolon + 1);
  }
}

// A name as characters, so that "?" stands for one character of a Japanese name, not one byte.
// A byte that starts no valid sequence stays a unit of its own, above every real character.
std::u32string Characters(std::string_view utf8) {
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Only the lead byte is looked at here; bytes from 0x80 to 0xC1 get length 2 and are turned
    // down by the test below.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    // Turns down stray continuation bytes, the leads 0xC0 and 0xC1 that could only spell ASCII the
    // long way, and leads from 0xF5 up. The length test keeps the loop below from reading past the
    // end.
    bool valid = (lead < 0x80 || lead >= 0xC2) && lead < 0xF5 && i + length <= utf8.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: 0xC3 0xA9 gives 3 << 6 | 0x29, which is 0xE9.
      c = (c << 6) | (next & 0x3F);
    }
    if (valid) {
      out.push_back(c);
      i += length;
    } else {
      out.push_back(0x110000 + lead);
      // Only the bad byte is passed over, so decoding picks up again at a character that follows
      // it directly.
      ++i;
    }
  }
  return out;
}

// Only the Latin letters have case on the old file system.
char32_t Folded(char32_t c) {
  return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

// Walks both strings once and, on a mismatch, goes back to the last "*" and lets it take one
// character more. For "*.FUN" and "a.b.fun" the first dot fails at "b", and the match succeeds
// once the star has taken "a.b". Earlier stars need no second try, since the last one can take up
// whatever they would.
bool GlobMatches(const std::u32string& pattern, const std::u32string& name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starAt = std::u32string::npos;  // the last "*" seen, and where its run ends now
  std::size_t starEnd = 0;
  while (n < name.size()) {
    // Tested before the plain comparison, so that a "*" in the name cannot use up the pattern's
    // star as an ordinary character.
    if (p < pattern.size() && pattern[p] == U'*') {
      starAt = p++;
      starEnd = n;
    } else if (p < pattern.size() &&
               (pattern[p] == U'?' || Folded(pattern[p]) == Folded(name[n]))) {
      ++p;
      ++n;
    } else if (starAt != std::u32string::npos) {
      p = starAt + 1;
      n = ++starEnd;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  // The name is used up, so what is left of the pattern may only be stars: "*" matches an empty
  // name, "?" does not.
  return p == pattern.size();
}

bool SameWithoutCase(std::string_view a, std::string_view b) {
  const std::u32string left = Characters(a);
  const std::u32string right = Characters(b);
  if (left.size() != right.size()) return false;
  for (std::size_t i = 0; i < left.size(); ++i)
    if (Folded(left[i]) != Folded(right[i])) return false;
  return true;
}

}  // namespace

FileDialog::FileDialog(FileDialogKind kind, std::string filter, std::string defaultExtension)
    : kind_(kind), filter_(std::move(filter)), defaultExtension_(std::move(defaultExtension)) {}

std::optional<std::filesystem::path> FileDialog::Show(Application& app, const Window* owner) {
  std::optional<std::filesystem::path> chosen =
      app.ShowFileDialog({owner, kind_, filter_, defaultExtension_, lastChosen_});
  // A cancelled dialog leaves the earlier choice as the next starting point.
  if (chosen) lastChosen_ = *chosen;
  return chosen;
}

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<FileFilter> entries;
  while (true) {
    const std::size_t bar = filter.find('|');
    if (bar == std::string_view::npos) return entries;
    const std::string_view shown = filter.substr(0, bar);
    filter.remove_prefix(bar + 1);
    const std::size_t end = filter.find('|');
    std::vector<std::string> patterns = SplitPatterns(filter.substr(0, end));
    if (!patterns.empty()) entries.push_back({std::string(shown), std::move(patterns)});
    // The closing bar is optional: "A|*.A" gives its entry here, while "A|*.A|" goes round once
    // more and ends at the test for a missing bar.
    if (end == std::string_view::npos) return entries;
    filter.remove_prefix(end + 1);
  }
}

bool MatchesFilter(const FileFilter& filter, std::string_view fileName) {
  const std::u32string name = Characters(fileName);
  for (const std::string& pattern : filter.patterns)
    if (GlobMatches(Characters(pattern), name)) return true;
  return false;
}

std::filesystem::path WithDefaultExtension(std::filesystem::path chosen, std::string_view ext) {
  const std::string name = chosen.filename().string();
  // A dot at either end counts too, so "quivane." stays as typed.
  if (ext.empty() || name.empty() || name.find('.') != std::string::npos) return chosen;
  chosen += "." + std::string(ext);
  return chosen;
}

std::filesystem::path WithDefaultExtension(std::filesystem::path chosen, std::string_view ext,
                                           const std::vector<std::string>& namesInFolder) {
  std::filesystem::path added = WithDefaultExtension(chosen, ext);
  // Nothing was added, so the names in the folder do not matter.
  if (added == chosen) return chosen;
  const std::string typed = chosen.filename().string();
  const std::string wanted = added.filename().string();
  // Lower is better: the spelling of the extension as given, the name as typed, any case.
  const auto rank = [&](const std::string& name) {
    // For "quivane" and "FUN", "quivane.FUN" ranks 0, "quivane.fun" 1 and "QUIVANE.FUN" 2. The
    // name itself breaks ties, so the order of the listing does not change the choice.
    const int spelling = name == wanted ? 0 : name.starts_with(typed + '.') ? 1 : 2;
    return std::tuple(spelling, name);
  };
  const std::string* best = nullptr;
  for (const std::string& name : namesInFolder)
    if (SameWithoutCase(name, wanted) && (best == nullptr || rank(name) < rank(*best)))
      best = &name;
  if (best != nullptr) added.replace_filename(*best);
  return added;
}

std::filesystem::path WithDefaultExtensionOnDisk(std::filesystem::path chosen,
                                                 std::string_view ext) {
  std::vector<std::string> names;
  std::error_code error;
  // A bare name has no parent path, and an empty path cannot be listed, so the current folder
  // stands in.
  const std::filesystem::path folder = chosen.has_parent_path() ? chosen.parent_path() : ".";
  // The error code overloads keep this from throwing on a folder that cannot be read; with no
  // names found, the extension is simply added.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // An error code of its own, so that one entry that cannot be examined does not stop the
    // listing. Its name is kept, since is_directory returns false on failure.
    std::error_code kind;
    if (!entry->is_directory(kind)) names.push_back(entry->path().filename().string());
  }
  return WithDefaultExtension(std::move(chosen), ext, names);
}

}  // namespace quivane::platform
