/*
 * Turns a point on the panel into the words for the element under it. PanelTipAt tests the
 * layout's rectangles in turn and, at the first hit, returns that rectangle with a text made from
 * the current state. The helpers choose source strings, which pass through Translate or
 * TranslateWith; the latter puts numbers, move tokens and already translated names in for %1, %2
 * and %3. Move descriptions come from the move table by way of LayerName, FaceReached and
 * Direction.
 */
#include "mainwin/panel_tips.h"

#include <string_view>

#include "automation/notation.h"
#include "model/move_table.h"
#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane {

namespace {

using platform::Point;
using platform::Rect;
using platform::Translate;
using platform::TranslateWith;

constexpr int kFront = 0;
constexpr int kTop = 4;

// The layer a row of the move table turns: named by the outer face that turns with it, or, for
// a middle layer, by the two faces it lies between.
std::string_view LayerName(int row) {
  switch (kMoveTable[row].gridFace) {
    case 0:
      return QUIVANE_TEXT("Quivane", "手前の層");
    case 1:
      return QUIVANE_TEXT("Quivane", "右の層");
    case 2:
      return QUIVANE_TEXT("Quivane", "下の層");
    case 3:
      return QUIVANE_TEXT("Quivane", "左の層");
    case 4:
      return QUIVANE_TEXT("Quivane", "上の層");
    case 5:
      return QUIVANE_TEXT("Quivane", "奥の層");
    default:
      break;
  }
  // Slices are numbered three to an axis: 0-2 along x, 3-5 along z, 6-8 along y. Dividing by 3
  // leaves the axis, so the middle slice 4 gives 1 and lies between front and back.
  switch (SliceOfRow(row) / 3) {
    case 0:
      return QUIVANE_TEXT("Quivane", "左右の間の層");
    case 1:
      return QUIVANE_TEXT("Quivane", "手前と奥の間の層");
    default:
      return QUIVANE_TEXT("Quivane", "上下の間の層");
  }
}

// The face that the stickers of `face` move onto in this row's turn, or -1 when the face is not
// in its cycle. Run k receives run k + 1, so run k's stickers go to run k - 1.
int FaceReached(int row, int face) {
  const auto& runs = kMoveTable[row].stickerCycle;
  // Adding 3 rather than subtracting 1 keeps the index in range: stickers in run 0 go to run 3,
  // not to -1, and those in run 2 go to run 1.
  for (int k = 0; k < 4; ++k)
    if (runs[k].face == face) return runs[(k + 3) % 4].face;
  return -1;
}

// Which way the row turns as the player sees it: where the front goes, or, for a layer parallel
// to the front, which way its top goes round.
std::string_view Direction(int row) {
  // This also detects a layer parallel to the front: the front is then in no run, FaceReached
  // gives -1 and the default leads on to the top.
  switch (FaceReached(row, kFront)) {
    case 1:
      return QUIVANE_TEXT("Quivane", "手前の面が右へ動く");
    case 2:
      return QUIVANE_TEXT("Quivane", "手前の面が下へ動く");
    case 3:
      return QUIVANE_TEXT("Quivane", "手前の面が左へ動く");
    case 4:
      return QUIVANE_TEXT("Quivane", "手前の面が上へ動く");
    default:
      break;
  }
  // Face 1 is on the right, so a top moving there goes clockwise as seen from the front; a top
  // moving to face 3 goes the other way.
  return FaceReached(row, kTop) == 1 ? QUIVANE_TEXT("Quivane", "手前から見て時計回り")
                                     : QUIVANE_TEXT("Quivane", "手前から見て反時計回り");
}

// Colour index f is the colour of face f in the solved cube.
std::string_view ColourName(int colour) {
  switch (colour) {
    case 0:
      return QUIVANE_TEXT("Quivane", "手前の面の色");
    case 1:
      return QUIVANE_TEXT("Quivane", "右の面の色");
    case 2:
      return QUIVANE_TEXT("Quivane", "下の面の色");
    case 3:
      return QUIVANE_TEXT("Quivane", "左の面の色");
    case 4:
      return QUIVANE_TEXT("Quivane", "上の面の色");
    default:
      return QUIVANE_TEXT("Quivane", "奥の面の色");
  }
}

std::string FunctionTip(const GameState& game, int slot) {
  const std::string number = std::to_string(slot + 1);
  const MoveList& list = game.List.MoveLists[slot];
  const std::string moves =
      game.List.SlotEmpty(slot) ? Translate(QUIVANE_TEXT("Quivane", "空")) : WriteMoveText(list);
  std::string tip =
      TranslateWith(QUIVANE_TEXT("Quivane", "ファンクション %1：%2"), {number, moves});
  // Recording is asked about first because a press then registers, even when the slot already
  // holds moves. An empty slot outside recording gets no second line, since there is nothing to
  // play.
  if (game.Recorder.Recording)
    tip += Translate(QUIVANE_TEXT("Quivane", "\n押すと、記録した手順をここに登録します"));
  else if (!game.List.SlotEmpty(slot))
    tip += Translate(QUIVANE_TEXT("Quivane", "\n押すと、この手順を再生します"));
  return tip;
}

std::string RecordTip(const GameState& game) {
  if (!game.Recorder.Recording)
    return Translate(QUIVANE_TEXT("Quivane", "記録：押すと、これから回す手順を30手まで記録します"));
  return TranslateWith(QUIVANE_TEXT("Quivane",
                                    "記録中（押された状態、いま%1手）：ファンクションボタンを押すと"
                                    "そこに登録し、もう一度押すと破棄します"),
                       {std::to_string(game.Recorder.RecordCount)});
}

std::string FilterSwitchTip(const GameState& game) {
  return game.Filter.FilterOn
             ? Translate(QUIVANE_TEXT("Quivane",
                                      "カラーフィルター（オン、押された状態）：押すとオフにし、"
                                      "すべての色を塗ります"))
             : Translate(QUIVANE_TEXT("Quivane",
                                      "カラーフィルター（オフ）：押すとオンにし、色のボタンが"
                                      "上がっている色だけを塗ります"));
}

std::string FilterButtonTip(const GameState& game, int colour) {
  const std::string name = Translate(ColourName(colour));
  // A true entry means a raised button whose colour is painted, the opposite of the filter switch,
  // where true is the pressed state.
  return game.Filter.FilterButtons[colour]
             ? TranslateWith(QUIVANE_TEXT("Quivane",
                                          "%1のボタン（上がっている）：フィルターがオンのとき、"
                                          "この色を塗ります。押すと輪郭だけにします"),
                             {name})
             : TranslateWith(QUIVANE_TEXT("Quivane",
                                          "%1のボタン（押された状態）：フィルターがオンのとき、"
                                          "この色は輪郭だけです。押すと塗ります"),
                             {name});
}

std::string SolverMeterTip(const GameState& game) {
  if (!game.Auto.AutoMode)
    return Translate(QUIVANE_TEXT("Quivane", "進行メーター：自動解法とデモの進み具合"));
  return TranslateWith(QUIVANE_TEXT("Quivane", "進行メーター：自動解法とデモの進み具合（%1 / %2）"),
                       {std::to_string(game.Auto.StepNo), std::to_string(game.Auto.StepTotal)});
}

// Edges count as inside, so a point on a border shared by two elements hits both, and the order of
// the tests in PanelTipAt decides.
bool Hit(const Rect& r, Point at) {
  return HitIncludingEdges(r, at.x, at.y);
}

}  // namespace

