#include "mainwin/file_commands.h"

#include "files/function_file.h"
#include "files/pattern_file.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/file_problem_text.h"
#include "platform/regular_file.h"
#include "platform/translation.h"

namespace quivane {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFunctionFilter = "Function(*.FUN)|*.FUN|";
constexpr std::string_view kPatternFilter = QUIVANE_TEXT("Quivane", "状態 ﾌｧｲﾙ (*.DAT)") "|*.DAT|";
constexpr std::string_view kBadFormat = QUIVANE_TEXT("Quivane", "フォーマット異常です。\n");

}  // namespace

FileCommands::FileCommands(Window& mainWindow, const Game& game, Panel& panel)
    : main_(mainWindow),
      game_(game),
      panel_(panel),
      openFunctions_(FileDialogKind::Open, std::string(kFunctionFilter), "FUN"),
      saveFunctions_(FileDialogKind::Save, std::string(kFunctionFilter), "FUN"),
      openPattern_(FileDialogKind::Open, std::string(kPatternFilter), "DAT"),
      savePattern_(FileDialogKind::Save, std::string(kPatternFilter), "DAT") {}

std::optional<std::string> FileCommands::ReadChosen(const fs::path& file) {
  FileRead found = ReadRegularFile(file, kOutsideFileLimit, main_.App().host().Files());
  if (found.WasRead()) return std::move(found.bytes);
  // A file that cannot be opened is passed over without a word; one that is there but is no
  // file of ours to read (too large, a device, a FIFO, a folder) is named with the reason.
  const bool notOurs =
      found.tooLarge || (found.kind != FileKind::Missing && found.kind != FileKind::Regular);
  if (notOurs)
    main_.App().MessageBox(
        &main_,
        TranslateWith(QUIVANE_TEXT("Quivane", "ファイルを読み込めません。\n%1\n%2"),
                      {FilePlaceText(file, found.target), UnreadText(found)}),
        Buttons::Ok, Icon::Stop);
  return std::nullopt;
}

// The old file stays as it was when any part of the save failed; the player is told so only
// when there was one to be seen.
bool FileCommands::Save(const fs::path& file, const std::string& bytes) {
  const FileSave saved = SaveFileAtomically(file, bytes, main_.App().host().Files());
  if (saved.Saved()) return true;
  std::string text =
      TranslateWith(QUIVANE_TEXT("Quivane", "ファイルを保存できませんでした。\n%1\n%2"),
                    {FilePlaceText(file, saved.target), UnsavedText(saved)});
  if (saved.found != FileKind::Missing)
    text += Translate(QUIVANE_TEXT("Quivane", "\n元のファイルは変更されていません。"));
  main_.App().MessageBox(&main_, text, Buttons::Ok, Icon::Stop);
  return false;
}

void FileCommands::RefuseFormat() {
  main_.App().MessageBox(&main_, kBadFormat, Buttons::Ok, Icon::Stop);
}

// The buttons are redrawn however the dialog ended.
std::optional<Request> FileCommands::OpenFunctions() {
  if (const auto file = openFunctions_.Show(main_.App(), &main_)) {
    if (const auto bytes = ReadChosen(*file)) {
      if (const auto slots = ReadFunctionFile(*bytes)) return request::LoadFunctions{*slots};
      RefuseFormat();
    }
  }
  Outcome unchanged;
  unchanged.Show(PanelElement::AllFunctionButtons);
  panel_.Show(unchanged);
  return std::nullopt;
}

std::optional<Request> FileCommands::SaveFunctions() {
  const auto file = saveFunctions_.Show(main_.App(), &main_);
  if (!file || !Save(*file, WriteFunctionFile(game_.State().List.MoveLists))) return std::nullopt;
  return request::FunctionsSaved{};
}

// During a turn the grid still shows the cube before it: that is what is saved.
std::optional<Request> FileCommands::SavePattern() {
  if (const auto file = savePattern_.Show(main_.App(), &main_))
    Save(*file, WritePatternFile(game_.Cube().Sticker()));
  return std::nullopt;
}

// Not reset first: the bodies are rebuilt from the grid as it is, reachable or not.
std::optional<Request> FileCommands::OpenPattern() {
  const auto file = openPattern_.Show(main_.App(), &main_);
  if (!file) return std::nullopt;
  const auto bytes = ReadChosen(*file);
  if (!bytes) return std::nullopt;
  const auto grid = ReadPatternFile(*bytes);
  if (!grid) {
    RefuseFormat();
    return std::nullopt;
  }
  return request::SetGrid{*grid, false};
}

}  // namespace quivane
