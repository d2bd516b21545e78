#pragma once

// Qt's own texts (the standard buttons, the file dialog's labels and its questions) in the
// game's language, Japanese, from Qt's translations. Without them Qt's English texts stay, and
// nothing is said: the game plays the same.

#include <QString>

class QCoreApplication;
class QTranslator;

namespace quivane::platform {

// Installs `qtbase_ja.qm` from `folder` into `app`, which owns it from then on. Returns it, or
// null when the folder has no readable file. Call it before any window exists.
QTranslator* LoadQtTranslations(QCoreApplication& app, const QString& folder);
// The same from Qt's own translations folder.
QTranslator* LoadQtTranslations(QCoreApplication& app);

}  // namespace quivane::platform
