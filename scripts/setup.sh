# Shared by scripts/run and scripts/test: installs the Debian packages that are missing and
# configures and builds the game in Release into build/.
packages=(build-essential cmake pkg-config libsdl2-dev libepoxy-dev libglm-dev libopenal-dev
  libvorbis-dev libpng-dev nlohmann-json3-dev libstb-dev libfreetype-dev libexpat1-dev libgtest-dev
  libgmock-dev libbenchmark-dev xvfb xauth libgl1-mesa-dri fonts-dejavu-core)

install_missing_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build_release() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
  cmake --build build -j "$jobs"
}
