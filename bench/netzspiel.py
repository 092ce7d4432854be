#!/usr/bin/env python3
"""A network game against the same game on one computer.

Plays a seeded four-player game for YEARS years twice, N times alternately:
once as four valdor-engine processes over loopback (a host and three guests,
each clicking its own player's WEITER), once as one valdor-engine with four
human players and the same clicks. Every process has the same seed. Prints
the median wall times, the spread and their ratio; the target is at most 3x.

The two are compared only when they played alike: both reached the same
year and no ruler left the game early (no skipped steps on either side). The
same seed does not make the same game: one engine draws for all four players
from one generator, each network computer draws for its own player from its
own. A ruler who only presses WEITER lets his people starve and is
overthrown within a few years, at different times on the two sides; so every
ruler's turn starts with a step that gives him grain, money, soldiers and a
content people (HALTEN), on both sides alike, and both play every year with
every ruler.

Usage: bench/netzspiel.py [N (default 5)] [YEARS (default 20)]
  VALDOR_BUILD   build folder (default: build)
Exit code 0 when the ratio meets the target, 1 when not, 2 on a failed run.
"""

import json
import os
import socket
import statistics
import subprocess
import sys
import time

HIER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ENGINE = os.path.join(os.environ.get("VALDOR_BUILD", os.path.join(HIER, "build")), "bin", "valdor-engine")
ZIEL = 3.0
# A year of one player: pages 1 to 8; the eighth click ends the turn.
JAHR = 8
NAMEN = ["Anna", "Bert", "Cora", "Dirk"]
LAENDER = ["Bayern", "Hessen", "Nassau", "Franken"]
# Every player answers "no" to whatever his year asks.
NEIN = [False] * 400
# The start of every ruler's turn on both sides (see above).
HALTEN = {"set": {"Kor": 200000, "Gel": 200000, "SD": 50, "Stim": 10}}


def freier_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def zug():
    """One player's turn: his year's pages, after the steps that keep him in the game."""
    return [HALTEN] + [{"click": "cmdWeiter"}] * JAHR


def lokal(jahre):
    return {
        "new_game": {"players": 4, "names": NAMEN, "lands": LAENDER},
        "seed": 5,
        "steps": zug() * (4 * jahre),
        "answers": NEIN,
        "settings": {"Sound": "off"},
    }


def netz(jahre, port):
    szenarien = []
    for k in range(4):
        if k == 0:
            n = {"role": "host", "address": "127.0.0.1", "port": port, "guests": 3}
        else:
            n = {"role": "guest", "host": "127.0.0.1", "port": port}
        szenarien.append({
            "net": n,
            "new_game": {"names": [NAMEN[k]], "lands": [LAENDER[k]]},
            "seed": 5,
            "steps": zug() * jahre,
            "answers": NEIN,
            "settings": {"Sound": "off"},
        })
    return szenarien


def starte(szenario):
    p = subprocess.Popen([ENGINE, "run", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    p.stdin.write(json.dumps(szenario).encode())
    p.stdin.close()
    return p


def pruefe(p, was):
    out = p.stdout.read()
    err = p.stderr.read()
    if p.wait() != 0:
        sys.stderr.write("%s failed: %s\n" % (was, err.decode(errors="replace")))
        sys.exit(2)
    return json.loads(out)


def ergebnis(aus):
    return aus["state"]["turn"]["Jahr"], aus.get("skipped_steps", 0)


def lauf_lokal(jahre):
    t = time.monotonic()
    jahr, uebrig = ergebnis(pruefe(starte(lokal(jahre)), "the local game"))
    return time.monotonic() - t, jahr, uebrig


def lauf_netz(jahre):
    t = time.monotonic()
    prozesse = [starte(s) for s in netz(jahre, freier_port())]
    aus = [ergebnis(pruefe(p, "computer %d" % k)) for k, p in enumerate(prozesse)]
    d = time.monotonic() - t
    if len({j for j, _ in aus}) != 1:
        sys.stderr.write("the computers ended in different years: %s\n" % [j for j, _ in aus])
        sys.exit(2)
    return d, aus[0][0], sum(u for _, u in aus)


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    jahre = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    if not os.access(ENGINE, os.X_OK):
        sys.stderr.write("%s is missing: ninja -C build valdor-engine\n" % ENGINE)
        return 2
    lokale, netze = [], []
    for _ in range(n):
        d, j, u = lauf_lokal(jahre)
        lokale.append(d)
        d2, j2, u2 = lauf_netz(jahre)
        netze.append(d2)
        if j != j2 or u or u2:
            sys.stderr.write("the games did not play alike: years %d and %d, skipped steps %d and %d "
                             "(rulers left the game)\n" % (j, j2, u, u2))
            return 2
    ml, mn = statistics.median(lokale), statistics.median(netze)
    print("%d years, 4 players, %d runs each" % (jahre, n))
    print("one engine, 4 players:   median %.3f s (%.3f .. %.3f)" % (ml, min(lokale), max(lokale)))
    print("4 engines over loopback: median %.3f s (%.3f .. %.3f)" % (mn, min(netze), max(netze)))
    print("ratio %.2f (target at most %.1f)" % (mn / ml, ZIEL))
    return 0 if mn / ml <= ZIEL else 1


if __name__ == "__main__":
    sys.exit(main())
