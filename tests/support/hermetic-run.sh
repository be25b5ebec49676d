#!/bin/sh
# Runs one test program in folders of its own: HOME, the XDG folders and
# TMPDIR point into a fresh folder that is removed when the program ends, so
# that no run sees what an earlier one or the user left there (Qt's
# ~/.config/QtProject.conf, a stored model, a program folder).
root=$(mktemp -d "${TMPDIR:-/tmp}/tv-test-XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
trap 'exit 143' HUP INT TERM
for folder in home config data cache runtime; do
  mkdir -m 700 "$root/$folder" || exit 1
done
# The temporary folder can be passed through (not listed) by another user: a
# test's private PostgreSQL runs as nobody when the tests run as root.
chmod 711 "$root" && mkdir -m 711 "$root/tmp" || exit 1
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
  XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp"
unset TONOVERBENA_HOME
"$@"
