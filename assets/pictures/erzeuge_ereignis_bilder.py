#!/usr/bin/env python3
"""Draws the pictures of the year's random events as SVG files, in the hand of
erzeuge_fenster_bilder.py (a 150 x 190 card with a gilt edge, the same ink
line and warm colours).

anschlag       an attempt on the ruler: a dagger before the castle at night
hunger         the starving: an empty bowl and a broken ear of grain
FEUER          flight and mutiny: a burning house
revolution     the revolution: pitchforks and a torch before a flag
geschenk_korn, geschenk_geld
               gifts of grain (sacks) and of money (a chest of coins)
attentat       the people's murder: a gallows under a red sky
putsch         the military coup: crossed swords over a broken crown
pest           the plague: a doctor with his beaked mask
heirat         the marriage: two rings under a bell
geburtstag     the birthday: a cake with candles
seeschlacht    the sea battle with pirates
sturm          the storm at sea
schatz         the treasure chest
sabotage       a ship springing a leak
schild         the gendarmerie's shield
brand          the great fire (the forest fire or the burning barn)
gelehrte       the scholars with their globe and books
K_KM, K_MP, K_GH
               mill, market place and farmstead of the decay news (64 x 64)

Run it from this folder; it rewrites the files beside it.
"""

import math

from erzeuge_markt_bilder import RAND, schreibe
from erzeuge_seiten_bilder import gebaeude_gehoeft, gebaeude_markt, gebaeude_muehle, linie

TINTE = "#3a2a1a"
GOLD = "#d6b056"
GOLD_DUNKEL = "#9a742a"
PERGAMENT = "#f4e8c8"


def karte(inhalt, oben="#f4e8c8", unten="#e2cf9e", id_="g"):
    """The card every event picture sits on: a gradient ground, a gilt edge; the
    picture is cut to the card's rounded corners."""
    return (f'<defs><linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{oben}"/>'
            f'<stop offset="1" stop-color="{unten}"/></linearGradient>'
            f'<clipPath id="{id_}_rand"><rect x="2" y="2" width="146" height="186" rx="8"/></clipPath></defs>'
            f'<g clip-path="url(#{id_}_rand)"><rect x="2" y="2" width="146" height="186" fill="url(#{id_})"/>'
            + inhalt +
            '</g>'
            f'<rect x="2" y="2" width="146" height="186" rx="8" fill="none" stroke="{GOLD_DUNKEL}" stroke-width="3"/>')


def flamme(x, y, s=1.0):
    """A flame standing on (x, y), s its size."""
    return (f'<path d="M{x},{y} Q{x - 14 * s},{y - 14 * s} {x - 4 * s},{y - 30 * s} Q{x - 2 * s},{y - 20 * s} '
            f'{x + 2 * s},{y - 22 * s} Q{x},{y - 36 * s} {x + 8 * s},{y - 44 * s} Q{x + 8 * s},{y - 30 * s} '
            f'{x + 14 * s},{y - 20 * s} Q{x + 18 * s},{y - 8 * s} {x},{y} Z" fill="#e8641c" stroke="#8a2a0e" '
            f'stroke-width="1.5" stroke-linejoin="round"/>'
            f'<path d="M{x + 1 * s},{y - 2 * s} Q{x - 6 * s},{y - 10 * s} {x + 1 * s},{y - 20 * s} '
            f'Q{x + 4 * s},{y - 12 * s} {x + 8 * s},{y - 10 * s} Q{x + 8 * s},{y - 3 * s} {x + 1 * s},{y - 2 * s} Z" '
            'fill="#ffd84a"/>')


def haus(x, y, farbe="#efe0bc", dach="#86221c"):
    return (f'<rect x="{x}" y="{y}" width="40" height="32" fill="{farbe}" {RAND}/>'
            f'<path d="M{x - 6},{y + 2} L{x + 20},{y - 22} L{x + 46},{y + 2} Z" fill="{dach}" {RAND}/>'
            f'<path d="M{x + 15},{y + 32} L{x + 15},{y + 16} L{x + 25},{y + 16} L{x + 25},{y + 32}" fill="#6e4522" '
            f'{RAND}/>')


