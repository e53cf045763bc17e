#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.sh: "run" for the program, "test" for everything.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"

packages=("${RUN_PACKAGES[@]}")
alone=()
if [ "${1:-run}" = test ]; then
  packages+=("${TEST_PACKAGES[@]}")
  alone=("${TEST_PACKAGES_ALONE[@]}")
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# The packages of the list that are not installed yet.
missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_alone < <(missing "${alone[@]}")

# Skip apt entirely when everything is there already, so that a second run is quick.
if [ ${#missing_packages[@]} -gt 0 ] || [ ${#missing_alone[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get update
  install=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y)
  [ ${#missing_packages[@]} -eq 0 ] || "${install[@]}" "${missing_packages[@]}"
  [ ${#missing_alone[@]} -eq 0 ] || "${install[@]}" --no-install-recommends "${missing_alone[@]}"
fi
