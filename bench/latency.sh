#!/bin/bash
# Key-to-screen latency of Kerovan's typing panes beside the floor, as the learner meets it: keys
# typed through the X server (XTest, by xdotool) into the short practice, long practice, key drill
# and game panes of one running Kerovan, and into the line edit of the floor (bench_floor_window,
# a window of the same size and faces). Both report every key themselves through the latency
# probe (KEROVAN_LATENCY_LOG): from the key's arrival to the flush of the repaint it caused.
# After each target's keys come first keys after pauses (PAUSES, seconds). The targets take turns
# over ROUNDS rounds, each program on an X display of its own, so that nothing else draws beside
# the one being typed into. With KEROVAN_BEFORE (the build folder of another Kerovan) that one
# takes its turn after each pane as well, for a comparison in the same conditions.
#
#   bench/latency.sh [BUILD_DIR]        (default: build-ci, a Release build)
#
# Prints, per target, the keys counted, p50, p99 and max in ms with the ratio of p99 to the
# floor's, the Enter keys apart (they end lines, pages and levels), the first key after each pause
# against the target's p50, and the keys that repainted nothing (dropped in the short pause
# between examples, or pressed into a closed game) as a count.
#
# The same keys are also timed from outside, as the X server sees them, by bench_keydamage: from
# the XTest press to the window's first damage (the status panel's clocks, which tick by
# themselves, do not count; nor is the game, whose invaders move by themselves, timed so). That
# way Tipp10 is measured as well when it is installed (tipp10 and libqt6sql6-sqlite), in a lesson
# on the floor's display, and a second table puts every target's p50 beside Tipp10's.
#
# Environment: DISPLAY_NUM (36; the floor and Tipp10 use the next, KEROVAN_BEFORE the one after),
# KEYS (2000 per target), ROUNDS (2), GAP_MS (100, between key presses), PAUSES ("10 60"), PANES
# ("short long drill game"), PEERS (1: measure Tipp10 when it is installed; 0: do not),
# KEROVAN_BEFORE, KEEP (a folder to keep the logs in).

BUILD=$(realpath "${1:-build-ci}")
DISPLAY_NUM=${DISPLAY_NUM:-36}
KEYS=${KEYS:-2000}
ROUNDS=${ROUNDS:-2}
GAP_MS=${GAP_MS:-100}
PAUSES=${PAUSES:-10 60}
PANES=${PANES:-short long drill game}
PEERS=${PEERS:-1}
KEYDAMAGE=$BUILD/bench/bench_keydamage
[ -x "$KEYDAMAGE" ] || KEYDAMAGE=

for tool in "$BUILD/kerovan" "$BUILD/bench/bench_floor_window"; do
    [ -x "$tool" ] || { echo "missing $tool: build $BUILD first" >&2; exit 2; }
done
[ -z "${KEROVAN_BEFORE:-}" ] || [ -x "$KEROVAN_BEFORE/kerovan" ] ||
    { echo "missing $KEROVAN_BEFORE/kerovan" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "needs xdotool" >&2; exit 2; }

