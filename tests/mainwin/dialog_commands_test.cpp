// The dialogs in the running program, driven by scripts as a player would use them: the colour
// dialog, the sticker editor, the view options and About.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "dialogs/colour_dialog.h"
#include "dialogs/sticker_editor.h"
#include "dialogs/view_options.h"
#include "mainwin/commands.h"
#include "model/grid_check.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"
#include "tests/support/impossible_cubes.h"
#include "tests/support/panel_looks.h"

namespace quivane {
namespace {

using namespace platform;
using quivane::testing::HeadlessProgram;

constexpr const char* kNoQuestions = "[QUIVANE]\npit=5\ndialog=0\n";

class DialogCommandsTest : public ::testing::Test {
 protected:
  explicit DialogCommandsTest(const std::string& settings = kNoQuestions) : p(settings) {
    p.app->Frame().MoveWindow({0, 0, 640, 480});
    p.Run();
  }

  // Chooses `command` with `script` playing the player in the dialog it opens.
  void Choose(unsigned command, std::function<void(HeadlessDialog&)> script = {}) {
    if (script) p.host.dialogScripts.push_back(std::move(script));
    ASSERT_TRUE(p.host.ChooseMenuItem(command));
    p.Run();
  }
  // The colour a custom control shows inside its frame.
  static Colour Shows(HeadlessDialog& dialog, int id) {
    const Bitmap painted = dialog.PaintControl(id);
    return painted.PixelAt(painted.Width() / 2, painted.Height() / 2);
  }
  static Colour Rgb(const ColourTriple& c) { return Colour::Rgb(c.r, c.g, c.b); }
  Colour MapCell(int face, int index) {
    const Rect& cell = p.Layout().StickerMap[face][index];
    return p.app->Main().Surface().PixelAt(cell.left + 3, cell.top + 3);
  }
  bool ViewShows(Colour colour) {
    const Bitmap& view = p.View().Surface();
    for (int y = 0; y < view.Height(); ++y)
      for (int x = 0; x < view.Width(); ++x)
        if (view.PixelAt(x, y) == colour) return true;
    return false;
  }
  const CubeModel& Cube() { return p.Cube(); }

