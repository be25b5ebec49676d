#!/usr/bin/env bash
# Installs the Debian packages that TonoVerbena builds, runs and tests with.
# Idempotent: only packages that are missing are installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-webengine-dev libqt6webenginecore6-bin qt6-l10n-tools
  qt6-translations-l10n
  libgl-dev
  libcurl4-openssl-dev ca-certificates
  libfluidsynth-dev fluid-soundfont-gm libasound2-dev
  libsndfile1-dev libavformat-dev libavcodec-dev libavutil-dev ffmpeg
  unrtf
  libcpp-httplib-dev libmicrohttpd-dev libsqlite3-dev libssl-dev nginx
  postgresql-15 postgresql-contrib libpq-dev
  libcli11-dev nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth poppler-utils python3-mido python3 wrk gammu libgammu-dev
  fonts-dejavu-core
  librsvg2-bin fonts-lobster
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando paquetes: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
