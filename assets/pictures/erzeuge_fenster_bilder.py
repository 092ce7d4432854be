#!/usr/bin/env python3
"""Draws the pictures of the windows over the main screen as SVG files, in the
hand of erzeuge_markt_bilder.py (same ink line, same warm colours).

(The promotion pictures rang0..rang17 are portraits: scripts/make_portraits.py.)
weiter             the gilt arrow beside "Weiter..." (64 x 64)
turm               the debt tower (150 x 190)
tod                a ruler's funeral: bier, candles and a black banner (150 x 190)
ende_valdor, ende_normal, ende_tot
                   the grounds of the three end screens (620 x 480)
siegel             the project's seal on the end screens (64 x 64)
A                  the great initial of the farewell screen (64 x 96)
MONEY1, MP, SCHIFF, KOLONIE, GH
                   the small pictures of the rank overview, one per row they
                   stand in: credit, buildings, ships, colonies, farms (64 x 64)
GRAPH, KM          the statistics' chart and mill (64 x 64)

Run it from this folder; it rewrites the files beside it.
"""

import math

from erzeuge_markt_bilder import RAND, emblem_kredit, schreibe
from erzeuge_seiten_bilder import (ausgaben_schiffe, gebaeude_gehoeft, gebaeude_markt, gebaeude_muehle,
                                   kolonie_amerika, linie)

TINTE = "#3a2a1a"
GOLD = "#d6b056"
GOLD_DUNKEL = "#9a742a"


