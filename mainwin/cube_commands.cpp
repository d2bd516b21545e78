#include "mainwin/cube_commands.h"

#include "mainwin/confirmation.h"
#include "mainwin/view_pause.h"
#include "platform/translatable.h"

namespace quivane {

namespace {

constexpr std::string_view kResetQuestion = QUIVANE_TEXT("Quivane", "本当にリセットしますか。");
constexpr std::string_view kShuffleQuestion =
    QUIVANE_TEXT("Quivane", "本当にバラバラにしてもいいですね。");
constexpr std::string_view kAutoQuestion =
    QUIVANE_TEXT("Quivane", "自動解法ルーチンを起動します。");
constexpr std::string_view kDemoQuestion =
    QUIVANE_TEXT("Quivane", "デモンストレーションを開始します。");

}  // namespace

bool ConfirmReset(platform::Window& mainWindow, const Settings& options, CubeView& view) {
  ViewPause pause(view);
  return Confirmed(mainWindow, options, kResetQuestion);
}

// A turn that animates hands the reset over at its next report.
std::optional<Request> CubeCommands::Reset() {
  if (!ConfirmReset(main_, options_, view_)) return std::nullopt;
  return request::Reset{};
}

// The moves are drawn once the player agreed: a declined shuffle leaves the generator as it was.
std::optional<Request> CubeCommands::Shuffle() {
  if (!Confirmed(main_, options_, kShuffleQuestion)) return std::nullopt;
  return request::Shuffle{DrawShuffle(random_)};
}

std::optional<Request> CubeCommands::Auto() {
  if (!Confirmed(main_, options_, kAutoQuestion)) return std::nullopt;
  return request::BeginSolver{};
}

std::optional<Request> CubeCommands::Demo() {
  if (!Confirmed(main_, options_, kDemoQuestion)) return std::nullopt;
  return request::BeginDemo{};
}

}  // namespace quivane
