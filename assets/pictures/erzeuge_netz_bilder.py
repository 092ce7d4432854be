#!/usr/bin/env python3
"""Draws the pictures of the network game's windows as SVG files, in the hand
of erzeuge_fenster_bilder.py (same ink line, parchment, gilt edges and warm
colours) and with the two banners of the main menu's network button.

netz_getrennt    the connection dialog's indicator before a connection: two
                 towers, their banners furled, the road between them broken
                 (120 x 72)
netz_verbunden   the indicator once connected: the banners fly and a sealed
                 letter travels the road (120 x 72)
chat_post        the chat's arrival picture: a sealed letter with a quill
                 (64 x 48)
netz_karte       the connection dialog's emblem: four castles in the colours
                 of the four players, joined by roads to the crown in the
                 middle (200 x 140)
netz_grund       the ground of the connection dialog: parchment in a gilt
                 border, a rule under the heading and the four castles of
                 netz_karte as a faint watermark (520 x 392)

Run it from this folder; it rewrites the files beside it.
"""

import re

from erzeuge_markt_bilder import RAND, schreibe
from erzeuge_schalen_bilder import eckzier, schein, verlauf
from erzeuge_seiten_bilder import linie

TINTE = "#3a2a1a"
GOLD = "#d6b056"
GOLD_DUNKEL = "#9a742a"
PERGAMENT = "#f4e8c8"
PERGAMENT_DUNKEL = "#e2cf9e"
ROT = "#86221c"
BLAU = "#2f5a8e"
STEIN = "#b9ab8f"
STEIN_DUNKEL = "#8f8068"
GRAU = "#9a948a"
# The colours of players 1..4 as the chat writes their names, muted to the
# warm ink of the pictures.
SPIELER = ("#8a4fd0", BLAU, "#b0302a", "#b9b928")


def karte(b, h):
    """A parchment card with a gilt edge, the ground of every picture here."""
    return (f'<rect x="2" y="2" width="{b - 4}" height="{h - 4}" rx="8" fill="{PERGAMENT}" '
            f'stroke="{GOLD_DUNKEL}" stroke-width="3"/>'
            f'<rect x="6" y="6" width="{b - 12}" height="{h - 12}" rx="5" fill="none" stroke="{GOLD}" '
            'stroke-width="1"/>')


def turm(x, y, fahne, weht, spiegeln=False):
    """A round tower standing on (x, y) with a banner on its roof. A furled
    banner hangs grey and limp down the pole."""
    t = [f'<path d="M{x - 11},{y} L{x - 9},{y - 30} L{x + 9},{y - 30} L{x + 11},{y} Z" fill="{STEIN}" {RAND}/>']
    # Battlements and a door.
    t.append(f'<path d="M{x - 12},{y - 30} L{x - 12},{y - 37} L{x - 7},{y - 37} L{x - 7},{y - 33} L{x - 2},{y - 33} '
             f'L{x - 2},{y - 37} L{x + 2},{y - 37} L{x + 2},{y - 33} L{x + 7},{y - 33} L{x + 7},{y - 37} '
             f'L{x + 12},{y - 37} L{x + 12},{y - 30} Z" fill="{STEIN}" {RAND}/>')
    t.append(f'<path d="M{x - 4},{y} L{x - 4},{y - 8} Q{x},{y - 13} {x + 4},{y - 8} L{x + 4},{y} Z" fill="#5a3a1e" '
             'stroke="#3a2a1a" stroke-width="1.4"/>')
    t.append(linie(f"M{x - 6},{y - 20} L{x - 6},{y - 16} M{x + 6},{y - 20} L{x + 6},{y - 16}", 1.6, STEIN_DUNKEL))
    # The pole and its banner.
    t.append(linie(f"M{x},{y - 37} L{x},{y - 52}", 1.8, "#4a3018"))
    s = -1 if spiegeln else 1
    if weht:
        t.append(f'<path d="M{x},{y - 52} Q{x + s * 8},{y - 56} {x + s * 16},{y - 51} L{x + s * 12},{y - 46} '
                 f'L{x + s * 17},{y - 41} Q{x + s * 8},{y - 45} {x},{y - 42} Z" fill="{fahne}" stroke="{TINTE}" '
                 'stroke-width="1.2" stroke-linejoin="round"/>')
    else:
        t.append(f'<path d="M{x},{y - 51} L{x + s * 4},{y - 50} L{x + s * 3},{y - 40} L{x},{y - 38} Z" '
                 f'fill="{GRAU}" stroke="{TINTE}" stroke-width="1.2" stroke-linejoin="round"/>')
    return "".join(t)


