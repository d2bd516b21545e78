#include "platform/qt_file_dialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <system_error>

#include "platform/translation.h"

namespace quivane::platform {

namespace {

QString QtPath(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path PathOf(const QString& file) {
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// Qt reads the patterns from the last parenthesised group of each entry, so they follow the
// shown text in one group of their own, which HideNameFilterDetails then keeps off the list:
// the list shows the text exactly as the program gives it.
QStringList QtNameFilters(std::string_view filter) {
  QStringList entries;
  for (const FileFilter& entry : ParseFileFilter(filter)) {
    QStringList patterns;
    for (const std::string& pattern : entry.patterns) patterns << QString::fromStdString(pattern);
    entries << QStringLiteral("%1 (%2)").arg(QString::fromStdString(entry.shown),
                                             patterns.join(QLatin1Char(' ')));
  }
  return entries;
}

// Qt gives a name typed without its extension the default one as spelt, so "quivane" would miss
// "quivane.fun": before Qt looks at the name, it is put in the box as the file it stands for.
class TypedNameDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    LookUpTypedName();
    QFileDialog::accept();
  }

 private:
  void LookUpTypedName() {
    auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (box == nullptr) return;
    // The names as typed (or as picked in the list), made whole but without the extension.
    const QString suffix = defaultSuffix();
    setDefaultSuffix(QString());
    const QStringList typed = selectedFiles();
    setDefaultSuffix(suffix);
    if (typed.size() != 1) return;
    const std::filesystem::path chosen = PathOf(typed.front());
    std::error_code error;
    if (std::filesystem::is_directory(chosen, error)) return;
    const std::filesystem::path meant = WithDefaultExtensionOnDisk(chosen, suffix.toStdString());
    if (meant == chosen) return;
    // Only the name's last part changes; a folder typed before it stays as typed.
    const QString text = box->text();
    box->setText(text.left(text.lastIndexOf(QLatin1Char('/')) + 1) + QtPath(meant.filename()));
  }
};

}  // namespace

QFileDialog* BuildQtFileDialog(const FileDialogRequest& request, QWidget* owner) {
  auto* dialog = new TypedNameDialog(owner);
  // A desktop portal may be missing, and a native dialog may run a loop of its own instead of
  // Qt's, which is the one that runs our pump.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  const bool open = request.kind == FileDialogKind::Open;
  dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog->setWindowTitle(
      QString::fromStdString(Translate(open ? QUIVANE_TEXT("Quivane", "ファイルを開く")
                                            : QUIVANE_TEXT("Quivane", "名前を付けて保存"))));
  // The dialog's file model matches name filters without regard to case unless
  // QDir::CaseSensitive is among its filters, and Qt leaves it out; keep it out, so that
  // "quivane.fun" and "QUIVANE.FUN" both show under "*.FUN" as on the old file system.
  dialog->setFilter(dialog->filter() & ~QDir::Filters(QDir::CaseSensitive));
  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  dialog->setDefaultSuffix(QString::fromStdString(request.defaultExtension));

  // After the filters: in a save dialog, setting them gives the name in the box the first
  // pattern's extension, and "quivane.fun" must not become "quivane.FUN".
  QString folder = QDir::currentPath();
  std::error_code error;
  const std::filesystem::path last = request.initialFile.parent_path();
  if (!last.empty() && std::filesystem::is_directory(last, error)) folder = QtPath(last);
  dialog->setDirectory(folder);
  if (!request.initialFile.empty()) dialog->selectFile(QtPath(request.initialFile.filename()));
  return dialog;
}

std::optional<std::filesystem::path> ShowQtFileDialog(const FileDialogRequest& request,
                                                      QWidget* owner) {
  // On the heap: the messages it pumps may destroy its owner, and the owner's children with it.
  QPointer<QFileDialog> dialog = BuildQtFileDialog(request, owner);
  // An end from outside leaves the loop without an answer: the result is still Rejected.
  const int result = dialog->exec();
  if (!dialog) return std::nullopt;
  const QStringList files = dialog->selectedFiles();
  delete dialog;
  if (result != QDialog::Accepted || files.isEmpty()) return std::nullopt;
  return PathOf(files.front());
}

}  // namespace quivane::platform