def muenze(x, y, r=6):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD}" stroke="{TINTE}" stroke-width="1.2"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.6:.1f}" fill="none" stroke="{GOLD_DUNKEL}" stroke-width="1"/>')


def schiff(x, y, s=1.0, segel="#f4f0e6", neigung=0):
    """A small three-master; (x, y) is the waterline's middle."""
    t = [f'<g transform="translate({x},{y}) rotate({neigung}) scale({s})">']
    t.append(f'<path d="M-34,-8 L34,-8 L26,8 L-26,8 Z" fill="#6e4522" {RAND}/>')
    t.append(linie("M-30,-2 L30,-2", 1.2, "#4a3018"))
    for mx, h in ((-16, 40), (4, 52), (22, 36)):
        t.append(linie(f"M{mx},-8 L{mx},{-8 - h}", 2.4, "#4a3018"))
        t.append(f'<path d="M{mx - 11},{-12 - h * 0.75:.1f} Q{mx},{-16 - h * 0.75:.1f} {mx + 11},{-12 - h * 0.75:.1f} '
                 f'L{mx + 10},{-12 - h * 0.3:.1f} Q{mx},{-8 - h * 0.3:.1f} {mx - 10},{-12 - h * 0.3:.1f} Z" '
                 f'fill="{segel}" stroke="{TINTE}" stroke-width="1.4" stroke-linejoin="round"/>')
    t.append('</g>')
    return "".join(t)


def wellen(y, farbe="#2f5a8e", hell="#6e9ac8"):
    t = [f'<path d="M2,{y} Q20,{y - 8} 38,{y} Q56,{y + 8} 75,{y} Q94,{y - 8} 112,{y} Q130,{y + 8} 148,{y} '
         f'L148,188 L2,188 Z" fill="{farbe}"/>']
    for k in range(4):
        yy = y + 16 + k * 14
        t.append(linie(f"M{8 + k * 6},{yy} Q{22 + k * 6},{yy - 6} {36 + k * 6},{yy} M{80 - k * 4},{yy + 4} "
                       f"Q{94 - k * 4},{yy - 2} {108 - k * 4},{yy + 4}", 1.6, hell))
    return "".join(t)


# ---------------------------------------------------------------- unrest

def anschlag():
    t = [f'<circle cx="112" cy="36" r="14" fill="{PERGAMENT}" opacity="0.9"/>']
    t.append('<path d="M2,150 Q75,136 148,150 L148,188 L2,188 Z" fill="#2f3a2f"/>')
    t.append(f'<rect x="30" y="86" width="90" height="64" fill="#5a554c" {RAND}/>')
    for k in range(6):
        t.append(f'<rect x="{30 + k * 16}" y="76" width="10" height="12" fill="#5a554c" {RAND}/>')
    t.append(f'<rect x="64" y="104" width="14" height="18" fill="#e0a020" {RAND}/>')
    # The dagger, raised from below.
    t.append('<g transform="translate(76,120) rotate(-30)">')
    t.append(f'<path d="M-5,-70 L0,-92 L5,-70 L4,-10 L-4,-10 Z" fill="#d8dce0" {RAND}/>')
    t.append(f'<rect x="-16" y="-12" width="32" height="7" rx="2" fill="{GOLD}" {RAND}/>')
    t.append(f'<rect x="-4" y="-5" width="8" height="24" rx="2" fill="#4a3018" {RAND}/>')
    t.append(f'<circle cx="0" cy="22" r="5" fill="{GOLD}" {RAND}/>')
    t.append('</g>')
    return karte("".join(t), "#1e2230", "#4a5468", "nacht")


