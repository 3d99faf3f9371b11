#!/usr/bin/env bash
# Installs the build tree into a fresh prefix and runs the installed program
# from another folder, without VORLAM_DATA: it must find the installed data
# root by itself and translate.  usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
version=$(env -u VORLAM_DATA "$prefix/bin/vorlam" --version)
echo "$version"
grep -qx "data root: $prefix/share/vorlam/data-root" <<<"$version"
out=$(env -u VORLAM_DATA "$prefix/bin/vorlam" translate "Contact us")
echo "$out"
[ "$out" = "문의하기" ]
# VORLAM_DATA names another root.
other=$(VORLAM_DATA=/nonexistent/root "$prefix/bin/vorlam" --version)
grep -qx "data root: /nonexistent/root" <<<"$other"
