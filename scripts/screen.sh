# shellcheck shell=bash
# Sourced by scripts that run the real programs: gives them an X server of their own and a scratch
# folder. Both go, with whatever else was started in the background, when the script ends.

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# Repeats the command until it succeeds; gives up after half a minute.
wait_until() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Waited in vain for: $*" >&2
            return 1
        fi
        sleep 0.05
    done
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset 3>"$scratch/display" 2>/dev/null &
wait_until test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch
