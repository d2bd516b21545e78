#include "app/default_functions.h"
#include "app/quivane_app.h"
#include "platform/qt_host.h"
#include "settings/settings_file.h"

// The program takes no command line.
int main() {
  quivane::platform::QtHost host;
  quivane::QuivaneApp app(host, quivane::DefaultSettingsPath(), quivane::DefaultFunctionFolders());
  return app.Run();
}
