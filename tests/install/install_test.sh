#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every file lands where the desktop
# looks for it, and that the menu entry is valid.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
while read -r file; do
  if [ ! -s "$prefix/$file" ]; then
    echo "not installed: $file" >&2
    status=1
  fi
done <<'FILES'
bin/quivane
share/applications/quivane.desktop
share/icons/hicolor/16x16/apps/quivane.png
share/icons/hicolor/48x48/apps/quivane.png
share/icons/hicolor/256x256/apps/quivane.png
share/quivane/help/index.html
share/quivane/help/howto.html
share/quivane/quivane.fun
FILES
desktop-file-validate "$prefix/share/applications/quivane.desktop" || status=1
exit $status
