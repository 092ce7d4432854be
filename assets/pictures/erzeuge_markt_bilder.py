#!/usr/bin/env python3
"""Draws the pictures of the market page and the year report as SVG files.

wetter1..wetter5   the year's weather over the fields, from storm to sunshine
korn0..korn10      the granary crib, empty to overflowing (grain cover / 10)
markt_korn, markt_land, markt_kredit     the emblems of the three trades
bericht_*          the small emblems of the year report lines

Run it from this folder; it rewrites the files beside it. The shapes are
deterministic (a fixed seed), so a rerun changes nothing unless the code did.
"""

import math
import random
from pathlib import Path

HIER = Path(__file__).resolve().parent


def schreibe(name, breite, hoehe, inhalt):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {breite} {hoehe}" '
           f'width="{breite}" height="{hoehe}">\n{inhalt}\n</svg>\n')
    (HIER / f"{name}.svg").write_text(svg, encoding="utf-8")


# ---------------------------------------------------------------- weather

WETTER = {
    # sky top, sky bottom, hills far, hills near, field a, field b, light
    1: dict(himmel=("#2b3038", "#59606a"), fern="#3c4a43", nah="#2f4031",
            feld=("#4d5a33", "#5b5230"), licht=0.55),
    2: dict(himmel=("#6f7a86", "#a6adb4"), fern="#5d7560", nah="#4d6b45",
            feld=("#6a8040", "#8a7d45"), licht=0.75),
    3: dict(himmel=("#7fb0d8", "#d6e6ef"), fern="#7a9d78", nah="#5f8f4e",
            feld=("#7fa84a", "#c2a650"), licht=0.9),
    4: dict(himmel=("#4d93d1", "#bfe0f2"), fern="#7fa774", nah="#5f9a4c",
            feld=("#86b34d", "#d7b752"), licht=1.0),
    5: dict(himmel=("#2f7fd0", "#f6e2a8"), fern="#8db36f", nah="#6ea24a",
            feld=("#a6c055", "#e8c255"), licht=1.1),
}


def wolke(x, y, s, farbe, rand, deckkraft=1.0):
    teile = [(-28, 6, 18), (-10, -6, 22), (12, -2, 20), (30, 8, 15), (0, 10, 20)]
    kreise = "".join(
        f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{r * s:.1f}"/>' for dx, dy, r in teile)
    return (f'<g fill="{farbe}" stroke="{rand}" stroke-width="{1.2 * s:.1f}" opacity="{deckkraft}">'
            f'{kreise}</g><g fill="{farbe}" opacity="{deckkraft}">{kreise}</g>')


def sonne(x, y, r, strahlen=True, farbe="#ffd84a"):
    teile = []
    if strahlen:
        for k in range(12):
            w = math.radians(k * 30 + 15)
            x1, y1 = x + math.cos(w) * (r + 5), y + math.sin(w) * (r + 5)
            x2, y2 = x + math.cos(w) * (r + 16), y + math.sin(w) * (r + 16)
            teile.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}"/>')
    return (f'<circle cx="{x}" cy="{y}" r="{r + 14}" fill="url(#glut)"/>'
            f'<g stroke="{farbe}" stroke-width="3" stroke-linecap="round">{"".join(teile)}</g>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{farbe}" stroke="#e8a21a" stroke-width="1.5"/>')


def dorf(farbe):
    """A church, a mill and a few roofs on the ridge, in silhouette."""
    return (f'<g fill="{farbe}">'
            # church
            '<rect x="168" y="70" width="9" height="22"/><polygon points="166,71 172.5,56 179,71"/>'
            '<rect x="176" y="78" width="18" height="14"/><polygon points="175,79 185,71 195,79"/>'
            # houses
            '<rect x="150" y="82" width="12" height="10"/><polygon points="148.5,83 156,76 163.5,83"/>'
            '<rect x="198" y="83" width="11" height="9"/><polygon points="196.5,84 203.5,77 210.5,84"/>'
            # windmill
            '<polygon points="60,92 63,72 69,72 72,92"/>'
            '<g stroke="' + farbe + '" stroke-width="2.2" stroke-linecap="round">'
            '<line x1="66" y1="72" x2="54" y2="60"/><line x1="66" y1="72" x2="78" y2="60"/>'
            '<line x1="66" y1="72" x2="54" y2="84"/><line x1="66" y1="72" x2="78" y2="84"/></g>'
            '</g>')


