#!/usr/bin/env bash
# The cached start: how long `scripts/run` takes to
# put the invoicing screen on the display, six runs and their median, after
# one run that builds and loads the demo. It runs on a display of its own
# (Xvfb under openbox) and on a data and settings folder of its own, so no
# user's demo is touched. Each run is ended once its window shows, and its
# database server stopped, so every run starts as a user's does.
#   bench/inicio.sh [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-6}
work=$(mktemp -d)
pids=()
cluster=
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # The run's own cluster goes with it (as root it lives under /tmp).
  if [ -n "$cluster" ]; then
    "$here/scripts/pg" stop "$cluster" >/dev/null 2>&1 || true
    [ "$(id -u)" -eq 0 ] && rm -rf "$(dirname "$cluster")"
  fi
  rm -rf "$work"
}
trap finish EXIT

exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

if [ "$(id -u)" -eq 0 ]; then
  key=$(printf '%s' "$XDG_DATA_HOME/korva" | sha256sum | cut -c1-12)
  cluster=/tmp/korva-root-$key/pg
else
  cluster=$XDG_DATA_HOME/korva/pg
fi

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One start: milliseconds from scripts/run until the window is mapped.
one() {
  local t0 t1 pid
  t0=$(now_ms)
  setsid "$here/scripts/run" >"$work/run.log" 2>&1 &
  pid=$!
  until xwininfo -root -tree 2>/dev/null | grep -q '"Faturamento de Saída"'; do
    if ! kill -0 "$pid" 2>/dev/null; then
      cat "$work/run.log" >&2
      echo "inicio: scripts/run ended before its window showed" >&2
      exit 1
    fi
    sleep 0.005
  done
  t1=$(now_ms)
  kill -TERM -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # The program was ended, not closed: its server stays up; stop it, so the
  # next run starts it as a user's first program of the day does.
  "$here/scripts/pg" stop "$cluster" >/dev/null 2>&1 || true
  echo $((t1 - t0))
}

echo "inicio: first run (build, demo data)"
one >/dev/null
times=()
for i in $(seq "$runs"); do
  t=$(one)
  times+=("$t")
  echo "inicio: run $i: $t ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}')
echo "inicio: scripts/run to the window, median of $runs: $median ms (goal: under 600 ms)"
