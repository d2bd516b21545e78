#include "platform/qt_dialog_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include "platform/dialog.h"
#include "platform/dialog_session.h"

namespace quivane::platform {

QFont DialogFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(12);
  return font;
}

// The average width is that of the 52 Latin letters, rounded, as dialog units have always been
// measured; the height is the font's line height.
DialogUnits DialogFontUnits() {
  static const DialogUnits units = [] {
    const QFontMetrics metrics(DialogFont());
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnits{(letters / 26 + 1) / 2, metrics.height()};
  }();
  return units;
}

Colour DialogBackground() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  return Colour::Rgb(window.red(), window.green(), window.blue());
}

}  // namespace quivane::platform
