#!/usr/bin/env bash
# Works one of the real executables from outside, as a new user would: first_visit.sh PROGRAM
set -euo pipefail
program=$(readlink -f "$1")
source "$(dirname "$0")/../scripts/screen.sh"
cd "$scratch"

matrix=(QEN 3 2 3 5 POCETNO "1. Akcija" "2. Akcija" "3. Akcija" Ekstrem.
    "  1. Kriter." 10 5 8 MAX "  2. Kriter." 4 2.5 8 MIN)
weights=()
case ${program##*/} in
maximax) title=MAXIMAX best=1.000000 to_counts=(shift+Tab shift+Tab) steps=4 ;;
maximin) title=MAXIMIN best=0.625000 to_counts=(shift+Tab shift+Tab) steps=4 ;;
KUZ)
    title=Velmorin best=0.906250 to_counts=(shift+Tab) steps=5
    weights=(3 2 "" " TEZINE" "1. Krit." 3 "2. Krit." 1)
    ;;
esac

has_focus() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; }
clipboard_holds() { [[ $(xsel --clipboard --output) == "$1" ]]; }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }

# In a locale that writes a decimal comma, and with a home that must stay empty.
start() {
    HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config LOCPATH=$scratch LC_ALL=sr_RS.UTF-8 \
        "$program" "$@" &
    pid=$!
}

# The focus follows the steps, so copying reads the first cell of the result.
expect_result() {
    xdotool key ctrl+c
    wait_until clipboard_holds "$best"
}

leave() {
    xdotool key alt+f x
    wait_until has_ended
    wait "$pid"
}

mkdir home
localedef -i sr_RS -f UTF-8 ./sr_RS.UTF-8
HOME=$scratch openbox --startup "touch managed" >/dev/null 2>&1 &
wait_until test -e managed

echo "Type a matrix and step to the result"
start
wait_until has_focus "$title - Untitled"
xdotool key "${to_counts[@]}" Down Down shift+Tab Down "${to_counts[@]/shift+/}" Tab
xdotool key 1 0 Down 5 Down 8 Down Right space Up 8 Up 2 period 5 Up 4
((${#weights[@]} == 0)) || xdotool key Tab 3 Return Right 1
for ((step = 1; step < steps; ++step)); do xdotool key alt+o n; done
expect_result

echo "Save it"
xdotool key alt+f s
wait_until has_focus Save
xdotool type "moj izbor"
xdotool key Return
wait_until has_focus "$title - $(pwd -P)/moj izbor.qen"
leave
printf '%s\r\n' "${matrix[@]}" "${weights[@]}" | cmp - "moj izbor.qen"

echo "Start again with that file"
mv "moj izbor.qen" "moj čas.qen"
start "moj čas.qen"
wait_until has_focus "$title - moj čas.qen"
xdotool key alt+o k
expect_result
leave

echo "Start with a file that is no document"
echo "Dear Ana" >letter.qen
start letter.qen
wait_until has_focus Error
xdotool key Return
wait_until has_focus "$title - Untitled"
leave

test ! -e home/.config
