#!/usr/bin/env python3
"""Draws the pictures of the program's shell as SVG files, in the hand of
erzeuge_fenster_bilder.py (same ink line, parchment, gilt edges and warm
colours).

splash                the opening picture: title, a small land with its
                      castle, fields, river and ship (480 x 300)
menue_hintergrund     the ground of the main menu: parchment in a gilt border,
                      a crown at the top, room for six buttons and the
                      version line (360 x 440)
menue_rahmen          the ornament line between the menu's buttons (300 x 6)
menue_neu, menue_laden, menue_netz, menue_optionen, menue_info, menue_ende
                      the menu's buttons, an engraved word and a small emblem
                      (260 x 44)
hintergrund1..3       the full-screen grounds behind the game: hills at dawn,
                      the town with its castle, the harbour (1600 x 900)
valdor2_symbol        the program's icon: a crowned shield with a V (256 x 256)

Run it from this folder; it rewrites the files beside it. The shapes are
deterministic (a fixed seed), so a rerun changes nothing unless the code did.
"""

import math
import random

from erzeuge_fenster_bilder import krone
from erzeuge_flotten_bilder import kogge
from erzeuge_markt_bilder import RAND, schreibe
from erzeuge_seiten_bilder import linie

TINTE = "#3a2a1a"
GOLD = "#d6b056"
GOLD_DUNKEL = "#9a742a"
GOLD_HELL = "#fff0c0"
PERGAMENT = "#f4e8c8"
PERGAMENT_DUNKEL = "#e2cf9e"
ROT = "#86221c"
BLAU = "#2f5a8e"
SCHRIFT = 'font-family="serif" font-weight="bold" text-anchor="middle"'


def verlauf(id_, *stopps, waagrecht=False):
    """A linear gradient from top to bottom (or left to right) through the
    given colours, evenly spaced."""
    x2, y2 = ("1", "0") if waagrecht else ("0", "1")
    teile = [f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">']
    for k, farbe in enumerate(stopps):
        teile.append(f'<stop offset="{k / (len(stopps) - 1):.2f}" stop-color="{farbe}"/>')
    teile.append('</linearGradient>')
    return "".join(teile)


def schein(id_, farbe, deckkraft=0.8):
    """A radial glow that fades out to its rim."""
    return (f'<radialGradient id="{id_}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{farbe}" stop-opacity="{deckkraft}"/>'
            f'<stop offset="1" stop-color="{farbe}" stop-opacity="0"/></radialGradient>')


def huegel(breite, y, hoehe, wellen, farbe, seed, unten=None, deckkraft=1.0):
    """A rolling ridge across the whole width from y, reaching down to unten."""
    rnd = random.Random(seed)
    unten = unten if unten is not None else y + hoehe * 4
    schritt = breite / wellen
    d = [f"M0,{y + rnd.uniform(-hoehe, hoehe):.0f}"]
    for k in range(wellen):
        x0 = k * schritt
        d.append(f"Q{x0 + schritt / 2:.0f},{y - hoehe * rnd.uniform(0.4, 1.6):.0f} "
                 f"{x0 + schritt:.0f},{y + rnd.uniform(-hoehe / 2, hoehe / 2):.0f}")
    d.append(f"L{breite},{unten} L0,{unten} Z")
    return f'<path d="{" ".join(d)}" fill="{farbe}" opacity="{deckkraft}"/>'


def gravur(x, y, text, groesse, farbe=TINTE, licht=GOLD_HELL):
    """A word cut into the surface: dark letters over a light edge below."""
    return (f'<text x="{x}" y="{y + 1.2}" {SCHRIFT} font-size="{groesse}" fill="{licht}">{text}</text>'
            f'<text x="{x}" y="{y}" {SCHRIFT} font-size="{groesse}" fill="{farbe}">{text}</text>')


# ---------------------------------------------------------------- buildings

def burg(x, y, s, mauer="#8a8478", dach=ROT, fenster=None, rand=RAND):
    """A castle with a keep and two towers; (x, y) is the middle of its foot."""
    t = [f'<g transform="translate({x},{y}) scale({s})">']
    t.append(f'<rect x="-62" y="-46" width="124" height="46" fill="{mauer}" {rand}/>')
    for k in range(8):
        t.append(f'<rect x="{-60 + k * 16}" y="-54" width="9" height="9" fill="{mauer}" {rand}/>')
    for tx in (-74, 52):
        t.append(f'<rect x="{tx}" y="-86" width="22" height="86" fill="{mauer}" {rand}/>')
        t.append(f'<path d="M{tx - 4},-86 L{tx + 11},-112 L{tx + 26},-86 Z" fill="{dach}" {rand}/>')
    t.append(f'<rect x="-17" y="-108" width="34" height="108" fill="{mauer}" {rand}/>')
    t.append(f'<path d="M-22,-108 L0,-142 L22,-108 Z" fill="{dach}" {rand}/>')
    t.append(linie("M0,-142 L0,-160", 2))
    t.append(f'<path d="M0,-160 L17,-155 L0,-149 Z" fill="{GOLD}" {rand}/>')
    t.append(f'<path d="M-12,0 L-12,-22 Q0,-34 12,-22 L12,0 Z" fill="#4a3018" {rand}/>')
    licht = fenster or "#3a2a1a"
    for fx, fy in ((-6, -90), (-6, -66), (-67, -64), (59, -64), (-40, -30), (34, -30)):
        t.append(f'<rect x="{fx}" y="{fy}" width="8" height="12" rx="4" fill="{licht}"/>')
    t.append('</g>')
    return "".join(t)


def haus(x, y, b, h, wand, dach, licht=None, rand=RAND):
    """A town house with a steep roof; (x, y) is the left foot."""
    t = [f'<rect x="{x}" y="{y - h}" width="{b}" height="{h}" fill="{wand}" {rand}/>',
         f'<path d="M{x - 3},{y - h + 1} L{x + b / 2},{y - h - b * 0.7:.0f} L{x + b + 3},{y - h + 1} Z" '
         f'fill="{dach}" {rand}/>']
    if licht:
        t.append(f'<rect x="{x + b / 2 - 3:.0f}" y="{y - h * 0.7:.0f}" width="6" height="8" fill="{licht}"/>')
    return "".join(t)


def kirche(x, y, s, wand, dach, rand=RAND):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<rect x="0" y="-40" width="50" height="40" fill="{wand}" {rand}/>'
            f'<path d="M-3,-39 L25,-62 L53,-39 Z" fill="{dach}" {rand}/>'
            f'<rect x="-20" y="-80" width="20" height="80" fill="{wand}" {rand}/>'
            f'<path d="M-23,-79 L-10,-120 L3,-79 Z" fill="{dach}" {rand}/>'
            f'{linie("M-10,-120 L-10,-132 M-14,-127 L-6,-127", 2)}</g>')


