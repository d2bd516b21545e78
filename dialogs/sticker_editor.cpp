/*
 * Paints stickers into the caller's grid and, while the check is on, crosses out those the check
 * marks. A palette press sets the current colour index; a sticker press writes that index to the
 * grid and its colour to the swatch. Recheck then stores the faults and the marks, which ToolTipAt
 * and PaintControl read, so with the check on a change to the grid must be followed by it. Mending
 * changes the grid in the same way and ends in the same call.
 */
#include "dialogs/sticker_editor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane {

using namespace platform;

namespace {

// Says that centres cannot be changed, that the cube should be held another way until its centres
// match, and that otherwise the colours themselves need customizing first.
constexpr std::string_view kCentreMessage =
    QUIVANE_TEXT("Quivane",
                 "センターキューブは変更できません。\n"
                 "センターキューブの色が合うように持ち変えて下さい。\n"
                 "それでも合わない場合は最初から色の相対位置関係が違う\n"
                 "ので、OptionのColorのメニューで色そのもののカスタマイ\n"
                 "ズを先にしてください。");

constexpr std::string_view kCheckText = QUIVANE_TEXT("Quivane", "何がおかしい?");
constexpr std::string_view kMendText = QUIVANE_TEXT("Quivane", "直す");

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
  // Indices run row by row in steps of 14, which leaves 2 units between swatches: face 0, index 5
  // is column 2, row 1, at 86, 72.
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      controls.push_back(SwatchAt(StickerEditor::StickerId(f, k), kFaceOrigins[f].x + 14 * (k % 3),
                                  kFaceOrigins[f].y + 14 * (k / 3)));
  for (int c = 0; c < 6; ++c)
    controls.push_back(SwatchAt(StickerEditor::kFirstPalette + c, 205, 10 + 15 * c));
  return controls;
}

using Marks = std::array<std::array<bool, kStickersPerFace>, kFaceCount>;

// A sticker named by several faults is marked just once; which faults they were is found again
// from the check itself.
Marks MarksOf(const GridCheck& check) {
  Marks marks{};
  for (const GridFault& fault : check.faults)
    for (const GridCell cell : fault.marked) marks[cell.face][cell.index] = true;
  return marks;
}

// The face and index of a sticker control; nothing for any other id.
std::optional<std::pair<int, int>> StickerOf(int id) {
  const int sticker = id - StickerEditor::kFirstSticker;
  // Ids go in tens per face: 638 gives 27, so face 2, index 7, and a remainder of 9 is no sticker.
  // The sign test is needed for id 600: it gives -11, whose quotient and remainder are both -1 and
  // would pass the upper bounds.
  if (sticker < 0 || sticker / 10 >= kFaceCount || sticker % 10 >= kStickersPerFace) return {};
  return std::pair{sticker / 10, sticker % 10};
}

}  // namespace

const DialogTemplate& StickerEditor::Template() {
  // Static, and declared before the template built from it, so that the returned reference stays
  // good after the call.
  static const std::vector<ControlTemplate> controls = MakeControls();
  static const DialogTemplate dialog{"COLORSET", "Quivane Manual Shuffle", 12, 21, 261, 153,
                                     controls};
  return dialog;
}

StickerEditor::StickerEditor(StickerGrid& editStickers, const FaceColourTable& editColours,
                             std::optional<bool>& checkGrid)
    : edit_(editStickers), checkGrid_(checkGrid) {
  // The palette is filled first because the stickers take their colours from it. Grid entries
  // index it directly, so they must be 0 to 5.
  for (int c = 0; c < 6; ++c) palette_[c].SetColour(ColourOf(editColours[c]));
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      stickers_[f][k].SetColour(palette_[edit_[f][k]].Colour());
  selectedDisplay_.SetColour(palette_[0].Colour());
  // There is no dialog to repaint yet, so the marks are stored directly instead of through
  // Recheck.
  if (CheckOn()) {
    check_ = CheckGrid(edit_);
    marked_ = MarksOf(check_);
  }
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
  // Index 4 is the middle of the three rows of three, the centre; it is refused before anything is
  // changed.
  if (k == 4) {
    dialog.MessageBox(kCentreMessage, Buttons::Ok, Icon::Exclamation);
    return;
  }
  stickers_[f][k].SetColour(dialog, id, selectedDisplay_.Colour());
  edit_[f][k] = selectedSwatch_;
  // Set before the check, which is given this cell, and also while the check is off, because
  // mending uses it too.
  lastPainted_ = GridCell{f, k};
  if (CheckOn()) Recheck(dialog);
}

