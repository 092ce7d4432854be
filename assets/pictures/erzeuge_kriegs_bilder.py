#!/usr/bin/env python3
"""Draws the pictures of the war report as SVG files, in the hand of
erzeuge_markt_bilder.py (same ink line, same warm colours).

krieg_schlacht   the report's heading: two armies under their banners
                 meeting before a burning castle on the hills (240 x 120)
krieg_gewinn     the money a land wins: a full purse with a golden arrow
                 rising above it (64 x 64)
krieg_verlust    the money a land loses: an open purse with coins falling
                 out under a red arrow (64 x 64)

The soldiers, riders, farmsteads, market places and mills of the report's
cells are the army and purchase emblems of erzeuge_seiten_bilder.py.

Run it from this folder; it rewrites the files beside it.
"""

from erzeuge_fenster_bilder import burg, himmel
from erzeuge_markt_bilder import RAND, schreibe
from erzeuge_seiten_bilder import linie

TINTE = "#3a2a1a"
GOLD = "#d6b056"
ROT = "#86221c"
BLAU = "#2f4a6e"


def fahne(x, y, farbe, links):
    """A banner on its pole; it flies to the left or to the right."""
    r = -1 if links else 1
    teile = [linie(f"M{x},{y} L{x},{y + 58}", 2.6, "#6e4522"),
             f'<circle cx="{x}" cy="{y - 2}" r="2.6" fill="{GOLD}" stroke="{TINTE}" stroke-width="1"/>',
             f'<path d="M{x},{y + 2} Q{x + r * 12},{y - 3} {x + r * 22},{y + 4} Q{x + r * 30},{y + 9} '
             f'{x + r * 36},{y + 4} L{x + r * 34},{y + 22} Q{x + r * 28},{y + 27} {x + r * 20},{y + 22} '
             f'Q{x + r * 10},{y + 17} {x},{y + 22} Z" fill="{farbe}" {RAND}/>',
             f'<circle cx="{x + r * 17}" cy="{y + 12}" r="4" fill="none" stroke="{GOLD}" stroke-width="1.6"/>']
    return "".join(teile)


def krieger(x, y, farbe, links):
    """A foot soldier with a raised pike, a small figure of the battle line."""
    r = -1 if links else 1
    return (f'<path d="M{x - 5},{y + 22} L{x - 4},{y + 8} Q{x},{y + 4} {x + 4},{y + 8} L{x + 5},{y + 22} Z" '
            f'fill="{farbe}" stroke="{TINTE}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<circle cx="{x}" cy="{y + 1}" r="3.6" fill="#f2c9a0" stroke="{TINTE}" stroke-width="1"/>'
            f'<path d="M{x - 4.5},{y} Q{x},{y - 6} {x + 4.5},{y} Z" fill="#c8ccd0" stroke="{TINTE}" stroke-width="0.9"/>'
            + linie(f"M{x + r * 2},{y + 20} L{x + r * 20},{y - 10}", 1.6, "#6e4522")
            + f'<path d="M{x + r * 20},{y - 10} l{r * 3},{-5} l{r * 1},{5} Z" fill="#c8ccd0" '
            f'stroke="{TINTE}" stroke-width="0.8"/>')


def krieg_schlacht():
    teile = [f'<defs>{himmel("abend", "#c86a3a", "#f6e2a8")}</defs>',
             '<rect width="240" height="120" fill="url(#abend)"/>']
    # Smoke of the burning castle behind the hills.
    for cx, cy, rr, op in ((122, 26, 14, 0.35), (132, 16, 11, 0.3), (112, 12, 9, 0.25)):
        teile.append(f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="#5a4a42" opacity="{op}"/>')
    teile.append(burg(120, 66, 0.26, "#8a8478"))
    teile.append('<path d="M116,40 Q118,30 121,36 Q124,26 126,38 Q129,32 128,42 Z" fill="#e8762a" '
                 'stroke="#86221c" stroke-width="1"/>')
    # Two hills and the field between them.
    teile.append('<path d="M0,78 Q50,52 110,72 Q170,54 240,74 L240,120 L0,120 Z" fill="#7fa84a" ' + RAND + '/>')
    teile.append('<path d="M0,96 Q120,84 240,96 L240,120 L0,120 Z" fill="#6e9440" opacity="0.9"/>')
    # The two armies under their banners.
    teile.append(fahne(36, 34, ROT, False))
    teile.append(fahne(204, 34, BLAU, True))
    for k, x in enumerate((52, 66, 80, 94)):
        teile.append(krieger(x, 78 + (k % 2) * 6, ROT, False))
    for k, x in enumerate((188, 174, 160, 146)):
        teile.append(krieger(x, 78 + (k % 2) * 6, BLAU, True))
    # Crossed swords where they meet.
    teile.append(linie("M108,70 L132,100 M132,70 L108,100", 3, "#dde1e5"))
    teile.append(linie("M108,70 L132,100 M132,70 L108,100", 1, TINTE))
    teile.append(linie("M111,94 L117,90 M129,94 L123,90", 3, "#9a742a"))
    teile.append(f'<rect x="1" y="1" width="238" height="118" rx="6" fill="none" stroke="{TINTE}" '
                 'stroke-width="2"/>')
    return "".join(teile)


def beutel(offen):
    """A leather purse with a drawstring, open or tied."""
    if offen:
        return ('<path d="M16,30 Q10,44 14,54 Q20,62 32,62 Q44,62 50,54 Q54,44 48,30 Z" fill="#c99a55" ' + RAND + '/>'
                '<ellipse cx="32" cy="30" rx="16" ry="4.5" fill="#6e4522" ' + RAND + '/>')
    return ('<path d="M24,26 Q32,31 40,26 L37,33 Q32,35 27,33 Z" fill="#b58a4a" ' + RAND + '/>'
            '<path d="M27,33 Q10,42 14,54 Q18,62 32,62 Q46,62 50,54 Q54,42 37,33 Z" fill="#c99a55" ' + RAND + '/>'
            '<path d="M26,33 L38,33" stroke="#86221c" stroke-width="2.6"/>')


def muenze(x, y, r=5):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e8c04a" stroke="#9a742a" stroke-width="1.3"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="none" stroke="#9a742a" stroke-width="0.8"/>')


def krieg_gewinn():
    teile = [beutel(False), muenze(32, 48, 7)]
    teile.append('<text x="32" y="51.5" font-family="serif" font-size="9" font-weight="bold" text-anchor="middle" '
                 'fill="#6b4a12">T</text>')
    # A golden arrow rising.
    teile.append('<path d="M32,2 L44,14 L37,14 L37,24 L27,24 L27,14 L20,14 Z" fill="#5f8f4e" ' + RAND + '/>')
    teile.append(muenze(12, 20, 4) + muenze(52, 20, 4))
    return "".join(teile)


def krieg_verlust():
    teile = [beutel(True)]
    # Coins tumbling out of the purse.
    teile.append(muenze(14, 22, 4.5) + muenze(8, 34, 4) + muenze(50, 20, 4))
    # A red arrow falling.
    teile.append('<path d="M32,28 L44,16 L37,16 L37,4 L27,4 L27,16 L20,16 Z" fill="#b0302a" ' + RAND + '/>')
    teile.append(linie("M22,44 L42,52", 1.4, "#6e4522"))
    return "".join(teile)


def main():
    schreibe("krieg_schlacht", 240, 120, krieg_schlacht())
    schreibe("krieg_gewinn", 64, 64, krieg_gewinn())
    schreibe("krieg_verlust", 64, 64, krieg_verlust())


if __name__ == "__main__":
    main()
