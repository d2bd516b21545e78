#pragma once

// The hint: the first quarter turn of a shortest solution, shown and not made. Its move button
// shows pressed and a note over the cube view names it in the function files' notation, till
// the note's time is up, the next turn or a change of the cube; asked again while it shows, the
// hint makes that turn as its key would. A solved cube gets a short note, one that cannot be
// solved the reasons why.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "mainwin/panel.h"
#include "platform/window.h"
#include "view/cube_view.h"
#include "view/hint_note.h"

namespace quivane {

// What a hint says of a grid: a move code to turn, the cube is solved, or the faults that keep
// it from being solved (their texts, translated).
struct HintAdvice {
  enum class Kind { Turn, Solved, Impossible };
  Kind kind = Kind::Solved;
  int move = -1;
  std::vector<std::string> faults;
};
HintAdvice AdviseHint(const StickerGrid& grid);

// The note's lines for a move or a solved cube, in the language spoken.
std::vector<std::string> HintLines(const HintAdvice& advice);

class HintCommand {
 public:
  HintCommand(platform::Window& mainWindow, Game& game, CubeView& view, Panel& panel);
  ~HintCommand();
  HintCommand(const HintCommand&) = delete;
  HintCommand& operator=(const HintCommand&) = delete;

  // The command: a hint shown, or the turn of the one that shows.
  std::optional<Request> Ask();
  // Whether the game would take a hint now, as it would a key's turn.
  bool Available() const;
  // The note standing over the view, if any.
  const HintNote* Note() const { return shown_ ? note_.get() : nullptr; }
  // Centred near the bottom of the view, clear of the solved banner.
  void Place();

 private:
  void Follow(const Outcome& outcome);
  // The note goes; the move button is drawn resting again unless `keepButton`.
  void Hide(bool keepButton = false);
  void ShowNote(std::vector<std::string> lines);

  platform::Window& main_;
  Game& game_;
  CubeView& view_;
  Panel& panel_;
  std::unique_ptr<HintNote> note_;  // kept past its window's end: its timer may be what ends it
  bool shown_ = false;
  int move_ = -1;           // the move the note names, -1 for none
  StickerGrid shownFor_{};  // the cube the note was made for
};

}  // namespace quivane
