#pragma once

// The pause around a modal part of the main window (a question, a dialog, a help request): the
// cube view is asked to pause, so the next paint shows "PAUSE" and a turn animation waits, and
// runs again when the part is over, also when it had been paused before.

#include "view/cube_view.h"

namespace quivane {

class ViewPause {
 public:
  explicit ViewPause(CubeView& view) : view_(view) { view_.SetPause(Pause::Requested); }
  // A view that went with the program's end has nothing to resume.
  ~ViewPause() {
    if (!kept_ && view_.IsCreated()) view_.Resume();
  }
  ViewPause(const ViewPause&) = delete;
  ViewPause& operator=(const ViewPause&) = delete;

  // The program is ending: the view stays paused.
  void Keep() { kept_ = true; }

 private:
  CubeView& view_;
  bool kept_ = false;
};

}  // namespace quivane
