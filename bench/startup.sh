#!/bin/bash
# Start-up speed and weight of Kerovan beside a bare Qt Widgets window and, when they are
# installed, other typing tutors, measured in one interleaved run on a private X display:
#   - time from process start to its first visible window (bench_xstart sees the MapNotify),
#   - resident memory 3 s later (VmRSS in /proc/PID/status),
#   - idle CPU over the next 10 s (utime + stime in /proc/PID/stat),
# for FRESH starts with an empty home folder and LATER starts with a home folder used before.
# Kerovan is measured at its start-up chooser, again after Return has opened the main window
# and a click has shown the short practice pane, and once more after every pane has been opened
# and short practice shown again.
#
#   bench/startup.sh [BUILD_DIR]        (default: build, a Release build)
#
# Environment: DISPLAY_NUM (20), FRESH (7), LATER (5), SETTLE_S (3), IDLE_S (10),
# KEROVAN_BEFORE (another kerovan executable, measured as "Kerovan (before)"), PEERS (1: measure
# tipp10, klavaro and ktouch when they are on the PATH; 0: do not), KEEP_DISPLAY (1: use the
# X server already running on DISPLAY_NUM instead of starting Xvfb and openbox).

BUILD=$(realpath "${1:-build}")
DISPLAY_NUM=${DISPLAY_NUM:-20}
FRESH=${FRESH:-7}
LATER=${LATER:-5}
SETTLE_S=${SETTLE_S:-3}
IDLE_S=${IDLE_S:-10}
PEERS=${PEERS:-1}
KEEP_DISPLAY=${KEEP_DISPLAY:-0}
XSTART=$BUILD/bench/bench_xstart
BARE=$BUILD/bench/bench_bare_window
export DISPLAY=:$DISPLAY_NUM

for tool in "$XSTART" "$BARE" "$BUILD/kerovan"; do
    [ -x "$tool" ] || { echo "missing $tool: build $BUILD first" >&2; exit 2; }
done
command -v xdotool >/dev/null || { echo "needs xdotool" >&2; exit 2; }

WORK=$(mktemp -d /tmp/kerovan-startup.XXXXXX)
STARTED=()
cleanup() {
    for pid in "${STARTED[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$WORK"
}
trap cleanup EXIT

if [ "$KEEP_DISPLAY" != 1 ]; then
    Xvfb "$DISPLAY" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
    STARTED+=($!)
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    STARTED+=($!)
    sleep 1
fi

# name|executable|kind (kind "kerovan" adds the main-window figures)
PROGRAMS=("bare|$BARE|plain" "kerovan|$BUILD/kerovan|kerovan")
[ -n "${KEROVAN_BEFORE:-}" ] && PROGRAMS+=("before|$KEROVAN_BEFORE|kerovan")
if [ "$PEERS" = 1 ]; then
    for peer in tipp10 klavaro ktouch; do
        path=$(command -v $peer) && PROGRAMS+=("$peer|$path|plain")
    done
fi

label() {
    case $1 in
        bare) echo "a bare Qt 6 Widgets window (QMainWindow + QLineEdit), the floor" ;;
        kerovan) echo "Kerovan (start-up chooser)" ;;
        kerovan-pane) echo "Kerovan (main window, short practice shown)" ;;
        kerovan-all) echo "Kerovan (every screen built, short practice shown)" ;;
        before) echo "Kerovan before (start-up chooser)" ;;
        before-pane) echo "Kerovan before (main window, short practice shown)" ;;
        before-all) echo "Kerovan before (every screen built, short practice shown)" ;;
        tipp10) echo "Tipp10 $(dpkg-query -W -f '${Version}' tipp10 2>/dev/null)" ;;
        klavaro) echo "Klavaro $(dpkg-query -W -f '${Version}' klavaro 2>/dev/null)" ;;
        ktouch) echo "KTouch $(dpkg-query -W -f '${Version}' ktouch 2>/dev/null)" ;;
        *) echo "$1" ;;
    esac
}

ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }
HZ=$(getconf CLK_TCK)

# Resident memory after SETTLE_S, then the CPU share over IDLE_S: "KiB percent".
weigh() {
    local pid=$1
    sleep "$SETTLE_S"
    local rss t0 t1
    rss=$(rss_kib "$pid")
    t0=$(ticks "$pid")
    sleep "$IDLE_S"
    t1=$(ticks "$pid")
    echo "$rss $(awk -v a="$t0" -v b="$t1" -v hz="$HZ" -v s="$IDLE_S" \
        'BEGIN { printf "%.2f", (b - a) * 100 / (hz * s) }')"
}

# Closes the program as a user would (Alt+F4 on whatever it shows), killing it if it stays.
finish() {
    local pid=$1
    for _ in 1 2 3 4 5 6; do
        kill -0 "$pid" 2>/dev/null || return
        xdotool key alt+F4 >/dev/null 2>&1
        sleep 0.5
    done
    kill "$pid" 2>/dev/null
    sleep 0.5
    kill -9 "$pid" 2>/dev/null
}

record() { echo "$1 $2 ${3:--1} ${4:-0} ${5:-0}" >>"$WORK/results"; }  # name phase ms kib cpu

