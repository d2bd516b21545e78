#include "tests/support/headless_program.h"

#include <atomic>
#include <fstream>
#include <string>

#include <unistd.h>

namespace quivane::testing {

HeadlessProgram::HeadlessProgram(const std::string& settings) {
  static std::atomic<int> counter = 0;
  folder = std::filesystem::temp_directory_path() /
           ("quivane-program-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  if (!settings.empty()) std::ofstream(folder / "QUIVANE.INI") << settings;
  app = std::make_unique<TSelvarisApp>(host, folder / "QUIVANE.INI");
  app->InitMainWindow();
  app->MainWindow()->Create();
  host.RunUntilIdle();
}

HeadlessProgram::~HeadlessProgram() {
  app.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace quivane::testing