def felder(w):
    a, b = w["feld"]
    streifen = []
    # Furrows fanning out towards the viewer.
    for k in range(-14, 15):
        x0, y0 = 125 + k * 9, 100.0
        x1, y1 = 125 + k * 9 + (k - 0.5) * 25, 150.0
        # Cut each furrow at the picture's edge: the renderer does not clip.
        for rand in (0.0, 250.0):
            if (x0 - rand) * (x1 - rand) < 0:
                t = (rand - x0) / (x1 - x0)
                if (x0 < 0 or x0 > 250):
                    x0, y0 = rand, y0 + t * (y1 - y0)
                else:
                    x1, y1 = rand, y0 + t * (y1 - y0)
        if 0 <= x0 <= 250 and 0 <= x1 <= 250:
            streifen.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}"/>')
    return (f'<path d="M0,102 C60,96 120,104 250,98 L250,150 L0,150 Z" fill="{a}"/>'
            f'<path d="M118,101 C160,99 210,102 250,99 L250,150 L80,150 Z" fill="{b}"/>'
            f'<g stroke="#000" stroke-opacity="0.13" stroke-width="1.3">{"".join(streifen)}</g>'
            '<path d="M0,102 C60,96 120,104 250,98" fill="none" stroke="#000" stroke-opacity="0.12"/>')


def regen(dichte, laenge, neigung, farbe, seed):
    rnd = random.Random(seed)
    striche = []
    for _ in range(dichte):
        x = rnd.uniform(2 + neigung, 248)
        y = rnd.uniform(40, 148 - laenge)
        striche.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x - neigung:.1f}" y2="{y + laenge:.1f}"/>')
    return f'<g stroke="{farbe}" stroke-width="1.2" stroke-linecap="round">{"".join(striche)}</g>'


def wetterbild(n):
    w = WETTER[n]
    oben, unten = w["himmel"]
    defs = ('<defs>'
            f'<linearGradient id="himmel" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{oben}"/><stop offset="1" stop-color="{unten}"/></linearGradient>'
            '<radialGradient id="glut" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff3b0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="dunst" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000" stop-opacity="0.25"/></linearGradient>'
            '</defs>')
    teile = [defs, '<rect width="250" height="150" fill="url(#himmel)"/>']
    if n == 5:
        teile.append(sonne(190, 42, 19))
    elif n == 4:
        teile.append(sonne(185, 40, 17))
        teile.append(wolke(72, 36, 0.75, "#ffffff", "#dde6ee"))
    elif n == 3:
        teile.append(sonne(178, 40, 15, strahlen=False, farbe="#ffe27a"))
        teile.append(wolke(196, 50, 0.85, "#fbfbfb", "#cfd8df"))
        teile.append(wolke(72, 34, 0.8, "#f4f6f8", "#cfd8df"))
    elif n == 2:
        teile.append(wolke(58, 36, 1.1, "#9aa2aa", "#7a828a"))
        teile.append(wolke(160, 38, 1.2, "#8c949c", "#6d747c"))
        teile.append(wolke(208, 52, 0.85, "#a4abb2", "#80878e"))
    else:
        teile.append(wolke(62, 40, 1.25, "#3a3f47", "#22262c"))
        teile.append(wolke(190, 40, 1.25, "#30353c", "#1c2025"))
        teile.append(wolke(125, 34, 1.1, "#444a52", "#262a30"))
    # Hills and the village on the ridge.
    teile.append(f'<path d="M0,82 C40,64 80,70 120,78 C160,86 200,66 250,72 L250,110 L0,110 Z" fill="{w["fern"]}"/>')
    teile.append(dorf("#2c2a26" if n <= 2 else "#4a4536"))
    teile.append(f'<path d="M0,94 C50,84 110,92 160,90 C200,88 225,84 250,88 L250,110 L0,110 Z" fill="{w["nah"]}"/>')
    teile.append(felder(w))
    if n == 1:
        teile.append('<polygon points="134,62 118,88 129,88 112,118 146,80 134,80 146,62" '
                     'fill="#fff6a8" stroke="#ffe14a" stroke-width="1.2" stroke-linejoin="round"/>')
        teile.append(regen(85, 12, 5, "#c8d3dd", 11))
        teile.append('<ellipse cx="60" cy="132" rx="22" ry="4" fill="#6d7a86" opacity="0.7"/>'
                     '<ellipse cx="190" cy="140" rx="28" ry="4.5" fill="#6d7a86" opacity="0.7"/>')
        teile.append('<rect width="250" height="150" fill="#0d1a26" opacity="0.18"/>')
    elif n == 2:
        teile.append(regen(70, 9, 3, "#dfe6ec", 7))
        teile.append('<rect width="250" height="150" fill="#50606e" opacity="0.12"/>')
    elif n == 5:
        # Sheaves standing in the golden field.
        for x, y, s in ((40, 128, 1.0), (84, 136, 1.15), (206, 132, 1.1)):
            teile.append(garbe(x, y, s))
    elif n == 4:
        teile.append(garbe(200, 134, 1.0))
    teile.append('<rect width="250" height="150" fill="url(#dunst)"/>')
    return "\n".join(teile)


