#include "settings/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace quivane {

namespace {

constexpr const char* kComponentNames = "rgb";

QString ToQString(const std::filesystem::path& file) {
  return QString::fromStdString(file.string());
}

QString ColourKey(int face, int component) {
  return QStringLiteral("COLORS/face%1%2").arg(face).arg(QChar(kComponentNames[component]));
}

int& Component(ColourTriple& colour, int component) {
  return component == 0 ? colour.r : component == 1 ? colour.g : colour.b;
}

// Reads a signed 32-bit decimal value; anything else (empty, text, a list, too large) is the
// default. The value may also come back as the int this process wrote, from QSettings' cache.
int ReadInt(const QSettings& ini, const QString& key, int fallback) {
  bool ok = false;
  const int number = ini.value(key).toString().trimmed().toInt(&ok, 10);
  return ok ? number : fallback;
}

template <typename Visit>
void ForEachKey(Settings& s, Visit visit) {
  visit(QStringLiteral("QUIVANE/x"), s.Window.x);
  visit(QStringLiteral("QUIVANE/y"), s.Window.y);
  visit(QStringLiteral("QUIVANE/cx"), s.Window.cx);
  visit(QStringLiteral("QUIVANE/cy"), s.Window.cy);
  visit(QStringLiteral("QUIVANE/pit"), s.Pit);
  visit(QStringLiteral("QUIVANE/back"), s.ShowBackground);
  visit(QStringLiteral("QUIVANE/dialog"), s.ConfirmDialogs);
  for (int face = 0; face < 6; ++face)
    for (int component = 0; component < 3; ++component)
      visit(ColourKey(face, component), Component(s.FaceColours[face], component));
}

}  // namespace

std::filesystem::path DefaultSettingsPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::filesystem::path(folder.toStdString()) / "Quivane" / "QUIVANE.INI";
}

Settings ReadSettings(const std::filesystem::path& file) {
  Settings settings;
  const QSettings ini(ToQString(file), QSettings::IniFormat);
  ForEachKey(settings, [&](const QString& key, int& value) { value = ReadInt(ini, key, value); });
  settings.ApplyLimits();
  return settings;
}

void WriteSettings(const Settings& settings, const std::filesystem::path& file) {
  const QString path = ToQString(file);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSettings ini(path, QSettings::IniFormat);
  Settings copy = settings;
  ForEachKey(copy, [&](const QString& key, int& value) { ini.setValue(key, value); });
  ini.sync();
}

}  // namespace quivane