def hermelin(x0, x1, y, h):
    """An ermine band: white fur with black tails."""
    teile = [f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="{h}" rx="{h / 2}" fill="#f6f2e8" {RAND}/>']
    x = x0 + 8
    while x < x1 - 4:
        teile.append(f'<path d="M{x},{y + h * 0.3} l-1.5,{h * 0.45} l3,0 Z" fill="#1a1a1a"/>')
        x += 14
    return "".join(teile)


def krone(titel, cx, y, breite):
    """The headgear of a title, set on a head whose top is at y."""
    x0, x1 = cx - breite / 2, cx + breite / 2
    if titel <= 3:
        # A plain circlet, with pearls for the Freiherr.
        teile = [f'<rect x="{x0}" y="{y - 8}" width="{breite}" height="9" rx="3" fill="{GOLD}" {RAND}/>']
        if titel == 3:
            for k in range(5):
                teile.append(f'<circle cx="{x0 + breite * (k + 0.5) / 5:.1f}" cy="{y - 12}" r="3.2" '
                             f'fill="#f6f2e8" stroke="{TINTE}" stroke-width="1.2"/>')
        return "".join(teile)
    if titel in (6, 7, 8):
        # A princely, ducal or electoral hat: velvet cap over an ermine brim.
        farbe = {6: "#5a2a6e", 7: "#86221c", 8: "#a0241c"}[titel]
        hoehe = {6: 26, 7: 32, 8: 38}[titel]
        teile = [f'<path d="M{x0 + 4},{y} Q{x0 + 2},{y - hoehe} {cx},{y - hoehe - 4} '
                 f'Q{x1 - 2},{y - hoehe} {x1 - 4},{y} Z" fill="{farbe}" {RAND}/>']
        if titel >= 7:
            teile.append(linie(f"M{cx},{y - hoehe - 4} L{cx},{y - 2}", 2, GOLD))
            teile.append(f'<circle cx="{cx}" cy="{y - hoehe - 8}" r="4.5" fill="{GOLD}" {RAND}/>')
        teile.append(hermelin(x0 - 2, x1 + 2, y - 8, 12))
        return "".join(teile)
    # Coronets with points; kings and the Valdor get arches and an orb.
    zacken = {4: 3, 5: 5, 9: 5, 10: 7}[titel]
    hoehe = {4: 14, 5: 18, 9: 24, 10: 30}[titel]
    punkte = [f"{x0},{y}"]
    for k in range(zacken):
        xa = x0 + breite * k / zacken
        xm = x0 + breite * (k + 0.5) / zacken
        punkte += [f"{xa:.1f},{y - 8}", f"{xm:.1f},{y - hoehe}"]
    punkte += [f"{x1},{y - 8}", f"{x1},{y}"]
    teile = []
    if titel >= 9:
        teile.append(f'<path d="M{x0 + 3},{y - 8} Q{cx},{y - hoehe - 30} {x1 - 3},{y - 8}" fill="#86221c" '
                     f'opacity="0.85"/>')
        for dx in (-0.34, 0, 0.34):
            teile.append(linie(f"M{cx + breite * dx * 1.2:.1f},{y - 8} Q{cx + breite * dx * 0.5:.1f},"
                               f"{y - hoehe - 20} {cx},{y - hoehe - 22}", 3, GOLD_DUNKEL))
        teile.append(f'<circle cx="{cx}" cy="{y - hoehe - 27}" r="6" fill="{GOLD}" {RAND}/>')
        teile.append(linie(f"M{cx},{y - hoehe - 33} L{cx},{y - hoehe - 42} M{cx - 4},{y - hoehe - 38} "
                           f"L{cx + 4},{y - hoehe - 38}", 2.4))
    teile.append(f'<polygon points="{" ".join(punkte)}" fill="{GOLD}" stroke="{TINTE}" stroke-width="2" '
                 'stroke-linejoin="round"/>')
    for k in range(zacken):
        xm = x0 + breite * (k + 0.5) / zacken
        teile.append(f'<circle cx="{xm:.1f}" cy="{y - hoehe}" r="3" fill="#f6f2e8" stroke="{TINTE}" '
                     'stroke-width="1.2"/>')
    for k, farbe in enumerate(("#86221c", "#2f5a8e", "#2a6e3a", "#86221c", "#2f5a8e")):
        teile.append(f'<circle cx="{x0 + breite * (k + 0.5) / 5:.1f}" cy="{y - 4}" r="2.4" fill="{farbe}"/>')
    return "".join(teile)


def weiter():
    return (f'<circle cx="32" cy="32" r="27" fill="#2a170e" stroke="{GOLD}" stroke-width="3"/>'
            f'<path d="M22,18 L46,32 L22,46 Z" fill="{GOLD}" stroke="#fff0c0" stroke-width="1.5" '
            'stroke-linejoin="round"/>')


def turm():
    teile = ['<defs><linearGradient id="nacht" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2b3038"/>'
             '<stop offset="1" stop-color="#6f7a86"/></linearGradient></defs>']
    teile.append('<rect x="2" y="2" width="146" height="186" rx="8" fill="url(#nacht)" '
                 f'stroke="{GOLD_DUNKEL}" stroke-width="3"/>')
    teile.append('<circle cx="118" cy="30" r="11" fill="#f4e8c8" opacity="0.9"/>')
    teile.append('<path d="M2,176 Q75,162 148,176 L148,188 L2,188 Z" fill="#3c4a43"/>')
    # The tower of grey stone with battlements and a barred window.
    teile.append(f'<path d="M46,178 L52,52 L98,52 L104,178 Z" fill="#8a8478" {RAND}/>')
    zinnen = "".join(f'<rect x="{44 + k * 13}" y="38" width="9" height="16" fill="#8a8478" {RAND}/>' for k in range(5))
    teile.append(zinnen)
    teile.append(f'<rect x="42" y="50" width="66" height="8" fill="#6e685e" {RAND}/>')
    for y in (76, 98, 120, 142, 164):
        teile.append(linie(f"M{51 - (y - 52) / 21:.1f},{y} L{99 + (y - 52) / 21:.1f},{y}", 1, "#5a554c"))
    teile.append(f'<path d="M64,84 L64,70 Q75,60 86,70 L86,84 Z" fill="#1a1612" {RAND}/>')
    teile.append(f'<rect x="66" y="74" width="18" height="8" fill="#e0a020" opacity="0.7"/>')
    for x in (69, 75, 81):
        teile.append(linie(f"M{x},66 L{x},84", 1.6, "#2a2a2a"))
    teile.append(f'<path d="M66,178 L66,150 Q75,140 84,150 L84,178 Z" fill="#4a3018" {RAND}/>')
    teile.append(f'<circle cx="80" cy="164" r="1.8" fill="{GOLD}"/>')
    # Coins scattered before the door.
    for x, y in ((32, 180), (40, 183), (112, 181), (120, 178)):
        teile.append(f'<ellipse cx="{x}" cy="{y}" rx="4.5" ry="2.2" fill="{GOLD}" stroke="{TINTE}" '
                     'stroke-width="0.8"/>')
    return "".join(teile)


def kerze(x, y):
    return (f'<rect x="{x - 4}" y="{y}" width="8" height="40" fill="#f4f0e6" {RAND}/>'
            f'<path d="M{x},{y - 14} Q{x + 5},{y - 5} {x},{y - 1} Q{x - 5},{y - 5} {x},{y - 14} Z" fill="#ffd84a" '
            'stroke="#e0a020" stroke-width="1"/>'
            f'<circle cx="{x}" cy="{y - 6}" r="14" fill="#ffd84a" opacity="0.15"/>')


def tod():
    teile = [f'<rect x="2" y="2" width="146" height="186" rx="8" fill="#2a2420" stroke="{GOLD_DUNKEL}" '
             'stroke-width="3"/>']
    # A black banner with a gilt cross hangs above the bier.
    teile.append(f'<path d="M45,14 L105,14 L105,70 L75,60 L45,70 Z" fill="#141414" {RAND}/>')
    teile.append(linie("M75,22 L75,52 M64,32 L86,32", 3, GOLD))
    teile.append(linie("M40,14 L110,14", 3, GOLD_DUNKEL))
    # Bier with the coffin under a pall.
    teile.append(f'<rect x="26" y="150" width="98" height="10" fill="#4a3018" {RAND}/>')
    teile.append(linie("M32,160 L32,182 M118,160 L118,182", 4, "#4a3018"))
    teile.append(f'<path d="M24,150 L34,116 L116,116 L126,150 Z" fill="#3a1a3e" {RAND}/>')
    teile.append(f'<path d="M34,116 L116,116 L112,108 L38,108 Z" fill="#5a2a5e" {RAND}/>')
    teile.append(linie("M75,112 L75,148 M62,124 L88,124", 2.4, GOLD))
    teile.append(f'<path d="M60,108 L62,98 L68,104 L75,94 L82,104 L88,98 L90,108 Z" fill="{GOLD}" {RAND}/>')
    teile.append(kerze(16, 128) + kerze(134, 128))
    return "".join(teile)


def himmel(id_, oben, unten):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{oben}"/>'
            f'<stop offset="1" stop-color="{unten}"/></linearGradient>')