def garbe(x, y, s):
    """A sheaf: stalks tied in the middle, ears fanning out on top."""
    def p(dx, dy):
        return f"{x + dx * s:.1f},{y + dy * s:.1f}"
    halme = (f'<polygon points="{p(-6, 0)} {p(-2, -12)} {p(-7, -22)} {p(7, -22)} {p(2, -12)} {p(6, 0)}" '
             f'fill="#d9a83c" stroke="#8a5a1c" stroke-width="0.9" stroke-linejoin="round"/>')
    aehren = "".join(
        f'<ellipse cx="{x + dx * s:.1f}" cy="{y + (-24 + abs(dx) * 0.25) * s:.1f}" rx="{1.8 * s:.1f}" ry="{4.2 * s:.1f}" '
        f'transform="rotate({dx * 4} {x + dx * s:.1f} {y + (-24 + abs(dx) * 0.25) * s:.1f})"/>'
        for dx in (-7, -4.5, -2, 0.5, 3, 5.5, 8))
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{9 * s:.1f}" ry="{2 * s:.1f}" fill="#000" opacity="0.18"/>'
            + halme + f'<g fill="#efc95a" stroke="#8a5a1c" stroke-width="0.7">{aehren}</g>'
            f'<rect x="{x - 3.5 * s:.1f}" y="{y - 13.5 * s:.1f}" width="{7 * s:.1f}" height="{2.6 * s:.1f}" rx="0.8" '
            f'fill="#7a4a1c"/>')


# ---------------------------------------------------------------- granary

def kornbild(stufe):
    """A wooden crib seen from the front; the grain heap rises with the stage."""
    rnd = random.Random(100 + stufe)
    teile = ['<defs><linearGradient id="korn" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#f4d36a"/><stop offset="1" stop-color="#c9952e"/></linearGradient>'
             '<linearGradient id="holz" x1="0" y1="0" x2="1" y2="0">'
             '<stop offset="0" stop-color="#7a4e26"/><stop offset="0.5" stop-color="#9a6734"/>'
             '<stop offset="1" stop-color="#6e4522"/></linearGradient></defs>']
    # Back wall of the crib.
    teile.append('<rect x="14" y="20" width="92" height="70" fill="#5a3a1c"/>')
    for y in range(24, 90, 11):
        teile.append(f'<line x1="14" y1="{y}" x2="106" y2="{y}" stroke="#47301a" stroke-width="1"/>')
    # Grain: a body rising with the stage and a rounded heap on top.
    if stufe > 0:
        boden = 90
        top = 80 - 5.0 * stufe
        kuppe = 4 + stufe * 1.4
        teile.append(f'<path d="M14,{boden} L14,{top:.1f} Q60,{top - 2 * kuppe:.1f} 106,{top:.1f} L106,{boden} Z" '
                     f'fill="url(#korn)"/>')
        koerner = []
        for _ in range(int(20 + stufe * 9)):
            x = rnd.uniform(17, 103)
            rel = (x - 60) / 46
            oben = top - kuppe * (1 - rel * rel) + 3
            if oben > boden - 3:
                continue
            y = rnd.uniform(oben, boden - 2)
            koerner.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="1.6" ry="1" '
                           f'transform="rotate({rnd.randint(-60, 60)} {x:.1f} {y:.1f})"/>')
        teile.append(f'<g fill="#a8741e" opacity="0.55">{"".join(koerner)}</g>')
        if stufe == 10:
            # Spilling over the rim.
            teile.append('<path d="M0,93 Q5,80 12,80 L16,93 Z" fill="url(#korn)"/>'
                         '<path d="M120,93 Q115,80 108,80 L104,93 Z" fill="url(#korn)"/>')
    else:
        for x in (30, 52, 71, 88):
            teile.append(f'<ellipse cx="{x}" cy="88" rx="1.8" ry="1" fill="#c9952e"/>')
    # Front: a low board so the heap shows above it, posts and the base.
    teile.append('<rect x="10" y="80" width="100" height="12" rx="2" fill="url(#holz)" stroke="#3e2812" stroke-width="1.2"/>')
    for x in (8, 106):
        teile.append(f'<rect x="{x}" y="14" width="6" height="80" rx="1.5" fill="#6e4522" stroke="#3e2812" stroke-width="1.2"/>')
    teile.append('<rect x="4" y="92" width="112" height="5" rx="1.5" fill="#4a2f16"/>')
    # Rivets.
    for x in (11, 109):
        for y in (84, 89):
            teile.append(f'<circle cx="{x}" cy="{y}" r="1.2" fill="#d6b056"/>')
    return "\n".join(teile)


