#pragma once

// Menu 200 and accelerator table 3: the frame's menu bar and the one accelerator, Shift+F1 for
// the help contents. The texts are the resources' own, "&" before each access key.
// Beside them, what the game adds: the context menu and the accelerators looked up after table
// 3, where new features enter without changing any of the above.

#include "mainwin/commands.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/translatable.h"

namespace quivane {

namespace menu_data {

using platform::kMenuSeparator;
using platform::MenuItem;
using platform::MenuPopup;

inline constexpr MenuItem kFileItems[] = {
    {kOpenPatternCommand, "&Open"},
    {kSavePatternCommand, "&Save"},
    kMenuSeparator,
    {kResetCommand, "&Reset"},
    {kShuffleCommand, "S&huffle"},
    {kManualShuffleCommand, "&MShuffle"},
    {kAutoCommand, "&Auto"},
    {kDemoCommand, "&Demo"},
    kMenuSeparator,
    {kExitCommand, "E&xit"},
};

inline constexpr MenuItem kFunctionItems[] = {
    {kOpenFunctionsCommand, "&Open"},
    {kSaveFunctionsCommand, "&Save"},
};

inline constexpr MenuItem kOptionItems[] = {
    {kViewOptionsCommand, "&View"},
    {kColourCommand, "&Color"},
};

// The code-8 character puts "Shift+F1" in the shortcut column.
inline constexpr MenuItem kHelpItems[] = {
    {kHelpContentsCommand, QUIVANE_TEXT("Quivane", "目次(&I)") "\bShift+F1"},
    {kHelpOnHelpCommand, QUIVANE_TEXT("Quivane", "ヘルプの使い方(&U)")},
    kMenuSeparator,
    {kAboutCommand, QUIVANE_TEXT("Quivane", "Quivane について(&A)")},
};

inline constexpr MenuPopup kPopups[] = {
    {"&File", kFileItems},
    {"&Function", kFunctionItems},
    {"&Option", kOptionItems},
    {"&Help", kHelpItems},
};

inline constexpr platform::Accelerator kAccelerators[] = {
    {platform::VK_F1, platform::KeyModifiers::Shift, kHelpContentsCommand},
};

// Each language's name in its own language, whatever language the game speaks. The shortcuts
// shown are those of kMoreChords.
inline constexpr MenuItem kContextItems[] = {
    {kUndoCommand, QUIVANE_TEXT("Quivane", "元に戻す(&U)") "\bCtrl+Z"},
    {kRedoCommand, QUIVANE_TEXT("Quivane", "やり直し(&R)") "\bCtrl+Y"},
    kMenuSeparator,
    {kFewestMovesCommand, QUIVANE_TEXT("Quivane", "最短手順で解く(&F)") "\bCtrl+F"},
    {kHintCommand, QUIVANE_TEXT("Quivane", "ヒント") "\bCtrl+H"},
    {kStopCommand, QUIVANE_TEXT("Quivane", "止める") "\bEsc"},
    kMenuSeparator,
    {kClockCommand, QUIVANE_TEXT("Quivane", "時計")},
    {kStatisticsCommand, QUIVANE_TEXT("Quivane", "成績") "\bCtrl+T"},
    kMenuSeparator,
    {kBannerCommand, QUIVANE_TEXT("Quivane", "完成を知らせる(&S)")},
    {kButtonTipsCommand, QUIVANE_TEXT("Quivane", "ボタンの説明")},
    kMenuSeparator,
    {kEnglishCommand, "English"},
    {kJapaneseCommand, "日本語"},
};

// Ctrl+Shift+Z redoes too, as in many editors.
inline constexpr platform::Accelerator kMoreChords[] = {
    {'Z', platform::KeyModifiers::Control, kUndoCommand},
    {'Y', platform::KeyModifiers::Control, kRedoCommand},
    {'Z', platform::KeyModifiers::Control | platform::KeyModifiers::Shift, kRedoCommand},
    {'F', platform::KeyModifiers::Control, kFewestMovesCommand},
    {'H', platform::KeyModifiers::Control, kHintCommand},
    {'T', platform::KeyModifiers::Control, kStatisticsCommand},
};

}  // namespace menu_data

inline constexpr platform::Menu kMainMenu{200, menu_data::kPopups};
inline constexpr platform::AcceleratorTable kMainAccelerators{3, menu_data::kAccelerators};
inline constexpr platform::ContextMenu kContextMenu{menu_data::kContextItems};
// The chords of new features, all with Ctrl.
inline constexpr platform::AcceleratorTable kMoreAccelerators{4, menu_data::kMoreChords};

}  // namespace quivane
