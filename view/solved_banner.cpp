#include "view/solved_banner.h"

#include <algorithm>
#include <cstdio>

#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane {

using namespace platform;

namespace {

constexpr int kMargin = 4;

constexpr std::string_view kSolvedText = QUIVANE_TEXT("Quivane", "完成");
constexpr std::string_view kTurnsText = QUIVANE_TEXT("Quivane", "手数 %1");
constexpr std::string_view kTimeText = QUIVANE_TEXT("Quivane", "時間 %1");
constexpr std::string_view kAssistedText = QUIVANE_TEXT("Quivane", "（補助あり）");

}  // namespace

std::string SolveTimeText(std::int64_t ms) {
  ms = std::max<std::int64_t>(ms, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(ms / 60000),
                static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms / 10 % 100));
  return text;
}

std::vector<std::string> BannerLines(const SolveRecord& solve) {
  std::vector<std::string> lines{
      Translate(kSolvedText),
      TranslateWith(kTurnsText, {std::to_string(solve.turns.size())}),
      TranslateWith(kTimeText, {SolveTimeText(solve.timeMs)}),
  };
  if (solve.assisted) lines.push_back(Translate(kAssistedText));
  return lines;
}

// Measured with the font the paint uses, on a picture of its own.
SolvedBanner::SolvedBanner(Window& view, const SolveRecord& solve)
    : Window(view.App(), &view, "QuivaneSolved"), lines_(BannerLines(solve)) {
  Bitmap scratch(1, 1);
  DeviceContext dc(scratch);
  int widest = 0;
  for (const std::string& line : lines_) {
    const Rect covered = dc.TextOut({0, 0}, line);
    widest = std::max(widest, covered.Width());
    lineHeight_ = std::max(lineHeight_, covered.Height());
  }
  width_ = widest + 2 * kMargin;
  height_ = lineHeight_ * static_cast<int>(lines_.size()) + 2 * kMargin;
}

// Black on white with a black border, as the view's own texts are.
void SolvedBanner::Paint(DeviceContext& dc) {
  dc.SelectPen(Pen{Colour::Rgb(0, 0, 0)});
  dc.SelectBrush(Brush{Colour::Rgb(255, 255, 255)});
  dc.Rectangle(ClientRect());
  for (std::size_t i = 0; i < lines_.size(); ++i)
    dc.TextOut({kMargin, kMargin + lineHeight_ * static_cast<int>(i)}, lines_[i]);
}

bool PassMouseToParent(Window& child, const Message& message) {
  switch (message.id) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE:
      if (Window* parent = child.Parent())
        parent->Send(message.id, message.wParam,
                     PackPoint(child.Bounds().left + LowWord(message.lParam),
                               child.Bounds().top + HighWord(message.lParam)));
      return true;
    default:
      return false;
  }
}

long SolvedBanner::HandleMessage(const Message& message) {
  if (PassMouseToParent(*this, message)) return 0;
  return Window::HandleMessage(message);
}

}  // namespace quivane
