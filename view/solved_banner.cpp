/*
 * Turns a solve's record into lines of text and shows them in a child window. BannerLines builds
 * the lines, and the constructor gives them to a TextBox, which measures them and later paints
 * them over the client area. The text is fixed at construction, so another solve needs a new
 * banner.
 */
#include "view/solved_banner.h"

#include <algorithm>
#include <cstdio>

#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kSolvedText = QUIVANE_TEXT("Quivane", "完成");
constexpr std::string_view kTurnsText = QUIVANE_TEXT("Quivane", "手数 %1");
constexpr std::string_view kTimeText = QUIVANE_TEXT("Quivane", "時間 %1");
constexpr std::string_view kAssistedText = QUIVANE_TEXT("Quivane", "（補助あり）");

}  // namespace

std::string SolveTimeText(std::int64_t ms) {
  ms = std::max<std::int64_t>(ms, 0);
  char text[32];
  // Each part is cut off, not rounded: 83456 ms gives 1 minute, 83 % 60 = 23 seconds and 8345 %
  // 100 = 45 hundredths, so 1:23.45.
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
  // A fourth line, which makes the box taller.
  if (solve.assisted) lines.push_back(Translate(kAssistedText));
  return lines;
}

SolvedBanner::SolvedBanner(Window& view, const SolveRecord& solve)
    : Window(view.App(), &view, "QuivaneSolved"), box_(BannerLines(solve)) {}

void SolvedBanner::Paint(DeviceContext& dc) {
  box_.Paint(dc, ClientRect());
}

long SolvedBanner::HandleMessage(const Message& message) {
  if (PassMouseToParent(*this, message)) return 0;
  return Window::HandleMessage(message);
}

}  // namespace quivane
