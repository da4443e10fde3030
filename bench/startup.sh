#!/bin/bash
# Start-up speed and weight of Kerovan beside the floor (bench_floor_window: a Qt Widgets window
# of Kerovan's main window's size with the same four faces, captions, buttons and a focused line
# edit) and, when it is installed, Tipp10, measured in one interleaved run on a private X display.
# Each round starts the three (in an order that turns with the round) and keeps them running:
#   - the time from process start to its first visible window (bench_xstart sees the MapNotify);
#     for Kerovan that is its start-up chooser, and the main window's time after Return is added;
#   - once each has had KEYS keys typed into it (Kerovan's short practice pane, the floor's line
#     edit, a Tipp10 lesson), the resident set (Rss), the proportional set (Pss: shared pages
#     divided among the processes that map them) and the anonymous memory (Pss_Anon) from
#     /proc/PID/smaps_rollup, read for the three at the same moment so that the pages they share
#     are divided alike;
#   - the CPU over the next IDLE_S seconds (utime + stime in /proc/PID/stat), and the anonymous
#     memory again after them (what giving back free heap in a pause returns);
#   - the same memory figures once more after Kerovan has opened every pane and shown short
#     practice again, and each has had KEYS keys more.
# The first FRESH rounds start with empty home folders, the LATER rounds with the folders used
# before.
#
#   bench/startup.sh [BUILD_DIR]        (default: build-ci, a Release build)
#
# Environment: DISPLAY_NUM (36), FRESH (3), LATER (4), KEYS (200), IDLE_S (10), PEERS (1: measure
# Tipp10 when it is installed; 0: do not), KEROVAN_BEFORE (the build folder of another Kerovan,
# measured beside as "before").
#
# Kerovan's pane buttons are found at their places for a learner named like the login "root":
# the button row spreads over the room the learner's name leaves.

BUILD=$(realpath "${1:-build-ci}")
DISPLAY_NUM=${DISPLAY_NUM:-36}
FRESH=${FRESH:-3}
LATER=${LATER:-4}
KEYS=${KEYS:-200}
IDLE_S=${IDLE_S:-10}
PEERS=${PEERS:-1}
XSTART=$BUILD/bench/bench_xstart
FLOOR=$BUILD/bench/bench_floor_window
export DISPLAY=:$DISPLAY_NUM

for tool in "$XSTART" "$FLOOR" "$BUILD/kerovan"; do
    [ -x "$tool" ] || { echo "missing $tool: build $BUILD first" >&2; exit 2; }
