#!/usr/bin/env python3
"""Draws the emblems of the purchases, expenses, bonds, home affairs, army and
income pages as SVG files, in the hand of erzeuge_markt_bilder.py (same ink
line, same warm colours, 64 x 64).

gebaeude_muehle, gebaeude_markt, gebaeude_gehoeft, gebaeude_strasse,
gebaeude_gendarm           the five rows of the purchases page
anleihe                    the bond certificate of the bonds page
innen_steuer, innen_zoll, innen_justiz, innen_spende, innen_massnahmen
                           the home-affairs page
kolonie_amerika, kolonie_afrika, kolonie_asien
                           the colonial goods of the income page
ausgaben_saatgut, ausgaben_schiffe, armee_sold
                           the seed, the ships and the pay on the expenses page
armee_soldat, armee_reiter, armee_ausbildung, armee_ausruestung, armee_moral,
armee_kraft, armee_verlust, armee_heilen, krieg
                           the army page and its war board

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


# ---------------------------------------------------------------- expenses

def ausgaben_saatgut():
    """An open sack of seed corn with a scoop of grains before it."""
    teile = [boden(58, "#c2a650")]
    teile.append('<path d="M14,58 Q8,40 18,26 L46,26 Q56,40 50,58 Z" fill="#d8c08a" ' + RAND + '/>')
    teile.append('<path d="M18,26 Q32,16 46,26 Q32,32 18,26 Z" fill="#e8c04a" ' + RAND + '/>')
    teile.append(linie("M20,27 Q32,33 44,27", 2.4, "#8a6a3a"))
    for x, y in ((26, 23), (31, 21), (36, 23), (29, 25), (34, 25)):
        teile.append(f'<ellipse cx="{x}" cy="{y}" rx="1.8" ry="1.1" fill="#b08a2a"/>')
    teile.append(linie("M22,40 Q32,44 42,40 M24,48 Q32,51 40,48", 1.1, "#9a7a4a"))
    # Grains strewn before the sack.
    for x, y, w in ((8, 56, 20), (12, 59, -30), (54, 57, 40), (58, 54, -10)):
        teile.append(f'<ellipse cx="{x}" cy="{y}" rx="2" ry="1.2" fill="#c9952e" stroke="#3a2a1a" '
                     f'stroke-width="0.6" transform="rotate({w} {x} {y})"/>')
    return "".join(teile)


def ausgaben_schiffe():
    """A cog under sail on the waves."""
    teile = ['<path d="M4,52 Q12,48 20,52 Q28,56 36,52 Q44,48 52,52 Q58,55 62,52 L62,62 L4,62 Z" '
             'fill="#5a7fa0" opacity="0.8"/>']
    teile.append('<path d="M8,42 L56,42 Q54,54 44,56 L20,56 Q10,54 8,42 Z" fill="#8a5a2c" ' + RAND + '/>')
    teile.append(linie("M11,48 L53,48", 1.2, "#5a3a1c"))
    teile.append('<path d="M32,8 L32,42" stroke="#5a3a1c" stroke-width="2.6" stroke-linecap="round"/>')
    teile.append('<path d="M18,12 Q32,9 46,12 Q48,24 46,36 Q32,33 18,36 Q16,24 18,12 Z" fill="#f4e8c8" '
                 + RAND + '/>')
    teile.append('<path d="M32,13 L32,35" stroke="#86221c" stroke-width="4"/>')
    teile.append('<path d="M18,12 Q32,9 46,12 Q48,24 46,36 Q32,33 18,36 Q16,24 18,12 Z" fill="none" ' + RAND + '/>')
    teile.append('<path d="M32,8 L42,4 L32,2 Z" fill="#86221c" stroke="#3a2a1a" stroke-width="1" '
                 'stroke-linejoin="round"/>')
    return "".join(teile)


# ---------------------------------------------------------------- army

def armee_sold():
    """A leather purse with coins spilling from it, the soldiers' pay."""
    teile = ['<path d="M20,22 Q10,34 12,48 Q14,58 30,58 Q46,58 48,48 Q50,34 40,22 Z" fill="#9a6734" '
             + RAND + '/>']
    teile.append('<path d="M20,22 Q30,26 40,22 L44,14 Q38,18 36,12 Q30,18 24,12 Q22,18 16,14 Z" '
                 'fill="#b58a4a" ' + RAND + '/>')
    teile.append('<path d="M19,23 Q30,28 41,23" fill="none" stroke="#86221c" stroke-width="2.6"/>')
    for x, y in ((46, 56), (54, 52), (52, 58)):
        teile.append(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="3" fill="#e8c04a" stroke="#9a742a" '
                     'stroke-width="1.3"/>')
    teile.append('<circle cx="30" cy="42" r="6" fill="#e8c04a" stroke="#9a742a" stroke-width="1.4"/>'
                 '<text x="30" y="45.5" font-family="serif" font-size="9" font-weight="bold" '
                 'text-anchor="middle" fill="#6b4a12">T</text>')
    return "".join(teile)


