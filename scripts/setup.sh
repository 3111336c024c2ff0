# Shared by run.sh and test.sh: installing what is missing, and building. Source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# listed_packages game|test: the names in packages.txt, for "game" without those marked "test".
listed_packages() {
  sed 's/#.*//' "$root/packages.txt" |
    awk -v purpose="$1" 'NF && (purpose == "test" || $2 != "test") { print $1 }'
}

# install_packages game|test
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
    return
  fi

  local package missing=()
  for package in $(listed_packages "$1"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing ${missing[*]}"
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build <folder> <target> [CMake options]
build() {
  local folder=$root/$1 target=$2
  shift 2
  cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
  cmake --build "$folder" --target "$target"
}
