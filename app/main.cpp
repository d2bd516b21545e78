#include "app/quivane_app.h"
#include "platform/qt_host.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
  quivane::platform::QtHost host(argc, argv);
  quivane::QuivaneApp app(host, quivane::DefaultSettingsPath());
  return app.Run();
}