std::string MoveTip(int code) {
  const int row = LayerRowsOf(code).rows[0];
  // Codes 18-23 turn the whole cube. Naming the first row's layer would describe only part of such
  // a turn, so the name is replaced, while that row's direction still serves for the whole.
  const std::string_view layer =
      code >= 18 ? QUIVANE_TEXT("Quivane", "キューブ全体") : LayerName(row);
  return TranslateWith(QUIVANE_TEXT("Quivane", "%1：%2、%3"),
                       {MoveToken(code), Translate(layer), Translate(Direction(row))});
}

// The panel's own order of testing; where rectangles meet in a tiny window, the first found
// speaks, and among move and function buttons the highest, as a click takes them.
std::optional<PanelTip> PanelTipAt(const PanelTipState& shows, Point at) {
  const GameState& game = shows.Game;
  const PanelLayout& layout = shows.Layout;
  // Pairs the words with the rectangle just tested, so that the caller knows how far the pointer
  // may move while the tip still applies.
  const auto tip = [](std::string text, const Rect& area) {
    return std::optional<PanelTip>(PanelTip{std::move(text), area});
  };
  if (Hit(layout.ResetButton, at))
    return tip(Translate(QUIVANE_TEXT("Quivane", "リセット：キューブを完成した状態に戻します")),
               layout.ResetButton);
  if (Hit(layout.ZoomButtons[0], at))
    return tip(Translate(QUIVANE_TEXT("Quivane", "近づく：押している間、キューブに近づきます")),
               layout.ZoomButtons[0]);
  if (Hit(layout.ZoomButtons[1], at))
    return tip(Translate(QUIVANE_TEXT("Quivane", "遠ざかる：押している間、キューブから離れます")),
               layout.ZoomButtons[1]);
  if (Hit(layout.FilterSwitch, at)) return tip(FilterSwitchTip(game), layout.FilterSwitch);
  for (int i = 0; i < kFaceCount; ++i)
    if (Hit(layout.FilterButtons[i], at))
      return tip(FilterButtonTip(game, i), layout.FilterButtons[i]);
  if (Hit(layout.RecordButton, at)) return tip(RecordTip(game), layout.RecordButton);
  // Counting down makes the higher index win: on an edge shared by moves 5 and 6, move 6 is tested
  // first and its tip is returned.
  for (int i = kMoveCount - 1; i >= 0; --i)
    if (Hit(layout.MoveButtons[i], at)) return tip(MoveTip(i), layout.MoveButtons[i]);
  for (int i = kFunctionSlotCount - 1; i >= 0; --i)
    if (Hit(layout.FunctionButtons[i], at))
      return tip(FunctionTip(game, i), layout.FunctionButtons[i]);
  for (int i = 0; i < kFaceCount; ++i)
    if (Hit(layout.ColourSwatches[i], at))
      return tip(TranslateWith(QUIVANE_TEXT("Quivane", "色見本：%1（下のボタンで切り替えます）"),
                               {Translate(ColourName(i))}),
                 layout.ColourSwatches[i]);
  for (const auto& face : layout.StickerMap) {
    // The nine cells of a face are joined into one rectangle, so gaps between them belong to the
    // tip too. Joining face by face keeps the space between the faces' blocks out of it.
    Rect block;
    for (const Rect& cell : face) block = Union(block, cell);
    if (Hit(block, at))
      return tip(Translate(QUIVANE_TEXT("Quivane", "展開図：いまの54枚のステッカーの色")), block);
  }
  if (Hit(layout.SpeedMeter, at))
    return tip(TranslateWith(QUIVANE_TEXT("Quivane", "速度メーター：キューブを描く速さ（%1 %）"),
                             {std::to_string(shows.PaintRate)}),
               layout.SpeedMeter);
  if (Hit(layout.SolverMeter, at)) return tip(SolverMeterTip(game), layout.SolverMeter);
  if (Hit(layout.RecordMeter, at))
    return tip(TranslateWith(QUIVANE_TEXT("Quivane", "記録メーター：記録した手数（%1 / 30）"),
                             {std::to_string(game.Recorder.RecordCount)}),
               layout.RecordMeter);
  return std::nullopt;
}

}  // namespace quivane