# ---------------------------------------------------------------- emblems

RAND = 'stroke="#3a2a1a" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'


def emblem_korn():
    aehren = []
    for w in (-24, -8, 8, 24):
        r = math.radians(w)
        x2, y2 = 32 + math.sin(r) * 24, 40 - math.cos(r) * 24
        aehren.append(f'<line x1="32" y1="58" x2="{x2:.1f}" y2="{y2:.1f}" stroke="#9a6a22" stroke-width="2.2"/>')
        for k in range(4):
            t = 0.55 + k * 0.13
            cx, cy = 32 + math.sin(r) * 30 * t + math.sin(r) * 6, 40 - math.cos(r) * 30 * t
            aehren.append(f'<ellipse cx="{cx:.1f}" cy="{cy - 12:.1f}" rx="2.6" ry="4.2" fill="#e8bd45" stroke="#9a6a22" '
                          f'stroke-width="0.9" transform="rotate({w} {cx:.1f} {cy - 12:.1f})"/>')
    return ("".join(aehren) +
            '<rect x="24" y="44" width="16" height="4" rx="1" fill="#8a3a1c"/>')


def emblem_land():
    return ('<path d="M6,40 L32,26 L58,40 L32,56 Z" fill="#7fa84a" ' + RAND + '/>'
            '<path d="M19,33 L45,47 M32,26 L32,26 M13,36.5 L39,50.5 M25,29.5 L51,43.5" stroke="#5b7d30" stroke-width="1.6"/>'
            '<path d="M32,26 L58,40 L58,44 L32,60 L6,44 L6,40 L32,56 L58,40" fill="#8a6a3a" ' + RAND + '/>'
            '<path d="M42,8 L42,30" stroke="#5a3c18" stroke-width="2.4"/>'
            '<path d="M42,9 L56,13 L42,18 Z" fill="#86221c" stroke="#5a1410" stroke-width="1.2"/>')


def emblem_kredit():
    return ('<path d="M22,16 Q32,22 42,16 L38,24 Q32,26 26,24 Z" fill="#b58a4a" ' + RAND + '/>'
            '<path d="M26,24 Q8,34 12,50 Q16,60 32,60 Q48,60 52,50 Q56,34 38,24 Z" fill="#c99a55" ' + RAND + '/>'
            '<path d="M25,24 L39,24" stroke="#86221c" stroke-width="3"/>'
            '<circle cx="32" cy="44" r="9" fill="#e8c04a" stroke="#9a742a" stroke-width="1.6"/>'
            '<text x="32" y="48.5" font-family="serif" font-size="12" font-weight="bold" text-anchor="middle" '
            'fill="#6b4a12">T</text>')


