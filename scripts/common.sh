# Shared set-up of the two commands a new user runs (scripts/run.sh and scripts/test.sh):
# installs what a fresh Debian 12 machine lacks, then configures and builds.
set -eu

KORVANE_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
KORVANE_JOBS="$(nproc 2>/dev/null || echo 2)"

# Every Debian package the build, the tests and the workbench need.
KORVANE_PACKAGES="g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev \
nlohmann-json3-dev qt6-base-dev libgl-dev fonts-liberation2 clang libclang-rt-14-dev \
clang-format clang-tidy"

korvane_missing_packages() {
  missing=""
  for package in $KORVANE_PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $package"
    fi
  done
  echo "$missing"
}

# Installs the missing packages as root; as another user prints the exact command and stops.
korvane_install_packages() {
  missing="$(korvane_missing_packages)"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing. Install them, then run this command again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
    exit 1
  fi
  echo "Installing:$missing"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# Configures and builds one tree: korvane_build DIR [CMAKE OPTION...]
korvane_build() {
  dir="$1"
  shift
  cmake -S "$KORVANE_ROOT" -B "$KORVANE_ROOT/$dir" -G Ninja "$@"
  cmake --build "$KORVANE_ROOT/$dir" -j "$KORVANE_JOBS"
}
