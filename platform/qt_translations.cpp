#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quivane::platform {

QTranslator* LoadQtTranslations(QCoreApplication& app, const QString& folder) {
  auto* translator = new QTranslator(&app);
  // The interface is Japanese whatever the system's locale, so the name is fixed.
  if (!translator->load(QStringLiteral("qtbase_ja"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

QTranslator* LoadQtTranslations(QCoreApplication& app) {
  return LoadQtTranslations(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace quivane::platform
