#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quivane {
namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("quivane-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = folder_ / "QUIVANE.INI";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string Read() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

TEST_F(SettingsFile, NoFileGivesTheDefaultsAndExitWritesAllKeys) {
  const Settings settings = ReadSettings(file_);
  EXPECT_EQ(settings, Settings());
  EXPECT_EQ(settings.Window, (WindowPlacement{0, 0, 600, 450}));
  EXPECT_EQ(settings.Resolution().DegreesPerTick, 15);
  EXPECT_EQ(settings.Resolution().TicksPerTurn, 6);
  EXPECT_EQ(settings.FaceColours[3], (ColourTriple{18, 166, 18}));

  WriteSettings(settings, folder_ / "new" / "QUIVANE.INI");
  file_ = folder_ / "new" / "QUIVANE.INI";
  const std::string text = Read();
  for (const char* line : {"[QUIVANE]", "x=0", "y=0", "cx=600", "cy=450", "pit=4", "back=1",
                           "dialog=1", "[COLORS]", "face0r=210", "face1b=0", "face5b=200"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(std::count(text.begin(), text.end(), '='), 25);
}

TEST_F(SettingsFile, LimitsAndOddValues) {
  struct Case {
    const char* pit;
    const char* back;
    const char* dialog;
    int wantPit, wantBack, wantDialog;
  };
  const Case cases[] = {
      {"9", "7", "2", 5, 1, 1},     // above the limits
      {"-3", "-1", "-8", 0, 0, 0},  // below: brought to the lowest row / off
      {"abc", "", "1x", 4, 1, 1},   // not decimal integers: the defaults
      {"99999999999", "0x1", "1,0", 4, 1, 1},
      {" 2 ", "0", "0", 2, 0, 0},
  };
  for (const Case& c : cases) {
    Write(std::string("[QUIVANE]\npit=") + c.pit + "\nback=" + c.back + "\ndialog=" + c.dialog +
          "\n");
    const Settings s = ReadSettings(file_);
    EXPECT_EQ(s.Pit, c.wantPit) << c.pit;
    EXPECT_EQ(s.ShowBackground, c.wantBack) << c.back;
    EXPECT_EQ(s.ConfirmDialogs, c.wantDialog) << c.dialog;
    EXPECT_EQ(s.Resolution().DegreesPerTick * s.Resolution().TicksPerTurn, 90);
  }
}

TEST_F(SettingsFile, PitNineReadsAsThirtyDegreesAndWritesBackFive) {
  Write("[QUIVANE]\r\npit=9\r\nback=7\r\n");
  Settings s = ReadSettings(file_);
  EXPECT_EQ(s.Resolution().DegreesPerTick, 30);
  EXPECT_EQ(s.Resolution().TicksPerTurn, 3);
  WriteSettings(s, file_);
  const std::string text = Read();
  EXPECT_NE(text.find("pit=5"), std::string::npos);
  EXPECT_NE(text.find("back=1"), std::string::npos);
}

TEST_F(SettingsFile, ColourComponentsAreKeptAsRead) {
  Write("[COLORS]\nface0r=300\nface2g=-5\n");
  const Settings s = ReadSettings(file_);
  EXPECT_EQ(s.FaceColours[0].r, 300);
  EXPECT_EQ(s.FaceColours[2].g, -5);
}

TEST_F(SettingsFile, WriteBackKeepsForeignKeysAndSections) {
  Write("[QUIVANE]\nx=10\nlanguage=ja\n[COLORS]\nface4r=1\n[Other]\nkeep=me\n");
  Settings s = ReadSettings(file_);
  EXPECT_EQ(s.Window.x, 10);
  EXPECT_EQ(s.FaceColours[4].r, 1);
  s.Window = {-20, 35, 800, 640};
  s.Pit = 0;
  WriteSettings(s, file_);
  const Settings again = ReadSettings(file_);
  EXPECT_EQ(again, s);
  const std::string text = Read();
  EXPECT_NE(text.find("language=ja"), std::string::npos);
  EXPECT_NE(text.find("[Other]"), std::string::npos);
  EXPECT_NE(text.find("keep=me"), std::string::npos);
  EXPECT_NE(text.find("x=-20"), std::string::npos);
}

TEST_F(SettingsFile, GarbageFileGivesDefaults) {
  Write(std::string("\x00\xff[QUIVANE\npit\n=\n[[", 14));
  EXPECT_EQ(ReadSettings(file_), Settings());
}

TEST_F(SettingsFile, UnwritableLocationIsIgnored) {
  std::filesystem::create_directories(file_);  // a folder where the file should be
  WriteSettings(Settings(), file_);
  EXPECT_TRUE(std::filesystem::is_directory(file_));
}

}  // namespace
}  // namespace quivane
