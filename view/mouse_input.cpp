// Turning with the mouse: 24 zones around the cube picture, one per move. Resting over a zone
// shows which way its turn goes; a left click starts it. The right button opens the context menu.

#include <array>
#include <string_view>

#include "platform/geometry.h"
#include "view/cube_view.h"

namespace quivane {

using namespace platform;

namespace {

// Narrow arrows for a single layer, wide ones for the whole cube, by move code.
constexpr std::array<std::string_view, kMoveCount> kZoneCursors{
    "cur_ru", "cur_ru", "cur_ru",  "cur_lu",  "cur_lu", "cur_lu", "cur_ru", "cur_ru",
    "cur_ru", "cur_d",  "cur_d",   "cur_d",   "cur_d",  "cur_d",  "cur_d",  "cur_lu",
    "cur_lu", "cur_lu", "cur_ru3", "cur_lu3", "cur_r3", "cur_d3", "cur_d3", "cur_l3",
};

}  // namespace

void CubeView::OnLButtonDown(int x, int y) {
  const int zone = layout_.ZoneAt(x, y);
  if (zone >= 0) AskGame(request::PlayerTurn{zone, TurnSource::Zone});
}

void CubeView::OnRButtonDown(int x, int y) {
  MainWindow().Send(WM_CONTEXTMENU, 0, PackPoint(Bounds().left + x, Bounds().top + y));
}

void CubeView::OnMouseMove(int x, int y) {
  const int zone = layout_.ZoneAt(x, y);
  if (zone == LastZone) return;
  LastZone = zone;
  SetCursor(zone < 0 ? std::string_view() : kZoneCursors[zone]);
}

}  // namespace quivane
