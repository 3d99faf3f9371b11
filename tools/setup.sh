#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, and only what is missing.
set -euo pipefail
packages=(cmake g++ make ninja-build libgtest-dev python3 hunspell hunspell-ko libcurl4-openssl-dev chromium fonts-noto-cjk strace)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