def brief(cx, cy, b, siegel=ROT):
    """A folded letter of width b, centred on (cx, cy), closed with wax."""
    h = b * 0.64
    x0, y0 = cx - b / 2, cy - h / 2
    return (f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{b:.1f}" height="{h:.1f}" rx="1.5" fill="#fbf4de" '
            f'stroke="{TINTE}" stroke-width="{max(1.2, b / 24):.1f}" stroke-linejoin="round"/>'
            + linie(f"M{x0:.1f},{y0:.1f} L{cx:.1f},{cy + h * 0.12:.1f} L{x0 + b:.1f},{y0:.1f}", max(1.0, b / 30))
            + f'<circle cx="{cx:.1f}" cy="{cy + h * 0.1:.1f}" r="{b * 0.13:.1f}" fill="{siegel}" stroke="#4a0f0b" '
              f'stroke-width="{max(0.8, b / 40):.1f}"/>'
            + f'<circle cx="{cx:.1f}" cy="{cy + h * 0.1:.1f}" r="{b * 0.06:.1f}" fill="none" stroke="#c0584a" '
              f'stroke-width="{max(0.6, b / 60):.1f}"/>')


def anzeiger(verbunden):
    b, h = 120, 72
    t = [karte(b, h)]
    # The hills and the road between the towers.
    t.append(f'<path d="M6,60 Q34,50 60,56 Q88,62 114,52 L114,66 L6,66 Z" fill="#9bb46a" opacity="0.8"/>')
    if verbunden:
        t.append(linie("M30,58 Q60,50 90,58", 3, GOLD_DUNKEL))
        t.append(linie("M30,58 Q60,50 90,58", 1.2, GOLD))
        t.append(brief(60, 36, 22))
        # Its flight: three short strokes behind it.
        t.append(linie("M40,33 L45,33 M38,38 L45,38 M41,43 L46,43", 1.2, GOLD_DUNKEL))
    else:
        t.append(linie("M30,58 Q40,55 50,54", 3, STEIN_DUNKEL))
        t.append(linie("M70,54 Q80,55 90,58", 3, STEIN_DUNKEL))
        # The gap, crossed out in red ink.
        t.append(linie("M55,46 L65,56 M65,46 L55,56", 2.6, ROT))
    t.append(turm(24, 62, ROT, verbunden))
    t.append(turm(96, 62, BLAU, verbunden, spiegeln=True))
    return "".join(t)


def chat_post():
    b, h = 64, 48
    t = [karte(b, h)]
    t.append(brief(30, 26, 36))
    # A quill across the corner: the vane, its shaft and the nib.
    t.append(f'<path d="M41,36 Q42,20 56,10 Q57,24 45,37 Z" fill="#f6f2e8" stroke="{TINTE}" stroke-width="1.3" '
             'stroke-linejoin="round"/>')
    t.append(linie("M38,42 L54,14", 1.1))
    t.append(linie("M45,30 L50,27 M44,25 L51,20", 0.8, "#8a7a5a"))
    return "".join(t)


def burg(x, y, farbe):
    """A small castle: two towers and a hall, a banner in the player's colour."""
    t = [f'<path d="M{x - 14},{y} L{x - 14},{y - 14} L{x + 14},{y - 14} L{x + 14},{y} Z" fill="{STEIN}" {RAND}/>']
    for dx in (-14, 14):
        t.append(f'<path d="M{x + dx - 5},{y} L{x + dx - 5},{y - 22} L{x + dx + 5},{y - 22} L{x + dx + 5},{y} Z" '
                 f'fill="{STEIN}" {RAND}/>')
        t.append(f'<path d="M{x + dx - 6},{y - 22} L{x + dx},{y - 30} L{x + dx + 6},{y - 22} Z" fill="{ROT}" {RAND}/>')
    t.append(f'<path d="M{x - 3},{y} L{x - 3},{y - 6} Q{x},{y - 9} {x + 3},{y - 6} L{x + 3},{y} Z" fill="#5a3a1e" '
             'stroke="#3a2a1a" stroke-width="1.2"/>')
    t.append(linie(f"M{x},{y - 14} L{x},{y - 30}", 1.5, "#4a3018"))
    t.append(f'<path d="M{x},{y - 30} L{x + 11},{y - 27} L{x},{y - 23} Z" fill="{farbe}" stroke="{TINTE}" '
             'stroke-width="1.1" stroke-linejoin="round"/>')
    return "".join(t)