def hunger():
    t = ['<path d="M2,140 Q75,130 148,140 L148,188 L2,188 Z" fill="#b89a5a"/>']
    # A broken ear of grain bowing over an empty bowl.
    t.append(linie("M40,140 L48,96 L70,70", 2.4, "#8a6a2a"))
    for k in range(5):
        x, y = 56 + k * 3.5, 84 - k * 3.5
        t.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="3" ry="6" transform="rotate(50 {x:.1f} {y:.1f})" '
                 'fill="#c8a040" stroke="#6e4a1a" stroke-width="1"/>')
    t.append(f'<path d="M34,132 Q75,176 116,132 Z" fill="#9a6734" {RAND}/>')
    t.append(f'<ellipse cx="75" cy="132" rx="41" ry="9" fill="#5a3a1c" {RAND}/>')
    t.append(f'<path d="M104,60 L112,44 L120,60 Z" fill="#86221c" {RAND}/>')
    return karte("".join(t), "#e6d2a0", "#c8a868", "duerre")


def feuer():
    t = ['<path d="M2,160 Q75,150 148,160 L148,188 L2,188 Z" fill="#3a2a1a"/>']
    t.append(haus(22, 118, "#c8b088", "#5a3a1c"))
    t.append(haus(86, 124, "#c8b088", "#6e2a1a"))
    t.append(flamme(42, 100, 1.3) + flamme(104, 108, 1.1) + flamme(70, 120, 0.8))
    for k in range(4):
        t.append(f'<circle cx="{40 + k * 22}" cy="{40 + (k % 2) * 12}" r="{12 + k % 3 * 3}" fill="#5a5048" '
                 'opacity="0.55"/>')
    return karte("".join(t), "#3a1a10", "#c0501c", "glut")


def revolution():
    t = ['<path d="M2,150 Q75,140 148,150 L148,188 L2,188 Z" fill="#4a3a2a"/>']
    # A torn flag on a pole.
    t.append(linie("M110,150 L110,40", 3, "#4a3018"))
    t.append(f'<path d="M110,42 L146,48 L134,58 L146,70 L110,72 Z" fill="#86221c" {RAND}/>')
    # Pitchforks and a torch raised by the crowd.
    for x, w in ((34, -12), (62, 6)):
        t.append(f'<g transform="translate({x},170) rotate({w})">')
        t.append(linie("M0,0 L0,-110", 3, "#6e4522"))
        t.append(linie("M-10,-110 L-10,-126 M0,-110 L0,-130 M10,-110 L10,-126 M-10,-110 L10,-110", 2.4, "#5a554c"))
        t.append('</g>')
    t.append(linie("M88,170 L92,84", 4, "#6e4522"))
    t.append(flamme(92, 86, 0.7))
    for k in range(6):
        x = 16 + k * 22
        t.append(f'<circle cx="{x}" cy="156" r="8" fill="#e8bc96" {RAND}/>')
        t.append(f'<path d="M{x - 11},188 Q{x},146 {x + 11},188 Z" fill="#5a3a2a" {RAND}/>')
    return karte("".join(t), "#6e2a1a", "#d07a3a", "aufruhr")


def attentat():
    t = ['<path d="M2,160 Q75,150 148,160 L148,188 L2,188 Z" fill="#2a2420"/>']
    t.append(linie("M50,160 L50,40 L110,40 M50,62 L72,40", 6, "#4a3018"))
    t.append(linie("M100,40 L100,76", 1.8, "#c8b088"))
    t.append(f'<ellipse cx="100" cy="82" rx="7" ry="6" fill="none" stroke="#c8b088" stroke-width="2"/>')
    t.append(f'<rect x="34" y="156" width="80" height="8" fill="#4a3018" {RAND}/>')
    t.append(f'<circle cx="118" cy="30" r="10" fill="#f4e8c8" opacity="0.5"/>')
    return karte("".join(t), "#5e1e1a", "#c8603a", "blut")


