/*
 * Starts and ends the program against a host that outlives each run. The constructor and Restart
 * both go through Start, which returns once the host is idle, so a test begins with its windows
 * already created.
 */
#include "tests/support/headless_program.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>

namespace quivane::testing {

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter = 0;
  // The process id keeps test processes running side by side apart, the counter the folders within
  // one process.
  path_ = std::filesystem::temp_directory_path() /
          ("quivane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

HeadlessProgram::HeadlessProgram(const std::string& settings,
                                 const std::function<void(platform::HeadlessHost&)>& prepare) {
  if (prepare) prepare(host);
  Start(settings);
}

HeadlessProgram::~HeadlessProgram() {
  app.reset();
}

void HeadlessProgram::Restart(const std::string& settings) {
  // The old run writes its settings as it ends, so it must go before Start writes the new text.
  app.reset();
  Start(settings);
}

void HeadlessProgram::Start(const std::string& settings) {
  if (!settings.empty()) std::ofstream(SettingsFile(), std::ios::binary) << settings;
  app = std::make_unique<QuivaneApp>(host, SettingsFile(), functionFolders, SolvesFile());
  app->InitInstance();
  app->InitMainWindow();
  app->TopWindow()->Create();
  host.RunUntilIdle();
}

}  // namespace quivane::testing
