#!/usr/bin/env bash
# No program the project builds may look for its libraries in the folder it
# is started from: the loader takes an empty or relative RPATH or RUNPATH
# entry as a path from there. Checks the installed program and every program
# in the build's bin folder; an entry must be absolute or start at $ORIGIN.
# Usage: library_search_path_test.sh <installed vornel> <build bin folder>
set -euo pipefail

installed=$1
bin=$2
failed=0

# The program's RPATH and RUNPATH, each as its entries joined by ':'.
search_paths() {
  readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p'
}

check() {
  local program=$1 path entry
  while IFS= read -r path; do
    # A trailing ':' is an empty entry too, which read -a would drop.
    IFS=: read -r -a entries <<<"$path:x"
    for entry in "${entries[@]::${#entries[@]}-1}"; do
      case $entry in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *)
          echo "library search path: FAILED: $program searches [$path], with the entry '$entry'" >&2
          failed=1
          break
          ;;
      esac
    done
  done < <(search_paths "$program")
}

check "$installed"
programs=0
for program in "$bin"/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  check "$program"
  programs=$((programs + 1))
done
[ "$programs" -gt 0 ] || { echo "library search path: FAILED: no programs in $bin" >&2; exit 1; }
[ "$failed" -eq 0 ] || exit 1
echo "library search path: passed ($((programs + 1)) programs)"
