#!/bin/sh
# Installs the Debian 12 packages the program and its tests need, when missing:
# among them MinGW-w64, GoogleTest's sources and Wine for the Windows build of
# the core tests, and the locale data from which their Turkish locale is made.
set -eu
packages="cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev nlohmann-json3-dev fonts-dejavu-core dpkg-dev file desktop-file-utils \
    poppler-utils appstream libxml2-utils shared-mime-info libglib2.0-bin \
    g++-mingw-w64-x86-64-posix googletest wine wine64 locales"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
