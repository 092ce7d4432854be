#!/usr/bin/env bash
# The background window never covers the game, under a real window manager:
# Xvfb with openbox, the real program, clicks beside its window, and the
# window manager's own stacking list read with xprop.
#
#   fensterstapel.sh BUILD_DIR [WIDTHxHEIGHT ...]
#
# For each screen size: the main menu over the background (a click beside
# it, then the options opened and closed with Escape), and a game loaded
# from a savegame (a click beside the main screen). After each step the
# game's window must be mapped, above the background in the stacking order,
# and the background must not hold the focus.
set -uo pipefail
build=$1
shift
groessen=("$@")
((${#groessen[@]})) || groessen=(1280x1024 1920x1080)

for werkzeug in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$werkzeug" >/dev/null || { echo "FEHLT: $werkzeug (scripts/setup.sh installiert es)"; exit 1; }
done

tmp=$(mktemp -d)
pids=()
aufraeumen() {
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null && wait "${pids[k]}" 2>/dev/null; done
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler=0
fehlt() { echo "FEHLER: $*"; fehler=1; }

export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/laufzeit"
export QT_QPA_PLATFORM=xcb VALDOR_PROGRAM_DIR="$build/bin"
unset QT_SCALE_FACTOR WAYLAND_DISPLAY
# Under AddressSanitizer: the X keyboard library hands strndup a name that
# ends at its length, not at a NUL, which strndup allows; the strict string
# check reads on to a NUL and reports that as an overflow.
[[ ${ASAN_OPTIONS:-} == *strict_string_checks=1* ]] && export ASAN_OPTIONS=${ASAN_OPTIONS/strict_string_checks=1/strict_string_checks=0}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Waits up to $1 seconds until the command after it succeeds.
warte() {
  local bis=$((SECONDS + $1))
  shift
  while ((SECONDS <= bis)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}

# The window of the given role (WM_WINDOW_ROLE: frmHG, frmSpiel, frmValdor).
fenster() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do
    xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null | grep -q "= \"$1\"" && { echo "$w"; return 0; }
  done
  return 1
}

# The game's window $1 is mapped, above the background in the stacking
# order, and the background does not hold the focus. $2 names the step.
pruefe() {
  local spiel=$1 schritt=$2 hg stapel aktiv pos_hg=-1 pos_spiel=-1 k=0 w
  hg=$(fenster frmHG) || { fehlt "$schritt: kein Hintergrundfenster"; return; }
  stapel=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')
  for w in $stapel; do
    [ $((w)) -eq $((hg)) ] && pos_hg=$k
    [ $((w)) -eq $((spiel)) ] && pos_spiel=$k
    k=$((k + 1))
  done
  xwininfo -id "$spiel" | grep -q "Map State: IsViewable" || fehlt "$schritt: das Spielfenster ist nicht sichtbar"
  ((pos_spiel > pos_hg)) || fehlt "$schritt: das Spielfenster liegt unter dem Hintergrund (Stapel: $(echo $stapel))"
  aktiv=$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -1)
  [ -n "$aktiv" ] && [ $((aktiv)) -eq $((hg)) ] && fehlt "$schritt: der Hintergrund hat den Fokus"
  echo "$schritt: Stapel $(echo $stapel), aktiv $aktiv"
}

# Clicks at a point of window $1 given in the window's design pixels
# (scaled by the window's width against its design width $2).
klicke_in() {
  local w=$1 breite=$2 x=$3 y=$4 gx gy gb
  eval "$(xwininfo -id "$w" | awk '/Absolute upper-left X/ {print "gx=" $NF} /Absolute upper-left Y/ {print "gy=" $NF} /Width:/ {print "gb=" $NF}')"
  xdotool mousemove $((gx + x * gb / breite)) $((gy + y * gb / breite)) click 1
}

# A savegame of a two-player game at the start of its second round.
schritte='{"click":"cmdWeiter"}'
for ((n = 1; n < 15; n++)); do schritte+=',{"click":"cmdWeiter"}'; done
cat >"$tmp/szenario.json" <<EOF
{"new_game": {"players": 2, "names": ["Anna", "Bert"], "lands": ["Bayern", "Hessen"]}, "seed": 7,
 "steps": [$schritte, {"save": "stapel"}]}
EOF
"$build/bin/valdor-engine" run "$tmp/szenario.json" >/dev/null || { echo "FEHLER: kein Spielstand"; exit 1; }
spielstand="$XDG_DATA_HOME/ValdorII/savegames/stapel.v2s"

# A profile past its first start: no greeting, no tip, no sound.
profil() {
  mkdir -p "$XDG_CONFIG_HOME/ValdorII"
  printf '[Options]\nSound=off\nDas_Erste_Mal=1\nShow%%20Tips%%20at%%20Startup=0\nEnde=1\nVersion=2.0.0\n' \
    >"$XDG_CONFIG_HOME/ValdorII/ValdorII.ini"
  rm -f "$XDG_DATA_HOME/ValdorII/bildschirm.txt"
}

starte_spiel() {
  "$build/bin/ValdorII" "$@" >>"$tmp/spiel.log" 2>&1 &
  spiel_pid=$!
  pids+=("$spiel_pid")
}

beende_spiel() {
  kill "$spiel_pid" 2>/dev/null
  wait "$spiel_pid" 2>/dev/null
}

for groesse in "${groessen[@]}"; do
  echo "== $groesse"
  exec 3>"$tmp/anzeige"
  Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  pids+=("$xvfb")
  exec 3>&-
  warte 10 test -s "$tmp/anzeige" || { echo "FEHLER: Xvfb startet nicht"; cat "$tmp/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -1 "$tmp/anzeige")"
  openbox >"$tmp/openbox.log" 2>&1 &
  ob=$!
  pids+=("$ob")
  warte 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || {
    echo "FEHLER: openbox startet nicht"
    cat "$tmp/openbox.log"
    exit 1
  }

  # The main menu over the background.
  profil
  starte_spiel
  if warte 30 fenster frmHG && warte 10 fenster frmSpiel; then
    sleep 1
    menue=$(fenster frmSpiel)
    pruefe "$menue" "Menü"
    xdotool mousemove 15 500 click 1
    sleep 1
    pruefe "$menue" "Menü, Klick neben das Fenster"
    # "Optionen" (Image2 at 50,247 260x44 in the 360-pixel menu), then Escape.
    klicke_in "$menue" 360 180 269
    if warte 10 sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -q . && xdotool getactivewindow getwindowname | grep -q '^Optionen$'"; then
      xdotool key Escape
      sleep 1.5
      pruefe "$menue" "Menü nach den Optionen"
      xdotool mousemove 15 500 click 1
      sleep 1
      pruefe "$menue" "Menü nach den Optionen, Klick neben das Fenster"
    else
      fehlt "die Optionen öffnen sich nicht"
    fi
  else
    fehlt "Menü oder Hintergrund erscheinen nicht"
  fi
  beende_spiel

  # A game loaded from the command line: the load message, then the main screen.
  profil
  starte_spiel "$spielstand"
  if warte 30 fenster frmHG && warte 20 sh -c 'xdotool getactivewindow getwindowname | grep -q "^Glückwunsch"'; then
    xdotool key Return
    if warte 10 fenster frmValdor; then
      sleep 1
      spiel=$(fenster frmValdor)
      pruefe "$spiel" "Spiel"
      xdotool mousemove 15 500 click 1
      sleep 1
      pruefe "$spiel" "Spiel, Klick neben das Fenster"
    else
      fehlt "der Hauptschirm erscheint nicht"
    fi
  else
    fehlt "der geladene Spielstand meldet sich nicht"
  fi
  beende_spiel

  kill "$ob" "$xvfb" 2>/dev/null
  wait "$ob" "$xvfb" 2>/dev/null
done

if ((fehler)); then
  echo "--- Ausgabe des Spiels"
  cat "$tmp/spiel.log"
fi
exit $fehler