done
command -v xdotool >/dev/null || { echo "needs xdotool" >&2; exit 2; }
[ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && { echo "display $DISPLAY is in use" >&2; exit 2; }

WORK=$(mktemp -d /tmp/kerovan-startup.XXXXXX)
STARTED=()
RUNNING=()
cleanup() {
    for pid in "${RUNNING[@]}"; do kill "$pid" 2>/dev/null; done
    for ((i = ${#STARTED[@]} - 1; i >= 0; i--)); do kill "${STARTED[i]}" 2>/dev/null; done
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
STARTED+=($!)
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
STARTED+=($!)
setxkbmap us 2>/dev/null
sleep 1

# name|program|kind
PROGRAMS=("floor|$FLOOR|floor" "kerovan|$BUILD/kerovan|kerovan")
if [ -n "${KEROVAN_BEFORE:-}" ]; then
    PROGRAMS+=("before|$(realpath "$KEROVAN_BEFORE")/kerovan|kerovan")
fi
if [ "$PEERS" = 1 ] && command -v tipp10 >/dev/null; then
    PROGRAMS+=("tipp10|$(command -v tipp10)|tipp10")
fi

ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
HZ=$(getconf CLK_TCK)
rollup() {  # pid -> "rss pss anon" in KiB
    awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } /^Pss_Anon:/ { a = $2 }
         END { print r + 0, p + 0, a + 0 }' "/proc/$1/smaps_rollup" 2>/dev/null || echo "0 0 0"
}
visible() { xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1; }
wait_window() {  # pid name-pattern -> window
    for _ in $(seq 150); do
        local w
        w=$(visible "$1" "$2")
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
}
type_into() {  # window text; a newline is the Return key (xdotool would type Linefeed)
    xdotool windowactivate --sync "$1" 2>/dev/null
    sleep 0.2
    local rest=$2 part
    while [ -n "$rest" ]; do
        part=${rest%%$'\n'*}
        [ -n "$part" ] && xdotool type --delay 60 -- "$part"
        [ "$part" = "$rest" ] && break
        rest=${rest#*$'\n'}
        xdotool key --delay 60 Return
    done
}
keys_of() {  # stream count
    local out=""
    while [ ${#out} -lt "$2" ]; do out+=$1; done
    printf '%s' "${out:0:$2}"
}
NL=$'\n'
STREAM_FLOOR="the quick brown fox jumps over the lazy dog${NL}"
STREAM_KEROVAN="rkskekfk dkwkaksk tkfk${NL}rkskek fkdkwk aksktkfk${NL}"
STREAM_TIPP10="asdf jkl; "

# Kerovan's panes, opened as a learner does without a mouse: F6 to the tool bar, Home, the arrows
# to the pane's button, Enter. (The buttons' places change with the window's scale, the number of
# panes and the learner's name.)
click_pane() {  # window pane
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key F6 Home
    for ((i = 0; i < $2; i++)); do xdotool key Right; done
    xdotool key Return
    sleep 1
}
close_dialogs() {  # pid main-window key
    for _ in 1 2 3 4; do
        local others
        others=$(xdotool search --onlyvisible --pid "$1" --name . 2>/dev/null | grep -vx "$2")
        [ -z "$others" ] && return
        xdotool key "$3"
        sleep 0.5
    done
}

record() { echo "$*" >>"$WORK/results"; }  # round phase name what value...

# Starts one program and brings it to the typing it is measured in. Sets WINDOW and PID.
start_program() {  # name program kind home round phase
    local name=$1 exe=$2 kind=$3 home=$4 round=$5 phase=$6 out ms
    (cd "$home" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/rt LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        "$XSTART" -t 60000 -- "$exe" >"$WORK/start" 2>/dev/null)
    out=$(cat "$WORK/start")
    PID=${out% *}
    ms=${out#* }
    WINDOW=
    if [ -z "$PID" ] || [ "$ms" = "-1.0" ]; then
        echo "  $name: no window" >&2
        return
    fi
    RUNNING+=("$PID")
    record "$round" "$phase" "$name" start "$ms"
    case $kind in
        floor)
            WINDOW=$(wait_window "$PID" "^Kerovan floor$")
            type_into "$WINDOW" "$(keys_of "$STREAM_FLOOR" "$KEYS")"
            ;;
        kerovan)
            local main
            xdotool windowactivate --sync "$(wait_window "$PID" "^Kerovan 시작$")" 2>/dev/null
            sleep 0.3
            "$XSTART" -w -x "xdotool key Return" -t 20000 -- "$PID" >"$WORK/main" 2>/dev/null
            main=$(cut -d' ' -f2 "$WORK/main")
            record "$round" "$phase" "$name" main "$main"
            WINDOW=$(wait_window "$PID" "^Kerovan$")
            sleep 0.5
            click_pane "$WINDOW" 2
            type_into "$WINDOW" "$(keys_of "$STREAM_KEROVAN" "$KEYS")"
            close_dialogs "$PID" "$WINDOW" Return
            ;;
        tipp10)
            # Its introduction, when it shows one, closed with Return.
            for _ in $(seq 150); do
                local intro
                intro=$(visible "$PID" "^Introduction$")
                if [ -n "$intro" ]; then
                    xdotool windowactivate --sync "$intro" 2>/dev/null
                    sleep 0.3
                    xdotool key Return
                    break
                fi
                [ -n "$(visible "$PID" "^TIPP10$")" ] && break
                sleep 0.1
            done
            WINDOW=$(wait_window "$PID" "^TIPP10$")
            xdotool windowactivate --sync "$WINDOW" 2>/dev/null
            sleep 0.5
            # Start Training, then the space bar that starts the lesson.
            xdotool mousemove --window "$WINDOW" 695 498 click 1
            sleep 2
            xdotool key space
            sleep 0.5
            xdotool mousemove 5 5
            type_into "$WINDOW" "$(keys_of "$STREAM_TIPP10" "$KEYS")"
            ;;
    esac
}

# Memory of every running program at one moment.
weigh_all() {  # round phase stage
    local n
    for n in "${!PIDS[@]}"; do
        # shellcheck disable=SC2046
        record "$1" "$2" "$n" "mem-$3" $(rollup "${PIDS[$n]}")
    done
}

HOMES=$WORK/homes
mkdir -p "$HOMES"
rounds=$((FRESH + LATER))
for round in $(seq "$rounds"); do
    phase=fresh
    [ "$round" -gt "$FRESH" ] && phase=later
    echo "round $round/$rounds ($phase)" >&2
    declare -A PIDS=() WINDOWS=() TICKS=()
    RUNNING=()
    count=${#PROGRAMS[@]}
    for k in $(seq 0 $((count - 1))); do
        IFS='|' read -r name exe kind <<<"${PROGRAMS[$(((k + round) % count))]}"
        if [ "$phase" = fresh ]; then
            rm -rf "$HOMES/$name"
            mkdir -p "$HOMES/$name"/{.config,.local/share/TIPP10/TIPP10,.cache,rt}
            chmod 700 "$HOMES/$name/rt"
        fi
        start_program "$name" "$exe" "$kind" "$HOMES/$name" "$round" "$phase"
        [ -n "$WINDOW" ] && PIDS[$name]=$PID WINDOWS[$name]=$WINDOW
    done
    sleep 1
    weigh_all "$round" "$phase" pane
    for n in "${!PIDS[@]}"; do TICKS[$n]=$(ticks "${PIDS[$n]}"); done
    sleep "$IDLE_S"
    for n in "${!PIDS[@]}"; do
        record "$round" "$phase" "$n" idle "$(awk -v a="${TICKS[$n]}" -v b="$(ticks "${PIDS[$n]}")" \
            -v hz="$HZ" -v s="$IDLE_S" 'BEGIN { printf "%.2f", (b - a) * 100 / (hz * s) }')"
    done
    weigh_all "$round" "$phase" rest
    # Kerovan opens every pane (Escape closes a dialog a pane opens) and shows short practice
    # again; every program gets as many keys once more.
    for n in "${!PIDS[@]}"; do
        IFS='|' read -r _ _ kind < <(printf '%s\n' "${PROGRAMS[@]}" | grep "^$n|")
        w=${WINDOWS[$n]}
        case $kind in
            kerovan)
                xdotool windowactivate --sync "$w" 2>/dev/null
                for pane in 0 1 2 3 4 5 6 7 8; do
                    click_pane "$w" "$pane"
                    close_dialogs "${PIDS[$n]}" "$w" Escape
                done
                click_pane "$w" 2
                type_into "$w" "$(keys_of "$STREAM_KEROVAN" "$KEYS")"
                close_dialogs "${PIDS[$n]}" "$w" Return
                ;;
            floor) type_into "$w" "$(keys_of "$STREAM_FLOOR" "$KEYS")" ;;
            tipp10) type_into "$w" "$(keys_of "$STREAM_TIPP10" "$KEYS")" ;;
        esac
    done
    sleep 1
    weigh_all "$round" "$phase" all
    for pid in "${RUNNING[@]}"; do kill "$pid" 2>/dev/null; done
    sleep 1
    for pid in "${RUNNING[@]}"; do kill -9 "$pid" 2>/dev/null; done
    RUNNING=()
done

# The tables: medians with [min–max]; ratios to the floor taken in each round, then their median.
awk -v tipp="$(dpkg-query -W -f '${Version}' tipp10 2>/dev/null)" '
function sortn(a, n,   i, j, t) { for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t } }
function stat(list,   a, n) {  # "median [min–max]"; sets MED
    n = split(list, a, " "); if (n == 0) { MED = 0; return "–" }
    sortn(a, n); MED = n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    return sprintf("%.*f [%.*f–%.*f]", DIG, MED, DIG, a[1], DIG, a[n])
}
function add(key, v) { L[key] = L[key] " " v }
{
    r = $1; ph = $2; n = $3; w = $4; seen[n] = 1
    if (w == "start" || w == "main") { add(n SUBSEP w SUBSEP ph, $5); T[r, n, w] = $5 }
    else if (w == "idle") add(n SUBSEP "idle", $5)
    else { st = substr(w, 5); add(n SUBSEP st SUBSEP "rss", $5 / 1024); add(n SUBSEP st SUBSEP "pss", $6 / 1024); add(n SUBSEP st SUBSEP "anon", $7 / 1024)
           M[r, n, st, "pss"] = $6; M[r, n, st, "anon"] = $7; rounds[r] = 1 }
}
function label(n) {
    if (n == "floor") return "floor (Qt Widgets window, same size and faces)"
    if (n == "kerovan") return "Kerovan"
    if (n == "before") return "Kerovan before"
    if (n == "tipp10") return "Tipp10 " tipp
    return n
}
function ratio(n, st, what, base,   r, list) {  # median over rounds of n / base
    list = ""
    for (r in rounds) if (M[r, base, st, what] > 0 && M[r, n, st, what] > 0) list = list " " M[r, n, st, what] / M[r, base, st, what]
    DIG = 2; stat(list); return MED
}
END {
    order[1] = "floor"; order[2] = "kerovan"; order[3] = "before"; order[4] = "tipp10"
    print "| program | first start | later starts | after Return: main window (first / later) |"
    print "|---|---|---|---|"
    for (i = 1; i <= 4; i++) {
        n = order[i]; if (!(n in seen)) continue
        DIG = 0
        f = stat(L[n SUBSEP "start" SUBSEP "fresh"]); fm = MED
        l = stat(L[n SUBSEP "start" SUBSEP "later"]); lm = MED
        if (n == "floor") { f0 = fm; l0 = lm }
        if (n != "floor" && f0 > 0) f = f sprintf(" (%.2f ×)", fm / f0)
        if (n != "floor" && l0 > 0) l = l sprintf(" (%.2f ×)", lm / l0)
        mf = stat(L[n SUBSEP "main" SUBSEP "fresh"]); mfm = MED
        ml = stat(L[n SUBSEP "main" SUBSEP "later"]); mlm = MED
        main = (n == "kerovan" || n == "before") ? sprintf("+%s / +%s", mf, ml) : "–"
        printf "| %s | %s ms | %s ms | %s |\n", label(n), f, l, main
        S[n, "fresh"] = fm; S[n, "later"] = lm; S[n, "mainfresh"] = mfm; S[n, "mainlater"] = mlm
    }
    print ""
    print "| program, after " KEYS_TYPED " | Rss MiB | Pss MiB | Pss_Anon MiB | Pss_Anon after the idle time | idle CPU % |"
    print "|---|---|---|---|---|---|"
    for (i = 1; i <= 4; i++) {
        n = order[i]; if (!(n in seen)) continue
        for (s = 1; s <= 2; s++) {
            st = s == 1 ? "pane" : "all"
            if (n ~ /kerovan|before/) what = st == "pane" ? ", short practice shown" : ", every pane built"
            else if (st == "all") continue
            else what = ""
            DIG = 1
            printf "| %s%s | %s | %s | %s | ", label(n), what, stat(L[n SUBSEP st SUBSEP "rss"]), stat(L[n SUBSEP st SUBSEP "pss"]), stat(L[n SUBSEP st SUBSEP "anon"])
            printf "%s | ", st == "pane" ? stat(L[n SUBSEP "rest" SUBSEP "anon"]) : "–"
            DIG = 2
            printf "%s |\n", st == "pane" ? stat(L[n SUBSEP "idle"]) : "–"
        }
    }
    print ""
    print "Goals (ratios to the floor measured in the same round, median over the rounds):"
    for (i = 2; i <= 3; i++) {
        n = order[i]; if (!(n in seen)) continue
        printf "- %s, short practice shown: Pss_Anon %.2f × (goal ≤ 1.10), Pss %.2f × (goal ≤ 1.10)\n", label(n), ratio(n, "pane", "anon", "floor"), ratio(n, "pane", "pss", "floor")
        printf "- %s, every pane built: Pss_Anon %.2f × (goal ≤ 1.30)", label(n), ratio(n, "all", "anon", "floor")
        if ("tipp10" in seen) printf "; %.2f × Tipp10 lesson open (goal < 1)", ratio(n, "all", "anon", "tipp10")
        printf "\n"
        for (p = 1; p <= 2; p++) {
            ph = p == 1 ? "fresh" : "later"
            if (S["floor", ph] > 0) printf "- %s, %s starts: to the chooser %.2f × the floor (goal ≤ 1.0), to the main window after an immediate Return %.2f × (goal ≤ 1.3)\n", label(n), ph == "fresh" ? "first" : "later", S[n, ph] / S["floor", ph], (S[n, ph] + S[n, "main" ph]) / S["floor", ph]
        }
    }
}' KEYS_TYPED="$KEYS keys" "$WORK/results"
