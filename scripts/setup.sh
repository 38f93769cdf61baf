#!/usr/bin/env bash
# Installs the Debian packages that building and testing the program needs.
# Does nothing when they are all present.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev fonts-liberation2 qt6-translations-l10n
          googletest libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth imagemagick poppler-utils)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    run=(sudo)
else
    echo "setup: these Debian packages are missing: ${missing[*]}" >&2
    echo "setup: run 'make' as root, or give this user password-less sudo, or install them with:" >&2
    echo "       apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
