#!/usr/bin/env python3
"""Draws the emblems of the purchases, bonds, home affairs and income pages as
SVG files, in the hand of erzeuge_markt_bilder.py (same ink line, same warm
colours, 64 x 64).

gebaeude_muehle, gebaeude_markt, gebaeude_gehoeft, gebaeude_strasse,
gebaeude_gendarm           the five rows of the purchases page
anleihe                    the bond certificate of the bonds page
innen_steuer, innen_zoll, innen_justiz, innen_spende, innen_massnahmen
                           the home-affairs page
kolonie_amerika, kolonie_afrika, kolonie_asien
                           the colonial goods of the income page

Run it from this folder; it rewrites the files beside it.
"""

import math

from erzeuge_markt_bilder import RAND, schreibe

TINTE = "#3a2a1a"


def linie(d, breite=2, farbe=TINTE):
    return (f'<path d="{d}" fill="none" stroke="{farbe}" stroke-width="{breite}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def boden(y=58, farbe="#7fa84a"):
    return f'<ellipse cx="32" cy="{y}" rx="27" ry="4" fill="{farbe}" opacity="0.85"/>'


# ---------------------------------------------------------------- buildings

def gebaeude_muehle():
    """A post windmill with its four sails, the grain mill of the land."""
    teile = [boden()]
    teile.append('<path d="M22,58 L25,30 L39,30 L42,58 Z" fill="#d8c8a4" ' + RAND + '/>')
    teile.append('<path d="M22,31 L32,18 L42,31 Z" fill="#86221c" ' + RAND + '/>')
    teile.append('<path d="M28,58 L28,48 Q32,44 36,48 L36,58 Z" fill="#6e4522" ' + RAND + '/>')
    teile.append('<rect x="29.5" y="35" width="5" height="5" fill="#5a3a1c" stroke="#3a2a1a" stroke-width="1.2"/>')
    # Sails: a lattice on each arm.
    for w in (40, 130, 220, 310):
        r = math.radians(w)
        dx, dy = math.cos(r), math.sin(r)
        nx, ny = -dy, dx
        x0, y0 = 32 + dx * 4, 24 + dy * 4
        x1, y1 = 32 + dx * 22, 24 + dy * 22
        flaeche = (f'{x0 + nx * 0.5:.1f},{y0 + ny * 0.5:.1f} {x1 + nx * 0.5:.1f},{y1 + ny * 0.5:.1f} '
                   f'{x1 + nx * 6:.1f},{y1 + ny * 6:.1f} {x0 + nx * 6:.1f},{y0 + ny * 6:.1f}')
        teile.append(f'<polygon points="{flaeche}" fill="#f4e8c8" stroke="#3a2a1a" stroke-width="1.3" '
                     'stroke-linejoin="round"/>')
        for t in (0.35, 0.6, 0.85):
            xa, ya = 32 + dx * (4 + 18 * t), 24 + dy * (4 + 18 * t)
            teile.append(f'<line x1="{xa:.1f}" y1="{ya:.1f}" x2="{xa + nx * 6:.1f}" y2="{ya + ny * 6:.1f}" '
                         'stroke="#8a6a3a" stroke-width="0.9"/>')
        teile.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="#5a3a1c" '
                     'stroke-width="2.2" stroke-linecap="round"/>')
    teile.append('<circle cx="32" cy="24" r="3" fill="#d6b056" stroke="#3a2a1a" stroke-width="1.3"/>')
    return "".join(teile)