def baum(x, y, s, farbe, stamm="#4a3018"):
    return (f'<rect x="{x - 2 * s:.1f}" y="{y - 10 * s:.1f}" width="{4 * s:.1f}" height="{10 * s:.1f}" '
            f'fill="{stamm}"/><ellipse cx="{x}" cy="{y - 18 * s:.1f}" rx="{10 * s:.1f}" ry="{13 * s:.1f}" '
            f'fill="{farbe}"/>')


# ---------------------------------------------------------------- splash

def splash():
    b, h = 480, 300
    t = ['<defs>', verlauf("himmel", "#3e5f8e", "#9cb8d0", "#f2d9a0"), schein("sonne", "#fff3b0", 0.9),
         verlauf("fluss", "#a8c8e0", "#5a8fc0"), verlauf("band", "#a0302a", ROT, "#5e1410"), '</defs>']
    t.append(f'<rect width="{b}" height="{h}" fill="url(#himmel)"/>')
    t.append('<circle cx="360" cy="170" r="90" fill="url(#sonne)"/>')
    # Far hills, then the hill of the castle on the right.
    t.append(huegel(b, 176, 10, 5, "#7f9c82", 3, unten=h))
    t.append(huegel(b, 196, 8, 4, "#6e9458", 4, unten=h))
    t.append('<path d="M250,204 Q310,156 398,154 Q450,156 480,176 L480,300 L250,300 Z" fill="#5f8f4e" '
             'stroke="#3f5f30" stroke-width="1.5"/>')
    t.append(burg(400, 158, 0.4))
    # Fields in strips on the slopes.
    felder = [("M0,222 Q80,210 170,218 L150,246 Q70,240 0,250 Z", "#c9b865"),
              ("M170,218 Q220,214 262,214 L262,242 L150,246 Z", "#a6c055"),
              ("M300,210 Q350,200 412,200 L430,224 Q360,226 296,234 Z", "#d7b752"),
              ("M412,200 Q450,198 480,204 L480,226 L430,224 Z", "#8fb257"),
              ("M0,250 Q70,240 150,246 L130,300 L0,300 Z", "#7fa84a")]
    for d, farbe in felder:
        t.append(f'<path d="{d}" fill="{farbe}" stroke="#4f6a30" stroke-width="1"/>')
    for k in range(6):
        t.append(f'<path d="M{8 + k * 26},{244 - k * 1.5:.0f} L{26 + k * 24},{221 - k * 0.6:.0f}" '
                 'stroke="#8a7d45" stroke-width="1" opacity="0.6"/>')
    # The river winds from the hills to the front and carries a ship.
    t.append('<path d="M234,203 C218,224 250,236 232,250 C212,266 150,270 150,300 L248,300 '
             'C246,278 290,270 288,252 C286,236 244,224 238,203 Z" fill="url(#fluss)" stroke="#3f6e98" '
             'stroke-width="1.5"/>')
    t.append(kogge(252, 252, 0.5))
    for x, y in ((430, 262), (452, 252), (318, 258), (112, 236)):
        t.append(baum(x, y, 0.9, "#3f6e34"))
    # The title in gilt letters, with a shadow and a ruled line below.
    t.append(f'<text x="242" y="84" {SCHRIFT} font-size="64" fill="#2a1a0e" opacity="0.45">Valdor II</text>')
    t.append(f'<text x="240" y="82" {SCHRIFT} font-size="64" fill="{GOLD}" stroke="{TINTE}" '
             'stroke-width="2.2" stroke-linejoin="round">Valdor II</text>')
    t.append(f'<text x="240" y="82" {SCHRIFT} font-size="64" fill="none" stroke="{GOLD_HELL}" '
             'stroke-width="0.7" opacity="0.7">Valdor II</text>')
    t.append(linie("M120,98 L210,98 M270,98 L360,98", 2, GOLD_DUNKEL))
    t.append(f'<path d="M240,92 L248,98 L240,104 L232,98 Z" fill="{GOLD}" stroke="{TINTE}" stroke-width="1"/>')
    t.append(f'<circle cx="218" cy="98" r="2.5" fill="{GOLD}"/><circle cx="262" cy="98" r="2.5" fill="{GOLD}"/>')
    t.append(f'<text x="240" y="122" {SCHRIFT} font-size="15" fill="{TINTE}">Anno 1499</text>')
    # A red ribbon across the foot with the line of the game.
    t.append(f'<path d="M40,270 L66,270 L58,280 L66,290 L40,290 Z" fill="#5e1410" {RAND}/>')
    t.append(f'<path d="M440,270 L414,270 L422,280 L414,290 L440,290 Z" fill="#5e1410" {RAND}/>')
    t.append(f'<path d="M58,266 Q240,258 422,266 L422,288 Q240,280 58,288 Z" fill="url(#band)" {RAND}/>')
    t.append(f'<text x="240" y="280" {SCHRIFT} font-size="15" fill="{GOLD_HELL}">'
             'Ein Spiel um Land, Korn und Krone</text>')
    # A gilt frame round the whole picture.
    t.append(f'<rect x="3" y="3" width="{b - 6}" height="{h - 6}" rx="6" fill="none" stroke="{GOLD_DUNKEL}" '
             'stroke-width="6"/>')
    t.append(f'<rect x="8" y="8" width="{b - 16}" height="{h - 16}" rx="4" fill="none" stroke="{GOLD}" '
             'stroke-width="1.5"/>')
    return "".join(t)


