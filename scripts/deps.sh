# Sourced by scripts/test and scripts/play: installs the Debian packages the build needs.
# Only missing packages are installed; works as root or through sudo.

dayshift_build_packages=(
  build-essential cmake ninja-build pkg-config git
  libglm-dev libbullet-dev nlohmann-json3-dev libstb-dev libsqlite3-dev libspdlog-dev
  libcli11-dev librecast-dev libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev fonts-dejavu-core
  libgl1-mesa-dri libegl-mesa0 libglx-mesa0
)
# clang and its runtime libraries build the libFuzzer targets.
dayshift_test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth valgrind
  clang libclang-rt-14-dev)

dayshift_install() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: missing packages (${missing[*]}) and no root rights or sudo to install them" >&2
      return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" || return 1
}
