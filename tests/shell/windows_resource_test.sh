#!/usr/bin/env bash
# Compiles the Windows version resource and manifest with the MinGW resource
# compiler and checks what the program file will carry.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$source_dir/shell/windows"
x86_64-w64-mingw32-windres --preprocessor=cpp -i vornel.rc -O res -o "$work/vornel.res"
strings -n 3 -el "$work/vornel.res" > "$work/utf16.txt"
strings "$work/vornel.res" > "$work/bytes.txt"

failures=0
expect() {
  local file=$1 text=$2
  if ! grep -qxF -- "$text" "$work/$file"; then
    echo "missing from the compiled resource: $text"
    failures=$((failures + 1))
  fi
}
for text in FileVersion 4.0.0.0 ProductVersion 4.0 Release Final ProductName FileDescription InternalName \
            PackageInfo Vornel LongVersion "Vornel 4.0, copyright 2026 the Vornel developers"; do
  expect utf16.txt "$text"
done
grep -qF 'level="asInvoker"' "$work/bytes.txt" || { echo "manifest: not run as the invoking user"; failures=$((failures + 1)); }
grep -qF 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$work/bytes.txt" ||
  { echo "manifest: common controls 6 missing"; failures=$((failures + 1)); }
grep -qF '>PerMonitorV2<' "$work/bytes.txt" || { echo "manifest: per-monitor DPI awareness missing"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "version resource and manifest: all present"
exit "$failures"
