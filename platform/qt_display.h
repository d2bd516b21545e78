#pragma once

// Opening the window system. Without a display Qt would abort with a page of advice; the player
// gets one line on stderr saying what is missing, and exit status 1.

namespace quivane::platform {

// Made before the QApplication and told when it stands. Between the two, Qt's messages are held
// back (and passed on afterwards), and a fatal one ends the process with the one line.
class DisplayOpening {
 public:
  DisplayOpening();  // with no display named at all, ends the process at once
  void Opened();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;
};

}  // namespace quivane::platform
