#!/usr/bin/env python3
"""Draws the pictures of the colonial page and the fleet dialog as SVG files,
in the hand of erzeuge_seiten_bilder.py (same ink line, same warm colours).

flotte_handelsschiff   the merchant-ship row of the colonial page (64 x 64)
flotte_kriegsschiff    the warship row (64 x 64)
flotte_schiffe         a small fleet putting to sea: beside the button that
                       sends it and at the head of the fleet dialog (160 x 96)

The colony rows use the colonial goods kolonie_amerika, kolonie_afrika and
kolonie_asien of erzeuge_seiten_bilder.py.

Run it from this folder; it rewrites the files beside it.
"""

from erzeuge_markt_bilder import RAND, schreibe
from erzeuge_seiten_bilder import linie

WELLEN = "#5a7fa0"


def wellen(breite, y, hoehe):
    """The sea from y down, with a rolling top."""
    d = [f"M0,{y}"]
    x = 0
    while x < breite:
        d.append(f"Q{x + 8},{y - 4} {x + 16},{y} Q{x + 24},{y + 4} {x + 32},{y}")
        x += 32
    d.append(f"L{breite},{y + hoehe} L0,{y + hoehe} Z")
    return f'<path d="{" ".join(d)}" fill="{WELLEN}" opacity="0.8"/>'


def kogge(x, y, s=1.0, segel="#f4e8c8", kreuz="#86221c", kanonen=False, wimpel="#86221c"):
    """A cog with its square sail; (x, y) is the middle of the waterline,
    s the scale (1 fills a 64 x 64 picture)."""

    def p(px, py):
        return f"{x + px * s:.1f},{y + py * s:.1f}"

    teile = []
    rumpf = f"M{p(-24, -10)} L{p(24, -10)} Q{p(22, 2)} {p(12, 4)} L{p(-12, 4)} Q{p(-22, 2)} {p(-24, -10)} Z"
    teile.append(f'<path d="{rumpf}" fill="#8a5a2c" {RAND}/>')
    # Castles fore and aft.
    teile.append(f'<path d="M{p(-24, -10)} L{p(-24, -17)} L{p(-13, -17)} L{p(-13, -10)}" fill="#9a6734" {RAND}/>')
    teile.append(f'<path d="M{p(24, -10)} L{p(24, -16)} L{p(15, -16)} L{p(15, -10)}" fill="#9a6734" {RAND}/>')
    teile.append(linie(f"M{p(-21, -4)} L{p(21, -4)}", 1.2 * s, "#5a3a1c"))
    if kanonen:
        for k in (-12, -4, 4, 12):
            teile.append(f'<circle cx="{x + k * s:.1f}" cy="{y - 6.5 * s:.1f}" r="{1.8 * s:.1f}" fill="#2a1c10"/>')
    teile.append(f'<path d="M{p(0, -10)} L{p(0, -50)}" stroke="#5a3a1c" stroke-width="{2.6 * s:.1f}" '
                 'stroke-linecap="round"/>')
    segelform = (f"M{p(-14, -46)} Q{p(0, -49)} {p(14, -46)} Q{p(16, -34)} {p(14, -22)} "
                 f"Q{p(0, -25)} {p(-14, -22)} Q{p(-16, -34)} {p(-14, -46)} Z")
    teile.append(f'<path d="{segelform}" fill="{segel}" {RAND}/>')
    if kreuz:
        teile.append(f'<path d="M{p(0, -45)} L{p(0, -23)} M{p(-12, -34)} L{p(12, -34)}" stroke="{kreuz}" '
                     f'stroke-width="{3 * s:.1f}"/>')
    teile.append(f'<path d="{segelform}" fill="none" {RAND}/>')
    teile.append(f'<path d="M{p(0, -50)} L{p(11, -54)} L{p(0, -57)} Z" fill="{wimpel}" stroke="#3a2a1a" '
                 'stroke-width="1" stroke-linejoin="round"/>')
    return "".join(teile)


def flotte_handelsschiff():
    """A merchant cog, deep with bales of cloth on deck."""
    teile = [wellen(64, 52, 12), kogge(32, 52, kreuz=None, wimpel="#d6b056")]
    for bx in (-9, 5):
        teile.append(f'<rect x="{32 + bx}" y="41" width="7" height="5" rx="1" fill="#d8c08a" '
                     'stroke="#3a2a1a" stroke-width="1.2"/>')
    return "".join(teile)


def flotte_kriegsschiff():
    """A warship with its gun ports and the red cross on the sail."""
    return wellen(64, 52, 12) + kogge(32, 52, segel="#f4e8c8", kanonen=True)


def flotte_schiffe():
    """Three ships putting out to sea under a pale sky."""
    teile = ['<defs><linearGradient id="himmel" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#f6ecd0"/><stop offset="1" stop-color="#d9c796"/>'
             '</linearGradient></defs>',
             '<rect x="1" y="1" width="158" height="94" rx="8" fill="url(#himmel)" stroke="#9a742a" '
             'stroke-width="2"/>']
    # A far coast on the left and a few birds.
    teile.append('<path d="M2,62 Q16,50 30,56 Q40,46 54,58 L54,64 L2,64 Z" fill="#8aa06a" opacity="0.7"/>')
    teile.append(linie("M112,18 Q115,15 118,18 Q121,15 124,18 M128,26 Q130,24 132,26 Q134,24 136,26",
                       1.2, "#5a4a3a"))
    teile.append(kogge(120, 70, 0.62, kanonen=True))
    teile.append(kogge(40, 78, 0.7, kreuz=None, wimpel="#d6b056"))
    teile.append(wellen(160, 76, 19))
    teile.append(kogge(84, 86, 0.95, kreuz=None, wimpel="#d6b056"))
    teile.append('<path d="M2,86 Q20,82 40,87 Q60,92 80,88 Q110,82 158,88 L158,94 L2,94 Z" fill="#4a6f90" '
                 'opacity="0.85"/>')
    return "".join(teile)


def main():
    schreibe("flotte_handelsschiff", 64, 64, flotte_handelsschiff())
    schreibe("flotte_kriegsschiff", 64, 64, flotte_kriegsschiff())
    schreibe("flotte_schiffe", 160, 96, flotte_schiffe())


if __name__ == "__main__":
    main()
