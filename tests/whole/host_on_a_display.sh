#!/usr/bin/env bash
# Usage: host_on_a_display.sh KZOHOST KZODEMO PLUGIN_DIR
# Makes a new demo, opens kzohost on it under Xvfb with every plug-in of the folder, checks that the
# main window comes up with no message in front of it, closes it with Ctrl+Q and wants exit code 0.
set -euo pipefail
host=$1 demo=$2 plugins=$3

count=$(find "$plugins" -name '*.kz5' | wc -l)
[ "$count" -ge 6 ] || { echo "Only $count plug-ins in $plugins"; exit 1; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$demo" --data "$data"

export HOST=$host DATA=$data
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM

    # Each visible window as its id and title.
    windows() {
        (xdotool search --onlyvisible --name . 2>/dev/null || true) | while read -r id; do
            echo "$id $(xdotool getwindowname "$id" 2>/dev/null || true)"
        done
    }

    # Starts the host and waits for its main window: sets pid and main.
    start_host() {
        "$HOST" --data "$DATA" >"$DATA/host.log" 2>&1 &
        pid=$!
        main=
        for _ in $(seq 150); do
            main=$(windows | awk "/ kzohost\$/ { print \$1; exit }")
            [ -z "$main" ] || break
            kill -0 $pid 2>/dev/null || { cat "$DATA/host.log"; echo "kzohost ended early"; exit 1; }
            sleep 0.1
        done
        [ -n "$main" ] || { windows; echo "No main window"; exit 1; }
    }

    start_host
    sleep 1 # for a message that the plug-ins may still show
    # Every other window would be a message, such as a plug-in that could not be loaded.
    others=$(windows | grep -v " kzohost$" || true)
    [ -z "$others" ] || { echo "$others"; echo "A window other than the main one is open"; exit 1; }

    xdotool windowfocus --sync "$main" key ctrl+q
    for _ in $(seq 100); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then
        windows; echo "kzohost did not close"; kill $pid; exit 1
    fi
    status=0
    wait $pid || status=$?
    cat "$DATA/host.log"
    [ $status = 0 ] || exit $status

    # Ctrl+C in its terminal ends the host too, though the database engine takes the signal, and
    # the time registration, last at the left, cannot store its session then.
    start_host
    xdotool mousemove --window "$main" 60 42 click 1 key End
    for _ in $(seq 100); do
        windows | grep -q " tidora " && break
        sleep 0.1
    done
    windows | grep -q " tidora " || { windows; echo "No time registration"; exit 1; }
    kill -INT $pid
    for _ in $(seq 100); do
        kill -0 $pid 2>/dev/null || exit 0
        sleep 0.1
    done
    kill -KILL $pid; echo "kzohost went on after SIGINT"; exit 1
'