  HeadlessProgram p;
};

// The bars follow the selected swatch; a swatch takes the bars' colour when a scroll action
// ends, not while the thumb is dragged; edits to several faces add up and reach the cube, the
// sticker map and the settings only with OK.
TEST_F(DialogCommandsTest, ColourDialogEditsFacesAndOkAppliesThem) {
  const ColourTriple face1{232, 232, 128}, face2{155, 0, 0};
  Choose(kColourCommand, [&](HeadlessDialog& d) {
    EXPECT_EQ(d.Template().caption, "Quivane Option Color Custmize");
    EXPECT_EQ(p.View().PauseState, Pause::Requested) << "the view pauses while it is open";
    EXPECT_EQ(d.ScrollPosition(501), 210);
    EXPECT_EQ(d.ScrollPosition(502), 210);
    EXPECT_EQ(d.ScrollPosition(503), 210);
    d.Click(509);
    EXPECT_EQ(d.ScrollPosition(501), 232);
    EXPECT_EQ(d.ScrollPosition(502), 232);
    EXPECT_EQ(d.ScrollPosition(503), 0);
    const int repaints = d.Invalidations(509);
    d.DragThumb(503, 128, /*release=*/false);
    EXPECT_EQ(d.Invalidations(509), repaints) << "not while the thumb is dragged";
    EXPECT_EQ(Shows(d, 509), Colour::Rgb(232, 232, 0));
    d.ReleaseThumb(503);
    EXPECT_EQ(Shows(d, 509), Rgb(face1));
    EXPECT_EQ(p.app->Options.FaceColours[1], kDefaultFaceColours[1]) << "nothing applied yet";

    d.Click(510);
    d.Scroll(501, ScrollAction::LineRight);
    EXPECT_EQ(d.ScrollPosition(501), 145);
    EXPECT_EQ(Shows(d, 510), Colour::Rgb(145, 0, 0));
    d.Scroll(501, ScrollAction::PageRight);
    EXPECT_EQ(Shows(d, 510), Rgb(face2));
    d.Click(509);
    EXPECT_EQ(d.ScrollPosition(503), 128) << "face 1 keeps its new colour";
    d.Click(kOkId);
  });
  EXPECT_EQ(p.app->Options.FaceColours[1], face1);
  EXPECT_EQ(p.app->Options.FaceColours[2], face2);
  EXPECT_EQ(p.View().PauseState, Pause::Running);
  EXPECT_EQ(MapCell(1, 0), Rgb(face1));
  EXPECT_EQ(MapCell(2, 8), Rgb(face2));
  EXPECT_TRUE(ViewShows(Rgb(face1))) << "the right face of the cube";

  Choose(kColourCommand, [](HeadlessDialog& d) {
    d.Click(508);
    d.Scroll(503, ScrollAction::Right);
    d.PressEscape();
  });
  EXPECT_EQ(p.app->Options.FaceColours[0], kDefaultFaceColours[0]) << "Esc keeps nothing";
  p.Restart();
  EXPECT_EQ(p.app->Options.FaceColours[1], face1) << "kept in the settings file";
}

// Without a palette click a sticker is painted with colour 0; a grid whose colours do not each
// come nine times is refused and the editor opens again as it was left, with colour 0
// selected; Cancel then leaves the cube as it was.
TEST_F(DialogCommandsTest, StickerEditorRefusesAnImpossibleGridAndKeepsTheEdits) {
  const int sticker = StickerEditor::StickerId(1, 0);
  Choose(kManualShuffleCommand, [&](HeadlessDialog& d) {
    EXPECT_EQ(d.Template().caption, "Quivane Manual Shuffle");
    for (int f = 0; f < kFaceCount; ++f)
      EXPECT_EQ(Shows(d, StickerEditor::StickerId(f, 2)), Rgb(kDefaultFaceColours[f]));
    d.Click(sticker);
    EXPECT_EQ(Shows(d, sticker), Rgb(kDefaultFaceColours[0]));
    d.Click(kOkId);
  });
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text,
            "ありえない設定になっています。\nもう一度、設定し直してください。");
  EXPECT_EQ(p.host.boxesShown[0].icon, Icon::Stop);
  EXPECT_EQ(p.host.boxesShown[0].owner, &p.app->Main());
  EXPECT_EQ(p.host.dialogsShown.size(), 2u) << "opened again; with no script it is cancelled";
  EXPECT_EQ(Cube(), CubeModel());
}

TEST_F(DialogCommandsTest, StickerEditorReopensWithTheEditsAndColourZeroSelected) {
  const int sticker = StickerEditor::StickerId(1, 0);
  p.host.dialogScripts.push_back([&](HeadlessDialog& d) {
    d.Click(StickerEditor::kFirstPalette + 2);
    EXPECT_EQ(Shows(d, StickerEditor::kSelectedDisplay), Rgb(kDefaultFaceColours[2]));
    d.Click(sticker);
    d.Click(kOkId);
  });
  Choose(kManualShuffleCommand, [&](HeadlessDialog& d) {
    EXPECT_EQ(Shows(d, sticker), Rgb(kDefaultFaceColours[2])) << "the edit is kept";
    EXPECT_EQ(Shows(d, StickerEditor::kSelectedDisplay), Rgb(kDefaultFaceColours[0]));
    d.Click(kCancelId);
  });
  EXPECT_EQ(p.host.dialogsShown.size(), 2u);
  EXPECT_EQ(Cube(), CubeModel());
}

// An accepted grid replaces the cube through a reset and the rebuild; the map and the view
// show it.
TEST_F(DialogCommandsTest, StickerEditorAppliesAnAcceptedGrid) {
  // Exchanging the colours of two edge stickers keeps the counts.
  const int a = StickerEditor::StickerId(0, 1), b = StickerEditor::StickerId(1, 1);
  const Bitmap before = quivane::testing::CopyOf(p.View().Surface());
  Choose(kManualShuffleCommand, [&](HeadlessDialog& d) {
    d.Click(StickerEditor::kFirstPalette + 1);
    d.Click(a);
    d.Click(StickerEditor::kFirstPalette + 0);
    d.Click(b);
    d.Click(kOkId);
  });
  EXPECT_TRUE(p.host.boxesShown.empty());
  StickerGrid expected = CubeModel().Sticker();
  expected[0][1] = 1;
  expected[1][1] = 0;
  EXPECT_EQ(Cube().Sticker(), expected);
  EXPECT_EQ(MapCell(0, 1), Rgb(kDefaultFaceColours[1]));
  EXPECT_FALSE(p.View().Surface().SamePixels(before)) << "the cube view shows the new grid";
}

// The accepted grid is put on a reset cube: a position whose colours name no cubie holds its
// own cubie afterwards, whatever the turns before had brought there.
TEST_F(DialogCommandsTest, StickerEditorPutsTheGridOnAResetCube) {
  for (char key : {'r', 'u'}) {
    p.Key(key);
    p.Run();
  }
  const StickerGrid turned = Cube().Sticker();
  ASSERT_NE(Cube().GetCubieAt(1), 1);
  const StickerGrid grid = quivane::testing::WithNamelessEdgeAtPosition1(turned);
  Choose(kManualShuffleCommand, [&](HeadlessDialog& d) {
    for (int f = 0; f < kFaceCount; ++f)
      for (int k = 0; k < kStickersPerFace; ++k) {
        if (grid[f][k] == turned[f][k]) continue;
        d.Click(StickerEditor::kFirstPalette + grid[f][k]);
        d.Click(StickerEditor::StickerId(f, k));
      }
    d.Click(kOkId);
  });
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(Cube().Sticker(), grid);
  EXPECT_EQ(Cube().GetCubieAt(1), 1);
}

// Centres cannot be painted, wherever a whole-cube turn has put them.
TEST_F(DialogCommandsTest, StickerEditorKeepsTheCentresWhereTheyAre) {
  p.Key('z');  // the whole cube about the x axis
  p.Run();
  const StickerGrid turned = Cube().Sticker();
  Choose(kManualShuffleCommand, [&](HeadlessDialog& d) {
    for (int f = 0; f < kFaceCount; ++f) {
      const int centre = StickerEditor::StickerId(f, 4);
      EXPECT_EQ(Shows(d, centre), Rgb(kDefaultFaceColours[turned[f][4]]));
      d.Click(StickerEditor::kFirstPalette + (turned[f][4] + 1) % 6);
      d.Click(centre);
      EXPECT_EQ(Shows(d, centre), Rgb(kDefaultFaceColours[turned[f][4]]));
    }
    d.Click(kOkId);
  });
  ASSERT_EQ(p.host.boxesShown.size(), 6u);
  const MessageBoxRequest& box = p.host.boxesShown[0];
  EXPECT_EQ(box.text.substr(0, box.text.find('\n')), "センターキューブは変更できません。");
  EXPECT_EQ(box.icon, Icon::Exclamation);
  EXPECT_EQ(box.ownerDialog, "COLORSET");
  EXPECT_EQ(Cube().Sticker(), turned);
}

// With the grid's check on, OK takes what it took before: a twist without the mend goes on the
// cube, a wrong count is refused as ever; the mend, chosen before OK, puts a possible cube there.
TEST_F(DialogCommandsTest, StickerEditorsCheckLeavesOkAsItWas) {
  struct Case {
    const char* name;
    int change;  // of testing::kImpossibleChanges; -1: one sticker painted over another colour
    bool mend;
    bool refused;
  };
  const Case cases[] = {
      {"twist", 0, false, false},
      {"twist, mended", 0, true, false},
      {"flip, mended", 1, true, false},
      {"wrong count", -1, false, true},
      {"wrong count, mend chosen", -1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.Restart("[QUIVANE]\npit=5\ncheckgrid=1\n");
    p.app->Frame().MoveWindow({0, 0, 640, 480});
    p.Run();
    p.host.boxesShown.clear();
    StickerGrid grid = CubeModel().Sticker();
    if (c.change >= 0)
      quivane::testing::kImpossibleChanges[c.change].change(grid);
    else
      grid[0][0] = 1;
    StickerGrid shown;
    Choose(kManualShuffleCommand, [&](HeadlessDialog& d) {
      for (int f = 0; f < kFaceCount; ++f)
        for (int k = 0; k < kStickersPerFace; ++k) {
          if (grid[f][k] == CubeModel().Sticker()[f][k]) continue;
          d.Click(StickerEditor::kFirstPalette + grid[f][k]);
          d.Click(StickerEditor::StickerId(f, k));
        }
      if (c.mend) p.host.menuChoices.push_back({StickerEditor::kMendItem});
      d.RightClick(StickerEditor::StickerId(0, 0), {2, 2});
      for (int f = 0; f < kFaceCount; ++f)
        for (int k = 0; k < kStickersPerFace; ++k) {
          const Bitmap painted = d.PaintControl(StickerEditor::StickerId(f, k));
          for (int colour = 0; colour < 6; ++colour)
            if (painted.PixelAt(2, 2) == Rgb(kDefaultFaceColours[colour])) shown[f][k] = colour;
        }
      d.Click(kOkId);
    });
    ASSERT_EQ(p.host.boxesShown.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(p.host.boxesShown[0].text,
                "ありえない設定になっています。\nもう一度、設定し直してください。");
      EXPECT_EQ(Cube(), CubeModel());
      continue;
    }
    EXPECT_EQ(Cube().Sticker(), shown) << "the cube takes the grid the net showed";
    EXPECT_EQ(CheckGrid(Cube().Sticker()).Possible(), c.mend);
    EXPECT_EQ(Cube().Sticker() == grid, !c.mend);
  }
}

TEST_F(DialogCommandsTest, StickerEditorIsSilentDuringAutomaticPlay) {
  p.StartSolver();
  Choose(kManualShuffleCommand, [](HeadlessDialog& d) { d.Click(kOkId); });
  EXPECT_TRUE(p.host.dialogsShown.empty());
}

// The grid accepted while a turn is under way waits for it, as every whole-cube change does.
TEST_F(DialogCommandsTest, AnAcceptedGridWaitsForATurnUnderWay) {
  p.Key('q');
  p.app->PumpStep();
  Choose(kManualShuffleCommand, [&](HeadlessDialog& d) {
    d.Click(StickerEditor::kFirstPalette + 1);
    d.Click(StickerEditor::StickerId(2, 0));
    d.Click(StickerEditor::kFirstPalette + 2);
    d.Click(StickerEditor::StickerId(1, 0));
    d.Click(kOkId);
  });
  EXPECT_FALSE(p.State().Turn.TurnAnimating());
  EXPECT_EQ(Cube().GetSticker(2, 0), 1);
  EXPECT_EQ(Cube().GetSticker(1, 0), 2);
}

// The view options open as the settings are, act at once on every click, and have nothing to
// cancel: Esc keeps what was clicked.
TEST_F(DialogCommandsTest, ViewOptionsActAtOnce) {
  p.Restart("[QUIVANE]\n");  // the default settings
  p.app->Frame().MoveWindow({0, 0, 640, 480});
  p.Run();
  Choose(kViewOptionsCommand, [](HeadlessDialog& d) {
    EXPECT_EQ(d.Template().caption, "Quivane Option View");
    for (int id = 422; id <= 427; ++id) EXPECT_EQ(d.IsChecked(id), id == 426) << id;
    EXPECT_TRUE(d.IsChecked(ViewOptionsDialog::kBackground));
    EXPECT_TRUE(d.IsChecked(ViewOptionsDialog::kConfirmations));
    d.Click(423);  // "2"
    EXPECT_FALSE(d.IsChecked(426));
    d.Click(ViewOptionsDialog::kConfirmations);
    d.PressEscape();
  });
  EXPECT_EQ(p.app->Options.Pit, 1);
  EXPECT_EQ(p.app->Options.ConfirmDialogs, 0);
  p.Key('q');
  p.app->PumpStep();
  EXPECT_EQ(p.State().Turn.TicksLeft, 45);
  EXPECT_EQ(p.State().Turn.StepAngle, 2);
  p.Run();

  Choose(kViewOptionsCommand, [](HeadlessDialog& d) {
    d.Click(ViewOptionsDialog::kBackground);
    d.Click(kOkId);
  });
  EXPECT_EQ(p.View().Surface().PixelAt(2, 2), Colour::Rgb(255, 255, 255)) << "white at once";
  p.app.reset();
  const std::string written = quivane::testing::FileBytes(p.SettingsFile());
  EXPECT_NE(written.find("pit=1"), std::string::npos) << written;
  EXPECT_NE(written.find("back=0"), std::string::npos) << written;
}

// About shows the icon, the name and the version; it does not repaint the cube, and a view
// paused before runs again after it.
TEST_F(DialogCommandsTest, AboutShowsTheProgramAndLeavesTheCube) {
  p.Key('p');
  p.Run();
  const int paints = p.ViewPaints();
  Choose(kAboutCommand, [](HeadlessDialog& d) {
    const DialogTemplate& about = d.Template();
    EXPECT_EQ(about.caption, "About Quivane");
    ASSERT_EQ(about.controls.size(), 4u);
    EXPECT_EQ(about.controls[0].kind, ControlKind::Icon);
    EXPECT_EQ(about.controls[1].text, "セルヴァリス立方天体");
    EXPECT_EQ(about.controls[2].text, "Quivane ver1.10");
    d.Click(kOkId);
  });
  EXPECT_EQ(p.ViewPaints(), paints);
  EXPECT_EQ(p.View().PauseState, Pause::Running);
}

}  // namespace
}  // namespace quivane