def gebaeude_markt():
    """A market stall with a striped awning and its wares."""
    teile = [boden(59, "#c2a650")]
    teile.append('<path d="M14,28 L14,56 M50,28 L50,56" stroke="#6e4522" stroke-width="3" stroke-linecap="round"/>')
    # Awning in red and cream stripes with a scalloped edge.
    streifen = []
    for k in range(6):
        x = 8 + k * 8
        farbe = "#86221c" if k % 2 == 0 else "#f4e8c8"
        streifen.append(f'<path d="M{x},28 L{x + 3},12 L{x + 11},12 L{x + 8},28 Z" fill="{farbe}"/>')
        streifen.append(f'<path d="M{x},28 Q{x + 4},34 {x + 8},28 Z" fill="{farbe}" stroke="#3a2a1a" '
                        'stroke-width="1.3" stroke-linejoin="round"/>')
    teile.append("".join(streifen))
    teile.append('<path d="M8,28 L11,12 L53,12 L56,28 Z" fill="none" ' + RAND + '/>')
    # Counter with apples, a sack and a jug.
    teile.append('<rect x="10" y="42" width="44" height="9" rx="1.5" fill="#9a6734" ' + RAND + '/>')
    for x, y in ((18, 39), (23, 38), (20.5, 35)):
        teile.append(f'<circle cx="{x}" cy="{y}" r="3" fill="#b0402a" stroke="#3a2a1a" stroke-width="1"/>')
    teile.append('<path d="M30,42 Q28,32 33,31 L37,31 Q42,32 40,42 Z" fill="#d8c08a" stroke="#3a2a1a" '
                 'stroke-width="1.3" stroke-linejoin="round"/>')
    teile.append('<path d="M32,32 L38,32" stroke="#86221c" stroke-width="1.6"/>')
    teile.append('<path d="M44,42 L44,35 Q48,32 50,35 L50,42 Z" fill="#5a6e9a" stroke="#3a2a1a" '
                 'stroke-width="1.2" stroke-linejoin="round"/>')
    return "".join(teile)


def gebaeude_gehoeft():
    """A farmstead: house with a thatched roof, a barn and a fence."""
    teile = [boden(58)]
    # Barn behind.
    teile.append('<path d="M34,56 L34,34 L45,24 L58,34 L58,56 Z" fill="#9a4a2a" ' + RAND + '/>')
    teile.append('<path d="M41,56 L41,44 L51,44 L51,56" fill="#6e3a1e" ' + RAND + '/>')
    teile.append(linie("M41,44 L51,56 M51,44 L41,56", 1.2))
    # House with its thatch.
    teile.append('<rect x="8" y="36" width="26" height="20" fill="#efe0bc" ' + RAND + '/>')
    teile.append('<path d="M4,38 L21,20 L38,38 Z" fill="#d9a83c" ' + RAND + '/>')
    teile.append(linie("M12,33 L21,24 M17,35 L24,27 M26,34 L30,30", 1, "#8a5a1c"))
    teile.append('<rect x="12" y="42" width="6" height="6" fill="#7fb0d8" stroke="#3a2a1a" stroke-width="1.2"/>')
    teile.append('<path d="M23,56 L23,45 L30,45 L30,56" fill="#6e4522" ' + RAND + '/>')
    # Fence in front.
    for x in range(6, 60, 7):
        teile.append(f'<line x1="{x}" y1="52" x2="{x}" y2="61" stroke="#6e4522" stroke-width="1.8" '
                     'stroke-linecap="round"/>')
    teile.append('<line x1="4" y1="56" x2="60" y2="56" stroke="#6e4522" stroke-width="1.4"/>')
    return "".join(teile)


def gebaeude_strasse():
    """A cobbled road running to the hills, with a milestone."""
    teile = ['<path d="M2,30 C16,22 28,26 40,24 C50,22 56,24 62,26 L62,62 L2,62 Z" fill="#7fa84a"/>']
    teile.append('<path d="M2,30 C16,22 28,26 40,24 C50,22 56,24 62,26" fill="none" stroke="#5b7d30" '
                 'stroke-width="1.5"/>')
    teile.append('<path d="M30,26 L34,26 L54,62 L10,62 Z" fill="#c9b894" ' + RAND + '/>')
    # Cobbles: rows that grow towards the viewer.
    for k in range(6):
        t = (k + 0.5) / 6
        y = 26 + t * t * 36 + 2
        links, rechts = 30 - 20 * t * t, 34 + 20 * t * t
        n = 2 + k
        for j in range(n):
            x = links + (rechts - links) * (j + 0.5) / n
            teile.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{0.9 + 2.2 * t * t:.1f}" ry="{0.5 + 1.2 * t * t:.1f}" '
                         'fill="#a8966e" stroke="#7a664c" stroke-width="0.6"/>')
    # Milestone.
    teile.append('<path d="M46,52 L46,38 Q51,32 56,38 L56,52 Z" fill="#b8b2a6" ' + RAND + '/>')
    teile.append('<text x="51" y="47" font-family="serif" font-size="8" font-weight="bold" text-anchor="middle" '
                 'fill="#3a2a1a">V</text>')
    teile.append('<circle cx="14" cy="20" r="7" fill="#5f8f4e" ' + RAND + '/>'
                 '<line x1="14" y1="27" x2="14" y2="34" stroke="#6e4522" stroke-width="2.4"/>')
    return "".join(teile)


