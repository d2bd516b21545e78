// The view options as the player uses them: the dialog opens showing the settings and every
// click changes one setting at once.

#include "dialogs/view_options.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace quivane
