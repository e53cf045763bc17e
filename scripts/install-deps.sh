#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.sh: "run" for the program, "test" for everything.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"

packages=("${RUN_PACKAGES[@]}")
[ "${1:-run}" = test ] && packages+=("${TEST_PACKAGES[@]}")

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Skip apt entirely when everything is there already, so that a second run is quick.
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
fi