def gebaeude_gendarm():
    """A gendarme with a kettle hat and a halberd."""
    teile = [boden(60, "#c2a650")]
    # Halberd.
    teile.append('<line x1="48" y1="6" x2="48" y2="60" stroke="#6e4522" stroke-width="2.6" stroke-linecap="round"/>')
    teile.append('<path d="M48,8 L56,12 Q58,18 54,22 L48,20 Z" fill="#c8ccd0" ' + RAND + '/>')
    teile.append('<path d="M48,4 L46,10 L50,10 Z" fill="#c8ccd0" stroke="#3a2a1a" stroke-width="1.2" '
                 'stroke-linejoin="round"/>')
    # Body in the land's colours.
    teile.append('<path d="M14,60 L16,36 Q18,30 28,30 Q38,30 40,36 L42,60 Z" fill="#5a6e9a" ' + RAND + '/>')
    teile.append('<path d="M28,30 L28,60" stroke="#86221c" stroke-width="5"/>')
    teile.append('<path d="M14,60 L16,36 Q18,30 28,30 Q38,30 40,36 L42,60 Z" fill="none" ' + RAND + '/>')
    teile.append('<rect x="15" y="46" width="26" height="4" fill="#6e4522" stroke="#3a2a1a" stroke-width="1.2"/>')
    teile.append('<path d="M40,40 L47,36" stroke="#3a2a1a" stroke-width="5" stroke-linecap="round"/>'
                 '<path d="M40,40 L47,36" stroke="#5a6e9a" stroke-width="3" stroke-linecap="round"/>')
    # Head and kettle hat.
    teile.append('<circle cx="28" cy="22" r="7" fill="#f2c9a0" ' + RAND + '/>')
    teile.append('<path d="M17,19 Q28,14 39,19 L36,17 Q34,8 28,8 Q22,8 20,17 Z" fill="#c8ccd0" ' + RAND + '/>')
    teile.append('<circle cx="25.5" cy="23" r="1" fill="#3a2a1a"/><circle cx="30.5" cy="23" r="1" fill="#3a2a1a"/>')
    return "".join(teile)


# ---------------------------------------------------------------- bonds

def anleihe():
    """A bond certificate with a red seal, a second one behind it."""
    return ('<path d="M14,10 L52,14 L50,56 L12,52 Z" fill="#e2cd9a" ' + RAND + '/>'
            '<path d="M10,8 L48,8 L48,52 L10,52 Z" fill="#fbf1d4" ' + RAND + '/>'
            '<path d="M16,16 L42,16" stroke="#86221c" stroke-width="2.2" stroke-linecap="round"/>'
            + linie("M16,23 L42,23 M16,28 L42,28 M16,33 L36,33", 1.2, "#7a664c") +
            '<path d="M34,44 L30,58 L35,55 L38,60 L40,46 Z" fill="#86221c" stroke="#3a2a1a" stroke-width="1.2" '
            'stroke-linejoin="round"/>'
            '<circle cx="38" cy="43" r="7" fill="#b0302a" ' + RAND + '/>'
            '<circle cx="38" cy="43" r="3.5" fill="none" stroke="#e8a090" stroke-width="1.2"/>')


# ---------------------------------------------------------------- home affairs

