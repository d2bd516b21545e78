/*
 * Judges from environment variables whether a display can be expected, and turns Qt's failure to
 * reach one into a line on stderr and exit status 1. The constructor checks the variables, then
 * swaps in a message handler that queues what Qt says; Opened puts the earlier handler back and
 * replays the queue through it. Queue and earlier handler are globals, so Opened must follow the
 * constructor, and two openings must not overlap.
 */
#include "platform/qt_display.h"

#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quivane::platform {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Whether the window system Qt will start needs DISPLAY or WAYLAND_DISPLAY (xcb, wayland, the
// default), rather than drawing somewhere else (offscreen, vnc, ...).
bool NeedsDisplay(const std::string& platforms) {
  if (platforms.empty()) return true;
  // Qt tries the entries in order, so a single one that draws elsewhere is enough: "xcb;offscreen"
  // gives false.
  for (const QByteArray& name : QByteArray::fromStdString(platforms).split(';'))
    if (!name.startsWith("xcb") && !name.startsWith("wayland")) return false;
  return true;
}

std::string NoDisplayReason() {
  const std::string platform = Env("QT_QPA_PLATFORM");
  if (!NeedsDisplay(platform)) return "the window system \"" + platform + "\" does not start";
  const std::string display = Env("DISPLAY");
  // With both variables set, only DISPLAY is named.
  if (!display.empty()) return "cannot reach DISPLAY=" + display;
  const std::string wayland = Env("WAYLAND_DISPLAY");
  if (!wayland.empty()) return "DISPLAY is not set, and cannot reach WAYLAND_DISPLAY=" + wayland;
  return "DISPLAY is not set";
}

[[noreturn]] void NoDisplay() {
  const std::string line =
      "quivane: no display to open the window on (" + NoDisplayReason() + ")\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Qt is half made: nothing may run on the way out.
  ::_exit(1);
}

struct HeldMessage {
  QtMsgType type;
  // A copy, because the context's pointer need not outlive the handler's call.
  std::string category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt aborts once a handler returns from a fatal message, so this must not return.
  if (type == QtFatalMsg) NoDisplay();
  held.push_back({type, context.category ? context.category : "default", text});
}

}  // namespace

DisplayOpening::DisplayOpening() {
  if (NeedsDisplay(Env("QT_QPA_PLATFORM")) && Env("DISPLAY").empty() &&
      Env("WAYLAND_DISPLAY").empty())
    NoDisplay();
  previousHandler = qInstallMessageHandler(WhileOpening);
}

void DisplayOpening::Opened() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& m : held) {
    // File, line and function were not kept, so the replayed message carries only its category.
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
    qt_message_output(m.type, context, m.text);
  }
  held.clear();
}

}  // namespace quivane::platform