def burg(x, y, s, farbe="#8a8478"):
    t = [f'<g transform="translate({x},{y}) scale({s})">']
    t.append(f'<rect x="-60" y="-50" width="120" height="50" fill="{farbe}" {RAND}/>')
    for tx in (-70, 50):
        t.append(f'<rect x="{tx}" y="-90" width="20" height="90" fill="{farbe}" {RAND}/>')
        t.append(f'<path d="M{tx - 4},-90 L{tx + 10},-112 L{tx + 24},-90 Z" fill="#86221c" {RAND}/>')
    t.append(f'<rect x="-16" y="-110" width="32" height="110" fill="{farbe}" {RAND}/>')
    t.append(f'<path d="M-20,-110 L0,-140 L20,-110 Z" fill="#86221c" {RAND}/>')
    t.append(linie("M0,-140 L0,-160", 2))
    t.append(f'<path d="M0,-160 L16,-154 L0,-148 Z" fill="{GOLD}" {RAND}/>')
    t.append(f'<path d="M-12,0 L-12,-22 Q0,-34 12,-22 L12,0 Z" fill="#4a3018" {RAND}/>')
    t.append('</g>')
    return "".join(t)


def ende_valdor():
    t = [f'<defs>{himmel("h", "#2f7fd0", "#f6e2a8")}</defs>', '<rect width="620" height="480" fill="url(#h)"/>']
    for k in range(24):
        w = math.radians(180 + k * 7.5)
        t.append(f'<line x1="310" y1="250" x2="{310 + math.cos(w) * 420:.0f}" y2="{250 + math.sin(w) * 420:.0f}" '
                 'stroke="#fff6c8" stroke-width="6" opacity="0.25"/>')
    t.append('<path d="M0,330 Q160,290 310,320 Q470,290 620,330 L620,480 L0,480 Z" fill="#6ea24a"/>')
    t.append(burg(310, 330, 1.6))
    # Banners and the crowd of cheering people.
    for x, farbe in ((60, "#86221c"), (160, "#2f5a8e"), (460, "#2f5a8e"), (560, "#86221c")):
        t.append(linie(f"M{x},420 L{x},300", 3, "#4a3018"))
        t.append(f'<path d="M{x},300 L{x + 36},310 L{x},322 Z" fill="{farbe}" {RAND}/>')
    for k in range(26):
        x = 12 + k * 23.5
        y = 430 + (k % 3) * 10
        farbe = ("#86221c", "#2f5a8e", "#6e4522", "#3f5a3a")[k % 4]
        t.append(f'<circle cx="{x:.0f}" cy="{y - 22}" r="8" fill="#e8bc96" {RAND}/>')
        t.append(f'<path d="M{x - 11:.0f},{y + 30} Q{x:.0f},{y - 18} {x + 11:.0f},{y + 30} Z" fill="{farbe}" {RAND}/>')
        if k % 2 == 0:
            t.append(linie(f"M{x + 6:.0f},{y - 6} L{x + 14:.0f},{y - 30}", 3, "#e8bc96"))
    t.append(f'<g transform="translate(310,110) scale(2.2)">{krone(10, 0, 20, 50)}</g>')
    return "".join(t)


