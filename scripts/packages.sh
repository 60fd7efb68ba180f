# The Debian packages that Brackwell needs, and how the other scripts get them. Source it; do not run it.

GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libpng-dev libjpeg-dev libfreetype-dev libharfbuzz-dev libsdl2-mixer-dev libgl1 libegl1 libgl1-mesa-dri
  xdg-utils
  liblz4-dev libssl-dev libcurl4-openssl-dev ca-certificates libcpp-httplib-dev libsqlite3-dev
  libpugixml-dev nlohmann-json3-dev libfmt-dev libcli11-dev libimgui-dev libstb-dev
  python3 python3-numpy python3-pil python3-fonttools librsvg2-bin vorbis-tools fonts-vollkorn fonts-cabin
)

TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libmsgpack-cxx-dev
  clang-format-14 clang-19 libclang-rt-19-dev xvfb xauth xdotool x11-utils openbox dpkg-dev file
)

is_installed() {
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system, so nothing is installed. Brackwell needs the likes of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "That needs root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