def emblem_geburt():
    # A cradle on rockers.
    return ('<path d="M10,28 L54,28 Q54,48 32,48 Q10,48 10,28 Z" fill="#c99a55" ' + RAND + '/>'
            '<path d="M12,28 Q14,14 30,14 L30,28" fill="#e8d3a0" ' + RAND + '/>'
            '<circle cx="38" cy="26" r="6" fill="#f2c9a0" ' + RAND + '/>'
            '<path d="M8,54 Q32,62 56,54" fill="none" ' + RAND + '/>'
            '<line x1="20" y1="47" x2="18" y2="56" ' + RAND + '/><line x1="44" y1="47" x2="46" y2="56" ' + RAND + '/>')


def emblem_tod():
    return ('<path d="M18,58 L18,22 Q18,8 32,8 Q46,8 46,22 L46,58 Z" fill="#a9a49a" ' + RAND + '/>'
            '<path d="M32,16 L32,40 M24,24 L40,24" stroke="#5e5a52" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M8,58 L56,58" stroke="#5b7d30" stroke-width="4" stroke-linecap="round"/>')


def emblem_hunger():
    return ('<path d="M8,30 L56,30 Q54,52 32,52 Q10,52 8,30 Z" fill="#b58a4a" ' + RAND + '/>'
            '<path d="M12,30 Q32,36 52,30" fill="none" stroke="#7a5a2a" stroke-width="1.5"/>'
            '<path d="M20,58 L44,58" ' + RAND + '/>'
            '<path d="M40,34 L58,12" stroke="#7a5a2a" stroke-width="3" stroke-linecap="round"/>'
            '<ellipse cx="58" cy="11" rx="3.5" ry="5" fill="#b58a4a" stroke="#3a2a1a" stroke-width="1.5" '
            'transform="rotate(40 58 11)"/>')


def person(x, y, farbe):
    return (f'<circle cx="{x}" cy="{y}" r="6" fill="#f2c9a0" {RAND}/>'
            f'<path d="M{x - 9},{y + 26} Q{x - 9},{y + 8} {x},{y + 8} Q{x + 9},{y + 8} {x + 9},{y + 26} Z" '
            f'fill="{farbe}" {RAND}/>')


def gross(x, y, farbe, s=1.6):
    return f'<g transform="translate({x} {y}) scale({s})">{person(0, 0, farbe)}</g>'


def pfeil(x0, x1, y, farbe):
    spitze = x1 - 10 if x1 > x0 else x1 + 10
    return (f'<path d="M{x0},{y} L{x1},{y}" stroke="{farbe}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{spitze},{y - 10} L{x1},{y} L{spitze},{y + 10}" fill="none" stroke="{farbe}" stroke-width="5" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def emblem_einwanderung():
    return gross(44, 14, "#4d7a3a") + pfeil(4, 26, 36, "#2e6a2a")


def emblem_auswanderung():
    return gross(18, 14, "#7a4a3a") + pfeil(36, 60, 36, "#86221c")


def emblem_volk():
    return (gross(16, 20, "#5a6e9a", 1.25) + gross(48, 20, "#86221c", 1.25) + gross(32, 12, "#d6b056", 1.4))


def emblem_stimmung():
    return ('<circle cx="32" cy="32" r="24" fill="#f2d27a" ' + RAND + '/>'
            '<circle cx="24" cy="27" r="2.8" fill="#3a2a1a"/><circle cx="40" cy="27" r="2.8" fill="#3a2a1a"/>'
            '<path d="M21,39 Q32,48 43,39" fill="none" stroke="#3a2a1a" stroke-width="2.6" stroke-linecap="round"/>')


def main():
    for n in WETTER:
        schreibe(f"wetter{n}", 250, 150, wetterbild(n))
    for stufe in range(11):
        schreibe(f"korn{stufe}", 120, 100, kornbild(stufe))
    for name, f in (("markt_korn", emblem_korn), ("markt_land", emblem_land), ("markt_kredit", emblem_kredit),
                    ("bericht_hunger", emblem_hunger), ("bericht_geburt", emblem_geburt),
                    ("bericht_tod", emblem_tod), ("bericht_einwanderung", emblem_einwanderung),
                    ("bericht_auswanderung", emblem_auswanderung), ("bericht_volk", emblem_volk),
                    ("bericht_stimmung", emblem_stimmung)):
        schreibe(name, 64, 64, f())


if __name__ == "__main__":
    main()
