#include "mainwin/dialog_commands.h"

#include "dialogs/colour_dialog.h"
#include "dialogs/sticker_editor.h"
#include "dialogs/view_options.h"
#include "mainwin/commands.h"
#include "platform/application.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kImpossibleGrid =
    "ありえない設定になっています。\nもう一度、設定し直してください。";

}  // namespace

DialogCommands::DialogCommands(Window& mainWindow, GameState& game, Settings& options,
                               DrawingTools& tools, CubeView& view, WholeCubeChanges& changes)
    : main_(mainWindow),
      game_(game),
      options_(options),
      tools_(tools),
      view_(view),
      changes_(changes) {
  changes_.Define(kManualShuffleCommand, [this] { ApplyStickers(); });
}

// The new colours reach the panel and the cube at once, the settings file at the end.
void DialogCommands::Colours() {
  editColours_ = options_.FaceColours;
  ColourDialog dialog(editColours_);
  if (main_.App().RunDialog(&main_, ColourDialog::Template(), dialog) != kOkId) return;
  options_.FaceColours = editColours_;
  tools_.MakeFaceBrushes(options_.FaceColours);
  main_.Invalidate(false);
  view_.Invalidate(false);
}

// A grid whose colours do not each come nine times is refused, and the editor opens again
// with the edits kept.
void DialogCommands::ManualShuffle() {
  if (game_.Auto.AutoMode) return;
  editColours_ = options_.FaceColours;
  editStickers_ = view_.Cube().Sticker();
  for (;;) {
    StickerEditor editor(editStickers_, editColours_);
    if (main_.App().RunDialog(&main_, StickerEditor::Template(), editor) != kOkId) return;
    if (CheckColourCounts(editStickers_)) break;
    main_.App().MessageBox(&main_, kImpossibleGrid, Buttons::Ok, Icon::Stop);
  }
  changes_.Request(kManualShuffleCommand);
}

void DialogCommands::ApplyStickers() {
  view_.Cube().ResetCube();
  view_.Cube().SetStickers(editStickers_);
  main_.Invalidate(false);
  view_.Invalidate(false);
}

// A background switched off shows at once.
void DialogCommands::ViewOptions() {
  ViewOptionsDialog dialog(options_);
  main_.App().RunDialog(&main_, ViewOptionsDialog::Template(), dialog);
  view_.Invalidate(false);
}

void DialogCommands::About() {
  DialogLogic nothingToDo;
  main_.App().RunDialog(&main_, AboutTemplate(), nothingToDo);
}

}  // namespace quivane
