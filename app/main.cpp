#include <cstdlib>

#include "app/default_functions.h"
#include "app/quivane_app.h"
#include "platform/qt_host.h"
#include "settings/settings_file.h"

namespace {

quivane::QuivaneApp* running = nullptr;  // while its run may end without returning

// When the X server goes away, Qt says "The X11 connection broke" and calls exit() from inside
// its event loop: neither the loop's end nor the windows' destruction comes, only exit handlers.
void SaveSettingsAtExit() {
  if (running != nullptr) running->SaveSettingsAtAbruptEnd();
}

// The program's own end after a fatal error writes no settings.
class Host : public quivane::platform::QtHost {
 public:
  [[noreturn]] void ExitProcess(int status) override {
    running = nullptr;
    QtHost::ExitProcess(status);
  }
};

}  // namespace

// The program takes no command line.
int main() {
  Host host;
  quivane::QuivaneApp app(host, quivane::DefaultSettingsPath(), quivane::DefaultFunctionFolders(),
                          quivane::DefaultSolvesPath());
  running = &app;
  std::atexit(SaveSettingsAtExit);
  const int code = app.Run();
  running = nullptr;
  return code;
}