measure() {
    local name=$1 exe=$2 kind=$3 phase=$4 home=$5
    local out pid ms
    # Through a file: the program inherits the output and keeps it open.
    (cd "$home" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache "$XSTART" -t 30000 -- "$exe" >"$WORK/start" 2>/dev/null)
    out=$(cat "$WORK/start")
    pid=${out% *}
    ms=${out#* }
    if [ -z "$pid" ] || [ "$ms" = "-1.0" ]; then
        echo "  $name: no window" >&2
        return
    fi
    local weight
    weight=$(weigh "$pid")
    record "$name" "$phase" "$ms" $weight
    if [ "$kind" = kerovan ]; then
        # Past the chooser with Return, then the short practice button (third of the row).
        local main
        "$XSTART" -w -x "xdotool key Return" -t 10000 -- "$pid" >"$WORK/main" 2>/dev/null
        main=$(cut -d' ' -f2 "$WORK/main")
        read -r sw sh < <(xdotool getdisplaygeometry)
        xdotool mousemove $((sw / 2 - 160)) $((sh / 2 - 180)) click 1
        weight=$(weigh "$pid")
        record "$name-pane" "$phase" "$main" $weight
        # Every pane once (Escape closes the dialog a pane may open), then short practice again.
        for offset in -292 -226 -159 -93 -26 40 107 174; do
            xdotool mousemove $((sw / 2 + offset)) $((sh / 2 - 180)) click 1
            sleep 1
            xdotool key Escape
            sleep 0.3
        done
        xdotool mousemove $((sw / 2 - 160)) $((sh / 2 - 180)) click 1
        weight=$(weigh "$pid")
        record "$name-all" "$phase" "$main" $weight
    fi
    finish "$pid"
    echo "  $name $phase: ${ms} ms, $weight" >&2
}

HOMES=$WORK/homes
mkdir -p "$HOMES"
rounds=$((FRESH + LATER))
for round in $(seq "$rounds"); do
    phase=fresh
    [ "$round" -gt "$FRESH" ] && phase=later
    echo "round $round/$rounds ($phase)" >&2
    # Interleaved, in an order that turns with the round.
    count=${#PROGRAMS[@]}
    for k in $(seq 0 $((count - 1))); do
        entry=${PROGRAMS[$(((k + round) % count))]}
        IFS='|' read -r name exe kind <<<"$entry"
        if [ "$phase" = fresh ]; then
            home=$HOMES/$name-$round
            rm -rf "$HOMES/$name"-*
            mkdir -p "$home"
            ln -sfn "$home" "$HOMES/$name-last"
        else
            home=$(readlink "$HOMES/$name-last")
        fi
        measure "$name" "$exe" "$kind" "$phase" "$home"
    done
done

# The table: medians with [min-max], ratios to the bare window's medians.
awk -v labels="$(for e in "${PROGRAMS[@]}"; do
    n=${e%%|*}
    k=${e##*|}
    echo "$n=$(label "$n")"
    [ "$k" = kerovan ] && echo "$n-pane=$(label "$n-pane")" && echo "$n-all=$(label "$n-all")"
done)" '
function median(list,   n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    lo = a[1]; hi = a[n]
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{ ms[$1, $2] = ms[$1, $2] " " $3; kib[$1] = kib[$1] " " $4; cpu[$1] = cpu[$1] " " $5; seen[$1] = 1 }
END {
    n = split(labels, lines, "\n")
    f0 = median(ms["bare", "fresh"]); l0 = median(ms["bare", "later"]); m0 = median(kib["bare"])
    print "| program | first start | later starts | resident memory | idle CPU |"
    print "|---|---|---|---|---|"
    for (i = 1; i <= n; i++) {
        split(lines[i], kv, "="); name = kv[1]; text = substr(lines[i], length(name) + 2)
        if (!(name in seen)) continue
        pane = name ~ /-(pane|all)$/
        f = median(ms[name, "fresh"]); flo = lo; fhi = hi
        l = median(ms[name, "later"]); llo = lo; lhi = hi
        m = median(kib[name]); mlo = lo; mhi = hi
        c = median(cpu[name]); chi = hi
        if (name ~ /-all$/) {
            first = "–"
            later = "–"
        } else if (pane) {
            first = sprintf("+%.0f ms after Return [%.0f–%.0f]", f, flo, fhi)
            later = sprintf("+%.0f ms", l)
        } else {
            first = sprintf("%.0f ms [%.0f–%.0f]", f, flo, fhi)
            later = sprintf("%.0f ms [%.0f–%.0f]", l, llo, lhi)
            if (name != "bare") {
                first = first sprintf(" (%.2f ×)", f / f0)
                later = later sprintf(" (%.2f ×)", l / l0)
            }
        }
        mem = sprintf("%.1f MiB [%.1f–%.1f]", m / 1024, mlo / 1024, mhi / 1024)
        if (name != "bare") mem = mem sprintf(" (%.2f ×)", m / m0)
        printf "| %s | %s | %s | %s | %.2f %% [≤ %.2f] |\n", text, first, later, mem, c, chi
    }
}' "$WORK/results"
