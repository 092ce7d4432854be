#!/usr/bin/env python3
"""Draws the pictures of the land view and of the historical note as SVG
files, in the hand of erzeuge_markt_bilder.py (same ink line, same warm
colours). The land view names its pictures KM, KM2, MP, MP2, GH, GH2, GH3 …;
the files carry the prefix land_ so that they stay apart from the page icons
KM, MP and GH.

land_hintergrund      the green land, its tracks crossing in the middle and the
                      town around the crossing (800 x 480)
land_km1, land_km2    two mills: a post windmill, a water mill (48 x 48)
land_mp1, land_mp2    two market places: a stall, a square with a well
land_gh1..land_gh3    three farmsteads
land_baum1..land_baum4  oak, fir, birch, apple tree (40 x 48)
land_strasse_h, land_strasse_v   a cobbled road piece, along and across
land_burg1..land_burg5  the seat of the ruler, from a manor to a fortress (80 x 80)
land_volk, land_mann, land_frau  a group of people, a man, a woman (40 x 48)
historie              the note of the year: a chronicle with quill and globe (160 x 120)

Run it from this folder; it rewrites the files beside it. The shapes are
deterministic (a fixed seed), so a rerun changes nothing unless the code did.
"""

import math
import random

from erzeuge_markt_bilder import RAND, schreibe

TINTE = "#3a2a1a"
DUENN = 'stroke="#3a2a1a" stroke-width="1.4" stroke-linejoin="round" stroke-linecap="round"'
GOLD = "#d6b056"
ROT = "#86221c"
WIESE = "#7fa84a"

BREITE, HOEHE = 800, 480
MX, MY = BREITE / 2, HOEHE / 2


def schatten(cx, y, rx, ry=3.0):
    return f'<ellipse cx="{cx}" cy="{y}" rx="{rx}" ry="{ry}" fill="#2f4a1e" opacity="0.35"/>'


# ---------------------------------------------------------------- the land

