#include "settings/settings_file.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/file_problem_text.h"
#include "platform/regular_file.h"
#include "settings/profile_file.h"
#include "settings/settings_messages.h"

namespace quivane {

namespace {

namespace fs = std::filesystem;

// A signed 32-bit decimal number with blanks around it allowed; anything else (empty, text, a
// list, hexadecimal, too large) is not a number.
std::optional<int> DecimalValue(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// A missing file is fine, as it is made at exit; anything else not read whole is left alone.
bool Unusable(const platform::FileRead& found) {
  return !found.WasRead() && (found.kind != platform::FileKind::Missing || found.error);
}

int& Component(ColourTriple& colour, int component) {
  return component == 0 ? colour.r : component == 1 ? colour.g : colour.b;
}

// Every key in the order it is read and written.
template <typename Visit>
void ForEachKey(Settings& s, Visit visit) {
  visit("QUIVANE", "x", s.Window.x);
  visit("QUIVANE", "y", s.Window.y);
  visit("QUIVANE", "cx", s.Window.cx);
  visit("QUIVANE", "cy", s.Window.cy);
  visit("QUIVANE", "pit", s.Pit);
  visit("QUIVANE", "back", s.ShowBackground);
  visit("QUIVANE", "dialog", s.ConfirmDialogs);
  for (int face = 0; face < 6; ++face)
    for (int component = 0; component < 3; ++component) {
      const std::string key = "face" + std::to_string(face) + "rgb"[component];
      visit("COLORS", key, Component(s.FaceColours[face], component));
    }
}

// An absolute folder other than the root; a relative or empty one names no place of its own.
fs::path HomeFolder(const char* value) {
  if (value == nullptr || value[0] != '/') return {};
  const fs::path folder = fs::path(value).lexically_normal();
  return folder == folder.root_path() ? fs::path() : folder;
}

fs::path AccountHome() {
  const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
    buffer.resize(buffer.size() * 2);
  return found != nullptr ? HomeFolder(found->pw_dir) : fs::path();
}

// The language as the file keeps it; any other value is no choice at all.
constexpr std::string_view kLanguageKey = "language";
std::optional<platform::Language> LanguageValue(std::string_view text) {
  if (text == "en") return platform::Language::English;
  if (text == "ja") return platform::Language::Japanese;
  return std::nullopt;
}
std::string_view LanguageName(platform::Language language) {
  return language == platform::Language::English ? "en" : "ja";
}

// The tooltips, banner, clock and grid check switches: 1 on, 0 off; any other value is no
// choice at all.
constexpr std::string_view kButtonTipsKey = "tooltips";
constexpr std::string_view kBannerKey = "banner";
constexpr std::string_view kClockKey = "clock";
constexpr std::string_view kCheckGridKey = "checkgrid";
std::optional<bool> SwitchValue(std::string_view text) {
  const std::optional<int> number = DecimalValue(text);
  if (number == 1) return true;
  if (number == 0) return false;
  return std::nullopt;
}

}  // namespace

fs::path UserBaseFolder(const char* xdgVariable, const char* underHome) {
  if (fs::path folder = HomeFolder(std::getenv(xdgVariable)); !folder.empty()) return folder;
  fs::path home = HomeFolder(std::getenv("HOME"));
  if (home.empty()) home = AccountHome();
  return home.empty() ? fs::path() : home / underHome;
}

fs::path DefaultSettingsPath() {
  const fs::path base = UserBaseFolder("XDG_CONFIG_HOME", ".config");
  return base.empty() ? fs::path() : base / "Quivane" / "QUIVANE.INI";
}

SettingsFile::SettingsFile(fs::path file)
    : SettingsFile(std::move(file), platform::RealFileSystem()) {}

Settings SettingsFile::Read() {
  Settings settings;
  startUpProblem_.clear();
  leftAlone_ = false;
  if (file_.empty()) {
    startUpProblem_ = NoSettingsPlaceText();
    leftAlone_ = true;
    return settings;
  }
  const platform::FileRead found =
      platform::ReadRegularFile(file_, platform::kOutsideFileLimit, files_);
  if (Unusable(found)) {
    startUpProblem_ = UnusableSettingsText(file_, found.target, platform::UnreadText(found));
    leftAlone_ = true;
    return settings;
  }
  const ProfileFile profile(found.bytes);
  ForEachKey(settings, [&](std::string_view section, std::string_view key, int& value) {
    if (const auto text = profile.Value(section, key)) value = DecimalValue(*text).value_or(value);
  });
  if (const auto text = profile.Value("QUIVANE", kLanguageKey))
    settings.Language = LanguageValue(*text);
  if (const auto text = profile.Value("QUIVANE", kButtonTipsKey))
    settings.ButtonTips = SwitchValue(*text);
  if (const auto text = profile.Value("QUIVANE", kBannerKey)) settings.Banner = SwitchValue(*text);
  if (const auto text = profile.Value("QUIVANE", kClockKey)) settings.Clock = SwitchValue(*text);
  if (const auto text = profile.Value("QUIVANE", kCheckGridKey))
    settings.CheckGrid = SwitchValue(*text);
  settings.ApplyLimits();
  return settings;
}

std::string SettingsFile::Write(const Settings& settings) {
  if (leftAlone_) return {};
  // The file as it is now, so that whatever else it holds is kept.
  const platform::FileRead found =
      platform::ReadRegularFile(file_, platform::kOutsideFileLimit, files_);
  const bool existed = found.kind != platform::FileKind::Missing;
  if (Unusable(found))
    return SaveFailedText(file_, found.target, platform::UnreadText(found), existed);

  ProfileFile profile(found.bytes);
  Settings copy = settings;
  ForEachKey(copy, [&](std::string_view section, std::string_view key, int& value) {
    profile.SetValue(section, key, std::to_string(value));
  });
  // Only a choice is written: a player who never made one keeps the file's keys as they were.
  if (settings.Language)
    profile.SetValue("QUIVANE", kLanguageKey, std::string(LanguageName(*settings.Language)));
  if (settings.ButtonTips)
    profile.SetValue("QUIVANE", kButtonTipsKey, *settings.ButtonTips ? "1" : "0");
  if (settings.Banner) profile.SetValue("QUIVANE", kBannerKey, *settings.Banner ? "1" : "0");
  if (settings.Clock) profile.SetValue("QUIVANE", kClockKey, *settings.Clock ? "1" : "0");
  if (settings.CheckGrid)
    profile.SetValue("QUIVANE", kCheckGridKey, *settings.CheckGrid ? "1" : "0");
  std::error_code error;
  if (const fs::path folder = found.target.parent_path(); !folder.empty())
    fs::create_directories(folder, error);
  if (error)
    return SaveFailedText(file_, found.target, platform::SystemErrorText(error, true), existed);
  const platform::FileSave saved =
      platform::SaveFileAtomically(found.target, profile.Bytes(), files_);
  if (saved.Saved()) return {};
  return SaveFailedText(file_, found.target, platform::UnsavedText(saved),
                        saved.found != platform::FileKind::Missing);
}

}  // namespace quivane