def krone_zerbrochen(cx, y):
    return (f'<path d="M{cx - 30},{y} L{cx - 30},{y - 20} L{cx - 18},{y - 8} L{cx - 6},{y - 28} L{cx - 2},{y - 10} '
            f'L{cx - 8},{y} Z" fill="{GOLD}" {RAND}/>'
            f'<path d="M{cx + 2},{y + 4} L{cx + 6},{y - 8} L{cx + 12},{y - 26} L{cx + 20},{y - 8} L{cx + 32},{y - 18} '
            f'L{cx + 30},{y + 4} Z" fill="{GOLD}" {RAND}/>')


def putsch():
    t = ['<path d="M2,160 Q75,150 148,160 L148,188 L2,188 Z" fill="#2f3a2f"/>']
    for w in (-35, 35):
        t.append(f'<g transform="translate(75,96) rotate({w})">')
        t.append(f'<path d="M-4,-70 L0,-82 L4,-70 L4,30 L-4,30 Z" fill="#d8dce0" {RAND}/>')
        t.append(f'<rect x="-14" y="28" width="28" height="6" rx="2" fill="{GOLD}" {RAND}/>')
        t.append(f'<rect x="-3" y="34" width="6" height="18" fill="#4a3018" {RAND}/>')
        t.append('</g>')
    t.append(krone_zerbrochen(75, 170))
    return karte("".join(t), "#2e3e5e", "#8a6a5a", "stahl")


# ---------------------------------------------------------------- gifts

def geschenk_korn():
    t = ['<path d="M2,150 Q75,140 148,150 L148,188 L2,188 Z" fill="#7fa84a"/>']
    for x, y, s in ((48, 150, 1.0), (102, 152, 0.9), (75, 122, 0.95)):
        t.append(f'<g transform="translate({x},{y}) scale({s})">')
        t.append(f'<path d="M-24,0 Q-30,-40 -12,-50 L12,-50 Q30,-40 24,0 Z" fill="#d8c08a" {RAND}/>')
        t.append(linie("M-12,-50 Q0,-58 12,-50", 2))
        t.append(linie("M-8,-44 L8,-44", 3, "#86221c"))
        t.append('</g>')
    for k in range(5):
        x = 22 + k * 26
        t.append(linie(f"M{x},60 L{x + 4},30", 1.6, "#8a6a2a"))
        t.append(f'<ellipse cx="{x + 4}" cy="28" rx="3" ry="7" fill="#c8a040" stroke="#6e4a1a" stroke-width="1"/>')
    return karte("".join(t), "#f6e2a8", "#e8c878", "ernte")


def geschenk_geld():
    t = ['<path d="M2,150 Q75,140 148,150 L148,188 L2,188 Z" fill="#8a6a4a"/>']
    t.append(f'<path d="M30,104 Q75,70 120,104 Z" fill="#6e3a1e" {RAND}/>')
    t.append(f'<rect x="30" y="104" width="90" height="52" fill="#8a4a22" {RAND}/>')
    t.append(linie("M30,120 L120,120 M52,104 L52,156 M98,104 L98,156", 2.4, GOLD_DUNKEL))
    t.append(f'<rect x="68" y="114" width="14" height="14" rx="2" fill="{GOLD}" {RAND}/>')
    for x, y in ((44, 98), (58, 92), (74, 88), (90, 92), (104, 98), (66, 80), (84, 80), (75, 72)):
        t.append(muenze(x, y))
    for x, y in ((20, 168), (128, 170), (36, 176)):
        t.append(muenze(x, y, 5))
    return karte("".join(t), "#f6e8c0", "#e0c888", "gold")


# ---------------------------------------------------------------- family