def ende_normal():
    t = [f'<defs>{himmel("h", "#3a2a4e", "#e8a060")}</defs>', '<rect width="620" height="480" fill="url(#h)"/>']
    t.append('<circle cx="310" cy="330" r="70" fill="#f6c860" opacity="0.85"/>')
    t.append('<path d="M0,320 Q150,280 310,310 Q470,280 620,320 L620,480 L0,480 Z" fill="#3c4a3a"/>')
    t.append(burg(140, 330, 1.1, "#5a554c"))
    t.append(burg(500, 336, 0.9, "#5a554c"))
    t.append('<path d="M0,400 Q310,360 620,400 L620,480 L0,480 Z" fill="#2f4031"/>')
    # A lonely road to the horizon.
    t.append('<path d="M280,480 Q300,420 308,330 L312,330 Q320,420 340,480 Z" fill="#8a7d45" opacity="0.8"/>')
    return "".join(t)


def ende_tot():
    t = [f'<defs>{himmel("h", "#1a1a22", "#59606a")}</defs>', '<rect width="620" height="480" fill="url(#h)"/>']
    t.append('<circle cx="500" cy="80" r="30" fill="#f4e8c8" opacity="0.8"/>')
    t.append('<path d="M0,360 Q310,320 620,360 L620,480 L0,480 Z" fill="#2f3a2f"/>')
    # Grave stones in a row.
    for k, x in enumerate((70, 190, 430, 550)):
        t.append(f'<path d="M{x - 26},420 L{x - 26},360 Q{x},330 {x + 26},360 L{x + 26},420 Z" fill="#7a766c" '
                 f'{RAND}/>')
        t.append(linie(f"M{x},352 L{x},392 M{x - 12},366 L{x + 12},366", 3, "#3a3630"))
    t.append(burg(310, 360, 1.0, "#4a4640"))
    return "".join(t)


