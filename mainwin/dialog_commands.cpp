#include "mainwin/dialog_commands.h"

#include "dialogs/colour_dialog.h"
#include "dialogs/sticker_editor.h"
#include "dialogs/view_options.h"
#include "platform/application.h"
#include "platform/translatable.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kImpossibleGrid =
    QUIVANE_TEXT("Quivane", "ありえない設定になっています。\nもう一度、設定し直してください。");

}  // namespace

DialogCommands::DialogCommands(Window& mainWindow, const Game& game, Settings& options,
                               DrawingTools& tools, CubeView& view)
    : main_(mainWindow), game_(game), options_(options), tools_(tools), view_(view) {}

// The new colours reach the panel and the cube at once, the settings file at the end.
std::optional<Request> DialogCommands::Colours() {
  FaceColourTable editColours = options_.FaceColours;
  ColourDialog dialog(editColours);
  if (main_.App().RunDialog(&main_, ColourDialog::Template(), dialog) != kOkId) return std::nullopt;
  options_.FaceColours = editColours;
  tools_.MakeFaceBrushes(options_.FaceColours);
  main_.Invalidate(false);
  view_.Invalidate(false);
  return std::nullopt;
}

// A grid whose colours do not each come nine times is refused, and the editor opens again
// with the edits kept. The grid replaces the cube after a reset.
std::optional<Request> DialogCommands::ManualShuffle() {
  const FaceColourTable editColours = options_.FaceColours;
  StickerGrid editStickers = game_.Cube().Sticker();
  for (;;) {
    StickerEditor editor(editStickers, editColours, options_.CheckGrid);
    if (main_.App().RunDialog(&main_, StickerEditor::Template(), editor) != kOkId)
      return std::nullopt;
    if (CheckColourCounts(editStickers)) break;
    main_.App().MessageBox(&main_, kImpossibleGrid, Buttons::Ok, Icon::Stop);
  }
  return request::SetGrid{editStickers, true};
}

// A background switched off shows at once.
std::optional<Request> DialogCommands::ViewOptions() {
  ViewOptionsDialog dialog(options_);
  main_.App().RunDialog(&main_, ViewOptionsDialog::Template(), dialog);
  view_.Invalidate(false);
  return std::nullopt;
}

std::optional<Request> DialogCommands::About() {
  DialogLogic nothingToDo;
  main_.App().RunDialog(&main_, AboutTemplate(), nothingToDo);
  return std::nullopt;
}

}  // namespace quivane
