#include "dialogs/sticker_editor.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/translatable.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kCentreMessage =
    QUIVANE_TEXT("Quivane",
                 "センターキューブは変更できません。\n"
                 "センターキューブの色が合うように持ち変えて下さい。\n"
                 "それでも合わない場合は最初から色の相対位置関係が違う\n"
                 "ので、OptionのColorのメニューで色そのもののカスタマイ\n"
                 "ズを先にしてください。");

// Where each face's stickers start: the cross of the net, each face seen from outside.
constexpr std::array<Point, kFaceCount> kFaceOrigins{{
    {58, 58},
    {100, 58},
    {58, 100},
    {16, 58},
    {58, 16},
    {142, 58},
}};

constexpr ControlTemplate SwatchAt(int id, int x, int y) {
  return {id,
          ControlKind::Custom,
          x,
          y,
          12,
          12,
          {},
          false,
          ColourPaletteSwatch::kClassName,
          ColourPaletteSwatch::kPressCode};
}

std::vector<ControlTemplate> MakeControls() {
  std::vector<ControlTemplate> controls{
      {kOkId, ControlKind::PushButton, 206, 109, 48, 14, "OK"},
      {kCancelId, ControlKind::PushButton, 206, 128, 48, 14, QUIVANE_TEXT("Quivane", "ｷｬﾝｾﾙ")},
      {601, ControlKind::GroupBox, 5, 5, 188, 140},
      SwatchAt(StickerEditor::kSelectedDisplay, 169, 17),
  };
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      controls.push_back(SwatchAt(StickerEditor::StickerId(f, k), kFaceOrigins[f].x + 14 * (k % 3),
                                  kFaceOrigins[f].y + 14 * (k / 3)));
  for (int c = 0; c < 6; ++c)
    controls.push_back(SwatchAt(StickerEditor::kFirstPalette + c, 205, 10 + 15 * c));
  return controls;
}

// The face and index of a sticker control; nothing for any other id.
std::optional<std::pair<int, int>> StickerOf(int id) {
  const int sticker = id - StickerEditor::kFirstSticker;
  if (sticker < 0 || sticker / 10 >= kFaceCount || sticker % 10 >= kStickersPerFace) return {};
  return std::pair{sticker / 10, sticker % 10};
}

}  // namespace

const DialogTemplate& StickerEditor::Template() {
  static const std::vector<ControlTemplate> controls = MakeControls();
  static const DialogTemplate dialog{"COLORSET", "Quivane Manual Shuffle", 12, 21, 261, 153,
                                     controls};
  return dialog;
}

StickerEditor::StickerEditor(StickerGrid& editStickers, const FaceColourTable& editColours)
    : edit_(editStickers) {
  for (int c = 0; c < 6; ++c) palette_[c].SetColour(ColourOf(editColours[c]));
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      stickers_[f][k].SetColour(palette_[edit_[f][k]].Colour());
  selectedDisplay_.SetColour(palette_[0].Colour());
}

void StickerEditor::Command(DialogControls& dialog, int id, int code) {
  if (code != ColourPaletteSwatch::kPressCode) return;
  if (const int c = id - kFirstPalette; c >= 0 && c < 6) {
    selectedDisplay_.SetColour(dialog, kSelectedDisplay, palette_[c].Colour());
    selectedSwatch_ = c;
    return;
  }
  const auto sticker = StickerOf(id);
  if (!sticker) return;  // the selected colour's display
  const auto [f, k] = *sticker;
  if (k == 4) {
    dialog.MessageBox(kCentreMessage, Buttons::Ok, Icon::Exclamation);
    return;
  }
  stickers_[f][k].SetColour(dialog, id, selectedDisplay_.Colour());
  edit_[f][k] = selectedSwatch_;
}

const ColourPaletteSwatch* StickerEditor::SwatchOf(int id) const {
  if (id == kSelectedDisplay) return &selectedDisplay_;
  if (const int c = id - kFirstPalette; c >= 0 && c < 6) return &palette_[c];
  const auto sticker = StickerOf(id);
  return sticker ? &stickers_[sticker->first][sticker->second] : nullptr;
}

void StickerEditor::PaintControl(int id, DeviceContext& dc, const Rect& area) {
  if (const ColourPaletteSwatch* swatch = SwatchOf(id)) swatch->Paint(dc, area);
}

}  // namespace quivane