def siegel():
    """The project's seal: a red wax seal with a gilt V and two ribbons."""
    t = [f'<path d="M22,44 L14,62 L24,58 L28,64 L32,46 Z" fill="#86221c" {RAND}/>',
         f'<path d="M42,44 L50,62 L40,58 L36,64 L32,46 Z" fill="#86221c" {RAND}/>']
    zacken = []
    for k in range(24):
        w = math.radians(k * 15)
        r = 26 if k % 2 == 0 else 23
        zacken.append(f"{32 + math.cos(w) * r:.1f},{30 + math.sin(w) * r:.1f}")
    t.append(f'<polygon points="{" ".join(zacken)}" fill="#a02818" {RAND}/>')
    t.append(f'<circle cx="32" cy="30" r="17" fill="none" stroke="{GOLD}" stroke-width="2"/>')
    t.append(linie("M23,21 L32,40 L41,21", 4, GOLD))
    return "".join(t)


def initiale():
    """A gilt initial A with a vine, for the farewell screen."""
    t = [f'<rect x="3" y="3" width="58" height="90" rx="6" fill="#1a1208" stroke="{GOLD_DUNKEL}" stroke-width="2"/>']
    t.append(linie("M18,24 Q10,48 20,60 Q30,72 18,84 M46,24 Q54,48 44,60 Q34,72 46,84", 1.6, "#5f8f4e"))
    for x, y in ((14, 40), (50, 40), (20, 72), (44, 72)):
        t.append(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="2.2" fill="#6ea24a"/>')
    t.append(f'<path d="M14,78 L32,14 L50,78 L41,78 L37,62 L27,62 L23,78 Z M29,54 L35,54 L32,40 Z" '
             f'fill="{GOLD}" stroke="#fff0c0" stroke-width="1.2" stroke-linejoin="round" fill-rule="evenodd"/>')
    return "".join(t)


def graph():
    """A rising chart on parchment, for the ships' row."""
    t = [f'<rect x="8" y="8" width="48" height="48" rx="3" fill="#f4e8c8" {RAND}/>']
    t.append(linie("M14,14 L14,50 L52,50", 2))
    for k, h in enumerate((10, 18, 14, 26, 34)):
        t.append(f'<rect x="{17 + k * 7}" y="{50 - h}" width="5" height="{h}" fill="#9a6734" '
                 'stroke="#3a2a1a" stroke-width="1"/>')
    t.append(linie("M18,40 L26,32 L33,36 L40,22 L48,14", 2.2, "#86221c"))
    return "".join(t)


def main():
    schreibe("weiter", 64, 64, weiter())
    schreibe("turm", 150, 190, turm())
    schreibe("tod", 150, 190, tod())
    schreibe("ende_valdor", 620, 480, ende_valdor())
    schreibe("ende_normal", 620, 480, ende_normal())
    schreibe("ende_tot", 620, 480, ende_tot())
    # The seal stands where the end screens name a logo.
    for name in ("siegel", "QUORVALIS"):
        schreibe(name, 64, 64, siegel())
    schreibe("A", 64, 96, initiale())
    schreibe("MONEY1", 64, 64, emblem_kredit())
    schreibe("GRAPH", 64, 64, graph())
    schreibe("MP", 64, 64, gebaeude_markt())
    schreibe("KM", 64, 64, gebaeude_muehle())
    schreibe("GH", 64, 64, gebaeude_gehoeft())
    schreibe("SCHIFF", 64, 64, ausgaben_schiffe())
    schreibe("KOLONIE", 64, 64, kolonie_amerika())


if __name__ == "__main__":
    main()
