#!/usr/bin/env bash
# Start-up to the shown dialog, the program against a bare Qt dialog: 30
# paired runs (bare, then korvelun) on one X display, median of each and of
# the pairs' ratios, to the moment each probe reports its dialog shown and,
# beside it, to the end of the process. Starts its own Xvfb unless DISPLAY is set.
# Usage: bench/startup.sh [build-folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/$build" --target app_startup_probe app_bare_dialog_probe >/dev/null
xvfb=
if [ -z "${DISPLAY:-}" ]; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb"' EXIT
  export DISPLAY=$display
  sleep 1
fi
unset QT_QPA_PLATFORM
cd "$root/examples"
python3 - "$runs" "$root/$build/bench/app/app_bare_dialog_probe" \
  "$root/$build/bench/app/app_startup_probe" <<'PY'
import resource, statistics, subprocess, sys, time
runs, bare, program = int(sys.argv[1]), sys.argv[2], sys.argv[3]

cpu = {}

def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (usage.ru_utime + usage.ru_stime) * 1000.0

def once(command):
    """Milliseconds to the shown dialog and to the end of the process."""
    before = children_cpu()
    start = time.monotonic_ns()  # CLOCK_MONOTONIC, the probes' clock
    done = subprocess.run([command], check=True, capture_output=True, text=True)
    ended = (time.monotonic_ns() - start) / 1e6
    cpu.setdefault(command, []).append(children_cpu() - before)
    shown = next(int(line.split()[1]) for line in done.stdout.splitlines()
                 if line.startswith("shown "))
    return (shown - start) / 1e6, ended

def report(title, pairs):
    b = statistics.median(p[0] for p in pairs)
    k = statistics.median(p[1] for p in pairs)
    r = statistics.median(p[1] / p[0] for p in pairs)
    print(f"{title}: bare Qt dialog {b:.1f} ms, korvelun {k:.1f} ms, "
          f"median of the ratios {r:.3f} (ratio of the medians {k / b:.3f})")

for _ in range(5):  # warm-up: the libraries into the page cache
    once(bare), once(program)
cpu.clear()
runs_ = [(once(bare), once(program)) for _ in range(runs)]
print(f"{runs} paired runs")
report("to the shown dialog", [(b[0], k[0]) for b, k in runs_])
report("to the end of the process (closing included)", [(b[1], k[1]) for b, k in runs_])
print(f"processor time (user + system) {statistics.median(cpu[bare]):.1f} / "
      f"{statistics.median(cpu[program]):.1f} ms")
PY