def netz_karte():
    return karte(200, 140) + netz_karte_inhalt()


def netz_karte_inhalt():
    t = []
    t.append(f'<ellipse cx="100" cy="74" rx="84" ry="52" fill="#b7c98a" opacity="0.55"/>')
    orte = ((38, 46), (162, 46), (38, 118), (162, 118))
    # The roads to the middle first, the castles over their ends.
    for x, y in orte:
        t.append(linie(f"M{x},{y - 8} Q{(x + 100) / 2},{(y + 72) / 2 + (8 if y < 72 else -8)} 100,72", 3.2,
                       GOLD_DUNKEL))
        t.append(linie(f"M{x},{y - 8} Q{(x + 100) / 2},{(y + 72) / 2 + (8 if y < 72 else -8)} 100,72", 1.2,
                       GOLD))
    for (x, y), farbe in zip(orte, SPIELER):
        t.append(burg(x, y, farbe))
    # The crown where the roads meet.
    t.append(f'<circle cx="100" cy="72" r="15" fill="{PERGAMENT_DUNKEL}" stroke="{GOLD_DUNKEL}" stroke-width="2"/>')
    t.append(f'<path d="M89,78 L89,66 L94,71 L100,62 L106,71 L111,66 L111,78 Z" fill="{GOLD}" stroke="{TINTE}" '
             'stroke-width="1.4" stroke-linejoin="round"/>')
    return "".join(t)


def netz_grund():
    b, h = 520, 392
    t = ['<defs>', verlauf("pergament", "#f7edd2", PERGAMENT, PERGAMENT_DUNKEL),
         schein("glanz", "#fff8e0", 0.7), '</defs>']
    t.append(f'<rect width="{b}" height="{h}" fill="#2a170e"/>')
    t.append(f'<rect x="4" y="4" width="{b - 8}" height="{h - 8}" rx="8" fill="url(#pergament)" '
             f'stroke="{GOLD}" stroke-width="3"/>')
    t.append(f'<ellipse cx="{b / 2}" cy="{h / 2}" rx="{b / 2 - 10}" ry="{h / 2 - 10}" fill="url(#glanz)"/>')
    t.append(f'<rect x="13" y="13" width="{b - 26}" height="{h - 26}" rx="4" fill="none" stroke="{GOLD_DUNKEL}" '
             'stroke-width="1.5"/>')
    for x, y, sx, sy in ((18, 18, 1, 1), (b - 18, 18, -1, 1), (18, h - 18, 1, -1), (b - 18, h - 18, -1, -1)):
        t.append(eckzier(x, y, sx, sy))
    # The map of the four castles behind the fields, in two pale tones of the
    # parchment (a translucent copy would show every overlap).
    blass = re.sub(r'fill="#[0-9a-fA-F]{6}"', 'fill="#eddfb6"', netz_karte_inhalt())
    blass = re.sub(r'stroke="#[0-9a-fA-F]{6}"', 'stroke="#dccb98"', blass)
    t.append(f'<g transform="translate({b / 2 - 200},{h / 2 - 126}) scale(2)">{blass}</g>')
    # A rule under the heading, with a diamond in the middle.
    t.append(linie(f"M60,64 L{b / 2 - 14},64 M{b / 2 + 14},64 L{b - 60},64", 1.6, GOLD_DUNKEL))
    t.append(f'<path d="M{b / 2 - 8},64 L{b / 2},58 L{b / 2 + 8},64 L{b / 2},70 Z" fill="{GOLD}" '
             f'stroke="{TINTE}" stroke-width="0.9"/>')
    return "".join(t)


if __name__ == "__main__":
    schreibe("netz_getrennt", 120, 72, anzeiger(False))
    schreibe("netz_verbunden", 120, 72, anzeiger(True))
    schreibe("chat_post", 64, 48, chat_post())
    schreibe("netz_karte", 200, 140, netz_karte())
    schreibe("netz_grund", 520, 392, netz_grund())
