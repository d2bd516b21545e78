#include "settings/settings_messages.h"

#include "platform/file_problem_text.h"

namespace quivane {

using platform::FilePlaceText;

std::string UnusableSettingsText(const std::filesystem::path& file,
                                 const std::filesystem::path& target, std::string_view reason) {
  return "設定ファイルを読み込めません。\n" + FilePlaceText(file, target) + "\n" +
         std::string(reason) +
         "\n既定の設定で起動します。終了時にもこのファイルには書き込みません。";
}

std::string NoSettingsPlaceText() {
  return "設定ファイルの置き場所がありません。\n"
         "HOME が設定されておらず、アカウントのホームフォルダーも分かりません。\n"
         "既定の設定で起動します。設定は保存されません。";
}

std::string SaveFailedText(const std::filesystem::path& file, const std::filesystem::path& target,
                           std::string_view reason, bool existed) {
  std::string text = "設定ファイルを保存できませんでした。\n" + FilePlaceText(file, target) + "\n" +
                     std::string(reason);
  if (existed) text += "\n元のファイルは変更されていません。";
  return text;
}

}  // namespace quivane