void StickerEditor::Recheck(DialogControls& dialog) {
  // With the check off the empty result has no marks, so the loop below repaints the stickers
  // crossed out until now.
  check_ = CheckOn() ? CheckGrid(edit_, lastPainted_) : GridCheck{};
  const Marks marked = MarksOf(check_);
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      if (marked[f][k] != marked_[f][k]) dialog.InvalidateControl(StickerId(f, k));
  // Replaced only after the loop, which needs the old marks for its comparison.
  marked_ = marked;
}

// Without a mend the grid stays untouched. Otherwise the differing stickers alone are rewritten,
// grid and swatch together.
void StickerEditor::Mend(DialogControls& dialog) {
  const std::optional<StickerGrid> mended = MendGrid(edit_, lastPainted_);
  if (!mended) return;
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k) {
      if ((*mended)[f][k] == edit_[f][k]) continue;
      edit_[f][k] = (*mended)[f][k];
      stickers_[f][k].SetColour(dialog, StickerId(f, k), palette_[edit_[f][k]].Colour());
    }
  Recheck(dialog);
}

void StickerEditor::RightPressed(DialogControls& dialog, int id, Point at) {
  if (!StickerOf(id)) return;
  // Tried out just to learn whether a mend exists; the result is dropped, and Mend computes it
  // again if chosen.
  const bool mendable = MendGrid(edit_, lastPainted_).has_value();
  const ContextMenuEntry items[] = {
      {kCheckItem, kCheckText, CheckOn(), true},
      {kMendItem, kMendText, false, mendable},
  };
  const std::optional<unsigned> chosen = dialog.ShowContextMenu(id, at, items);
  // An empty choice equals neither item, so it changes nothing.
  if (chosen == kCheckItem) {
    // Writes the caller's switch. An unset one counts as off, so the first choice makes it true.
    checkGrid_ = !CheckOn();
    Recheck(dialog);
  } else if (chosen == kMendItem) {
    Mend(dialog);
  }
}

// Each fault that marks this sticker adds a line, so a sticker in two faults gets two. With the
// check off there are no faults and the tip is empty.
std::string StickerEditor::ToolTipAt(int id, Point) const {
  const auto sticker = StickerOf(id);
  if (!sticker) return {};
  const GridCell cell{sticker->first, sticker->second};
  std::string tip;
  for (const GridFault& fault : check_.faults) {
    if (std::ranges::find(fault.marked, cell) == fault.marked.end()) continue;
    if (!tip.empty()) tip += '\n';
    tip += fault.kind == GridFaultKind::ColourCount
               ? TranslateWith(FaultText(fault), {std::to_string(fault.count)})
               : Translate(FaultText(fault));
  }
  return tip;
}

// Null for ids without a swatch, which PaintControl relies on to skip them.
const ColourPaletteSwatch* StickerEditor::SwatchOf(int id) const {
  if (id == kSelectedDisplay) return &selectedDisplay_;
  if (const int c = id - kFirstPalette; c >= 0 && c < 6) return &palette_[c];
  const auto sticker = StickerOf(id);
  return sticker ? &stickers_[sticker->first][sticker->second] : nullptr;
}

// A cross from corner to corner inside the frame, black on a white border, which reads on any
// colour.
void StickerEditor::PaintControl(int id, DeviceContext& dc, const Rect& area) {
  const ColourPaletteSwatch* swatch = SwatchOf(id);
  if (swatch == nullptr) return;
  swatch->Paint(dc, area);
  const auto sticker = StickerOf(id);
  if (!sticker || !Marked(sticker->first, sticker->second)) return;
  const Rect in{area.left + 2, area.top + 2, area.right - 2, area.bottom - 2};
  // The corners go round the band in order, so its outline does not cross itself. For an inner
  // area from 2 to 18 and a half of 3, the first band is (2,5), (5,2), (18,15), (15,18).
  const auto bar = [&](int half, Colour colour) {
    // Both diagonals, each a band `half` pixels either side of the line.
    const Point down[] = {{in.left, in.top + half},
                          {in.left + half, in.top},
                          {in.right, in.bottom - half},
                          {in.right - half, in.bottom}};
    const Point up[] = {{in.left, in.bottom - half},
                        {in.left + half, in.bottom},
                        {in.right, in.top + half},
                        {in.right - half, in.top}};
    dc.FillPolygon(down, Brush{colour});
    dc.FillPolygon(up, Brush{colour});
  };
  // The wide white bands come first; drawn second, they would cover the black ones.
  bar(3, Colour::Rgb(255, 255, 255));
  bar(1, Colour::Rgb(0, 0, 0));
}

}  // namespace quivane
