#include "platform/file_problem_text.h"

#include <cerrno>

namespace quivane::platform {

namespace {

std::string KindName(FileKind kind) {
  switch (kind) {
    case FileKind::Directory:
      return "フォルダー";
    case FileKind::CharacterDevice:
      return "キャラクターデバイス";
    case FileKind::BlockDevice:
      return "ブロックデバイス";
    case FileKind::Fifo:
      return "名前付きパイプ（FIFO）";
    case FileKind::Socket:
      return "ソケット";
    default:
      return "特殊なファイル";
  }
}

std::string Cause(int error, bool writing) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "ディスクの空き容量が足りません";
    case EROFS:
      return "読み取り専用のファイルシステムです";
    case EACCES:
    case EPERM:
      return writing ? "書き込みが許可されていません" : "読み取りが許可されていません";
    case EIO:
      return "入出力エラーが起きました";
    case ELOOP:
      return "シンボリックリンクが循環しているか、多すぎます";
    case ENAMETOOLONG:
      return "パスが長すぎます";
    case ENOTDIR:
    case EEXIST:
      return "パスの途中にフォルダーではないものがあります";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます";
    default:
      return writing ? "書き込めませんでした" : "読み込めませんでした";
  }
}

}  // namespace

std::string SystemErrorText(std::error_code error, bool writing) {
  return Cause(error.value(), writing) + "（" + error.message() + "）。";
}

std::string NotRegularFileText(FileKind kind) {
  return "通常のファイルではなく、" + KindName(kind) + "です。";
}

std::string UnreadText(const FileRead& found) {
  if (found.error) return SystemErrorText(found.error, false);
  if (found.kind != FileKind::Regular) return NotRegularFileText(found.kind);
  return "ファイルが大きすぎます（" + std::to_string(found.size) + " バイト。上限は " +
         std::to_string(kOutsideFileLimit) + " バイトです）。";
}

std::string UnsavedText(const FileSave& saved) {
  return saved.error ? SystemErrorText(saved.error, true) : NotRegularFileText(saved.found);
}

std::string FilePlaceText(const std::filesystem::path& file, const std::filesystem::path& target) {
  std::string place = file.string();
  if (!target.empty() && target != file) place += "\n（リンク先: " + target.string() + "）";
  return place;
}

}  // namespace quivane::platform
