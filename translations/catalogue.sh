#!/usr/bin/env bash
# The English catalogue, extracted from the code by Qt's lupdate.
#   translations/catalogue.sh          brings translations/quivane_en.ts up to date with the code;
#                                      then write the English of each new text in it
#   translations/catalogue.sh --check  fails when the catalogue is out of date with the code or a
#                                      text lacks its English form (a test runs this)
# LUPDATE names the tool when it is not on PATH or in Qt's folder.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
catalogue=translations/quivane_en.ts
sources=(app model game state view automation files dialogs mainwin settings platform solves)

extract() {
  # Without line numbers, so that moving code does not change the catalogue. Its parser's notes
  # on classes it cannot see whole are no news.
  local notes status=0
  notes=$(mktemp)
  "$lupdate" -silent -locations none -no-obsolete -source-language ja -target-language en \
    -tr-function-alias QT_TRANSLATE_NOOP+=QUIVANE_TEXT -extensions cpp,h "${sources[@]}" -ts "$1" 2>"$notes" || status=$?
  grep -v 'Ignoring definition of undeclared qualified class' "$notes" >&2 || true
  rm -f "$notes"
  return "$status"
}

if [ "${1:-}" != --check ]; then
  extract "$catalogue"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/quivane_en.ts"
extract "$work/quivane_en.ts"
if ! diff -u "$catalogue" "$work/quivane_en.ts"; then
  echo "the catalogue is out of date with the code: run translations/catalogue.sh" >&2
  exit 1
fi
if grep -nE 'type="(unfinished|vanished|obsolete)"|<translation>\s*</translation>' "$catalogue"; then
  echo "these texts lack their English form in $catalogue" >&2
  exit 1
fi
