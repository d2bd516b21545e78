#pragma once

// The main window's command ids: those of its menu, accelerators and context menu, and its own
// layout command.

namespace quivane {

// clang-format off
constexpr unsigned kOpenPatternCommand   = 203;
constexpr unsigned kSavePatternCommand   = 206;
constexpr unsigned kResetCommand         = 204;
constexpr unsigned kShuffleCommand       = 207;
constexpr unsigned kManualShuffleCommand = 208;
constexpr unsigned kAutoCommand          = 209;
constexpr unsigned kDemoCommand          = 210;
constexpr unsigned kExitCommand          = 205;
constexpr unsigned kOpenFunctionsCommand = 150;
constexpr unsigned kSaveFunctionsCommand = 151;
constexpr unsigned kViewOptionsCommand   = 103;
constexpr unsigned kColourCommand        = 104;
constexpr unsigned kHelpContentsCommand  = 1536;
constexpr unsigned kHelpOnHelpCommand    = 1537;
constexpr unsigned kAboutCommand         = 202;
// The context menu's.
constexpr unsigned kEnglishCommand       = 301;
constexpr unsigned kJapaneseCommand      = 302;
constexpr unsigned kUndoCommand          = 303;
constexpr unsigned kRedoCommand          = 304;
constexpr unsigned kBannerCommand        = 305;
constexpr unsigned kFewestMovesCommand   = 306;
constexpr unsigned kStopCommand          = 307;
constexpr unsigned kHintCommand          = 308;
constexpr unsigned kClockCommand         = 309;
constexpr unsigned kButtonTipsCommand    = 310;
constexpr unsigned kStatisticsCommand    = 311;
// Lays out the cube view. The main window posts it to itself from its setup, so that the
// layout runs once the frame has given it its first size, after every window exists.
constexpr unsigned kLayoutCommand        = 222;
// clang-format on

}  // namespace quivane
