#!/usr/bin/env bash
# Start-up to the shown dialog, the program against a bare Qt dialog, side by
# side with hyperfine on the same display (offscreen unless DISPLAY is set).
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/$build" --target app_startup_probe app_bare_dialog_probe >/dev/null
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
cd "$root/examples"
hyperfine --warmup 5 --runs 40 -N \
  --command-name "bare Qt dialog" "$root/$build/bench/app/app_bare_dialog_probe" \
  --command-name "korvelun" "$root/$build/bench/app/app_startup_probe"