def pest():
    t = ['<path d="M2,160 Q75,150 148,160 L148,188 L2,188 Z" fill="#3c4a43"/>']
    # The plague doctor: black cloak, hat and beaked mask.
    t.append(f'<path d="M40,188 Q44,110 75,100 Q106,110 110,188 Z" fill="#1e1e22" {RAND}/>')
    t.append(f'<circle cx="75" cy="82" r="20" fill="#e8dcc0" {RAND}/>')
    t.append(f'<path d="M88,80 Q122,88 132,110 Q110,98 90,92 Z" fill="#e8dcc0" {RAND}/>')
    t.append(f'<circle cx="70" cy="78" r="5" fill="#2a2a2a" stroke="#9a8a6a" stroke-width="1.5"/>')
    t.append(f'<ellipse cx="75" cy="62" rx="34" ry="6" fill="#1e1e22" {RAND}/>')
    t.append(f'<path d="M56,62 L60,30 L90,30 L94,62 Z" fill="#1e1e22" {RAND}/>')
    t.append(linie("M116,120 L134,188", 3, "#4a3018"))
    for x, y in ((24, 40), (126, 40), (20, 130)):
        t.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#6e8a3a" opacity="0.7"/>')
    return karte("".join(t), "#8a9a7a", "#4a5a4a", "seuche")


def ring(cx, cy, farbe=GOLD):
    return (f'<circle cx="{cx}" cy="{cy}" r="18" fill="none" stroke="{TINTE}" stroke-width="9"/>'
            f'<circle cx="{cx}" cy="{cy}" r="18" fill="none" stroke="{farbe}" stroke-width="6"/>')


def heirat():
    t = [f'<path d="M50,70 Q50,34 75,30 Q100,34 100,70 L106,80 L44,80 Z" fill="{GOLD}" {RAND}/>']
    t.append(f'<circle cx="75" cy="84" r="6" fill="{GOLD_DUNKEL}" {RAND}/>')
    t.append(linie("M75,30 L75,18", 3, "#4a3018"))
    t.append(ring(62, 128) + ring(88, 128, "#e8d070"))
    for x, y in ((28, 60), (122, 60), (34, 160), (116, 160)):
        t.append(f'<path d="M{x},{y + 6} C{x - 10},{y - 4} {x - 4},{y - 12} {x},{y - 4} '
                 f'C{x + 4},{y - 12} {x + 10},{y - 4} {x},{y + 6} Z" fill="#c0302a" stroke="{TINTE}" '
                 'stroke-width="1"/>')
    return karte("".join(t), "#f8eedc", "#e8c8c0", "fest")


def geburtstag():
    t = [f'<rect x="26" y="112" width="98" height="44" rx="4" fill="#f4e0c0" {RAND}/>']
    t.append(f'<path d="M26,124 Q38,132 50,124 Q62,132 75,124 Q88,132 100,124 Q112,132 124,124" fill="none" '
             'stroke="#c0302a" stroke-width="4"/>')
    t.append(f'<rect x="38" y="84" width="74" height="30" rx="4" fill="#e8c8a0" {RAND}/>')
    for x in (48, 62, 75, 88, 102):
        t.append(f'<rect x="{x - 3}" y="60" width="6" height="24" fill="#f4f0e6" stroke="{TINTE}" '
                 'stroke-width="1.2"/>')
        t.append(f'<path d="M{x},{48} Q{x + 4},{54} {x},{59} Q{x - 4},{54} {x},{48} Z" fill="#ffd84a" '
                 'stroke="#e0a020" stroke-width="1"/>')
    t.append(f'<ellipse cx="75" cy="160" rx="62" ry="7" fill="#d8dce0" {RAND}/>')
    for x, y, farbe in ((20, 30, "#c0302a"), (130, 36, "#2f5a8e"), (24, 90, GOLD), (128, 96, "#3f7a3a")):
        t.append(f'<rect x="{x}" y="{y}" width="6" height="6" fill="{farbe}" transform="rotate(30 {x} {y})"/>')
    return karte("".join(t), "#fbeed8", "#f0d0b0", "feier")


# ---------------------------------------------------------------- news