# ---------------------------------------------------------------- main menu

def eckzier(x, y, sx, sy):
    """A small vine in a corner of the menu's border, mirrored by sx, sy."""
    def p(px, py):
        return f"{x + px * sx},{y + py * sy}"
    return (linie(f"M{p(0, 30)} Q{p(0, 0)} {p(30, 0)} M{p(6, 22)} Q{p(8, 8)} {p(22, 6)}", 1.6, GOLD_DUNKEL)
            + f'<circle cx="{x + 10 * sx}" cy="{y + 10 * sy}" r="3" fill="{ROT}" stroke="{TINTE}" '
              'stroke-width="1"/>')


def menue_hintergrund():
    b, h = 360, 440
    t = ['<defs>', verlauf("pergament", "#f7edd2", PERGAMENT, PERGAMENT_DUNKEL),
         schein("glanz", "#fff8e0", 0.7), '</defs>']
    t.append(f'<rect width="{b}" height="{h}" fill="#2a170e"/>')
    t.append(f'<rect x="4" y="4" width="{b - 8}" height="{h - 8}" rx="8" fill="url(#pergament)" '
             f'stroke="{GOLD}" stroke-width="3"/>')
    t.append('<ellipse cx="180" cy="230" rx="170" ry="200" fill="url(#glanz)"/>')
    t.append(f'<rect x="13" y="13" width="{b - 26}" height="{h - 26}" rx="4" fill="none" stroke="{GOLD_DUNKEL}" '
             'stroke-width="1.5"/>')
    for x, y, sx, sy in ((18, 18, 1, 1), (b - 18, 18, -1, 1), (18, h - 18, 1, -1), (b - 18, h - 18, -1, -1)):
        t.append(eckzier(x, y, sx, sy))
    # The crown at the head, between two banners of lines.
    t.append(f'<g transform="translate(180,56) scale(0.85)">{krone(9, 0, 20, 58)}</g>')
    t.append(linie("M40,68 L136,68 M224,68 L320,68", 1.6, GOLD_DUNKEL))
    t.append(linie("M56,73 L136,73 M224,73 L304,73", 1, GOLD_DUNKEL))
    # A quiet plate for the version line at the foot.
    t.append(f'<path d="M96,410 L264,410" stroke="{GOLD_DUNKEL}" stroke-width="1" opacity="0.7"/>')
    return "".join(t)


