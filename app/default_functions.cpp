/*
 * Picks the function file from an ordered list of folders and parses it into the slots. The folder
 * search only settles a path; reading and parsing come once, after it, so a file that is present
 * but cannot be used ends in a message instead of a try at the next folder.
 */
#include "app/default_functions.h"

#include "files/function_file.h"
#include "platform/regular_file.h"
#include "platform/translatable.h"
#include "settings/settings_file.h"

namespace quivane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "quivane.fun";

fs::path ProgramShareFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // /opt/q/bin/quivane gives /opt/q/share/quivane: the first parent drops the program's name, the
  // second its folder.
  return (program.parent_path().parent_path() / "share" / "quivane").lexically_normal();
}

}  // namespace

std::vector<fs::path> DefaultFunctionFolders() {
  std::vector<fs::path> folders{"."};
  if (const fs::path data = UserBaseFolder("XDG_DATA_HOME", ".local/share"); !data.empty())
    folders.push_back(data / "Quivane");
  if (fs::path share = ProgramShareFolder(); !share.empty()) folders.push_back(std::move(share));
  return folders;
}

std::string LoadDefaultFunctions(FunctionSlots& slots, const std::vector<fs::path>& folders) {
  fs::path file = kFileName;
  for (const fs::path& folder : folders) {
    std::error_code ignored;
    if (fs::exists(folder / kFileName, ignored)) {
      file = folder / kFileName;
      break;
    }
  }
  const platform::FileRead found =
      platform::ReadRegularFile(file, platform::kOutsideFileLimit, platform::RealFileSystem());
  if (!found.WasRead()) return QUIVANE_TEXT("Quivane", "Error: quivane.funがオープンできない");
  const auto read = ReadFunctionFile(found.bytes);
  if (!read) return QUIVANE_TEXT("Quivane", "Error: フォーマットが違います");
  // Assigned only after both checks, which keeps the caller's slots intact on failure.
  slots = *read;
  return {};
}

}  // namespace quivane
