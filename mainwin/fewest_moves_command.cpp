// The fewest-moves command: a cube that cannot exist is explained instead of solved.

#include <string>

#include "automation/solver.h"
#include "mainwin/main_window.h"
#include "model/grid_check.h"
#include "platform/application.h"
#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kCannotExistText =
    QUIVANE_TEXT("Quivane", "このキューブはありえない状態なので、最短手順では解けません。");

// Each fault on a line of its own, in the language the game speaks.
std::string FaultsText(const GridCheck& check) {
  std::string text = Translate(kCannotExistText);
  for (const GridFault& fault : check.faults)
    text += "\n\n" + TranslateWith(FaultText(fault), {std::to_string(fault.count)});
  return text;
}

}  // namespace

std::optional<Request> MainWindow::FewestMoves() {
  if (!FewestMovesShown().enabled) return std::nullopt;
  const GridCheck check = CheckGrid(game_.Cube().Sticker());
  if (!check.Possible()) {
    App().MessageBox(this, FaultsText(check), Buttons::Ok, Icon::Exclamation);
    return std::nullopt;
  }
  return request::BeginFewestMoves{};
}

// Until the answer comes or the play has ended another way.
void MainWindow::PollSearch() {
  Show(game_.Apply(request::PollFewestSearch{}));
  if (!game_.State().Auto.FewestSearching) KillTimer(kSearchTimer);
}

// Nothing to solve on a solved cube that stands still.
MainWindow::ItemState MainWindow::FewestMovesShown() {
  return {.enabled = game_.State().TurnBusy() || !IsSolved(game_.Cube())};
}

}  // namespace quivane
