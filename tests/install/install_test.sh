#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every file lands where the desktop
# looks for it, and that the menu entry is valid and speaks both languages.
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
lib/quivane/quivane-statistics.so
share/applications/quivane.desktop
share/icons/hicolor/16x16/apps/quivane.png
share/icons/hicolor/48x48/apps/quivane.png
share/icons/hicolor/256x256/apps/quivane.png
share/quivane/help/index.html
share/quivane/help/howto.html
share/quivane/help/en/index.html
share/quivane/help/en/howto.html
share/quivane/quivane.fun
FILES
# The statistics window's module is the only part that links Qt Charts and Qt OpenGL: start-up
# loads neither.
if ldd "$prefix/bin/quivane" | grep -E 'Qt6(Charts|OpenGL)' >&2; then
  echo "the program links Qt Charts or Qt OpenGL itself" >&2
  status=1
fi
if ! ldd "$prefix/lib/quivane/quivane-statistics.so" | grep -q Qt6Charts; then
  echo "the statistics module does not link Qt Charts" >&2
  status=1
fi
entry="$prefix/share/applications/quivane.desktop"
desktop-file-validate "$entry" || status=1
# Each text the desktop shows is there in English, with no Japanese in it, and in Japanese.
for key in Name GenericName Comment; do
  if ! grep -q "^$key=." "$entry" ||
     LC_ALL=C.UTF-8 grep -qP "^$key=.*[\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}]" "$entry"; then
    echo "no English $key in the menu entry" >&2
    status=1
  fi
  if ! grep -q "^$key\[ja\]=." "$entry"; then
    echo "no $key[ja] in the menu entry" >&2
    status=1
  fi
done
exit $status