def innen_steuer():
    """Stacks of coins under a per-cent sign."""
    teile = []
    for x, n in ((18, 4), (34, 6), (48, 3)):
        for k in range(n):
            y = 54 - k * 5
            teile.append(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="3.4" fill="#e8c04a" stroke="#9a742a" '
                         'stroke-width="1.4"/>')
        teile.append(f'<ellipse cx="{x}" cy="{54 - (n - 1) * 5}" rx="5" ry="1.6" fill="none" stroke="#b08a2a" '
                     'stroke-width="1"/>')
    teile.append('<path d="M57,9 L43,31" stroke="#86221c" stroke-width="2.4" stroke-linecap="round"/>'
                 '<circle cx="44.5" cy="12.5" r="3.2" fill="none" stroke="#86221c" stroke-width="2.2"/>'
                 '<circle cx="55.5" cy="27.5" r="3.2" fill="none" stroke="#86221c" stroke-width="2.2"/>')
    return "".join(teile)


def innen_zoll():
    """A toll bar across the road, red and white."""
    teile = [boden(58, "#c9b894")]
    teile.append('<rect x="8" y="26" width="8" height="32" rx="1.5" fill="#6e4522" ' + RAND + '/>')
    teile.append('<g transform="rotate(-12 12 30)">')
    teile.append('<rect x="12" y="27" width="46" height="7" rx="2" fill="#f4e8c8" ' + RAND + '/>')
    for x in (20, 34, 48):
        teile.append(f'<rect x="{x}" y="27.8" width="7" height="5.4" fill="#86221c"/>')
    teile.append('<rect x="12" y="27" width="46" height="7" rx="2" fill="none" ' + RAND + '/>')
    teile.append('</g>')
    teile.append('<circle cx="12" cy="30" r="3" fill="#d6b056" stroke="#3a2a1a" stroke-width="1.3"/>')
    teile.append('<path d="M40,58 L40,44 L54,44 L54,58" fill="#d8c08a" ' + RAND + '/>')
    teile.append(linie("M40,51 L54,51 M47,44 L47,58", 1.1, "#8a6a3a"))
    return "".join(teile)


def innen_justiz():
    """The scales of justice."""
    teile = ['<path d="M32,10 L32,54" stroke="#6e4522" stroke-width="3" stroke-linecap="round"/>',
             '<path d="M22,58 L42,58 L38,52 L26,52 Z" fill="#9a6734" ' + RAND + '/>',
             '<path d="M10,18 L54,18" stroke="#9a742a" stroke-width="3" stroke-linecap="round"/>',
             '<circle cx="32" cy="10" r="3.5" fill="#d6b056" stroke="#3a2a1a" stroke-width="1.3"/>']
    for x in (14, 50):
        teile.append(linie(f"M{x},18 L{x - 8},36 M{x},18 L{x + 8},36", 1.2))
        teile.append(f'<path d="M{x - 10},36 L{x + 10},36 Q{x},46 {x - 10},36 Z" fill="#e8c04a" ' + RAND + '/>')
    return "".join(teile)


def innen_spende():
    """A basket of bread for the people."""
    return ('<path d="M8,32 L56,32 L50,56 L14,56 Z" fill="#b58a4a" ' + RAND + '/>'
            + linie("M12,40 L52,40 M14,48 L50,48", 1.2, "#7a5a2a") +
            linie("M20,32 L22,56 M32,32 L32,56 M44,32 L42,56", 1.2, "#7a5a2a") +
            '<path d="M16,32 Q18,20 30,22 Q36,24 34,32 Z" fill="#d9a83c" ' + RAND + '/>'
            '<path d="M30,32 Q34,16 46,20 Q52,24 48,32 Z" fill="#c9952e" ' + RAND + '/>'
            + linie("M22,26 L24,30 M38,22 L40,27 M44,23 L45,28", 1.2, "#8a5a1c") +
            '<path d="M10,32 Q32,2 54,32" fill="none" stroke="#6e4522" stroke-width="2.4"/>')