def seeschlacht():
    t = [wellen(140, "#2a4a6e", "#5a8ab8")]
    t.append(schiff(52, 142, 0.9))
    t.append(schiff(112, 146, 0.75, "#2a2a2a", -6))
    t.append(f'<path d="M124,70 L140,74 L124,80 Z" fill="#1a1a1a" {RAND}/>')
    for x, y, r in ((82, 100, 12), (92, 92, 9), (74, 90, 8)):
        t.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d8d0c0" opacity="0.8"/>')
    t.append(flamme(88, 112, 0.5))
    return karte("".join(t), "#8a9ab0", "#d0b890", "pulver")


def sturm():
    t = [wellen(130, "#1e3a5a", "#8ab0d8")]
    t.append(schiff(75, 134, 0.95, "#d8d0c0", 18))
    t.append(f'<path d="M20,36 Q40,16 66,30 Q90,12 114,30 Q140,30 132,50 L22,54 Q8,48 20,36 Z" fill="#3a4250" '
             f'{RAND}/>')
    t.append(f'<path d="M96,52 L86,78 L96,78 L84,104 L108,70 L98,70 L106,52 Z" fill="#ffe070" '
             'stroke="#c09020" stroke-width="1.4" stroke-linejoin="round"/>')
    for k in range(7):
        x = 14 + k * 20
        t.append(linie(f"M{x},60 L{x - 8},86", 1.2, "#9ab0c8"))
    return karte("".join(t), "#4a5868", "#8a9aa8", "unwetter")


def schatz():
    t = ['<path d="M2,150 Q75,138 148,150 L148,188 L2,188 Z" fill="#9a7a4a"/>']
    t.append(linie("M112,150 L128,80", 3, "#6e4522"))
    t.append(f'<path d="M118,150 L136,148 L130,160 Z" fill="#8a8478" {RAND}/>')
    t.append(f'<path d="M26,112 Q26,84 70,84 Q114,84 114,112 Z" fill="#8a4a22" {RAND}/>')
    t.append(f'<rect x="26" y="112" width="88" height="44" fill="#6e3a1e" {RAND}/>')
    t.append(linie("M26,112 L114,112 M46,86 L46,156 M94,86 L94,156", 3, GOLD_DUNKEL))
    t.append(f'<rect x="62" y="106" width="16" height="16" rx="2" fill="{GOLD}" {RAND}/>')
    for k in range(6):
        w = math.radians(-150 + k * 24)
        t.append(f'<line x1="{70 + math.cos(w) * 40:.1f}" y1="{84 + math.sin(w) * 40:.1f}" '
                 f'x2="{70 + math.cos(w) * 62:.1f}" y2="{84 + math.sin(w) * 62:.1f}" stroke="{GOLD}" '
                 'stroke-width="3" stroke-linecap="round"/>')
    t.append(muenze(30, 168, 5) + muenze(44, 172, 5))
    return karte("".join(t), "#f6e8c0", "#d8c090", "acker")


def sabotage():
    t = [wellen(120, "#2a4a6e", "#6e9ac8")]
    t.append(schiff(75, 126, 1.0, "#e8e0d0", -14))
    # The leak: a crack in the hull with water pouring in.
    t.append(linie("M70,130 L76,136 L72,142 L78,148", 2.4, "#1a1a1a"))
    t.append(f'<path d="M56,134 Q62,122 70,130" fill="none" stroke="#8ab0d8" stroke-width="3"/>')
    for x, y in ((96, 150), (104, 160), (88, 164)):
        t.append(f'<circle cx="{x}" cy="{y}" r="3" fill="none" stroke="#cfe0f0" stroke-width="1.4"/>')
    t.append(f'<path d="M20,40 L34,30 L40,44 Z" fill="#1a1a1a" {RAND}/>')
    return karte("".join(t), "#a0b0c0", "#d8c8a0", "leck")


