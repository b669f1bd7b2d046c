#!/usr/bin/env bash
# The method chosen on the command line reaches the trainer: on an X display of
# its own the program's window names the method it practises, and without the
# option it is the trainer as always. Exit code 77 (skipped) without the tools.
set -uo pipefail
program=$1
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done

# arguments | the window's exact title
cases=(
  "--verfahren=abziehen|Minuskolonne – Abziehen mit Entbündeln"
  "--verfahren=ergaenzen|Minuskolonne"
  "|Minuskolonne"
)
failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r args title <<<"$case"
  # The script is expanded by the inner shell; the arguments are split on purpose.
  # shellcheck disable=SC2016,SC2086
  if xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
      program=$1 title=$2; shift 2
      found=$(mktemp)
      # The X display, whatever platform the tests around this one choose.
      env -u QT_QPA_PLATFORM "$program" "$@" & pid=$!
      # Waits for the window itself, or for the program to end without one; the
      # limit only catches a window that never comes.
      timeout 60 xdotool search --sync --onlyvisible --class minuskolonne >"$found" & search=$!
      trap "kill $pid $search 2>/dev/null; wait 2>/dev/null; rm -f $found" EXIT
      wait -n $pid $search
      window=$(head -n 1 "$found")
      [ -n "$window" ] || { echo "no window"; exit 1; }
      got=$(xdotool getwindowname "$window")
      [ "$got" = "$title" ] || { echo "title \"$got\""; exit 1; }
    ' method "$program" "$title" $args; then
    echo "ok   ${args:-(none)}: $title"
  else
    echo "FAIL ${args:-(none)}: expected the title \"$title\""; failures=$((failures + 1))
  fi
done
exit $((failures > 0))