def innen_massnahmen():
    """A herald's trumpet with a banner."""
    return ('<path d="M8,34 L40,26 L56,14 L56,50 L40,38 L8,38 Z" fill="#d6b056" ' + RAND + '/>'
            '<ellipse cx="56" cy="32" rx="3" ry="18" fill="#e8c04a" ' + RAND + '/>'
            '<path d="M16,38 L16,56 L24,52 L32,56 L32,36 Z" fill="#86221c" ' + RAND + '/>'
            '<circle cx="24" cy="45" r="3" fill="#d6b056"/>'
            '<rect x="4" y="32" width="6" height="8" rx="1.5" fill="#9a742a" ' + RAND + '/>')


# ---------------------------------------------------------------- colonies

def kolonie_amerika():
    """Gold bars and nuggets."""
    teile = []
    for x, y in ((10, 44), (32, 44), (21, 32)):
        teile.append(f'<path d="M{x},{y + 12} L{x + 4},{y} L{x + 20},{y} L{x + 24},{y + 12} Z" fill="#e8c04a" '
                     + RAND + '/>')
        teile.append(f'<path d="M{x + 6},{y + 3} L{x + 18},{y + 3}" stroke="#fff3b0" stroke-width="1.6" '
                     'stroke-linecap="round"/>')
    teile.append('<path d="M44,20 L50,14 L56,18 L54,26 L46,26 Z" fill="#d6b056" ' + RAND + '/>')
    teile.append('<path d="M12,24 L16,18 L21,22 L18,28 Z" fill="#d6b056" ' + RAND + '/>')
    return "".join(teile)


def kolonie_afrika():
    """Timber logs and an ivory tusk."""
    teile = []
    for x, y in ((8, 42), (26, 42), (17, 28)):
        teile.append(f'<rect x="{x}" y="{y}" width="30" height="13" rx="6.5" fill="#8a5a2c" ' + RAND + '/>')
        teile.append(f'<ellipse cx="{x + 30 - 4}" cy="{y + 6.5}" rx="4" ry="6" fill="#d8b078" '
                     'stroke="#3a2a1a" stroke-width="1.5"/>')
        teile.append(f'<ellipse cx="{x + 30 - 4}" cy="{y + 6.5}" rx="1.6" ry="2.6" fill="none" '
                     'stroke="#8a5a2c" stroke-width="1"/>')
    teile.append('<path d="M14,20 Q30,2 56,16 Q58,20 54,20 Q34,12 18,24 Z" fill="#f6eed8" ' + RAND + '/>')
    return "".join(teile)


def kolonie_asien():
    """Sacks of spices, one open with red pepper."""
    return ('<path d="M6,58 Q4,36 14,30 L26,30 Q36,36 34,58 Z" fill="#d8c08a" ' + RAND + '/>'
            '<path d="M12,30 Q20,22 28,30" fill="#c0301e" stroke="#3a2a1a" stroke-width="1.6"/>'
            '<path d="M30,58 Q28,30 40,24 L50,24 Q62,30 58,58 Z" fill="#c9a86a" ' + RAND + '/>'
            '<path d="M38,24 Q45,16 52,24" fill="#e0a020" stroke="#3a2a1a" stroke-width="1.6"/>'
            + linie("M40,24 L50,24", 2.2, "#86221c") +
            '<circle cx="16" cy="26" r="1.6" fill="#c0301e"/><circle cx="22" cy="25" r="1.6" fill="#a02818"/>'
            '<circle cx="44" cy="19" r="1.6" fill="#e0a020"/><circle cx="48" cy="20" r="1.4" fill="#c88a10"/>')


def main():
    for name, f in (("gebaeude_muehle", gebaeude_muehle), ("gebaeude_markt", gebaeude_markt),
                    ("gebaeude_gehoeft", gebaeude_gehoeft), ("gebaeude_strasse", gebaeude_strasse),
                    ("gebaeude_gendarm", gebaeude_gendarm), ("anleihe", anleihe),
                    ("innen_steuer", innen_steuer), ("innen_zoll", innen_zoll), ("innen_justiz", innen_justiz),
                    ("innen_spende", innen_spende), ("innen_massnahmen", innen_massnahmen),
                    ("kolonie_amerika", kolonie_amerika), ("kolonie_afrika", kolonie_afrika),
                    ("kolonie_asien", kolonie_asien)):
        schreibe(name, 64, 64, f())


if __name__ == "__main__":
    main()