def menue_rahmen():
    t = [f'<path d="M6,3 L294,3" stroke="{GOLD_DUNKEL}" stroke-width="2.4" stroke-linecap="round"/>',
         f'<path d="M10,3 L290,3" stroke="{GOLD}" stroke-width="1"/>']
    for x in (150, 80, 220):
        r = 3 if x == 150 else 2.2
        t.append(f'<path d="M{x - r * 1.8},3 L{x},{3 - r} L{x + r * 1.8},3 L{x},{3 + r} Z" fill="{GOLD}" '
                 f'stroke="{TINTE}" stroke-width="0.8"/>')
    for x in (4, 296):
        t.append(f'<circle cx="{x}" cy="3" r="2.2" fill="{ROT}" stroke="{TINTE}" stroke-width="0.8"/>')
    return "".join(t)


# The emblems of the buttons sit in a medallion 36 wide, centred on (0, 0).

def zeichen_neu():
    """A crown with a quill standing beside it."""
    return (f'<path d="M4,12 Q5,-4 14,-14 Q16,-2 7,10 Z" fill="#f6f2e8" stroke="{TINTE}" '
            'stroke-width="1.3" stroke-linejoin="round"/>'
            + linie("M5,11 Q8,-1 12,-9", 0.9) + linie("M4,12 L2,16", 1.6)
            + f'<path d="M-15,11 L-15,-1 L-10,4 L-5,-6 L0,4 L5,-1 L5,11 Z" fill="{GOLD}" stroke="{TINTE}" '
            'stroke-width="1.3" stroke-linejoin="round"/>'
            + f'<circle cx="-5" cy="7" r="1.8" fill="{ROT}"/>')


def zeichen_laden():
    """A chest with gilt bands."""
    return (f'<path d="M-13,-2 L13,-2 L13,12 L-13,12 Z" fill="#8a5a2c" stroke="{TINTE}" stroke-width="1.4" '
            'stroke-linejoin="round"/>'
            f'<path d="M-13,-2 Q-13,-12 0,-12 Q13,-12 13,-2 Z" fill="#9a6734" stroke="{TINTE}" '
            'stroke-width="1.4" stroke-linejoin="round"/>'
            + linie("M-7,-11 L-7,12 M7,-11 L7,12", 2.2, GOLD)
            + f'<rect x="-3" y="-1" width="6" height="6" rx="1" fill="{GOLD}" stroke="{TINTE}" stroke-width="1"/>')