def armee_soldat():
    """A foot soldier with a pike and a morion."""
    teile = [boden(60, "#7fa84a")]
    teile.append('<line x1="48" y1="4" x2="48" y2="60" stroke="#6e4522" stroke-width="2.6" '
                 'stroke-linecap="round"/>')
    teile.append('<path d="M48,0 L45,9 L48,12 L51,9 Z" fill="#c8ccd0" stroke="#3a2a1a" stroke-width="1.2" '
                 'stroke-linejoin="round"/>')
    teile.append('<path d="M16,60 L18,36 Q20,30 28,30 Q36,30 38,36 L40,60 Z" fill="#86221c" ' + RAND + '/>')
    teile.append('<path d="M20,34 L36,34 L35,46 L21,46 Z" fill="#c8ccd0" ' + RAND + '/>')
    teile.append('<path d="M38,40 L47,38" stroke="#3a2a1a" stroke-width="5" stroke-linecap="round"/>'
                 '<path d="M38,40 L47,38" stroke="#86221c" stroke-width="3" stroke-linecap="round"/>')
    teile.append('<circle cx="28" cy="23" r="6.5" fill="#f2c9a0" ' + RAND + '/>')
    teile.append('<path d="M16,19 Q22,21 28,19 Q34,21 40,19 Q36,17 35,14 Q32,8 28,6 Q24,8 21,14 '
                 'Q20,17 16,19 Z" fill="#c8ccd0" ' + RAND + '/>')
    teile.append('<circle cx="25.8" cy="24" r="1" fill="#3a2a1a"/><circle cx="30.2" cy="24" r="1" fill="#3a2a1a"/>')
    return "".join(teile)


def armee_reiter():
    """A horse's head in its bridle before a lance with a pennant."""
    teile = ['<line x1="52" y1="4" x2="40" y2="62" stroke="#6e4522" stroke-width="2.6" stroke-linecap="round"/>',
             '<path d="M52,4 L62,8 L51,11 Z" fill="#86221c" stroke="#3a2a1a" stroke-width="1.2" '
             'stroke-linejoin="round"/>']
    teile.append('<path d="M40,60 L38,40 Q38,26 30,16 L27,8 L23,15 Q14,18 8,30 Q6,36 10,38 Q14,40 18,36 '
                 'Q22,34 24,38 Q20,50 16,60 Z" fill="#8a5a2c" ' + RAND + '/>')
    teile.append('<path d="M30,16 Q40,22 42,36 Q44,46 46,50 Q40,48 38,40" fill="#3a2a1a"/>')
    teile.append(linie("M12,31 Q18,28 24,30 L27,15 M24,30 Q24,36 22,40", 1.6, "#86221c"))
    teile.append('<circle cx="20" cy="24" r="1.6" fill="#1a120a"/>')
    teile.append('<circle cx="9.5" cy="33" r="1" fill="#1a120a"/>')
    return "".join(teile)


