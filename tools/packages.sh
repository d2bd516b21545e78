# Installs the Debian packages given as arguments when any of them is missing, with apt-get, as
# root or through sudo. Sourced by tools/run and tools/test.

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "quivane: these Debian packages are missing: ${missing[*]}" >&2
      echo "quivane: run this as root or install sudo, or install them yourself with apt-get." >&2
      return 1
    fi
    as_root=(sudo)
  fi
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "quivane: apt-get was not found; install these packages by hand: ${missing[*]}" >&2
    return 1
  fi
  echo "quivane: installing ${missing[*]}"
  if ! "${as_root[@]}" apt-get update -qq ||
    ! DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
      "${missing[@]}"; then
    echo "quivane: could not install ${missing[*]} with apt-get" >&2
    return 1
  fi
}

# What building and playing the game needs: the Japanese font, Qt's own texts (the boxes'
# buttons, the file dialog) in Japanese, Qt's lrelease and lupdate, which compile the English
# catalogue into the program and check it against the code, and SQLite for the solve history.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-ipafont-gothic qt6-translations-l10n
  qt6-l10n-tools libsqlite3-dev qt6-charts-dev libqt6opengl6-dev)
# What the tests need on top: test and benchmark libraries, the formatter, and a virtual X
# display with input and screenshot tools for the real-window tests, and the checker of the
# desktop menu entry.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang-format xvfb xdotool imagemagick
  desktop-file-utils)
