#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed programs
# there, without VALDOR_PROGRAM_DIR: they must find their files below
# <prefix>/share/valdor2, not in the build tree.
# Usage: installieren.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
tmp=$(mktemp -d)
# Installing writes build/install_manifest.txt; a player's own (the list his
# uninstall reads) is put back afterwards.
manifest="$build/install_manifest.txt"
[ ! -e "$manifest" ] || cp -p "$manifest" "$tmp/manifest.alt"
aufraeumen() {
  if [ -e "$tmp/manifest.alt" ]; then cp -p "$tmp/manifest.alt" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT
prefix="$tmp/prefix"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
unset VALDOR_PROGRAM_DIR
fehler=0
fehlt() { echo "FEHLT: $1"; fehler=1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; exit 1; }
share="$prefix/share/valdor2"

# The programs, the desktop's files, and what the start checks for.
for f in bin/ValdorII bin/valdor-engine lib/valdor2/libvaldor_medien.so share/applications/valdor2.desktop share/mime/packages/valdor2.xml \
         share/valdor2/sounds/valdor2.wav share/valdor2/pictures/A.svg; do
  [ -e "$prefix/$f" ] || fehlt "$f"
done
# Files that come with the game's texts and pictures: installed whenever the
# source tree has them.
for f in tipofday.txt lesen.txt hilfe.htm hilfe/index.htm pictures/valdor2_symbol.svg; do
  [ ! -e "$source/assets/$f" ] || [ -e "$share/$f" ] || fehlt "share/valdor2/$f"
done
if [ -e "$source/assets/pictures/valdor2_symbol.svg" ]; then
  [ -e "$prefix/share/icons/hicolor/scalable/apps/valdor2.svg" ] || fehlt "share/icons/hicolor/scalable/apps/valdor2.svg"
fi
# Every file below assets/ (what the build copies beside the programs) is
# installed too, and none of the scripts that drew the pictures.
while IFS= read -r -d '' f; do
  rel=${f#"$source/assets/"}
  case "$rel" in CMakeLists.txt|*.py|*/__pycache__/*) continue ;; esac
  [ -e "$share/$rel" ] || fehlt "share/valdor2/$rel"
done < <(find "$source/assets" -type f -print0)
if find "$share" -name '*.py' | grep -q .; then
  echo "Skripte installiert:"; find "$share" -name '*.py'; fehler=1
fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/valdor2.desktop" || fehler=1
fi
# update-mime-database ran at install time: the type is known in the prefix.
if command -v update-mime-database >/dev/null; then
  [ -e "$prefix/share/mime/application/x-valdor2-savegame.xml" ] || fehlt "share/mime/application/x-valdor2-savegame.xml"
  # A savegame is known by its name and, renamed, by its first line.
  if command -v gio >/dev/null; then
    for f in spiel.v2s spiel.dat; do
      cp "$source/tests/fuzz/korpus/ein_spieler.v2s" "$tmp/$f"
      typ=$(XDG_DATA_DIRS="$prefix/share:/usr/share" gio info -a standard::content-type "$tmp/$f" |
            sed -n 's/.*standard::content-type: //p')
      [ "$typ" = application/x-valdor2-savegame ] || { echo "$f: Typ $typ"; fehler=1; }
    done
  fi
fi

version=$("$prefix/bin/ValdorII" --version)
echo "$version"
[[ "$version" == "Valdor II "* ]] || { echo "ValdorII --version: $version"; fehler=1; }

cat >"$tmp/szenario.json" <<'JSON'
{"new_game": {"players": 1, "names": ["Karl"], "lands": ["Bayern"]},
 "seed": 1, "settings": {"Sound": "off"},
 "steps": [{"click": "cmdWeiter"}, {"dump": "Seite 2"}]}
JSON
if ! (cd "$tmp" && "$prefix/bin/valdor-engine" run szenario.json >"$tmp/engine.json" 2>"$tmp/engine.err"); then
  echo "valdor-engine:"; cat "$tmp/engine.err"; fehler=1
elif ! grep -q '"Seite 2"' "$tmp/engine.json"; then
  echo "valdor-engine gab nicht den Zustand aus:"; head -c 2000 "$tmp/engine.json"; fehler=1
fi

# A real start up to the main menu; the start ends with its message when a file
# it needs is missing.
if "$prefix/bin/ValdorII" --help | grep -q -- '--messen'; then
  if ! (cd "$tmp" && QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/ValdorII" --messen >"$tmp/start.log" 2>&1); then
    echo "ValdorII --messen:"; cat "$tmp/start.log"; fehler=1
  fi
else
  echo "ValdorII kennt --messen nicht: kein Start bis zum Hauptmenü"
fi

exit $fehler