def armee_ausbildung():
    """A target on a stand, struck by an arrow."""
    teile = [boden(60, "#7fa84a")]
    teile.append(linie("M22,44 L16,60 M42,44 L48,60 M32,46 L32,58", 2.6, "#6e4522"))
    for r, farbe in ((20, "#f4e8c8"), (14, "#86221c"), (8, "#f4e8c8"), (3.5, "#86221c")):
        teile.append(f'<circle cx="32" cy="28" r="{r}" fill="{farbe}" stroke="#3a2a1a" stroke-width="1.6"/>')
    teile.append(linie("M33,27 L58,8", 2.2, "#6e4522"))
    teile.append('<path d="M54,6 L60,4 L58,12 Z M56,12 L62,10 L60,16 Z" fill="#f4e8c8" stroke="#3a2a1a" '
                 'stroke-width="1" stroke-linejoin="round" transform="translate(-2 -1)"/>')
    return "".join(teile)


def armee_ausruestung():
    """A breastplate with a helmet above it."""
    teile = ['<path d="M14,28 Q32,22 50,28 L48,52 Q32,62 16,52 Z" fill="#c8ccd0" ' + RAND + '/>']
    teile.append(linie("M32,26 L32,56 M18,40 Q32,46 46,40", 1.3, "#7a8088"))
    teile.append('<path d="M8,30 Q10,24 16,26 L16,34 Q10,36 8,30 Z M56,30 Q54,24 48,26 L48,34 Q54,36 56,30 Z" '
                 'fill="#a8aeb4" ' + RAND + '/>')
    teile.append('<path d="M20,18 Q20,4 32,4 Q44,4 44,18 L40,20 L24,20 Z" fill="#a8aeb4" ' + RAND + '/>')
    teile.append('<path d="M32,4 L32,1" stroke="#86221c" stroke-width="3" stroke-linecap="round"/>')
    teile.append('<rect x="25" y="12" width="14" height="3" rx="1" fill="#3a2a1a"/>')
    teile.append('<circle cx="22" cy="34" r="1.4" fill="#d6b056"/><circle cx="42" cy="34" r="1.4" fill="#d6b056"/>')
    return "".join(teile)


def armee_moral():
    """A war banner flying from its pole."""
    return ('<path d="M14,6 L14,60" stroke="#6e4522" stroke-width="3" stroke-linecap="round"/>'
            '<circle cx="14" cy="5" r="3" fill="#d6b056" stroke="#3a2a1a" stroke-width="1.2"/>'
            '<path d="M15,10 Q30,4 40,12 Q50,18 58,12 L56,36 Q48,42 38,36 Q28,30 15,36 Z" fill="#86221c" '
            + RAND + '/>'
            '<path d="M28,16 L32,24 L40,25 L34,30 L36,36 L29,32" fill="none" stroke="#d6b056" '
            'stroke-width="1.8" stroke-linejoin="round"/>'
            + boden(60, "#7fa84a"))


def armee_kraft():
    """Two swords crossed over a shield."""
    teile = ['<path d="M20,20 L44,20 L44,36 Q44,50 32,56 Q20,50 20,36 Z" fill="#86221c" ' + RAND + '/>',
             '<path d="M32,22 L32,53 M22,34 L42,34" stroke="#d6b056" stroke-width="2.2"/>']
    for spiegel in (1, -1):
        t = "" if spiegel == 1 else ' transform="translate(64 0) scale(-1 1)"'
        teile.append(f'<g{t}>'
                     '<path d="M10,8 L14,6 L50,46 L46,50 Z" fill="#dde1e5" ' + RAND + '/>'
                     '<path d="M42,52 L54,40" stroke="#9a742a" stroke-width="3.4" stroke-linecap="round"/>'
                     '<path d="M50,50 L57,57" stroke="#6e4522" stroke-width="3.4" stroke-linecap="round"/>'
                     '<circle cx="58" cy="58" r="2.4" fill="#d6b056" stroke="#3a2a1a" stroke-width="1"/>'
                     '</g>')
    return "".join(teile)