def hintergrund():
    rnd = random.Random(1499)
    t = ['<defs>'
         '<radialGradient id="wiese" cx="0.5" cy="0.5" r="0.7">'
         '<stop offset="0" stop-color="#9cc25e"/><stop offset="0.7" stop-color="#7fa84a"/>'
         '<stop offset="1" stop-color="#5f8a3a"/></radialGradient>'
         '<linearGradient id="fluss" x1="0" y1="0" x2="1" y2="1">'
         '<stop offset="0" stop-color="#7fb0d8"/><stop offset="1" stop-color="#5a8fc0"/></linearGradient>'
         '</defs>',
         f'<rect width="{BREITE}" height="{HOEHE}" fill="url(#wiese)"/>']
    # Fields in soft patches, kept off the tracks.
    farben = ("#a9c36a", "#c9b865", "#8fb257", "#b7c877", "#d2bf6e")
    for _ in range(46):
        x, y = rnd.uniform(10, BREITE - 80), rnd.uniform(10, HOEHE - 50)
        b, h = rnd.uniform(40, 90), rnd.uniform(22, 44)
        if abs(y + h / 2 - MY) < h / 2 + 14 or abs(x + b / 2 - MX) < b / 2 + 14:
            continue
        w = rnd.uniform(-8, 8)
        farbe = rnd.choice(farben)
        t.append(f'<g transform="rotate({w:.1f} {x + b / 2:.0f} {y + h / 2:.0f})">'
                 f'<rect x="{x:.0f}" y="{y:.0f}" width="{b:.0f}" height="{h:.0f}" rx="3" fill="{farbe}" '
                 'opacity="0.55"/>')
        for k in range(1, int(h // 6)):
            t.append(f'<line x1="{x + 3:.0f}" y1="{y + k * 6:.0f}" x2="{x + b - 3:.0f}" y2="{y + k * 6:.0f}" '
                     'stroke="#6e7a34" stroke-width="0.8" opacity="0.35"/>')
        t.append('</g>')
    # A river through the south-west corner, a pond in the north-east.
    t.append('<path d="M0,330 C60,340 90,380 150,400 C200,416 230,450 260,480 L226,480 C200,456 170,430 '
             '130,418 C80,402 50,366 0,356 Z" fill="url(#fluss)" stroke="#3f6e98" stroke-width="1.5"/>')
    t.append('<ellipse cx="690" cy="70" rx="46" ry="20" fill="url(#fluss)" stroke="#3f6e98" stroke-width="1.5"/>')
    t.append('<path d="M660,66 q8,-3 16,0 M690,76 q8,-3 16,0" fill="none" stroke="#d6e6ef" stroke-width="1.2"/>')
    # Hills along the top edge.
    t.append('<path d="M0,0 L800,0 L800,26 C740,40 680,18 610,30 C540,42 480,16 400,24 C320,32 260,14 190,28 '
             'C120,42 60,20 0,30 Z" fill="#5f8a3a" opacity="0.7"/>')
    # Tufts of grass.
    for _ in range(220):
        x, y = rnd.uniform(0, BREITE), rnd.uniform(30, HOEHE)
        t.append(f'<path d="M{x:.0f},{y:.0f} l-2,-5 M{x:.0f},{y:.0f} l0,-6 M{x:.0f},{y:.0f} l2,-5" '
                 'stroke="#4f7a2c" stroke-width="0.9" opacity="0.5" fill="none"/>')
    # The tracks: the roads of the land are laid along them.
    for d in (f"M0,{MY} L{BREITE},{MY}", f"M{MX},0 L{MX},{HOEHE}"):
        t.append(f'<path d="{d}" stroke="#b8a272" stroke-width="12" opacity="0.55" fill="none"/>')
        t.append(f'<path d="{d}" stroke="#8a7444" stroke-width="1" stroke-dasharray="3 7" opacity="0.6" '
                 'fill="none"/>')
    # The town around the crossing: a ring of roofs and a church.
    t.append(f'<circle cx="{MX}" cy="{MY}" r="54" fill="#c9b894" opacity="0.55"/>')
    haeuser = [(-44, -40), (-28, -48), (30, -46), (46, -34), (-48, 30), (-34, 40), (34, 38), (48, 26),
               (-52, -14), (52, 12)]
    for dx, dy in haeuser:
        x, y = MX + dx, MY + dy
        dach = rnd.choice(("#86221c", "#9a4a2a", "#6e3a1e"))
        t.append(f'<rect x="{x - 6:.0f}" y="{y - 3:.0f}" width="12" height="9" fill="#efe0bc" {DUENN}/>')
        t.append(f'<path d="M{x - 8:.0f},{y - 2:.0f} L{x:.0f},{y - 10:.0f} L{x + 8:.0f},{y - 2:.0f} Z" '
                 f'fill="{dach}" {DUENN}/>')
    return "".join(t)


# ---------------------------------------------------------------- buildings

def muehle1():
    """A post windmill on its mound."""
    t = [schatten(24, 45, 16), '<path d="M10,46 Q24,36 38,46 Z" fill="#6e9a3e"/>']
    t.append(f'<path d="M17,44 L19,22 L29,22 L31,44 Z" fill="#d8c8a4" {RAND}/>')
    t.append(f'<path d="M16,23 L24,13 L32,23 Z" fill="{ROT}" {RAND}/>')
    t.append(f'<rect x="21.5" y="36" width="5" height="8" fill="#6e4522" {DUENN}/>')
    for w in (35, 125, 215, 305):
        r = math.radians(w)
        dx, dy = math.cos(r), math.sin(r)
        nx, ny = -dy, dx
        x0, y0 = 24 + dx * 3, 20 + dy * 3
        x1, y1 = 24 + dx * 17, 20 + dy * 17
        t.append(f'<polygon points="{x0:.1f},{y0:.1f} {x1:.1f},{y1:.1f} {x1 + nx * 5:.1f},{y1 + ny * 5:.1f} '
                 f'{x0 + nx * 5:.1f},{y0 + ny * 5:.1f}" fill="#f4e8c8" {DUENN}/>')
        t.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="#5a3a1c" '
                 'stroke-width="1.8" stroke-linecap="round"/>')
    t.append(f'<circle cx="24" cy="20" r="2.4" fill="{GOLD}" {DUENN}/>')
    return "".join(t)


def muehle2():
    """A water mill: a stone house with its wheel in the brook."""
    t = [schatten(24, 45, 18)]
    t.append('<path d="M2,42 Q24,38 46,42 L46,47 L2,47 Z" fill="#7fb0d8" stroke="#3f6e98" stroke-width="1"/>')
    t.append(f'<rect x="16" y="22" width="24" height="20" fill="#b7ab94" {RAND}/>')
    for y in (28, 34):
        t.append(f'<line x1="16" y1="{y}" x2="40" y2="{y}" stroke="#8a7e68" stroke-width="0.8"/>')
    t.append(f'<path d="M13,24 L28,10 L43,24 Z" fill="#6e3a1e" {RAND}/>')
    t.append(f'<rect x="30" y="32" width="6" height="10" fill="#6e4522" {DUENN}/>')
    t.append(f'<rect x="20" y="27" width="5" height="5" fill="#7fb0d8" {DUENN}/>')
    # The wheel.
    t.append(f'<circle cx="12" cy="36" r="9" fill="none" stroke="#6e4522" stroke-width="2.4"/>')
    for k in range(8):
        w = math.radians(k * 45)
        t.append(f'<line x1="12" y1="36" x2="{12 + math.cos(w) * 9:.1f}" y2="{36 + math.sin(w) * 9:.1f}" '
                 'stroke="#6e4522" stroke-width="1.3"/>')
    t.append(f'<circle cx="12" cy="36" r="2" fill="#5a3a1c"/>')
    return "".join(t)


def markt1():
    """A market stall under a striped awning."""
    t = [schatten(24, 45, 18)]
    t.append('<path d="M9,22 L9,44 M39,22 L39,44" stroke="#6e4522" stroke-width="2.4" stroke-linecap="round"/>')
    for k in range(5):
        x = 5 + k * 8
        farbe = ROT if k % 2 == 0 else "#f4e8c8"
        t.append(f'<path d="M{x},22 L{x + 2},10 L{x + 10},10 L{x + 8},22 Z" fill="{farbe}"/>')
        t.append(f'<path d="M{x},22 Q{x + 4},27 {x + 8},22 Z" fill="{farbe}" {DUENN}/>')
    t.append(f'<path d="M5,22 L7,10 L47,10 L45,22 Z" fill="none" {DUENN}/>')
    t.append(f'<rect x="7" y="34" width="34" height="7" rx="1" fill="#9a6734" {DUENN}/>')
    for x, y in ((13, 31), (17, 31), (15, 28)):
        t.append(f'<circle cx="{x}" cy="{y}" r="2.4" fill="#b0402a" stroke="#3a2a1a" stroke-width="0.8"/>')
    t.append(f'<path d="M24,34 Q22,26 26,25 L30,25 Q34,26 32,34 Z" fill="#d8c08a" {DUENN}/>')
    t.append(f'<path d="M35,34 L35,29 Q38,26 40,29 L40,34 Z" fill="#5a6e9a" {DUENN}/>')
    return "".join(t)


def markt2():
    """A market square: cobbles, a well and two little stands."""
    t = [schatten(24, 44, 20)]
    t.append(f'<ellipse cx="24" cy="36" rx="21" ry="9" fill="#c9b894" {DUENN}/>')
    for x, y in ((10, 35), (16, 39), (30, 40), (38, 35), (22, 32), (33, 31)):
        t.append(f'<circle cx="{x}" cy="{y}" r="1.3" fill="#a8946a"/>')
    # The well with its little roof.
    t.append(f'<rect x="18" y="26" width="12" height="9" fill="#b7ab94" {DUENN}/>')
    t.append('<path d="M19,26 L19,16 M29,26 L29,16" stroke="#6e4522" stroke-width="1.6"/>')
    t.append(f'<path d="M15,17 L24,10 L33,17 Z" fill="#6e3a1e" {DUENN}/>')
    t.append('<ellipse cx="24" cy="26" rx="6" ry="1.6" fill="#5a8fc0"/>')
    # Two stands under their cloths.
    for x, farbe in ((4, "#2f5a8e"), (36, ROT)):
        t.append(f'<path d="M{x},30 L{x},22 L{x + 9},22 L{x + 9},30" fill="none" stroke="#6e4522" '
                 'stroke-width="1.2"/>')
        t.append(f'<path d="M{x - 1},23 L{x + 4.5},18 L{x + 10},23 Z" fill="{farbe}" {DUENN}/>')
    return "".join(t)


def gehoeft(n):
    """Three farmsteads: a thatched house with a barn, a courtyard, a farm
    with a haystack and its field."""
    t = [schatten(24, 45, 19)]
    if n == 1:
        t.append(f'<path d="M26,44 L26,26 L35,18 L45,26 L45,44 Z" fill="#9a4a2a" {RAND}/>')
        t.append(f'<rect x="4" y="28" width="22" height="16" fill="#efe0bc" {RAND}/>')
        t.append(f'<path d="M1,30 L15,15 L29,30 Z" fill="#d9a83c" {RAND}/>')
        t.append(f'<rect x="8" y="33" width="5" height="5" fill="#7fb0d8" {DUENN}/>')
        t.append(f'<rect x="17" y="35" width="5" height="9" fill="#6e4522" {DUENN}/>')
    elif n == 2:
        # A courtyard: house, stable and a wall, seen from above a little.
        t.append(f'<path d="M4,44 L4,30 L44,30 L44,44 Z" fill="#c9b894" {DUENN}/>')
        t.append(f'<rect x="4" y="20" width="18" height="14" fill="#efe0bc" {RAND}/>')
        t.append(f'<path d="M2,22 L13,12 L24,22 Z" fill="{ROT}" {RAND}/>')
        t.append(f'<rect x="26" y="24" width="18" height="10" fill="#b07a4a" {RAND}/>')
        t.append(f'<path d="M24,25 L35,17 L46,25 Z" fill="#6e3a1e" {RAND}/>')
        t.append(f'<rect x="20" y="39" width="8" height="5" fill="#6e4522" {DUENN}/>')
        for x in (9, 15, 33, 39):
            t.append(f'<circle cx="{x}" cy="39" r="1.6" fill="#f4e8c8" stroke="#3a2a1a" stroke-width="0.7"/>')
    else:
        # A small farm beside its field and haystack.
        t.append('<path d="M24,44 L46,40 L46,30 L26,34 Z" fill="#d2bf6e" stroke="#8a7444" stroke-width="1"/>')
        for k in range(4):
            t.append(f'<line x1="{27 + k * 5}" y1="{43 - k}" x2="{29 + k * 5}" y2="{33 - k}" stroke="#a08a3a" '
                     'stroke-width="0.8"/>')
        t.append(f'<rect x="4" y="26" width="20" height="18" fill="#efe0bc" {RAND}/>')
        t.append(f'<path d="M1,28 L14,14 L27,28 Z" fill="#9a4a2a" {RAND}/>')
        t.append(f'<rect x="11" y="34" width="5" height="10" fill="#6e4522" {DUENN}/>')
        t.append(f'<path d="M34,30 Q38,16 42,30 Z" fill="#d9a83c" {DUENN}/>')
    return "".join(t)


def strasse(quer):
    """A cobbled piece of road; quer runs it from top to bottom."""
    b, h = (14, 22) if quer else (40, 14)
    t = [f'<rect width="{b}" height="{h}" fill="#a8946a"/>']
    rnd = random.Random(29 if quer else 33)
    for y in range(1, h, 4):
        for x in range(1 + (y // 4 % 2) * 2, b, 5):
            t.append(f'<rect x="{x}" y="{y}" width="{rnd.uniform(3, 4):.1f}" height="3" rx="1" fill="#c9b894" '
                     'stroke="#7a6640" stroke-width="0.5"/>')
    if quer:
        t.append(f'<path d="M0.5,0 L0.5,{h} M{b - 0.5},0 L{b - 0.5},{h}" stroke="#6e5a34" stroke-width="1"/>')
    else:
        t.append(f'<path d="M0,0.5 L{b},0.5 M0,{h - 0.5} L{b},{h - 0.5}" stroke="#6e5a34" stroke-width="1"/>')
    return "".join(t), b, h


# ---------------------------------------------------------------- trees

def baum(n):
    t = [schatten(20, 45, 11)]
    if n == 1:  # oak
        t.append('<path d="M18,45 L19,30 L21,30 L22,45 Z" fill="#6e4522" stroke="#3a2a1a" stroke-width="1.2"/>')
        for x, y, r in ((13, 22, 9), (27, 22, 9), (20, 14, 10), (20, 26, 8)):
            t.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#4f7a2c" {DUENN}/>')
        for x, y, r in ((13, 22, 9), (27, 22, 9), (20, 14, 10), (20, 26, 8)):
            t.append(f'<circle cx="{x}" cy="{y}" r="{r - 1.2}" fill="#5e8a36"/>')
        t.append('<circle cx="17" cy="12" r="3" fill="#7fa84a" opacity="0.8"/>')
    elif n == 2:  # fir
        t.append('<rect x="18.5" y="38" width="3" height="7" fill="#6e4522"/>')
        for y, b in ((4, 7), (14, 11), (24, 15)):
            t.append(f'<path d="M20,{y} L{20 - b},{y + 16} L{20 + b},{y + 16} Z" fill="#2f5a2e" {DUENN}/>')
    elif n == 3:  # birch
        t.append('<path d="M19,45 L19.5,16 L21,16 L21.5,45 Z" fill="#f4f0e6" stroke="#3a2a1a" stroke-width="1"/>')
        for y in (22, 30, 37):
            t.append(f'<line x1="19.3" y1="{y}" x2="21.2" y2="{y}" stroke="#3a2a1a" stroke-width="1.2"/>')
        t.append(f'<ellipse cx="20" cy="16" rx="9" ry="13" fill="#8db34f" {DUENN}/>')
        t.append('<ellipse cx="18" cy="12" rx="4" ry="6" fill="#a6c055" opacity="0.8"/>')
    else:  # apple tree
        t.append('<path d="M18.5,45 L19,30 L21,30 L21.5,45 Z" fill="#6e4522" stroke="#3a2a1a" stroke-width="1.2"/>')
        t.append(f'<circle cx="20" cy="20" r="13" fill="#5f8f3e" {DUENN}/>')
        for x, y in ((14, 16), (25, 14), (21, 24), (12, 25), (28, 23), (19, 11)):
            t.append(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#c0392b"/>')
    return "".join(t)


# ---------------------------------------------------------------- castle

def burg(stufe):
    """The ruler's seat, growing with its level."""
    t = [schatten(40, 74, 34, 4)]
    stein, dach = "#b7ab94", ROT
    if stufe == 1:
        # A manor: a long house behind a fence.
        t.append(f'<rect x="18" y="44" width="44" height="26" fill="#efe0bc" {RAND}/>')
        t.append(f'<path d="M14,46 L40,28 L66,46 Z" fill="#9a4a2a" {RAND}/>')
        t.append(f'<rect x="36" y="56" width="8" height="14" fill="#6e4522" {DUENN}/>')
        for x in (24, 50):
            t.append(f'<rect x="{x}" y="52" width="6" height="6" fill="#7fb0d8" {DUENN}/>')
        for x in range(6, 76, 6):
            t.append(f'<line x1="{x}" y1="66" x2="{x}" y2="74" stroke="#6e4522" stroke-width="1.6"/>')
    elif stufe == 2:
        # A stone house with a tower.
        t.append(f'<rect x="14" y="40" width="40" height="32" fill="{stein}" {RAND}/>')
        t.append(f'<path d="M10,42 L34,24 L58,42 Z" fill="#6e3a1e" {RAND}/>')
        t.append(f'<rect x="52" y="26" width="16" height="46" fill="{stein}" {RAND}/>')
        t.append(f'<path d="M50,27 L60,12 L70,27 Z" fill="{dach}" {RAND}/>')
        t.append(f'<rect x="28" y="56" width="9" height="16" fill="#6e4522" {DUENN}/>')
        t.append(f'<rect x="57" y="36" width="5" height="7" fill="#3a2a1a"/>')
    else:
        # A castle whose wings, towers and walls grow with the level.
        if stufe >= 4:
            t.append(f'<rect x="4" y="48" width="72" height="24" fill="#a09680" {RAND}/>')
            for x in range(4, 77, 8):
                t.append(f'<rect x="{x}" y="44" width="5" height="5" fill="#a09680" {DUENN}/>')
        t.append(f'<rect x="20" y="34" width="40" height="38" fill="{stein}" {RAND}/>')
        for x in range(20, 60, 8):
            t.append(f'<rect x="{x}" y="30" width="5" height="5" fill="{stein}" {DUENN}/>')
        turm_x = (10, 62) if stufe >= 4 else (14, 56)
        for x in turm_x:
            t.append(f'<rect x="{x}" y="22" width="12" height="50" fill="{stein}" {RAND}/>')
            t.append(f'<path d="M{x - 2},23 L{x + 6},8 L{x + 14},23 Z" fill="{dach}" {RAND}/>')
        if stufe >= 3:
            t.append(f'<rect x="33" y="14" width="14" height="24" fill="{stein}" {RAND}/>')
            t.append(f'<path d="M31,15 L40,0 L49,15 Z" fill="{dach}" {RAND}/>')
        if stufe == 5:
            for x in (16, 68):
                t.append(f'<path d="M{x},8 L{x},2 L{x + 8},4 L{x},6" fill="{GOLD}" stroke="{TINTE}" '
                         'stroke-width="0.8"/>')
        t.append(f'<path d="M34,72 L34,58 Q40,50 46,58 L46,72 Z" fill="#4a3018" {DUENN}/>')
        t.append(f'<rect x="37" y="42" width="6" height="7" fill="#3a2a1a"/>')
    return "".join(t)


# ---------------------------------------------------------------- people

def figur(x, y, rock, frau=False, s=1.0):
    """A little person standing at (x, y) = feet."""
    k = f'<g transform="translate({x} {y}) scale({s})">'
    k += f'<circle cx="0" cy="-30" r="5" fill="#f2c9a0" {DUENN}/>'
    if frau:
        k += f'<path d="M-5,-33 Q0,-40 5,-33" fill="#8a5a2a" stroke="#3a2a1a" stroke-width="1"/>'
        k += f'<path d="M-3,-24 L3,-24 L9,0 L-9,0 Z" fill="{rock}" {DUENN}/>'
        k += '<path d="M-5,-12 L5,-12" stroke="#f4e8c8" stroke-width="2"/>'
    else:
        k += f'<path d="M-5,-34 L5,-34 L4,-37 L-4,-37 Z" fill="#6e4522"/>'
        k += f'<path d="M-6,-24 L6,-24 L6,-10 L-6,-10 Z" fill="{rock}" {DUENN}/>'
        k += f'<path d="M-5,-10 L-5,0 M5,-10 L5,0" stroke="#5a3a1c" stroke-width="3" stroke-linecap="round"/>'
    k += '</g>'
    return k


def volk():
    return (schatten(20, 46, 18) + figur(9, 42, "#5a6e9a", s=0.8) + figur(31, 42, "#4d7a3a", True, s=0.8)
            + figur(20, 46, ROT, s=0.95))


def mann():
    return schatten(20, 46, 10) + figur(20, 46, "#5a6e9a", s=1.05)


def frau():
    return schatten(20, 46, 10) + figur(20, 46, "#86221c", True, s=1.05)


# ---------------------------------------------------------------- the note

def historie():
    """An open chronicle with a quill, a globe behind it."""
    t = ['<defs><radialGradient id="kugel" cx="0.4" cy="0.35" r="0.7">'
         '<stop offset="0" stop-color="#bfe0f2"/><stop offset="1" stop-color="#3f6e98"/></radialGradient></defs>']
    # The globe on its stand.
    t.append(f'<path d="M124,84 L124,96 M112,98 L136,98" stroke="#6e4522" stroke-width="3" stroke-linecap="round"/>')
    t.append(f'<circle cx="124" cy="52" r="30" fill="url(#kugel)" {RAND}/>')
    t.append('<path d="M108,36 Q116,30 122,38 Q118,48 110,46 Z M126,56 Q136,50 142,60 Q136,72 128,70 Z" '
             'fill="#7fa84a" stroke="#3a2a1a" stroke-width="1"/>')
    t.append(f'<ellipse cx="124" cy="52" rx="30" ry="9" fill="none" stroke="{GOLD}" stroke-width="1.2"/>')
    t.append(f'<path d="M94,52 A30,30 0 0 1 154,52" fill="none" stroke="{GOLD}" stroke-width="2.4"/>')
    # The open book.
    t.append(f'<path d="M10,104 L10,60 Q40,52 72,64 Q104,52 134,60 L134,104 Q104,96 72,108 Q40,96 10,104 Z" '
             f'fill="#9a6734" {RAND}/>')
    t.append(f'<path d="M14,98 L14,58 Q42,50 72,62 L72,102 Q42,90 14,98 Z" fill="#f4e8c8" {DUENN}/>')
    t.append(f'<path d="M130,98 L130,58 Q102,50 72,62 L72,102 Q102,90 130,98 Z" fill="#f4e8c8" {DUENN}/>')
    for k in range(6):
        y = 66 + k * 5.5
        t.append(f'<path d="M22,{y - 2:.1f} Q42,{y - 6:.1f} 64,{y + 2:.1f}" fill="none" stroke="#7a664c" '
                 'stroke-width="1"/>')
        t.append(f'<path d="M80,{y + 2:.1f} Q102,{y - 6:.1f} 122,{y - 2:.1f}" fill="none" stroke="#7a664c" '
                 'stroke-width="1"/>')
    t.append(f'<path d="M22,64 Q26,60 30,64" fill="none" stroke="{ROT}" stroke-width="2.4"/>')
    # The quill in its ink pot.
    t.append(f'<rect x="138" y="92" width="14" height="12" rx="3" fill="#2a2a3a" {DUENN}/>')
    t.append(f'<path d="M145,94 Q150,60 158,30 Q148,52 143,70 Q141,84 145,94 Z" fill="#f4f0e6" {DUENN}/>')
    t.append('<path d="M145,94 L155,36" stroke="#7a664c" stroke-width="0.8"/>')
    return "".join(t)


def main():
    schreibe("land_hintergrund", BREITE, HOEHE, hintergrund())
    schreibe("land_km1", 48, 48, muehle1())
    schreibe("land_km2", 48, 48, muehle2())
    schreibe("land_mp1", 48, 48, markt1())
    schreibe("land_mp2", 48, 48, markt2())
    for n in (1, 2, 3):
        schreibe(f"land_gh{n}", 48, 48, gehoeft(n))
    for n in (1, 2, 3, 4):
        schreibe(f"land_baum{n}", 40, 48, baum(n))
    for quer, name in ((False, "land_strasse_h"), (True, "land_strasse_v")):
        inhalt, b, h = strasse(quer)
        schreibe(name, b, h, inhalt)
    for n in range(1, 6):
        schreibe(f"land_burg{n}", 80, 80, burg(n))
    schreibe("land_volk", 40, 48, volk())
    schreibe("land_mann", 40, 48, mann())
    schreibe("land_frau", 40, 48, frau())
    schreibe("historie", 160, 120, historie())


if __name__ == "__main__":
    main()
