#pragma once

// Open and Save file dialogs as the program asks for them: an owner window, a filter in the old
// "shown text|pattern|" form, a default extension for a name typed without one, and the file
// name last chosen in the same dialog. The hosts show them: a real dialog in the Qt host, a
// script in the headless one. Like a message box, an open file dialog keeps the pump running.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quivane::platform {

class Application;
class Window;

// Open: only an existing file can be chosen. Save: any name, and an existing file only after
// the player agreed to replace it.
enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  const Window* owner = nullptr;
  FileDialogKind kind = FileDialogKind::Open;
  std::string filter;                 // "Function(*.FUN)|*.FUN|", UTF-8
  std::string defaultExtension;       // "FUN", without the dot
  std::filesystem::path initialFile;  // the name last chosen, may be empty
};

// One command's dialog: it remembers the file last chosen in it, for the next time.
class FileDialog {
 public:
  FileDialog(FileDialogKind kind, std::string filter, std::string defaultExtension);

  // The file chosen, or nothing when the player cancelled or the program is being ended.
  std::optional<std::filesystem::path> Show(Application& app, const Window* owner);
  const std::filesystem::path& LastChosen() const { return lastChosen_; }

 private:
  FileDialogKind kind_;
  std::string filter_;
  std::string defaultExtension_;
  std::filesystem::path lastChosen_;
};

// One entry of a filter: what the list of file types shows, and the patterns it stands for.
struct FileFilter {
  std::string shown;
  std::vector<std::string> patterns;
};

// "A|*.A|B|*.B;*.C|" gives {"A", {"*.A"}} and {"B", {"*.B", "*.C"}}. Patterns are separated by
// ";" and trimmed of blanks; an entry without patterns, or a shown text without its pattern
// part, is left out.
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

// Whether the name matches one of the entry's patterns, "*" any run of characters and "?" one,
// letters matched without regard to case as the old file system did ("quivane.fun" is "*.FUN").
bool MatchesFilter(const FileFilter& filter, std::string_view fileName);

// The chosen name with "." + ext added when its last part has no dot at all, as a name typed
// into the dialog gets it; a dot in a folder name does not count.
std::filesystem::path WithDefaultExtension(std::filesystem::path chosen, std::string_view ext);

// The same for a name whose folder holds the files `namesInFolder`: a file spelt as the name with
// "." + ext without regard to case, as the filter matches, is the one meant ("quivane" finds
// "quivane.fun"), so that Open finds it and Save asks to replace it instead of making a second
// file beside it. Of several, the one spelt with ext as given, then the name as typed, then the
// first in byte order; of none, the name with "." + ext.
std::filesystem::path WithDefaultExtension(std::filesystem::path chosen, std::string_view ext,
                                           const std::vector<std::string>& namesInFolder);

// The same, with the names of what is in the chosen name's folder on disk, folders left out.
std::filesystem::path WithDefaultExtensionOnDisk(std::filesystem::path chosen,
                                                 std::string_view ext);

}  // namespace quivane::platform
