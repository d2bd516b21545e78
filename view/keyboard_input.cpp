// Turning from the keyboard: the three letter rows are the 24 moves, P pauses, Enter resumes,
// Up and Down change the viewer's distance, Esc stops a fewest-moves play; the Menu key and
// Shift+F10 open the context menu.

#include <string_view>

#include "view/cube_view.h"
#include "view/notices.h"

namespace quivane {

using namespace platform;

namespace {

// Top row: the nine "f" turns of slices 0-8; home row: the "r" turns; bottom row: whole cube.
constexpr std::string_view kMoveKeys = "QWERTYUIOASDFGHJKLZXCVBN";

}  // namespace

void CubeView::OnChar(unsigned character) {
  const unsigned c = character & ~0x20u;  // upper and lower case are one key
  if (c == 'P') {
    SetPause(PauseState != Pause::Running ? Pause::Running : Pause::Requested);
    return;
  }
  const std::size_t move = c < 0x80 ? kMoveKeys.find(static_cast<char>(c)) : std::string_view::npos;
  AskGame(request::PlayerTurn{move == std::string_view::npos ? -1 : static_cast<int>(move),
                              TurnSource::Key});
}

void CubeView::OnContextMenuKey() {
  MainWindow().Send(WM_CONTEXTMENU, 0, kFromKeyboard);
}

void CubeView::OnKeyDown(unsigned key) {
  switch (key) {
    case VK_RETURN:
      SetPause(Pause::Running);
      break;
    case VK_UP:
      AskGame(request::MoveViewer{-1000});
      break;
    case VK_DOWN:
      AskGame(request::MoveViewer{1000});
      break;
    case VK_ESCAPE:  // only a fewest-moves play hears it
      if (game_.State().Auto.FewestActive) MainWindow().Post(WM_STOP_FEWEST);
      break;
    default:
      break;
  }
}

}  // namespace quivane
