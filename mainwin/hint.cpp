/*
 * Turns a cube's grid into advice, shows it as a note over the cube view with the move button
 * pressed, and on a second request hands back the turn itself. Ask compares the grid with the one
 * the note was made for, and so decides between showing and turning. The view's AlsoFollow hook
 * leads to Follow, which takes the hint away once a turn, automatic play or another cube has
 * overtaken it. A standing hint is the state shown_, move_ and shownFor_ together, and Hide is
 * where it ends.
 */
#include "mainwin/hint.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "automation/notation.h"
#include "mainwin/view_pause.h"
#include "model/grid_check.h"
#include "platform/application.h"
#include "platform/translatable.h"
#include "platform/translation.h"
#include "shortest/game_position.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kHintText = QUIVANE_TEXT("Quivane", "ヒント %1");
constexpr std::string_view kAgainText =
    QUIVANE_TEXT("Quivane", "もう一度 Ctrl+H でこの手を回します");
constexpr std::string_view kSolvedText = QUIVANE_TEXT("Quivane", "もう完成しています");
constexpr std::string_view kNoReasonText =
    QUIVANE_TEXT("Quivane", "このキューブはそろえられません。");

constexpr int kNoteBottomGap = 8;

}  // namespace

// The solver plays a half turn as two quarter turns, so the first code is a turn of its own.
HintAdvice AdviseHint(const StickerGrid& grid) {
  HintAdvice advice;
  const shortest::GameSolution solution = shortest::SolveStickers(grid);
  if (solution.problem == shortest::Problem::None) {
    // No codes means nothing is left to turn: the advice keeps its starting values, Solved and
    // move -1.
    if (!solution.codes.empty()) {
      advice.kind = HintAdvice::Kind::Turn;
      advice.move = solution.codes.front();
    }
    return advice;
  }
  advice.kind = HintAdvice::Kind::Impossible;
  for (const GridFault& fault : CheckGrid(grid).faults)
    advice.faults.push_back(TranslateWith(FaultText(fault), {std::to_string(fault.count)}));
  // The solver can refuse a grid in which CheckGrid finds no fault; without this line the message
  // box would be empty.
  if (advice.faults.empty()) advice.faults.push_back(Translate(kNoReasonText));
  return advice;
}

std::vector<std::string> HintLines(const HintAdvice& advice) {
  // Any kind but Turn gets the solved line, so the caller must deal with Impossible first, as Ask
  // does.
  if (advice.kind != HintAdvice::Kind::Turn) return {Translate(kSolvedText)};
  return {TranslateWith(kHintText, {MoveToken(advice.move)}), Translate(kAgainText)};
}

HintCommand::HintCommand(Window& mainWindow, Game& game, CubeView& view, Panel& panel)
    : main_(mainWindow), game_(game), view_(view), panel_(panel) {
  // The hook holds a bare `this`: the destructor has to clear it, and the view must outlive this
  // object.
  view_.AlsoFollow = [this](const Outcome& outcome) { Follow(outcome); };
}

HintCommand::~HintCommand() {
  view_.AlsoFollow = nullptr;
}

bool HintCommand::Available() const {
  return !game_.Refuses(request::Hint{});
}

std::optional<Request> HintCommand::Ask() {
  if (!Available()) return std::nullopt;
  const StickerGrid& grid = game_.Cube().Sticker();
  // A solved note has move_ -1, so asking again over it builds the note anew instead of making a
  // turn.
  if (shown_ && move_ >= 0 && grid == shownFor_) {
    // Copied first, because Hide sets move_ back to -1.
    const int move = move_;
    Hide();
    return request::PlayerTurn{move, TurnSource::Key};
  }
  Hide();
  const HintAdvice advice = AdviseHint(grid);
  if (advice.kind == HintAdvice::Kind::Impossible) {
    std::string text;
    for (const std::string& fault : advice.faults) text += (text.empty() ? "" : "\n") + fault;
    ViewPause pause(view_);
    main_.App().MessageBox(&main_, text, Buttons::Ok, Icon::Exclamation);
    return std::nullopt;
  }
  if (advice.kind == HintAdvice::Kind::Turn) {
    // Applied here rather than returned, since the outcome decides whether a note appears at all.
    const Outcome out = game_.Apply(request::Hint{advice.move});
    if (!out.acted) return std::nullopt;
    panel_.Show(out);
    move_ = advice.move;
  }
  shownFor_ = grid;
  ShowNote(HintLines(advice));
  return std::nullopt;
}

void HintCommand::ShowNote(std::vector<std::string> lines) {
  note_ = std::make_unique<HintNote>(view_, std::move(lines), [this] { Hide(); });
  shown_ = true;
  // Only after shown_ is set, as Place does nothing without it.
  Place();
  note_->Create();
  note_->Invalidate(true);
}

void HintCommand::Place() {
  if (!shown_) return;
  const Rect view = view_.ClientRect();
  const int w = note_->Width(), h = note_->Height();
  // A view 400 wide and a note 160 wide give left 120; a view 100 wide would give -30, so it is
  // held at 0.
  const int left = std::max(0, (view.Width() - w) / 2);
  const int top = std::max(0, view.Height() - h - kNoteBottomGap);
  note_->MoveWindow({left, top, left + w, top + h});
}

// Any turn, automatic play or other cube takes the hint away; the outcome that pressed the
// hinted button for its own turn keeps it pressed.
void HintCommand::Follow(const Outcome& outcome) {
  if (!shown_) return;
  const GameState& state = game_.State();
  // The grid alone is not enough: during a turn it still shows the cube before it.
  if (!state.TurnBusy() && !state.Auto.AutoMode && game_.Cube().Sticker() == shownFor_) return;
  const bool pressedAgain =
      std::any_of(outcome.begin(), outcome.end(), [&](const ElementChange& c) {
        return c.element == PanelElement::MoveButton && c.index == move_ && c.pressed;
      });
  Hide(pressedAgain);
}

// The window goes, not the note: this may run from the note's own timer.
void HintCommand::Hide(bool keepButton) {
  if (!shown_) return;
  shown_ = false;
  note_->Destroy();
  view_.Invalidate(true);
  const int move = std::exchange(move_, -1);
  if (move < 0 || keepButton) return;
  Outcome resting;
  resting.Show(PanelElement::MoveButton, move, false);
  panel_.Show(resting);
}

}  // namespace quivane
