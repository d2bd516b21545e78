#pragma once

// The program's options: window placement, turn resolution, background, confirmations, the
// six face colours, and the language, the panel's tooltips, the solved banner, the clock and the
// sticker editor's check once chosen. Read once before any window exists, written once when the
// main window goes.

#include <array>
#include <optional>

#include "platform/language.h"
#include "state/turn_resolution.h"

namespace quivane {

struct ColourTriple {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const ColourTriple&) const = default;
};

using FaceColourTable = std::array<ColourTriple, 6>;

// Row "pit" of the table gives the resolution of an animated quarter turn.
constexpr std::array<TurnResolution, 6> kTurnResolutionTable{{
    {1, 90},
    {2, 45},
    {5, 18},
    {10, 9},
    {15, 6},
    {30, 3},
}};

constexpr FaceColourTable kDefaultFaceColours{{
    {210, 210, 210},
    {232, 232, 0},
    {144, 0, 0},
    {18, 166, 18},
    {248, 44, 44},
    {44, 44, 200},
}};

// The frame's outer rectangle in its last normal (not minimised or maximised) state.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int cx = 600;
  int cy = 450;
  bool operator==(const WindowPlacement&) const = default;
};

struct Settings {
  WindowPlacement Window;
  int Pit = 4;
  int ShowBackground = 1;
  int ConfirmDialogs = 1;
  FaceColourTable FaceColours = kDefaultFaceColours;
  // Unset until the player chooses a language; then kept as language=en or language=ja.
  std::optional<platform::Language> Language;
  // Unset until the player switches the panel's tooltips on or off; then tooltips=1 or 0.
  std::optional<bool> ButtonTips;
  bool ButtonTipsOn() const { return ButtonTips.value_or(false); }
  // Unset until the player chooses whether the end of a solve shows a banner; then kept as
  // banner=1 or banner=0.
  std::optional<bool> Banner;
  // Unset until the player switches the solve clock on or off; then clock=1 or clock=0.
  std::optional<bool> Clock;
  // Unset until the player switches the sticker editor's check of its grid on or off; then kept
  // as checkgrid=1 or checkgrid=0.
  std::optional<bool> CheckGrid;
  bool CheckGridOn() const { return CheckGrid.value_or(false); }

  // Brings values read from a file into the ranges the program works with.
  void ApplyLimits();

  TurnResolution Resolution() const { return kTurnResolutionTable[Pit]; }

  bool operator==(const Settings&) const = default;
};

}  // namespace quivane