def schild():
    t = [f'<path d="M75,30 L124,46 Q124,126 75,160 Q26,126 26,46 Z" fill="#2f5a8e" {RAND}/>']
    t.append(f'<path d="M75,30 L75,160 Q26,126 26,46 Z" fill="#86221c" {RAND}/>')
    t.append(f'<path d="M75,30 L124,46 Q124,126 75,160 Q26,126 26,46 Z" fill="none" stroke="{GOLD}" '
             'stroke-width="4"/>')
    t.append(linie("M56,72 L94,112 M94,72 L56,112", 6, "#d8dce0"))
    t.append(f'<circle cx="75" cy="92" r="10" fill="{GOLD}" {RAND}/>')
    return karte("".join(t), "#f4e8c8", "#d8c8a0", "wappen")


def brand():
    t = ['<path d="M2,160 Q75,146 148,160 L148,188 L2,188 Z" fill="#2a1a10"/>']
    for k in range(6):
        x = 14 + k * 24
        t.append(f'<path d="M{x},160 L{x + 10},110 L{x + 20},160 Z" fill="#2f4031" {RAND}/>')
    t.append(flamme(30, 150, 1.2) + flamme(78, 156, 1.6) + flamme(122, 150, 1.1))
    for k in range(5):
        t.append(f'<circle cx="{24 + k * 26}" cy="{40 + (k % 2) * 14}" r="{10 + k % 3 * 4}" fill="#4a4038" '
                 'opacity="0.6"/>')
    return karte("".join(t), "#4a1e10", "#e07030", "brand_g")


def gelehrte():
    t = [f'<rect x="18" y="140" width="114" height="10" fill="#6e4522" {RAND}/>']
    t.append(linie("M30,150 L30,184 M120,150 L120,184", 5, "#6e4522"))
    # A globe on its stand, books and a candle.
    t.append(f'<circle cx="98" cy="96" r="26" fill="#6e9ac8" {RAND}/>')
    t.append(f'<path d="M84,84 Q92,76 100,86 Q108,90 104,100 Q94,104 88,96 Z" fill="#7fa84a" stroke="{TINTE}" '
             'stroke-width="1"/>')
    t.append(linie("M98,122 L98,140 M84,140 L112,140", 3, GOLD_DUNKEL))
    t.append(f'<path d="M70,96 A30,30 0 0 0 126,96" fill="none" stroke="{GOLD}" stroke-width="2.4"/>')
    for k, farbe in enumerate(("#86221c", "#2f5a8e", "#3f5a3a")):
        t.append(f'<rect x="24" y="{128 - k * 12}" width="46" height="11" rx="1.5" fill="{farbe}" {RAND}/>')
    t.append(f'<path d="M28,92 L62,86 L62,92 L28,98 Z" fill="{PERGAMENT}" {RAND}/>')
    t.append(linie("M46,74 L46,88", 1.4))
    t.append(f'<rect x="126" y="110" width="8" height="30" fill="#f4f0e6" {RAND}/>')
    t.append(f'<path d="M130,96 Q135,104 130,108 Q125,104 130,96 Z" fill="#ffd84a" stroke="#e0a020" '
             'stroke-width="1"/>')
    return karte("".join(t), "#f4e8c8", "#d8c090", "studie")


def main():
    bilder = {
        "anschlag": anschlag, "hunger": hunger, "FEUER": feuer, "revolution": revolution,
        "geschenk_korn": geschenk_korn, "geschenk_geld": geschenk_geld, "attentat": attentat, "putsch": putsch,
        "pest": pest, "heirat": heirat, "geburtstag": geburtstag, "seeschlacht": seeschlacht, "sturm": sturm,
        "schatz": schatz, "sabotage": sabotage, "schild": schild, "brand": brand, "gelehrte": gelehrte,
    }
    for name, zeichne in bilder.items():
        schreibe(name, 150, 190, zeichne())
    schreibe("K_KM", 64, 64, gebaeude_muehle())
    schreibe("K_MP", 64, 64, gebaeude_markt())
    schreibe("K_GH", 64, 64, gebaeude_gehoeft())


if __name__ == "__main__":
    main()