def zeichen_netz():
    """Two banners on crossed poles."""
    return (linie("M-11,14 L5,-14 M11,14 L-5,-14", 2, "#4a3018")
            + f'<path d="M5,-14 L16,-10 L12,-5 L17,-1 L3,-4 Z" fill="{BLAU}" stroke="{TINTE}" stroke-width="1.1" '
              'stroke-linejoin="round"/>'
            + f'<path d="M-5,-14 L-16,-10 L-12,-5 L-17,-1 L-3,-4 Z" fill="{ROT}" stroke="{TINTE}" '
              'stroke-width="1.1" stroke-linejoin="round"/>')


def zeichen_optionen():
    """A cog wheel."""
    punkte = []
    for k in range(32):
        w = math.radians(k * 360 / 32 + 360 / 64)
        r = 13.5 if (k // 2) % 2 == 0 else 10
        punkte.append(f"{math.cos(w) * r:.1f},{math.sin(w) * r:.1f}")
    return (f'<polygon points="{" ".join(punkte)}" fill="#8a8478" stroke="{TINTE}" stroke-width="1.3" '
            'stroke-linejoin="round"/>'
            f'<circle r="4.5" fill="{PERGAMENT}" stroke="{TINTE}" stroke-width="1.3"/>')


def zeichen_info():
    """An open book."""
    return (f'<path d="M0,-6 Q-8,-11 -15,-9 L-15,10 Q-8,8 0,12 Q8,8 15,10 L15,-9 Q8,-11 0,-6 Z" '
            f'fill="#f6f2e8" stroke="{TINTE}" stroke-width="1.4" stroke-linejoin="round"/>'
            + linie("M0,-6 L0,12", 1.2)
            + linie("M-11,-4 L-4,-3 M-11,0 L-4,1 M-11,4 L-4,5 M4,-3 L11,-4 M4,1 L11,0 M4,5 L11,4", 1, "#7a6a52")
            + f'<path d="M9,-10 L9,-1 L11,-3 L13,-1 L13,-10 Z" fill="{ROT}"/>')


def zeichen_ende():
    """An arched door standing ajar."""
    return (f'<path d="M-11,14 L-11,-4 Q-11,-14 0,-14 Q11,-14 11,-4 L11,14 Z" fill="#2a1a0e" stroke="{TINTE}" '
            'stroke-width="1.4"/>'
            f'<path d="M-11,14 L-11,-4 Q-11,-13 -1,-14 L5,-10 L5,16 Z" fill="#8a5a2c" stroke="{TINTE}" '
            'stroke-width="1.4" stroke-linejoin="round"/>'
            + linie("M-9,-1 L3,0 M-9,8 L3,8", 1.6, "#4a3018")
            + f'<circle cx="2" cy="3" r="1.6" fill="{GOLD}"/>'
            + linie("M-15,14 L15,14", 2))


KNOEPFE = {
    "menue_neu": ("Neues Spiel", zeichen_neu),
    "menue_laden": ("Spiel laden", zeichen_laden),
    "menue_netz": ("Netzwerkspiel", zeichen_netz),
    "menue_optionen": ("Optionen", zeichen_optionen),
    "menue_info": ("Information", zeichen_info),
    "menue_ende": ("Beenden", zeichen_ende),
}


def knopf(wort, zeichen):
    b, h = 260, 44
    t = ['<defs>', verlauf("platte", "#f7edd2", "#ead7a8", "#d8bf86"),
         verlauf("medaille", "#f0d890", GOLD, GOLD_DUNKEL), '</defs>']
    t.append(f'<rect x="1.5" y="1.5" width="{b - 3}" height="{h - 3}" rx="7" fill="url(#platte)" '
             f'stroke="{GOLD_DUNKEL}" stroke-width="3"/>')
    t.append(f'<rect x="5" y="5" width="{b - 10}" height="{h - 10}" rx="4" fill="none" stroke="{GOLD}" '
             'stroke-width="1"/>')
    t.append(linie(f"M8,6 L{b - 8},6", 1, "#fffaf0"))
    # The emblem in its gilt medallion at the left.
    t.append(f'<circle cx="24" cy="22" r="17" fill="url(#medaille)" stroke="{TINTE}" stroke-width="1.5"/>')
    t.append(f'<circle cx="24" cy="22" r="14.5" fill="{PERGAMENT}" stroke="{GOLD_DUNKEL}" stroke-width="1"/>')
    t.append(f'<g transform="translate(24,22) scale(0.82)">{zeichen()}</g>')
    # The word, cut into the plate, centred on the room right of the medallion.
    t.append(gravur(148, 29, wort, 19))
    t.append(f'<path d="M{b - 14},22 l-4,-4 l-4,4 l4,4 Z" fill="{GOLD}" stroke="{TINTE}" stroke-width="0.8"/>')
    return "".join(t)


# ---------------------------------------------------------------- full-screen grounds

B, H = 1600, 900


# The dark rim over every ground; its gradient goes into the picture's defs.
RAND_VERLAUF = ('<radialGradient id="rand" cx="0.5" cy="0.5" r="0.75">'
                '<stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
                '<stop offset="1" stop-color="#000" stop-opacity="0.55"/></radialGradient>')


def daemmer(t):
    """A dark veil over the whole ground, so windows on top stay readable."""
    t.append(f'<rect width="{B}" height="{H}" fill="#120a04" opacity="0.28"/>')
    t.append(f'<rect width="{B}" height="{H}" fill="url(#rand)"/>')


def hintergrund1():
    """Hills and fields at dawn."""
    rnd = random.Random(1)
    t = ['<defs>', verlauf("himmel", "#1e2440", "#4a3f5e", "#a06a58", "#e0a868"),
         schein("sonne", "#ffd890", 0.8), RAND_VERLAUF, '</defs>']
    t.append(f'<rect width="{B}" height="{H}" fill="url(#himmel)"/>')
    t.append('<circle cx="1060" cy="520" r="360" fill="url(#sonne)"/>')
    t.append('<circle cx="1060" cy="520" r="46" fill="#ffe0a0" opacity="0.85"/>')
    for k in range(5):
        y = 150 + k * 70
        x = rnd.uniform(100, 1300)
        t.append(f'<ellipse cx="{x:.0f}" cy="{y}" rx="{rnd.uniform(160, 320):.0f}" ry="12" fill="#f0b890" '
                 f'opacity="{0.12 + k * 0.04:.2f}"/>')
    t.append(huegel(B, 520, 30, 6, "#5a5468", 11, unten=H))
    t.append(huegel(B, 580, 34, 5, "#4a5548", 12, unten=H))
    t.append(huegel(B, 650, 40, 4, "#3e4e36", 13, unten=H))
    # Fields as bands across the near slope, with furrows.
    farben = ("#5e6334", "#6a6a3a", "#4f5e32", "#73683a")
    for k in range(4):
        y0 = 700 + k * 50
        t.append(f'<path d="M0,{y0 + 20} Q400,{y0 - 10} 800,{y0 + 5} Q1200,{y0 + 20} 1600,{y0 - 8} '
                 f'L1600,{y0 + 52} Q1200,{y0 + 70} 800,{y0 + 55} Q400,{y0 + 40} 0,{y0 + 70} Z" '
                 f'fill="{farben[k]}"/>')
        t.append(f'<path d="M0,{y0 + 20} Q400,{y0 - 10} 800,{y0 + 5} Q1200,{y0 + 20} 1600,{y0 - 8}" '
                 'fill="none" stroke="#2a2a1a" stroke-width="1.5" opacity="0.5"/>')
    # A village with a church on the far ridge, and trees along the fields.
    for x in (340, 372, 420, 452):
        t.append(haus(x, 606, 26, 18, "#5a4e46", "#4a3430", rand='stroke="none"'))
    t.append(kirche(390, 606, 0.7, "#5a4e46", "#4a3430", rand='stroke="none"'))
    for k in range(14):
        x = rnd.uniform(0, B)
        y = rnd.uniform(660, 760)
        t.append(baum(round(x), round(y), round(rnd.uniform(1.2, 2.0), 2), "#2f3e2a", "#2a2016"))
    daemmer(t)
    return "".join(t)


def hintergrund2():
    """The town with its castle, at dusk."""
    rnd = random.Random(2)
    t = ['<defs>', verlauf("himmel", "#1a2036", "#3a4660", "#7a6a70", "#b08868"), RAND_VERLAUF, '</defs>']
    t.append(f'<rect width="{B}" height="{H}" fill="url(#himmel)"/>')
    for k in range(4):
        t.append(f'<ellipse cx="{rnd.uniform(200, 1400):.0f}" cy="{140 + k * 80}" '
                 f'rx="{rnd.uniform(180, 340):.0f}" ry="16" fill="#d0a890" opacity="0.12"/>')
    t.append(huegel(B, 560, 24, 5, "#3e4450", 21, unten=H))
    # The castle hill, off to the right so that a window in the middle leaves it seen.
    t.append('<path d="M860,900 Q1000,560 1240,520 Q1480,560 1640,900 Z" fill="#36402f"/>')
    t.append(burg(1240, 530, 1.5, mauer="#6a655c", dach="#5e2420", fenster="#d0a050"))
    # The town in rows below the hill, its windows lit.
    dach = ("#4a2620", "#40261c", "#523026")
    for reihe, (y, hoch) in enumerate(((760, 60), (830, 70), (900, 80))):
        x = -20 + reihe * 17
        while x < B:
            b = rnd.uniform(44, 70)
            licht = "#d8a850" if rnd.random() < 0.45 else None
            wand = ("#4a4240", "#423a36", "#504640")[rnd.randrange(3)]
            t.append(haus(round(x), y, round(b), round(hoch * rnd.uniform(0.8, 1.1)), wand, rnd.choice(dach),
                          licht, rand=f'stroke="#1e140c" stroke-width="1.5"'))
            x += b + rnd.uniform(6, 18)
        if reihe == 0:
            t.append(kirche(300, 760, 1.3, "#5a5046", "#4a2a22", rand='stroke="#1e140c" stroke-width="1.5"'))
            t.append(kirche(620, 760, 1.1, "#5a5046", "#4a2a22", rand='stroke="#1e140c" stroke-width="1.5"'))
    daemmer(t)
    return "".join(t)


def hintergrund3():
    """The sea with a harbour and ships, in the evening."""
    rnd = random.Random(3)
    t = ['<defs>', verlauf("himmel", "#1a2236", "#3e5070", "#8a7a78", "#c89a70"),
         verlauf("meer", "#4a5a6a", "#28384a", "#18222e"), schein("sonne", "#ffd090", 0.7),
         schein("leuchte", "#ffd080", 0.45),
         RAND_VERLAUF, '</defs>']
    t.append(f'<rect width="{B}" height="{H}" fill="url(#himmel)"/>')
    t.append('<circle cx="1180" cy="500" r="300" fill="url(#sonne)"/>')
    t.append('<circle cx="1180" cy="500" r="40" fill="#ffd8a0" opacity="0.8"/>')
    t.append(f'<rect x="0" y="500" width="{B}" height="{H - 500}" fill="url(#meer)"/>')
    # The sun's path on the water and quiet ripples.
    for k in range(14):
        y = 512 + k * 22
        w = 30 + k * 14
        t.append(f'<path d="M{1180 - w},{y} L{1180 + w},{y}" stroke="#e8b880" stroke-width="3" '
                 f'opacity="{0.5 - k * 0.03:.2f}" stroke-linecap="round"/>')
    for _ in range(60):
        x, y = rnd.uniform(0, B), rnd.uniform(520, 880)
        w = 10 + (y - 500) / 12
        t.append(f'<path d="M{x:.0f},{y:.0f} q{w / 2:.0f},-4 {w:.0f},0" fill="none" stroke="#6a7a8a" '
                 'stroke-width="1.5" opacity="0.4"/>')
    # A headland with the harbour town on the left.
    t.append('<path d="M0,420 Q120,400 260,440 Q360,470 440,540 Q500,584 580,610 L0,610 Z" fill="#34402e"/>')
    for k, x in enumerate(range(10, 400, 46)):
        y = 470 + k * 6
        t.append(haus(x, y, 36, 28 + (k % 3) * 8, "#5a5046", ("#5e2a22", "#4e2a1e")[k % 2],
                      "#d8a850" if k % 3 == 0 else None, rand='stroke="#1e140c" stroke-width="1.5"'))
    t.append(burg(150, 430, 0.8, mauer="#5e5a52", dach="#4e2420", fenster="#d0a050"))
    # The harbour wall with a light tower at its end.
    t.append('<path d="M0,600 L520,600 L760,640 L760,668 L0,668 Z" fill="#4e4a44" stroke="#1e140c" '
             'stroke-width="2"/>')
    for x in range(20, 740, 40):
        t.append(f'<path d="M{x},{603 + (x - 520) / 6 if x > 520 else 603:.0f} l0,60" stroke="#2e2a24" '
                 'stroke-width="1.5" opacity="0.5"/>')
    t.append('<rect x="722" y="520" width="36" height="120" fill="#6a655c" stroke="#1e140c" stroke-width="2"/>')
    t.append('<path d="M716,522 L740,490 L764,522 Z" fill="#4e2420" stroke="#1e140c" stroke-width="2"/>')
    t.append('<rect x="732" y="530" width="16" height="14" fill="#f0c060"/>')
    t.append('<circle cx="740" cy="537" r="70" fill="url(#leuchte)"/>')
    # Ships at anchor and one under sail on the horizon.
    t.append(kogge(330, 720, 3.6, segel="#cbbd9a", kreuz="#6a1a14"))
    t.append(kogge(620, 760, 2.6, segel="#bfb290", kreuz=None, wimpel="#2f4a6e"))
    t.append(kogge(1440, 524, 1.1, segel="#d8c8a8", kreuz="#6a1a14"))
    t.append('<path d="M860,720 q20,-6 40,0 M1180,800 q24,-6 48,0" fill="none" stroke="#8a9aa8" '
             'stroke-width="2" opacity="0.5"/>')
    daemmer(t)
    return "".join(t)


# ---------------------------------------------------------------- icon

def valdor2_symbol():
    t = ['<defs>', verlauf("feld", "#b03028", ROT, "#5e1410"), verlauf("gold", "#fff0b0", GOLD, GOLD_DUNKEL),
         '</defs>']
    schild = "M28,88 L228,88 L228,150 Q228,224 128,250 Q28,224 28,150 Z"
    t.append(f'<path d="{schild}" fill="url(#feld)" stroke="{TINTE}" stroke-width="10" stroke-linejoin="round"/>')
    t.append(f'<path d="M44,102 L212,102 L212,150 Q212,210 128,233 Q44,210 44,150 Z" fill="none" '
             f'stroke="{GOLD}" stroke-width="6"/>')
    # The V, broad enough to stay a V when the icon is small.
    t.append(f'<path d="M60,114 L100,114 L128,190 L156,114 L196,114 L150,224 L106,224 Z" fill="url(#gold)" '
             f'stroke="{TINTE}" stroke-width="6" stroke-linejoin="round"/>')
    # A crown of five points on top, a pearl on each.
    spitzen = ((46, 30), (87, 20), (128, 11), (169, 20), (210, 30))
    punkte = ["46,92"]
    for k, (x, y) in enumerate(spitzen):
        punkte.append(f"{x},{y}")
        if k < 4:
            punkte.append(f"{x + 20.5},58")
    punkte.append("210,92")
    t.append(f'<polygon points="{" ".join(punkte)}" fill="url(#gold)" stroke="{TINTE}" stroke-width="8" '
             'stroke-linejoin="round"/>')
    t.append(f'<rect x="40" y="70" width="176" height="20" rx="4" fill="{GOLD_DUNKEL}" stroke="{TINTE}" '
             'stroke-width="6"/>')
    for x, y in spitzen:
        t.append(f'<circle cx="{x}" cy="{y}" r="8" fill="#f6f2e8" stroke="{TINTE}" stroke-width="4"/>')
    for k, farbe in enumerate((BLAU, ROT, "#2a6e3a")):
        t.append(f'<circle cx="{86 + k * 42}" cy="80" r="6" fill="{farbe}" stroke="{TINTE}" stroke-width="2"/>')
    return "".join(t)


def main():
    schreibe("splash", 480, 300, splash())
    schreibe("menue_hintergrund", 360, 440, menue_hintergrund())
    schreibe("menue_rahmen", 300, 6, menue_rahmen())
    for name, (wort, zeichen) in KNOEPFE.items():
        schreibe(name, 260, 44, knopf(wort, zeichen))
    schreibe("hintergrund1", B, H, hintergrund1())
    schreibe("hintergrund2", B, H, hintergrund2())
    schreibe("hintergrund3", B, H, hintergrund3())
    schreibe("valdor2_symbol", 256, 256, valdor2_symbol())


if __name__ == "__main__":
    main()
