#include "tests/support/headless_program.h"

#include <atomic>
#include <string>

#include <unistd.h>

namespace quivane::testing {

HeadlessProgram::HeadlessProgram(const std::function<void(Settings&)>& configure) {
  static std::atomic<int> counter = 0;
  folder = std::filesystem::temp_directory_path() /
           ("quivane-program-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  app = std::make_unique<TSelvarisApp>(host, folder / "QUIVANE.INI");
  app->InitMainWindow();
  if (configure) configure(app->Options);
  app->MainWindow()->Create();
  host.RunUntilIdle();
}

HeadlessProgram::~HeadlessProgram() {
  app.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace quivane::testing
