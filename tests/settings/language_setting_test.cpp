// The language the game speaks: Japanese unless the settings file keeps the player's choice of
// English; the environment's locale never counts, and the key is written only once chosen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mainwin/commands.h"
#include "platform/translation.h"
#include "settings/settings_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

// Environment variables set for one case, and as they were after it.
class Environment {
 public:
  explicit Environment(const std::vector<std::pair<const char*, const char*>>& values) {
    for (const auto& [name, value] : values) {
      const char* before = std::getenv(name);
      saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
      ::setenv(name, value, 1);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_)
      value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct ChoiceCase {
  const char* name;
  const char* settings;  // the file's text at start-up; empty: no file
  std::vector<std::pair<const char*, const char*>> environment;
  Language language;
  const char* lineKept;  // the file's language line after the run; nullptr: none at all
};

// The exit question and the state file dialog's filter as the player meets them.
struct Shown {
  std::string question;
  std::string filter;
};

Shown WhatThePlayerSees(HeadlessProgram& p) {
  Shown shown;
  p.host.answers.push_back({Answer::Cancel});
  EXPECT_TRUE(p.host.ChooseMenuItem(kExitCommand));
  p.Run();
  if (!p.host.boxesShown.empty()) shown.question = p.host.boxesShown.back().text;
  p.host.fileAnswers.push_back({});
  EXPECT_TRUE(p.host.ChooseMenuItem(kOpenPatternCommand));
  p.Run();
  if (!p.host.fileDialogsShown.empty()) shown.filter = p.host.fileDialogsShown.back().filter;
  return shown;
}

TEST(LanguageSetting, ChosenOnlyByTheSettingsFile) {
  const Shown japanese{"Quivaneを終了します。", "状態 ﾌｧｲﾙ (*.DAT)|*.DAT|"};
  const Shown english{"Quivane will quit.", "State file (*.DAT)|*.DAT|"};
  const ChoiceCase cases[] = {
      {"no file", "", {}, Language::Japanese, nullptr},
      {"no key", "[QUIVANE]\npit=2\n", {}, Language::Japanese, nullptr},
      {"en", "[QUIVANE]\nlanguage=en\n", {}, Language::English, "language=en"},
      {"ja", "[QUIVANE]\nlanguage=ja\n", {}, Language::Japanese, "language=ja"},
      {"en with blanks", "[QUIVANE]\nlanguage = en \n", {}, Language::English, "language = en "},
      {"upper case", "[QUIVANE]\nlanguage=EN\n", {}, Language::Japanese, "language=EN"},
      {"a locale",
       "[QUIVANE]\nlanguage=en_US.UTF-8\n",
       {},
       Language::Japanese,
       "language=en_US.UTF-8"},
      {"a word", "[QUIVANE]\nlanguage=English\n", {}, Language::Japanese, "language=English"},
      {"empty", "[QUIVANE]\nlanguage=\n", {}, Language::Japanese, "language="},
      {"another section", "[COLORS]\nlanguage=en\n", {}, Language::Japanese, "language=en"},
      {"English locale, no key",
       "",
       {{"LANG", "en_US.UTF-8"},
        {"LC_ALL", "en_US.UTF-8"},
        {"LC_MESSAGES", "en_GB.UTF-8"},
        {"LANGUAGE", "en"}},
       Language::Japanese,
       nullptr},
      {"Japanese locale, en kept",
       "[QUIVANE]\nlanguage=en\n",
       {{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}, {"LANGUAGE", "ja"}},
       Language::English,
       "language=en"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Environment environment(c.environment);
    HeadlessProgram p(c.settings);
    EXPECT_EQ(p.app->Language(), c.language);
    EXPECT_EQ(TextLanguage(), c.language);
    const Shown shown = WhatThePlayerSees(p);
    const Shown& want = c.language == Language::English ? english : japanese;
    EXPECT_EQ(shown.question, want.question);
    EXPECT_EQ(shown.filter, want.filter);

    p.Restart();
    const std::string file = testing::FileBytes(p.SettingsFile());
    if (c.lineKept == nullptr)
      EXPECT_EQ(file.find("language"), std::string::npos) << file;
    else
      EXPECT_NE(file.find(std::string("\n") + c.lineKept + "\n"), std::string::npos) << file;
    EXPECT_EQ(p.app->Language(), c.language) << "kept over a restart";
  }
}

// The key appears once the player has chosen, under [QUIVANE], replacing what was there; a
// player who never chose keeps the file's keys as they were.
TEST(LanguageSetting, WrittenOnlyOnceChosen) {
  struct Case {
    const char* before;
    std::optional<Language> chosen;
    const char* after;
  };
  const std::string keys =
      "x=0\ny=0\ncx=600\ncy=450\npit=4\nback=1\ndialog=1\n"
      "[COLORS]\n"
      "face0r=210\nface0g=210\nface0b=210\nface1r=232\nface1g=232\nface1b=0\n"
      "face2r=144\nface2g=0\nface2b=0\nface3r=18\nface3g=166\nface3b=18\n"
      "face4r=248\nface4g=44\nface4b=44\nface5r=44\nface5g=44\nface5b=200\n";
  const std::string section = "[QUIVANE]\n";
  const Case cases[] = {
      {"", std::nullopt, ""},
      {"", Language::English, "language=en\n"},
      {"", Language::Japanese, "language=ja\n"},
      {"language=xx\n", std::nullopt, "language=xx\n"},
      {"language=en\n", Language::Japanese, "language=ja\n"},
      {"language=ja\n", Language::English, "language=en\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    testing::ScratchFolder scratch;
    const auto path = scratch.Path() / "QUIVANE.INI";
    if (*c.before) testing::WriteFileBytes(path, section + c.before);
    SettingsFile file(path);
    Settings settings = file.Read();
    settings.Language = c.chosen;
    EXPECT_EQ(file.Write(settings), "");
    const std::string written = testing::FileBytes(path);
    // Where the key goes among the others is the profile writer's business: the line and the
    // 25 keys are what counts.
    std::string rest = written;
    if (*c.after) {
      const std::size_t at = rest.find(c.after);
      ASSERT_NE(at, std::string::npos) << written;
      rest.erase(at, std::string(c.after).size());
    }
    EXPECT_EQ(rest, section + keys) << written;
    EXPECT_EQ(SettingsFile(path).Read().Language, c.chosen) << written;
  }
}

}  // namespace
}  // namespace quivane
