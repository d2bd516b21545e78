// The panel's tooltips: what each element says in each language when the option is on, nothing
// when it is off, and the context-menu item that switches them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainwin/commands.h"
#include "mainwin/panel_tips.h"
#include "model/cube_model.h"
#include "platform/translation.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

// Integer division rounds an odd sum down, which still lies inside: move button 0, from 40,360 to
// 61,380, gives 50,370.
Point Centre(const Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The program at the design size with the tips switched on through the context menu.
void SwitchTipsOn(HeadlessProgram& p) {
  p.app->Frame().MoveWindow({0, 0, 640, 480});
  p.Run();
  // The answer has to be queued before the right press is handled, because the menu takes its
  // choice from this queue while Run works through the message.
  p.host.menuChoices.push_back({kButtonTipsCommand});
  p.app->Main().Post(WM_RBUTTONDOWN, 0, PackPoint(600, 470));
  p.Run();
  // The menu item toggles, so this helper suits a program whose tips are still off; a second call
  // would switch them off and fail here. A failed ASSERT leaves only this helper, and the calling
  // test carries on.
  ASSERT_TRUE(p.app->Options.ButtonTipsOn());
}

// One element in one state, with the exact text expected in each language. The element is given as
// a function of the layout because the layout belongs to a program that is made only when the case
// runs.
struct TipCase {
  const char* name;
  std::function<void(HeadlessProgram&)> prepare;  // the state the element is asked in
  std::function<Rect(const PanelLayout&)> element;
  const char* japanese;
  const char* english;
};

// The first and last element of each row of the panel, and the move buttons that name the
// three axes' ways of turning, in both languages; a toggle in each of its states.
TEST(PanelTips, FirstAndLastOfEachRowInBothLanguages) {
  const auto idle = [](HeadlessProgram&) {};
  // The texts count from one where the code counts from zero. Codes 0 to 8 are named 1f to 9f and
  // codes 9 to 17 are named 1r to 9r, so code 13 reads 5r (13 - 9 + 1); codes 20 and 23 are the
  // whole-cube turns cf and cr.
  const TipCase cases[] = {
      {"move button 0", idle, [](const PanelLayout& l) { return l.MoveButtons[0]; },
       "1f：左の層、手前の面が上へ動く", "1f: left layer, the front moves up"},
      {"move button 2", idle, [](const PanelLayout& l) { return l.MoveButtons[2]; },
       "3f：右の層、手前の面が上へ動く", "3f: right layer, the front moves up"},
      {"move button 3", idle, [](const PanelLayout& l) { return l.MoveButtons[3]; },
       "4f：手前の層、手前から見て反時計回り",
       "4f: front layer, counter-clockwise as seen from the front"},
      {"move button 6", idle, [](const PanelLayout& l) { return l.MoveButtons[6]; },
       "7f：上の層、手前の面が右へ動く", "7f: top layer, the front moves to the right"},
      {"move button 13", idle, [](const PanelLayout& l) { return l.MoveButtons[13]; },
       "5r：手前と奥の間の層、手前から見て時計回り",
       "5r: middle layer between front and back, clockwise as seen from the front"},
      {"move button 23", idle, [](const PanelLayout& l) { return l.MoveButtons[23]; },
       "cr：キューブ全体、手前の面が左へ動く", "cr: whole cube, the front moves to the left"},
      {"function button 0, holding moves",
       [](HeadlessProgram& p) {
         // The codes come out in the order stored: 17 as 9r, 3 as 4f and 20 as cf.
         p.FillSlot(0, {17, 3, 20});
       },
       [](const PanelLayout& l) { return l.FunctionButtons[0]; },
       "ファンクション 1：9r,4f,cf\n押すと、この手順を再生します",
       "Function 1: 9r,4f,cf\nPress to play these turns"},
      {"function button 14, empty", [](HeadlessProgram& p) { p.EmptySlots(); },
       [](const PanelLayout& l) { return l.FunctionButtons[14]; }, "ファンクション 15：空",
       "Function 15: empty"},
      {"function button 14, empty, while recording",
       [](HeadlessProgram& p) {
         // The same empty slot as in the case before, now with recording on: that alone adds the
         // second line to the tip, as a press would then store the recording here.
         p.EmptySlots();
         p.Ask(request::StartRecording{});
       },
       [](const PanelLayout& l) { return l.FunctionButtons[14]; },
       "ファンクション 15：空\n押すと、記録した手順をここに登録します",
       "Function 15: empty\nPress to store the recorded turns here"},
      {"record button", idle, [](const PanelLayout& l) { return l.RecordButton; },
       "記録：押すと、これから回す手順を30手まで記録します",
       "Record: press to record up to 30 of the turns you make next"},
      {"record button, recording two turns",
       [](HeadlessProgram& p) {
         // Recording has to start before the keys, or the turns would not be counted. The Run
         // after each key lets its turn finish before the next one, which gives the 2 in the text.
         p.Ask(request::StartRecording{});
         p.Key('q');
         p.Run();
         p.Key('a');
         p.Run();
       },
       [](const PanelLayout& l) { return l.RecordButton; },
       "記録中（押された状態、いま2手）：ファンクションボタンを押すとそこに登録し、"
       "もう一度押すと破棄します",
       "Recording (shown pressed; turns so far: 2): press a function button to store them "
       "there, or press this button again to discard them"},
      {"reset button", idle, [](const PanelLayout& l) { return l.ResetButton; },
       "リセット：キューブを完成した状態に戻します", "Reset: brings back the solved cube"},
      {"zoom nearer", idle, [](const PanelLayout& l) { return l.ZoomButtons[0]; },
       "近づく：押している間、キューブに近づきます",
       "Nearer: moves you closer to the cube while you hold it down"},
      {"zoom farther", idle, [](const PanelLayout& l) { return l.ZoomButtons[1]; },
       "遠ざかる：押している間、キューブから離れます",
       "Farther: moves you away from the cube while you hold it down"},
      {"colour swatch 0", idle, [](const PanelLayout& l) { return l.ColourSwatches[0]; },
       "色見本：手前の面の色（下のボタンで切り替えます）",
       "Colour swatch: the front face's colour (the button below switches it)"},
      {"colour swatch 5", idle, [](const PanelLayout& l) { return l.ColourSwatches[5]; },
       "色見本：奥の面の色（下のボタンで切り替えます）",
       "Colour swatch: the back face's colour (the button below switches it)"},
      {"filter switch, off", idle, [](const PanelLayout& l) { return l.FilterSwitch; },
       "カラーフィルター（オフ）：押すとオンにし、色のボタンが上がっている色だけを塗ります",
       "Colour filter (off): press to switch it on, so that only the colours whose buttons "
       "stand raised are filled"},
      {"filter switch, on", [](HeadlessProgram& p) { p.Ask(request::ToggleFilter{}); },
       [](const PanelLayout& l) { return l.FilterSwitch; },
       "カラーフィルター（オン、押された状態）：押すとオフにし、すべての色を塗ります",
       "Colour filter (on, shown pressed): press to switch it off and fill every colour again"},
      {"filter button 5, pressed", idle, [](const PanelLayout& l) { return l.FilterButtons[5]; },
       "奥の面の色のボタン（押された状態）：フィルターがオンのとき、この色は輪郭だけです。"
       "押すと塗ります",
       "Button for the back face's colour (pressed): with the filter on, this colour shows as "
       "outlines only; press to fill it"},
      {"filter button 5, raised", [](HeadlessProgram& p) { p.Ask(request::ToggleFilterColour{5}); },
       [](const PanelLayout& l) { return l.FilterButtons[5]; },
       "奥の面の色のボタン（上がっている）：フィルターがオンのとき、この色を塗ります。"
       "押すと輪郭だけにします",
       "Button for the back face's colour (raised): with the filter on, this colour is filled; "
       "press to show it as outlines only"},
      {"sticker map, face 4's first cell", idle,
       [](const PanelLayout& l) { return l.StickerMap[4][0]; },
       "展開図：いまの54枚のステッカーの色", "Net: the colours of all 54 stickers as they are now"},
      {"sticker map, face 5's last cell", idle,
       [](const PanelLayout& l) { return l.StickerMap[5][8]; },
       "展開図：いまの54枚のステッカーの色", "Net: the colours of all 54 stickers as they are now"},
      {"solver meter, idle", idle, [](const PanelLayout& l) { return l.SolverMeter; },
       "進行メーター：自動解法とデモの進み具合", "Progress meter: how far Auto or Demo has come"},
      {"record meter, recording one turn",
       [](HeadlessProgram& p) {
         // A single recorded turn, so the count in the text differs from both zero and the limit
         // of 30.
         p.Ask(request::StartRecording{});
         p.Key('w');
         p.Run();
       },
       [](const PanelLayout& l) { return l.RecordMeter; }, "記録メーター：記録した手数（1 / 30）",
       "Record meter: turns recorded (1 of 30)"},
  };
  // Every case gets a new program for each language, so recordings, filled slots and toggles from
  // one case cannot reach the next.
  for (const TipCase& c : cases) {
    for (const Language language : {Language::Japanese, Language::English}) {
      SCOPED_TRACE(std::string(c.name) + (language == Language::English ? ", English" : ""));
      HeadlessProgram p("[QUIVANE]\ndialog=0\n");
      SwitchTipsOn(p);
      c.prepare(p);
      // The language is set after the state is prepared, so the tip has to be worded for the
      // language in force when the pointer rests, not for the one in force when the state arose.
      p.app->SetLanguage(language);
      const Rect element = c.element(p.Layout());
      // Empty when there is no tip at that point; the assertion that follows has to stop the test
      // before the value is read.
      const std::optional<ToolTip> tip = p.host.RestPointer(p.app->Main(), Centre(element));
      ASSERT_TRUE(tip.has_value());
      EXPECT_EQ(tip->text, language == Language::English ? c.english : c.japanese);
      // The left top and right bottom corners, edges included, stand for the whole element. The
      // area may be larger than the element.
      EXPECT_TRUE(HitIncludingEdges(tip->area, element.left, element.top) &&
                  HitIncludingEdges(tip->area, element.right, element.bottom))
          << "the tip holds over the whole element";
    }
  }
}

// The meters that show a number say it as the panel draws it: the speed meter the view's rate,
// the progress meter the solver's step while it runs.
TEST(PanelTips, MetersSayTheirNumbers) {
  for (const Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
    HeadlessProgram p;
    SwitchTipsOn(p);
    p.Shuffle(5);
    p.StartSolver();
    // Runs until the solver has made some progress, so that the step in the text is not just a
    // starting zero. The limit of 400 ends the loop even if the step number never gets there.
    for (int step = 0; step < 400 && p.State().Auto.StepNo < 2; ++step) p.app->PumpStep();
    ASSERT_TRUE(p.Game().AutoMode());
    p.app->SetLanguage(language);
    // The numbers are read after the last pumped step and before the tips are asked for, so the
    // expected texts describe the same moment as the tips.
    const std::string rate = std::to_string(p.View().PaintRate);
    const std::string stepNo = std::to_string(p.State().Auto.StepNo);
    const std::string total = std::to_string(p.State().Auto.StepTotal);
    const auto speed = p.host.RestPointer(p.app->Main(), Centre(p.Layout().SpeedMeter));
    const auto progress = p.host.RestPointer(p.app->Main(), Centre(p.Layout().SolverMeter));
    ASSERT_TRUE(speed && progress);
    if (language == Language::English) {
      EXPECT_EQ(speed->text, "Speed meter: how fast the cube is drawn (" + rate + " %)");
      EXPECT_EQ(progress->text, "Progress meter: how far Auto or Demo has come (step " + stepNo +
                                    " of " + total + ")");
    } else {
      EXPECT_EQ(speed->text, "速度メーター：キューブを描く速さ（" + rate + " %）");
      EXPECT_EQ(progress->text,
                "進行メーター：自動解法とデモの進み具合（" + stepNo + " / " + total + "）");
    }
  }
}

// With the option off (never chosen, or switched off again) no element has a tip, and with it
// on a point between the elements has none either.
TEST(PanelTips, NoneWithTheOptionOffOrBetweenElements) {
  struct Case {
    const char* name;
    // An even number leaves the option as it was at the start, off; an odd number leaves it on.
    int switches;  // choices of the menu item
    std::vector<Point> points;
  };
  // Serves only to supply coordinates. The programs under test get the same 640 by 480 window, so
  // its element centres are valid in them too. It has to outlive the reference to its layout taken
  // below.
  HeadlessProgram layoutOnly;
  layoutOnly.app->Frame().MoveWindow({0, 0, 640, 480});
  layoutOnly.Run();
  const PanelLayout& l = layoutOnly.Layout();
  std::vector<Point> elements{Centre(l.ResetButton), Centre(l.RecordButton), Centre(l.FilterSwitch),
                              Centre(l.SpeedMeter)};
  for (const Rect& r : l.MoveButtons) elements.push_back(Centre(r));
  for (const Rect& r : l.FunctionButtons) elements.push_back(Centre(r));
  // The first two cases rest the pointer on real elements, where only the option can keep the tip
  // away. The third has the option on and uses bare spots of the panel, where only the position
  // can.
  const Case cases[] = {
      {"never chosen", 0, elements},
      {"switched on and off", 2, elements},
      {"on, between elements", 1, {{630, 5}, {20, 470}, {465, 250}}},
  };
  for (const Case& c : cases) {
    for (const Language language : {Language::Japanese, Language::English}) {
      SCOPED_TRACE(c.name);
      HeadlessProgram p;
      p.app->Frame().MoveWindow({0, 0, 640, 480});
      p.Run();
      // Each round queues one choice and opens the menu once, so the option flips once per round.
      for (int i = 0; i < c.switches; ++i) {
        p.host.menuChoices.push_back({kButtonTipsCommand});
        p.app->Main().Post(WM_RBUTTONDOWN, 0, PackPoint(600, 470));
        p.Run();
      }
      p.app->SetLanguage(language);
      for (const Point& at : c.points)
        EXPECT_EQ(p.host.RestPointer(p.app->Main(), at), std::nullopt) << at.x << "," << at.y;
    }
  }
}

// Each move button's words say where the front goes, or which way the front's top goes round,
// as the model turns it: checked against a turn of the cube itself for all 24 codes.
TEST(PanelTips, MoveWordsFollowTheCubesOwnTurns) {
  // The face that gains stickers of colour `colour` when the solved cube turns; -1 for none.
  const auto faceReached = [](int code, int colour) {
    // Starts from a solved cube, where each face carries only its own colour, so a sticker of this
    // colour on another face must have been brought there by the turn.
    CubeModel cube;
    cube.TurnAtOnce(code);
    // The first match is enough: a single turn carries the stickers that leave one face to just
    // one other face.
    for (int f = 0; f < kFaceCount; ++f)
      for (int k = 0; k < kStickersPerFace; ++k)
        if (f != colour && cube.GetSticker(f, k) == colour) return f;
    return -1;
  };
  // MoveTip takes no language and uses this shared setting, which outlasts the test; that is why
  // it is set again at the end.
  SetTextLanguage(Language::English);
  for (int code = 0; code < kMoveCount; ++code) {
    SCOPED_TRACE(code);
    const std::string tip = MoveTip(code);
    // The numbers follow from the wording below: face 0 is the front, 4 the top, 2 the bottom, 1
    // the right and 3 the left. Code 0, the left layer, carries front stickers to face 4, so the
    // words must be "the front moves up".
    const int front = faceReached(code, 0);
    std::string way;
    if (front == 4) way = "the front moves up";
    if (front == 2) way = "the front moves down";
    if (front == 1) way = "the front moves to the right";
    if (front == 3) way = "the front moves to the left";
    // Code 3, the front layer, is such a turn: front stickers stay on face 0, so the result is -1,
    // while the top's reach face 3, on the left, which makes it counter-clockwise.
    if (front < 0) {
      // The front stays in its plane: the top's stickers go left (counter-clockwise as the
      // viewer sees the front) or right.
      way = faceReached(code, 4) == 3 ? "counter-clockwise as seen from the front"
                                      : "clockwise as seen from the front";
    }
    EXPECT_NE(tip.find(way), std::string::npos) << tip;
  }
  SetTextLanguage(Language::Japanese);
}

// The item is checked while the tips are on; choosing it switches them, and the setting keeps
// the choice.
TEST(PanelTips, TheContextMenuItemIsCheckedWhileOn) {
  HeadlessProgram p;
  p.Run();
  // Collects what each menu showed when it opened, before its choice took effect, so each entry
  // from the second on equals the setting kept in the round before.
  std::vector<bool> checks;
  // The stored option is optional and can also hold no choice at all; comparing it as such demands
  // that switching off is kept as an explicit false.
  std::vector<std::optional<bool>> kept;
  for (int i = 0; i < 3; ++i) {
    p.host.menuChoices.push_back({kButtonTipsCommand});
    p.app->Main().Post(WM_RBUTTONDOWN, 0, PackPoint(10, 10));
    p.Run();
    // The last menu shown is the one this round opened.
    for (const ContextMenuEntry& e : p.host.contextMenusShown.back().items)
      if (e.id == kButtonTipsCommand) checks.push_back(e.checked);
    kept.push_back(p.app->Options.ButtonTips);
  }
  EXPECT_EQ(checks, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(kept, (std::vector<std::optional<bool>>{true, false, true}));
}

}  // namespace
}  // namespace quivane