def armee_verlust():
    """A broken sword on the ground."""
    return (boden(58, "#c9b894") +
            '<path d="M8,50 L30,40 L32,44 L10,54 Z" fill="#dde1e5" ' + RAND + '/>'
            '<path d="M36,30 L52,22 L54,26 L38,34 Z" fill="#dde1e5" ' + RAND + '/>'
            '<path d="M31,36 L36,46" stroke="#9a742a" stroke-width="3.4" stroke-linecap="round"/>'
            '<path d="M33,42 L40,54" stroke="#6e4522" stroke-width="3.4" stroke-linecap="round"/>'
            '<path d="M30,40 L33,39 L34,43 L31,44 Z" fill="#3a2a1a"/>'
            '<path d="M40,18 L44,24 M46,14 L47,20 M52,16 L50,21" stroke="#86221c" stroke-width="1.6" '
            'stroke-linecap="round"/>')


def armee_heilen():
    """A healer's flask with a red cross and a sprig of herbs."""
    return ('<path d="M26,6 L38,6 L38,18 Q52,24 52,40 Q52,58 32,58 Q12,58 12,40 Q12,24 26,18 Z" '
            'fill="#f6eed8" ' + RAND + '/>'
            '<path d="M14,42 Q32,48 50,42 Q50,56 32,56 Q14,56 14,42 Z" fill="#5f8f4e" opacity="0.85"/>'
            '<rect x="24" y="2" width="16" height="6" rx="2" fill="#9a6734" ' + RAND + '/>'
            '<path d="M28,30 L36,30 L36,34 L40,34 L40,40 L36,40 L36,44 L28,44 L28,40 L24,40 L24,34 L28,34 Z" '
            'fill="#b0302a" stroke="#3a2a1a" stroke-width="1"/>'
            + linie("M44,10 Q50,4 56,6 M50,7 Q52,12 48,16", 1.6, "#5f8f4e"))


def krieg():
    """Crossed halberds behind a round shield with the red of the land."""
    teile = []
    for x0, x1 in ((8, 56), (56, 8)):
        teile.append(f'<line x1="{x0}" y1="6" x2="{x1}" y2="60" stroke="#6e4522" stroke-width="2.6" '
                     'stroke-linecap="round"/>')
    teile.append('<path d="M8,6 L4,14 L12,16 Z M56,6 L60,14 L52,16 Z" fill="#c8ccd0" stroke="#3a2a1a" '
                 'stroke-width="1.2" stroke-linejoin="round"/>')
    teile.append('<circle cx="32" cy="34" r="15" fill="#86221c" ' + RAND + '/>')
    teile.append('<circle cx="32" cy="34" r="10" fill="none" stroke="#d6b056" stroke-width="1.8"/>')
    teile.append('<circle cx="32" cy="34" r="3.5" fill="#d6b056" stroke="#3a2a1a" stroke-width="1.2"/>')
    return "".join(teile)


def main():
    for name, f in (("gebaeude_muehle", gebaeude_muehle), ("gebaeude_markt", gebaeude_markt),
                    ("gebaeude_gehoeft", gebaeude_gehoeft), ("gebaeude_strasse", gebaeude_strasse),
                    ("gebaeude_gendarm", gebaeude_gendarm), ("anleihe", anleihe),
                    ("innen_steuer", innen_steuer), ("innen_zoll", innen_zoll), ("innen_justiz", innen_justiz),
                    ("innen_spende", innen_spende), ("innen_massnahmen", innen_massnahmen),
                    ("kolonie_amerika", kolonie_amerika), ("kolonie_afrika", kolonie_afrika),
                    ("kolonie_asien", kolonie_asien), ("ausgaben_saatgut", ausgaben_saatgut),
                    ("ausgaben_schiffe", ausgaben_schiffe), ("armee_sold", armee_sold),
                    ("armee_soldat", armee_soldat), ("armee_reiter", armee_reiter),
                    ("armee_ausbildung", armee_ausbildung), ("armee_ausruestung", armee_ausruestung),
                    ("armee_moral", armee_moral), ("armee_kraft", armee_kraft),
                    ("armee_verlust", armee_verlust), ("armee_heilen", armee_heilen), ("krieg", krieg)):
        schreibe(name, 64, 64, f())


if __name__ == "__main__":
    main()
