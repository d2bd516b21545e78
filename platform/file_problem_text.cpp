/*
 * Turns the outcome of a failed read or save into a translated sentence for the player. The
 * helpers translate the parts, a kind of file or a cause, and the public functions set them into a
 * sentence at its numbered places. Where a result carries both a system error and a file kind, the
 * error is looked at first.
 */
#include "platform/file_problem_text.h"

#include <cerrno>

#include "platform/translation.h"

namespace quivane::platform {

namespace {

std::string KindName(FileKind kind) {
  switch (kind) {
    case FileKind::Directory:
      return Translate(QUIVANE_TEXT("Quivane", "フォルダー"));
    case FileKind::CharacterDevice:
      return Translate(QUIVANE_TEXT("Quivane", "キャラクターデバイス"));
    case FileKind::BlockDevice:
      return Translate(QUIVANE_TEXT("Quivane", "ブロックデバイス"));
    case FileKind::Fifo:
      return Translate(QUIVANE_TEXT("Quivane", "名前付きパイプ（FIFO）"));
    case FileKind::Socket:
      return Translate(QUIVANE_TEXT("Quivane", "ソケット"));
    // Catches every kind not listed. UnreadText tests for a regular file beforehand, so it does
    // not bring one here.
    default:
      return Translate(QUIVANE_TEXT("Quivane", "特殊なファイル"));
  }
}

// The direction changes only the texts for missing permission and for unlisted errors; the others
// read the same for a load and a save.
std::string Cause(int error, bool writing) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return Translate(QUIVANE_TEXT("Quivane", "ディスクの空き容量が足りません"));
    case EROFS:
      return Translate(QUIVANE_TEXT("Quivane", "読み取り専用のファイルシステムです"));
    case EACCES:
    case EPERM:
      return writing ? Translate(QUIVANE_TEXT("Quivane", "書き込みが許可されていません"))
                     : Translate(QUIVANE_TEXT("Quivane", "読み取りが許可されていません"));
    case EIO:
      return Translate(QUIVANE_TEXT("Quivane", "入出力エラーが起きました"));
    case ELOOP:
      return Translate(QUIVANE_TEXT("Quivane", "シンボリックリンクが循環しているか、多すぎます"));
    case ENAMETOOLONG:
      return Translate(QUIVANE_TEXT("Quivane", "パスが長すぎます"));
    case ENOTDIR:
    case EEXIST:
      return Translate(QUIVANE_TEXT("Quivane", "パスの途中にフォルダーではないものがあります"));
    // The first is the limit of this process, the second that of the whole system; one text serves
    // both.
    case EMFILE:
    case ENFILE:
      return Translate(QUIVANE_TEXT("Quivane", "開いているファイルが多すぎます"));
    default:
      return writing ? Translate(QUIVANE_TEXT("Quivane", "書き込めませんでした"))
                     : Translate(QUIVANE_TEXT("Quivane", "読み込めませんでした"));
  }
}

}  // namespace

std::string SystemErrorText(std::error_code error, bool writing) {
  // The value is compared with errno constants, so the code has to come from a category that uses
  // those numbers. The system's message follows in brackets and still tells unlisted errors apart.
  return TranslateWith(QUIVANE_TEXT("Quivane", "%1（%2）。"),
                       {Cause(error.value(), writing), error.message()});
}

std::string NotRegularFileText(FileKind kind) {
  return TranslateWith(QUIVANE_TEXT("Quivane", "通常のファイルではなく、%1です。"),
                       {KindName(kind)});
}

// Call this only for a file that was not read: with no error and a regular file, size is the one
// reason left, and it is reported without comparing it with the limit.
std::string UnreadText(const FileRead& found) {
  if (found.error) return SystemErrorText(found.error, false);
  if (found.kind != FileKind::Regular) return NotRegularFileText(found.kind);
  return TranslateWith(
      QUIVANE_TEXT("Quivane", "ファイルが大きすぎます（%1 バイト。上限は %2 バイトです）。"),
      {std::to_string(found.size), std::to_string(kOutsideFileLimit)});
}

std::string UnsavedText(const FileSave& saved) {
  return saved.error ? SystemErrorText(saved.error, true) : NotRegularFileText(saved.found);
}

std::string FilePlaceText(const std::filesystem::path& file, const std::filesystem::path& target) {
  std::string place = file.string();
  // The paths are compared as written, without asking the disk. An empty target adds no second
  // line.
  if (!target.empty() && target != file)
    place += TranslateWith(QUIVANE_TEXT("Quivane", "\n（リンク先: %1）"), {target.string()});
  return place;
}

}  // namespace quivane::platform
