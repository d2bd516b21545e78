#include "mainwin/file_commands.h"

#include "files/function_file.h"
#include "files/pattern_file.h"
#include "mainwin/commands.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/file_problem_text.h"
#include "platform/regular_file.h"

namespace quivane {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFunctionFilter = "Function(*.FUN)|*.FUN|";
constexpr std::string_view kPatternFilter = "状態 ﾌｧｲﾙ (*.DAT)|*.DAT|";
constexpr std::string_view kBadFormat = "フォーマット異常です。\n";

}  // namespace

FileCommands::FileCommands(Window& mainWindow, GameState& game, CubeView& view, Panel& panel,
                           WholeCubeChanges& changes)
    : main_(mainWindow),
      game_(game),
      view_(view),
      panel_(panel),
      changes_(changes),
      openFunctions_(FileDialogKind::Open, std::string(kFunctionFilter), "FUN"),
      saveFunctions_(FileDialogKind::Save, std::string(kFunctionFilter), "FUN"),
      openPattern_(FileDialogKind::Open, std::string(kPatternFilter), "DAT"),
      savePattern_(FileDialogKind::Save, std::string(kPatternFilter), "DAT") {
  changes_.Define(kOpenPatternCommand, [this] { ApplyPattern(); });
}

std::optional<std::string> FileCommands::ReadChosen(const fs::path& file) {
  FileRead found = ReadRegularFile(file, kOutsideFileLimit, main_.App().host().Files());
  if (!found.WasRead()) return std::nullopt;
  return std::move(found.bytes);
}

// The old file stays as it was when any part of the save failed; the player is told so only
// when there was one to be seen.
bool FileCommands::Save(const fs::path& file, const std::string& bytes) {
  const FileSave saved = SaveFileAtomically(file, bytes, main_.App().host().Files());
  if (saved.Saved()) return true;
  std::string text = "ファイルを保存できませんでした。\n" + FilePlaceText(file, saved.target) +
                     "\n" + UnsavedText(saved);
  if (saved.found != FileKind::Missing) text += "\n元のファイルは変更されていません。";
  main_.App().MessageBox(&main_, text, Buttons::Ok, Icon::Stop);
  return false;
}

void FileCommands::RefuseFormat() {
  main_.App().MessageBox(&main_, kBadFormat, Buttons::Ok, Icon::Stop);
}

// The buttons are redrawn however the dialog ended.
void FileCommands::OpenFunctions() {
  if (const auto file = openFunctions_.Show(main_.App(), &main_)) {
    if (const auto bytes = ReadChosen(*file)) {
      if (const auto slots = ReadFunctionFile(*bytes))
        std::copy(slots->begin(), slots->end(), game_.List.MoveLists.begin());
      else
        RefuseFormat();
    }
  }
  panel_.RedrawFunctionButtons();
}

void FileCommands::SaveFunctions() {
  if (const auto file = saveFunctions_.Show(main_.App(), &main_))
    if (Save(*file, WriteFunctionFile(game_.List.MoveLists))) game_.Recorder.FunctionsModified = 0;
}

// During a turn the grid still shows the cube before it: that is what is saved.
void FileCommands::SavePattern() {
  if (game_.Auto.AutoMode) return;
  if (const auto file = savePattern_.Show(main_.App(), &main_))
    Save(*file, WritePatternFile(view_.Cube().Sticker()));
}

// A turn under way would go on over the loaded cube, so the loaded grid waits for it to end.
void FileCommands::OpenPattern() {
  if (game_.Auto.AutoMode) return;
  const auto file = openPattern_.Show(main_.App(), &main_);
  if (!file) return;
  const auto bytes = ReadChosen(*file);
  if (!bytes) return;
  const auto grid = ReadPatternFile(*bytes);
  if (!grid) {
    RefuseFormat();
    return;
  }
  pattern_ = *grid;
  changes_.Request(kOpenPatternCommand);
}

// Not reset first: the bodies are rebuilt from the grid as it is, reachable or not.
void FileCommands::ApplyPattern() {
  view_.Cube().SetStickers(pattern_);
  panel_.RedrawStickerMap();
  view_.Invalidate(false);
}

}  // namespace quivane
