// The view options as the player uses them: the dialog opens showing the settings and every
// click changes one setting at once.

#include "dialogs/view_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogs/dialog_fixture.h"

namespace quivane {
namespace {

using namespace platform;

constexpr int kResolutions = static_cast<int>(kTurnResolutionTable.size());

class ViewOptions : public testing::DialogFixture {
 protected:
  void RunWith(std::function<void(HeadlessDialog&)> script) {
    ViewOptionsDialog logic(options);
    Run(ViewOptionsDialog::Template(), logic, std::move(script));
  }
  static std::string Label(int id) {
    for (const ControlTemplate& c : ViewOptionsDialog::Template().controls)
      if (c.id == id) return std::string(c.text);
    return {};
  }
  static void ExpectOnlyResolutionChecked(HeadlessDialog& d, int pit) {
    for (int n = 0; n < kResolutions; ++n)
      EXPECT_EQ(d.IsChecked(ViewOptionsDialog::kFirstResolution + n), n == pit)
          << "\"" << Label(ViewOptionsDialog::kFirstResolution + n) << "\"";
  }

  Settings options;
};

TEST_F(ViewOptions, OpenShowingTheSettings) {
  struct Case {
    int pit, back, dialog;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{5, 1, 0}, Case{4, 1, 1}, Case{2, 0, 0}}) {
    SCOPED_TRACE("pit " + std::to_string(c.pit));
    options.Pit = c.pit;
    options.ShowBackground = c.back;
    options.ConfirmDialogs = c.dialog;
    RunWith([&](HeadlessDialog& d) {
      ExpectOnlyResolutionChecked(d, c.pit);
      EXPECT_EQ(d.IsChecked(ViewOptionsDialog::kBackground), c.back != 0);
      EXPECT_EQ(d.IsChecked(ViewOptionsDialog::kConfirmations), c.dialog != 0);
      d.Click(kOkId);
    });
  }
}

// Each button gives the turn the degrees its label shows, from whichever button was selected;
// the check boxes stay as they were.
TEST_F(ViewOptions, EachResolutionButtonSetsTheDegreesOnItsLabel) {
  for (int n = 0; n < kResolutions; ++n) {
    const int id = ViewOptionsDialog::kFirstResolution + n;
    SCOPED_TRACE("\"" + Label(id) + "\"");
    options.Pit = (n + 3) % kResolutions;
    options.ShowBackground = 0;
    options.ConfirmDialogs = 1;
    RunWith([&](HeadlessDialog& d) {
      d.Click(id);
      EXPECT_EQ(options.Pit, n) << "at once, before the dialog closes";
      ExpectOnlyResolutionChecked(d, n);
      d.PressEscape();
    });
    EXPECT_EQ(options.Resolution().DegreesPerTick, std::stoi(Label(id)));
    EXPECT_EQ(options.ShowBackground, 0);
    EXPECT_EQ(options.ConfirmDialogs, 1);
  }
}

// A check box turns its own setting on and off and touches nothing else, at either end of the
// resolution table.
TEST_F(ViewOptions, CheckBoxesToggleOnlyTheirOwnSetting) {
  for (const int pit : {0, kResolutions - 1}) {
    SCOPED_TRACE("pit " + std::to_string(pit));
    options.Pit = pit;
    options.ShowBackground = 0;
    options.ConfirmDialogs = 0;
    RunWith([&](HeadlessDialog& d) {
      struct Step {
        int click;
        int back, dialog;
      };
      for (const Step& s : {Step{ViewOptionsDialog::kBackground, 1, 0},
                            Step{ViewOptionsDialog::kConfirmations, 1, 1},
                            Step{ViewOptionsDialog::kBackground, 0, 1},
                            Step{ViewOptionsDialog::kConfirmations, 0, 0}}) {
        d.Click(s.click);
        EXPECT_EQ(options.ShowBackground, s.back);
        EXPECT_EQ(options.ConfirmDialogs, s.dialog);
        EXPECT_EQ(d.IsChecked(ViewOptionsDialog::kBackground), s.back != 0);
        EXPECT_EQ(d.IsChecked(ViewOptionsDialog::kConfirmations), s.dialog != 0);
        EXPECT_EQ(options.Pit, pit);
        ExpectOnlyResolutionChecked(d, pit);
      }
      d.Click(kOkId);
    });
  }
}

// By keys alone: Tab from OK comes to the resolution buttons at the one selected, each arrow
// selects the next or the one before, round the ends, and sets the degrees at once, Space
// toggles a check box, Shift+Tab goes back and Enter closes with OK.
TEST_F(ViewOptions, TheKeyboardAloneReachesEverySetting) {
  options.Pit = 2;
  options.ShowBackground = 0;
  options.ConfirmDialogs = 1;
  constexpr int kFirst = ViewOptionsDialog::kFirstResolution;
  int result = 0;
  RunWith([&](HeadlessDialog& d) {
    EXPECT_EQ(d.Focused(), kOkId);
    struct Step {
      DialogKey key;
      int focused;
      int pit, back, dialog;
    };
    const std::vector<Step> steps = {
        {DialogKey::Tab, kFirst + 2, 2, 0, 1},
        {DialogKey::Right, kFirst + 3, 3, 0, 1},
        {DialogKey::Left, kFirst + 2, 2, 0, 1},
        {DialogKey::Up, kFirst + 1, 1, 0, 1},
        {DialogKey::Left, kFirst, 0, 0, 1},
        {DialogKey::Up, kFirst + kResolutions - 1, kResolutions - 1, 0, 1},
        {DialogKey::Down, kFirst, 0, 0, 1},
        {DialogKey::Tab, ViewOptionsDialog::kBackground, 0, 0, 1},
        {DialogKey::Space, ViewOptionsDialog::kBackground, 0, 1, 1},
        {DialogKey::Tab, ViewOptionsDialog::kConfirmations, 0, 1, 1},
        {DialogKey::Space, ViewOptionsDialog::kConfirmations, 0, 1, 0},
        {DialogKey::Tab, kOkId, 0, 1, 0},
        {DialogKey::ShiftTab, ViewOptionsDialog::kConfirmations, 0, 1, 0},
        {DialogKey::ShiftTab, ViewOptionsDialog::kBackground, 0, 1, 0},
        {DialogKey::ShiftTab, kFirst, 0, 1, 0},
        {DialogKey::Right, kFirst + 1, 1, 1, 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      SCOPED_TRACE("key " + std::to_string(i));
      d.Press(s.key);
      EXPECT_EQ(d.Focused(), s.focused);
      EXPECT_EQ(options.Pit, s.pit) << "at once, before the dialog closes";
      ExpectOnlyResolutionChecked(d, s.pit);
      EXPECT_EQ(options.ShowBackground, s.back);
      EXPECT_EQ(options.ConfirmDialogs, s.dialog);
    }
    d.Press(DialogKey::Enter);
    result = d.Result();
  });
  EXPECT_EQ(result, kOkId);
  EXPECT_EQ(options.Pit, 1);
}

// Esc closes the view options with Cancel, wherever the focus is.
TEST_F(ViewOptions, EscCancels) {
  for (int tabs = 0; tabs < 4; ++tabs) {
    SCOPED_TRACE(std::to_string(tabs) + " tabs");
    int result = 0;
    RunWith([&](HeadlessDialog& d) {
      for (int i = 0; i < tabs; ++i) d.Press(DialogKey::Tab);
      d.Press(DialogKey::Escape);
      result = d.Result();
    });
    EXPECT_EQ(result, kCancelId);
  }
}

class About : public testing::DialogFixture {};

// About's one stop is OK: Tab and Shift+Tab stay on it, Enter and Space close with OK, Esc
// with Cancel.
TEST_F(About, ClosesByKeys) {
  struct Case {
    DialogKey key;
    int result;
  };
  for (const Case& c : {Case{DialogKey::Enter, kOkId}, Case{DialogKey::Space, kOkId},
                        Case{DialogKey::Escape, kCancelId}}) {
    DialogLogic logic;
    const int result = Run(AboutTemplate(), logic, [&](HeadlessDialog& d) {
      EXPECT_EQ(d.Focused(), kOkId);
      for (DialogKey move : {DialogKey::Tab, DialogKey::ShiftTab, DialogKey::Down}) {
        d.Press(move);
        EXPECT_EQ(d.Focused(), kOkId);
      }
      d.Press(c.key);
    });
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
}  // namespace quivane