WORK=$(mktemp -d /tmp/kerovan-latency.XXXXXX)
STARTED=()
cleanup() {
    for ((i = ${#STARTED[@]} - 1; i >= 0; i--)); do kill "${STARTED[i]}" 2>/dev/null; done
    if [ -n "${KEEP:-}" ]; then
        mkdir -p "$KEEP" && cp "$WORK"/*.log "$WORK"/segments "$KEEP"/
        cp "$WORK"/outside-* "$KEEP"/ 2>/dev/null
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

# Instances: name -> display, pid, main window, log.
declare -A DISP PID WIN LOG
DISP[floor]=:$((DISPLAY_NUM + 1))
DISP[kerovan]=:$DISPLAY_NUM
INSTANCES=(floor kerovan)
if [ -n "${KEROVAN_BEFORE:-}" ]; then
    DISP[before]=:$((DISPLAY_NUM + 2))
    INSTANCES+=(before)
fi

for n in "${INSTANCES[@]}"; do
    d=${DISP[$n]}
    [ -e "/tmp/.X11-unix/X${d#:}" ] && { echo "display $d is in use" >&2; exit 2; }
    Xvfb "$d" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
    STARTED+=($!)
    for _ in $(seq 50); do DISPLAY=$d xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    DISPLAY=$d openbox >/dev/null 2>&1 &
    STARTED+=($!)
    DISPLAY=$d setxkbmap us 2>/dev/null
done
sleep 1

home() {
    local h=$WORK/home-$1
    mkdir -p "$h/.config" "$h/.local/share" "$h/.cache" "$h/rt"
    chmod 700 "$h/rt"
    echo "HOME=$h XDG_CONFIG_HOME=$h/.config XDG_DATA_HOME=$h/.local/share XDG_CACHE_HOME=$h/.cache XDG_RUNTIME_DIR=$h/rt"
}
window_of() {  # display name -> the first visible window of that name
    for _ in $(seq 100); do
        local w
        w=$(DISPLAY=$1 xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
}
# Windows of an instance other than its main window: message boxes and dialogs.
dialogs() {
    DISPLAY=${DISP[$1]} xdotool search --onlyvisible --pid "${PID[$1]}" --name . 2>/dev/null |
        grep -vx "${WIN[$1]}"
}

# The floor.
LOG[floor]=$WORK/floor.log
env DISPLAY=${DISP[floor]} $(home floor) KEROVAN_LATENCY_LOG=${LOG[floor]} \
    "$BUILD/bench/bench_floor_window" >/dev/null 2>&1 &
PID[floor]=$!
STARTED+=(${PID[floor]})
WIN[floor]=$(window_of ${DISP[floor]} "Kerovan floor")

# Tipp10, beside the floor: its first lesson started, typed from outside only (it has no probe).
if [ "$PEERS" = 1 ] && [ -n "$KEYDAMAGE" ] && command -v tipp10 >/dev/null; then
    DISP[tipp10]=${DISP[floor]}
    ht=$(home tipp10)
    mkdir -p "$WORK/home-tipp10/.local/share/TIPP10/TIPP10"
    # shellcheck disable=SC2086
    env DISPLAY=${DISP[tipp10]} $ht LANG=C.UTF-8 LC_ALL=C.UTF-8 tipp10 >/dev/null 2>&1 &
    PID[tipp10]=$!
    STARTED+=(${PID[tipp10]})
    # Its introduction, when it shows one, closed with Return. Its first start makes its
    # database, which takes a while.
    tipp_window() {  # name -> its visible window of that name
        DISPLAY=${DISP[tipp10]} xdotool search --onlyvisible --pid "${PID[tipp10]}" --name "^$1\$" \
            2>/dev/null | head -1
    }
    intro=
    for _ in $(seq 600); do
        intro=$(tipp_window Introduction)
        [ -n "$intro" ] || [ -n "$(tipp_window TIPP10)" ] && break
        sleep 0.1
    done
    if [ -n "$intro" ]; then
        DISPLAY=${DISP[tipp10]} xdotool windowactivate --sync "$intro" 2>/dev/null
        sleep 0.3
        DISPLAY=${DISP[tipp10]} xdotool key Return
    fi
    for _ in $(seq 100); do
        WIN[tipp10]=$(tipp_window TIPP10)
        [ -n "${WIN[tipp10]}" ] && break
        sleep 0.1
    done
    if [ -n "${WIN[tipp10]}" ]; then
        # Start Training, then the space bar that starts the lesson.
        DISPLAY=${DISP[tipp10]} xdotool windowactivate --sync "${WIN[tipp10]}" 2>/dev/null
        sleep 0.5
        DISPLAY=${DISP[tipp10]} xdotool mousemove --window "${WIN[tipp10]}" 695 498 click 1
        sleep 2
        DISPLAY=${DISP[tipp10]} xdotool key space
        sleep 0.5
        DISPLAY=${DISP[tipp10]} xdotool mousemove 5 5
        INSTANCES+=(tipp10)
    else
        echo "tipp10: no window came up; measured without it" >&2
    fi
fi

# Kerovan, with a learner whose sounds are off, two repetitions a level and short practice first.
start_kerovan() {  # instance build
    local n=$1 hk
    hk=$(home "$n")
    mkdir -p "$WORK/home-$n/.config/Kerovan2"
    printf '[Config]\nSound=OFF\nRecur=2\n\n[CurrentUser]\nName=tester\n\n[user1]\nName=tester\nLevel=0\nIsKorean=True\nSelPan=2\n' \
        >"$WORK/home-$n/.config/Kerovan2/Kerovan2.ini"
    LOG[$n]=$WORK/$n.log
    # shellcheck disable=SC2086
    (cd "$2" && exec env DISPLAY=${DISP[$n]} $hk KEROVAN_LATENCY_LOG=${LOG[$n]} ./kerovan \
        >/dev/null 2>&1) &
    PID[$n]=$!
    STARTED+=(${PID[$n]})
    local chooser
    chooser=$(window_of "${DISP[$n]}" "Kerovan 시작")
    DISPLAY=${DISP[$n]} xdotool windowactivate --sync "$chooser" 2>/dev/null
    sleep 0.5
    DISPLAY=${DISP[$n]} xdotool key Return
    WIN[$n]=$(window_of "${DISP[$n]}" "Kerovan")
}
start_kerovan kerovan "$BUILD"
[ -n "${KEROVAN_BEFORE:-}" ] && start_kerovan before "$(realpath "$KEROVAN_BEFORE")"
for n in "${INSTANCES[@]}"; do
    [ -n "${WIN[$n]}" ] || { echo "$n: no window came up" >&2; exit 1; }
done
sleep 1

# The keys typed: letters (two-set jamo in Kerovan's Hangul boxes), blanks and Enter.
stream_of() {
    case $1 in
        floor) printf 'the quick brown fox jumps over the lazy dog 0123456789\n' ;;
        short) printf 'rkskekfk dkwkaksk tkfk\nrkskek fkdkwk aksktkfk\n' ;;
        long) printf 'rkskekfk dkwkaksk tkfk rkskek fkdkwk aksktkfk gksrmf\n' ;;
        drill) printf 'asdfjkl;gh\nqwertyuiop\n' ;;
        game) printf 'rkskek fkdk dkwk ' ;;
        tipp10) printf 'asdf jkl; ' ;;
    esac
}
keys_of() {  # target count -> count keys of the target's stream
    local s out=""
    s=$(stream_of "$1" && echo .)  # The dot keeps a closing newline.
    s=${s%.}
    while [ ${#out} -lt "$2" ]; do out+=$s; done
    printf '%s' "${out:0:$2}"
}
# What the window draws that no key caused: Kerovan's clocks, Tipp10's clock and figures.
ignored_areas() {  # instance
    case $1 in
        kerovan | before) echo "-i 0,412,670,38" ;;
        tipp10) echo "-i 80,69,590,35 -i 70,377,610,30" ;;
    esac
}
# Keys are typed from outside, timed, into OUTSIDE (a file) when it is set.
OUTSIDE=
type_keys() {  # instance text; a newline is the Return key (xdotool would type Linefeed)
    local d=${DISP[$1]} rest=$2 part
    if [ -n "$OUTSIDE" ]; then
        # shellcheck disable=SC2046
        DISPLAY=$d "$KEYDAMAGE" -w "${WIN[$1]}" -g $((2 * GAP_MS)) $(ignored_areas "$1") -- "$rest" \
            >>"$OUTSIDE"
        return
    fi
    while [ -n "$rest" ]; do
        part=${rest%%$'\n'*}
        [ -n "$part" ] && DISPLAY=$d xdotool type --delay $((2 * GAP_MS)) -- "$part"
        [ "$part" = "$rest" ] && break
        rest=${rest#*$'\n'}
        DISPLAY=$d xdotool key --delay $((2 * GAP_MS)) Return
    done
}

# Kerovan's panes, opened as a learner does without a mouse: F6 from the pane to the tool bar,
# Home, the arrows to the pane's button, Enter. (The buttons' places change with the window's
# scale and the learner's name.)
pane_index() {
    case $1 in
        drill) echo 1 ;;
        short) echo 2 ;;
        long) echo 3 ;;
        game) echo 4 ;;
    esac
}
open_pane() {  # instance pane
    local d=${DISP[$1]} i
    DISPLAY=$d xdotool windowactivate --sync "${WIN[$1]}" 2>/dev/null
    DISPLAY=$d xdotool key F6 Home
    for ((i = 0; i < $(pane_index "$2"); i++)); do DISPLAY=$d xdotool key Right; done
    DISPLAY=$d xdotool key Return
    sleep 1.5
    # The long text chooser, on the first visit: the first text.
    for _ in 1 2 3; do
        [ -z "$(dialogs "$1")" ] && break
        DISPLAY=$d xdotool key Return
        sleep 1
    done
    sleep 0.5
}
close_dialogs() {  # instance key
    for _ in 1 2 3 4; do
        [ -z "$(dialogs "$1")" ] && break
        DISPLAY=${DISP[$1]} xdotool key "$2"
        sleep 0.5
    done
}
# Closes what a game's end leaves open and starts a new game.
game_ready() {  # instance
    close_dialogs "$1" Escape
    DISPLAY=${DISP[$1]} xdotool key alt+s
    sleep 0.3
}

lines() { awk '!/^#/ { n++ } END { print n + 0 }' "$1" 2>/dev/null || echo 0; }

# One target's turn: its keys, then on the last round the first keys after pauses.
turn() {  # instance pane label round
    local n=$1 pane=$2 label=$3 round=$4 from text
    OUTSIDE=
    [ -n "$KEYDAMAGE" ] && [ "$pane" != game ] && OUTSIDE=$WORK/outside-$label
    if [ "$n" = floor ] || [ "$n" = tipp10 ]; then
        DISPLAY=${DISP[$n]} xdotool windowactivate --sync "${WIN[$n]}" 2>/dev/null
        sleep 0.3
    else
        open_pane "$n" "$pane"
    fi
    from=$([ -n "${LOG[$n]:-}" ] && lines "${LOG[$n]}")
    text=$(keys_of "$pane" "$((KEYS / ROUNDS))")
    if [ "$pane" = game ]; then
        # In parts: a lost game ends with a message and the score table.
        for ((k = 0; k < ${#text}; k += 100)); do
            game_ready "$n"
            type_keys "$n" "${text:k:100}"
        done
    else
        type_keys "$n" "$text"
    fi
    OUTSIDE=
    if [ "$round" = "$ROUNDS" ] && [ "$n" != tipp10 ]; then
        for pause in $PAUSES; do
            # The pause begins in the pane, not in a message it put up (the end of a level).
            [ "$n" != floor ] && [ "$pane" != game ] && close_dialogs "$n" Return
            sleep "$pause"
            # The game's first key after a pause is the first of a new game.
            [ "$pane" = game ] && game_ready "$n"
            echo "pause $label ${LOG[$n]} $(($(lines "${LOG[$n]}") + 1)) $pause" >>"$WORK/segments"
            type_keys "$n" "$(stream_of "$pane" | head -c 1)"
            sleep 0.5
        done
    fi
    sleep 1
    [ "$n" = tipp10 ] && return
    echo "keys $label ${LOG[$n]} $from $(lines "${LOG[$n]}")" >>"$WORK/segments"
    [ "$pane" = game ] && DISPLAY=${DISP[$n]} xdotool key Escape
}

for round in $(seq "$ROUNDS"); do
    echo "round $round/$ROUNDS" >&2
    turn floor floor floor "$round"
    [ -n "${WIN[tipp10]:-}" ] && turn tipp10 tipp10 tipp10 "$round"
    for pane in $PANES; do
        turn kerovan "$pane" "$pane" "$round"
        [ -n "${KEROVAN_BEFORE:-}" ] && turn before "$pane" "$pane-before" "$round"
    done
done

# The table.
awk '
function pct(arr, n, p,   k) { k = int(p * n + 0.999999); if (k < 1) k = 1; if (k > n) k = n; return arr[k] }
function sortn(arr, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = arr[i]; for (j = i - 1; j >= 1 && arr[j] > t; j--) arr[j + 1] = arr[j]; arr[j + 1] = t }
}
FILENAME ~ /segments$/ {
    if ($1 == "keys") { seg[++nseg] = $2; seglog[nseg] = $3; segfrom[nseg] = $4; segto[nseg] = $5 }
    else { pausekey[$3, $4] = $5 }
    next
}
FNR == 1 { lineno = 0 }
/^#/ { next }
{ lineno++; key = FILENAME SUBSEP lineno; code[key] = $2; lat[key] = $3 }
END {
    for (s = 1; s <= nseg; s++) {
        t = seg[s]; if (!(t in order)) { order[t] = ++ntargets; names[ntargets] = t }
        for (i = segfrom[s] + 1; i <= segto[s]; i++) {
            key = seglog[s] SUBSEP i
            if (key in pausekey) { np[t]++; pk[t, np[t]] = lat[key]; pg[t, np[t]] = pausekey[key]; continue }
            if (lat[key] == "-") { none[t]++; continue }
            n[t]++; v[t, n[t]] = lat[key] + 0
            if (code[key] == "0x1000004") { ne[t]++; e[t, ne[t]] = lat[key] + 0 }
        }
    }
    for (k = 1; k <= ntargets; k++) {
        t = names[k]; m = n[t]
        delete a; for (i = 1; i <= m; i++) a[i] = v[t, i]; sortn(a, m)
        p50[t] = pct(a, m, 0.50); p99[t] = pct(a, m, 0.99); mx[t] = a[m]
        delete b; me = ne[t]; for (i = 1; i <= me; i++) b[i] = e[t, i]; sortn(b, me)
        ep50[t] = me ? pct(b, me, 0.50) : 0; emx[t] = me ? b[me] : 0
    }
    f = "floor"
    print "| target | keys | p50 ms | p99 ms | max ms | p99 / floor p99 | Enter p50 / max ms (count) | first key after a pause: ms (× p50) | no repaint |"
    print "|---|---|---|---|---|---|---|---|---|"
    for (k = 1; k <= ntargets; k++) {
        t = names[k]
        ratio = (t != f && p99[f] > 0) ? sprintf("%.2f ×", p99[t] / p99[f]) : "–"
        ent = ne[t] ? sprintf("%.2f / %.2f (%d)", ep50[t], emx[t], ne[t]) : "–"
        ps = ""
        for (i = 1; i <= np[t]; i++) {
            shown = pk[t, i] == "-" ? "no repaint" : sprintf("%.2f (%.2f ×)", pk[t, i], p50[t] > 0 ? pk[t, i] / p50[t] : 0)
            ps = ps sprintf("%s%s s: %s", i > 1 ? ", " : "", pg[t, i], shown)
        }
        if (ps == "") ps = "–"
        printf "| %s | %d | %.2f | %.2f | %.2f | %s | %s | %s | %d |\n", t, n[t], p50[t], p99[t], mx[t], ratio, ent, ps, none[t]
    }
}' "$WORK/segments" "$WORK"/*.log

# From outside: every target's keys as the X server saw them drawn. A key Kerovan or the floor
# repainted nothing for, by its own probe (a key dropped in the pause before an example), is left
# out here too: the damage after it is the next example's.
[ -n "$KEYDAMAGE" ] || exit 0
echo
echo "From outside (bench_keydamage: XTest press to the window's first damage):"
for f in "$WORK"/outside-*; do [ -e "$f" ] && echo "${f##*/outside-} $f"; done >"$WORK/outside"
awk -v tipp="$(dpkg-query -W -f '${Version}' tipp10 2>/dev/null)" '
function pct(arr, n, p,   k) { k = int(p * n + 0.999999); if (k < 1) k = 1; if (k > n) k = n; return arr[k] }
function sortn(arr, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = arr[i]; for (j = i - 1; j >= 1 && arr[j] > t; j--) arr[j + 1] = arr[j]; arr[j + 1] = t }
}
FILENAME ~ /segments$/ {
    if ($1 == "keys") { nseg++; sl[nseg] = $2; sf[nseg] = $3; sa[nseg] = $4; sb[nseg] = $5 }
    else paused[$3, $4] = 1
    next
}
FILENAME ~ /outside$/ { names[++nt] = $1; file[$1] = $2; next }
FNR == 1 { lineno = 0 }
/^#/ { next }
{ lineno++; probe[FILENAME, lineno] = $3 }
END {
    # The probe'"'"'s verdict on each key of a target, in typing order.
    for (s = 1; s <= nseg; s++)
        for (i = sa[s] + 1; i <= sb[s]; i++)
            if (!((sf[s], i) in paused)) verdict[sl[s], ++nv[sl[s]]] = probe[sf[s], i]
    for (k = 1; k <= nt; k++) {
        t = names[k]; m = 0; none = 0; j = 0; delete a
        while ((getline line < file[t]) > 0) {
            split(line, x, "\t"); j++
            if ((t, j) in verdict && verdict[t, j] == "-") { none++; continue }
            if (x[2] == "-") none++; else a[++m] = x[2] + 0
        }
        matched[t] = nv[t] == j
        sortn(a, m); n[t] = m; nr[t] = none
        p50[t] = m ? pct(a, m, 0.5) : 0; p99[t] = m ? pct(a, m, 0.99) : 0; mx[t] = m ? a[m] : 0
    }
    print "| target | keys | p50 ms | p99 ms | max ms | p99 / floor p99 | p50 / Tipp10 p50 | nothing drawn |"
    print "|---|---|---|---|---|---|---|---|"
    for (k = 1; k <= nt; k++) {
        t = names[k]
        r99 = (t != "floor" && p99["floor"] > 0) ? sprintf("%.2f ×", p99[t] / p99["floor"]) : "–"
        r50 = (t != "tipp10" && p50["tipp10"] > 0) ? sprintf("%.2f ×", p50[t] / p50["tipp10"]) : "–"
        label = t == "tipp10" ? "Tipp10 " tipp : t
        if (t != "tipp10" && !matched[t]) label = label " (keys not matched to the probe)"
        printf "| %s | %d | %.2f | %.2f | %.2f | %s | %s | %d |\n", label, n[t], p50[t], p99[t], mx[t], r99, r50, nr[t]
    }
}' "$WORK/segments" "$WORK/outside" "$WORK"/*.log
