#!/usr/bin/env python3
"""Draws the rulers' portraits (kopf0..7), the promotion pictures
(rang0..17: two per title from Baron to Valdor, even numbers a lord, odd ones
a lady, the title word on a banner) and the four coats of arms (wappen1..4)
as SVG files into assets/pictures.

Run it again after changing a figure; the SVG files are committed, so the
build does not need Python.
"""
import math
import os
import re
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "pictures")

GOLD_STOPS = [("0", "#fff4b0"), ("0.35", "#f0c850"), ("0.7", "#c08a20"), ("1", "#7a5210")]


def stops(items):
    """Gradient stops from (offset, colour) or (offset, colour, opacity)."""
    out = []
    for it in items:
        op = f' stop-opacity="{it[2]}"' if len(it) > 2 else ""
        out.append(f'<stop offset="{it[0]}" stop-color="{it[1]}"{op}/>')
    return "".join(out)


# The SVG renderer of the game draws neither clip paths nor patterns, so
# shapes that reach past the oval frame are clipped here, and ermine spots
# are placed one by one.

def flatten(d, steps=12):
    """Points of one closed path made of absolute M, L, H, V, C, Q and Z."""
    toks = re.findall(r"[MLHVCQZ]|-?\d*\.?\d+", d)
    pts, i, cmd = [], 0, None
    x = y = 0.0

    def num():
        nonlocal i
        i += 1
        return float(toks[i - 1])

    while i < len(toks):
        if toks[i] in "MLHVCQZ":
            cmd = toks[i]
            i += 1
            if cmd == "Z":
                continue
        if cmd in "ML":
            x, y = num(), num()
            pts.append((x, y))
        elif cmd == "H":
            x = num()
            pts.append((x, y))
        elif cmd == "V":
            y = num()
            pts.append((x, y))
        elif cmd == "C":
            x1, y1, x2, y2, x3, y3 = (num() for _ in range(6))
            for k in range(1, steps + 1):
                t = k / steps
                u = 1 - t
                pts.append((u ** 3 * x + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
                            u ** 3 * y + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3))
            x, y = x3, y3
        elif cmd == "Q":
            x1, y1, x2, y2 = (num() for _ in range(4))
            for k in range(1, steps + 1):
                t = k / steps
                u = 1 - t
                pts.append((u * u * x + 2 * u * t * x1 + t * t * x2, u * u * y + 2 * u * t * y1 + t * t * y2))
            x, y = x2, y2
    return pts


def oval_poly(cx=100, cy=120, rx=89.5, ry=109.5, n=120):
    return [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]


def clip_convex(subject, clipper):
    """Sutherland-Hodgman: subject polygon clipped by a convex, counter-clockwise-in-y-down clipper."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cut(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = subject
    for k in range(len(clipper)):
        a, b = clipper[k], clipper[(k + 1) % len(clipper)]
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cut(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cut(p, q, a, b))
        if not out:
            break
    return out


def poly_d(pts):
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"


def mirror(pts):
    return [(200 - x, y) for x, y in pts]


def in_poly(pt, pts):
    x, y = pt
    c = False
    for k in range(len(pts)):
        (x1, y1), (x2, y2) = pts[k], pts[k - 1]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


OVAL = oval_poly()


def oval_shape(a, d_or_pts, attrs):
    pts = flatten(d_or_pts) if isinstance(d_or_pts, str) else d_or_pts
    pts = clip_convex(pts, OVAL)
    if pts:
        a(f'<path d="{poly_d(pts)}" {attrs}/>')
    return pts


def ermine(a, d_or_pts):
    """A piece of ermine: white fur with rows of black tails, inside the frame."""
    pts = oval_shape(a, d_or_pts, 'fill="url(#fur)" stroke="#cfc8b8" stroke-width="1.5"')
    for row, y in enumerate(range(0, 240, 13)):
        for x in range(0 if row % 2 else 6, 200, 12):
            if in_poly((x, y + 4), pts) and in_poly((x, y - 2), pts) and in_poly((x + 3, y + 8), pts) \
                    and in_poly((x - 3, y + 8), pts):
                a(f'<path d="M{x},{y} l1.3,4 l-1.3,2.2 l-1.3,-2.2 Z M{x - 1.8},{y - 0.6} a0.9,0.9 0 1 0 0.01,0 '
                  f'M{x + 1.8},{y - 0.6} a0.9,0.9 0 1 0 0.01,0 M{x},{y - 1.8} a0.9,0.9 0 1 0 0.01,0" fill="#1a1410"/>')


def lin(id_, items, x1=0, y1=0, x2=0, y2=1):
    return (f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{stops(items)}</linearGradient>')


def rad(id_, items, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}"{f}>{stops(items)}</radialGradient>'


def shade(c, f):
    """Scales a #rrggbb colour: f < 1 darker, f > 1 lighter."""
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    if f <= 1:
        r, g, b = (int(v * f) for v in (r, g, b))
    else:
        r, g, b = (int(v + (255 - v) * (f - 1)) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


FUR = lin("fur", [("0", "#ffffff"), ("1", "#d8d2c4")], 0, 0, 1, 1)

# ---------------------------------------------------------------- portraits

P = [
    # 0: king, crimson robe, ermine, closed crown, brown beard
    dict(bg="#6e1420", skin="#f2c9a8", hair="#5a3418", eyes="#3a5a80", robe="#9c1a24", collar="ermine",
         hat="crown_closed", beard="full", hairstyle="short", male=True),
    # 1: young prince, black doublet, flat cap with feather, blond bob
    dict(bg="#1d4a4a", skin="#f5d2b5", hair="#c99a48", eyes="#4a7040", robe="#222228", collar="fur",
         hat="beret", beard=None, hairstyle="bob", male=True),
    # 2: old elector, red mantle, electoral hat, grey beard
    dict(bg="#1c2a58", skin="#ecc2a0", hair="#a8a8a4", eyes="#505a66", robe="#b02a1e", collar="ermine",
         hat="kurhut", beard="long", hairstyle="short", male=True),
    # 3: count, green doublet, chain, circlet, black hair and moustache
    dict(bg="#4a4a18", skin="#e2b48e", hair="#281a12", eyes="#4a3020", robe="#1e5a32", collar="chain",
         hat="circlet", beard="moustache", hairstyle="bob", male=True),
    # 4: queen, royal blue gown, crown and veil, blond
    dict(bg="#3e1a52", skin="#f7d6bd", hair="#d9b35e", eyes="#3a6a9a", robe="#1e3a8c", collar="ermine_f",
         hat="crown_veil", hairstyle="long", male=False),
    # 5: lady in a French hood, burgundy gown, pearls
    dict(bg="#163c28", skin="#f4cfb2", hair="#4a2a16", eyes="#5a3a20", robe="#6e1430", collar="pearls",
         hat="french_hood", hairstyle="parted", male=False),
    # 6: duchess in a white coif, deep green gown
    dict(bg="#2e3e58", skin="#f0c8a8", hair="#7a4424", eyes="#4a6a50", robe="#1a4a3a", collar="partlet",
         hat="coif", hairstyle="parted", male=False),
    # 7: princess with red braids and a tiara, golden brocade
    dict(bg="#5a1838", skin="#f8dcc6", hair="#b4502a", eyes="#3a7a5a", robe="#b07a1a", collar="pearls",
         hat="tiara", hairstyle="braids", male=False),
]


# ---------------------------------------------------------------- promotion

# The title words, lord and lady, of titles 2..10 (the promotion pictures
# rang0..rang17 carry them on a banner).
TITEL_WORTE = {
    2: ("Baron", "Baronin"), 3: ("Freiherr", "Freiherrin"), 4: ("Landgraf", "Landgräfin"),
    5: ("Markgraf", "Markgräfin"), 6: ("Fürst", "Fürstin"), 7: ("Herzog", "Herzogin"),
    8: ("Kurfürst", "Kurfürstin"), 9: ("König", "Königin"), 10: ("Valdor", "Valdorin"),
}

# Per title: ground, robe, collar and headwear of the lord, then of the
# lady; the regalia grow with the title.
RANG = {
    2: ("#3e5a3a", "#5a3a22", "fur", "beret", "#4a3a5e", "#5a2a3a", "pearls", "coif"),
    3: ("#2e5058", "#2a3a5e", "fur", "circlet", "#5a4418", "#2a4a3a", "pearls", "french_hood"),
    4: ("#4a4a18", "#1e5a32", "chain", "circlet", "#1c3a4a", "#6e1430", "partlet", "french_hood"),
    5: ("#38284e", "#7a2a1a", "chain", "circlet", "#2a4a2a", "#1e3a8c", "pearls", "tiara"),
    6: ("#1d4a4a", "#4a1a5e", "ermine", "kurhut", "#5a1838", "#b07a1a", "pearls", "tiara"),
    7: ("#4a2a12", "#1a4a3a", "ermine", "kurhut", "#2e3e58", "#6e1430", "ermine_f", "tiara"),
    8: ("#1c2a58", "#b02a1e", "ermine", "kurhut", "#3e1a52", "#9c1a24", "ermine_f", "crown_veil"),
    9: ("#6e1420", "#1e3a8c", "ermine", "crown_closed", "#1c2a58", "#9c1a24", "ermine_f", "crown_veil"),
    10: ("#2a1a0e", "#9c1a24", "ermine", "crown_closed", "#2a1a0e", "#1e3a8c", "ermine_f", "crown_veil"),
}

# Faces: the lords age with their titles, the ladies keep their hair styles.
HERREN = [("#f5d2b5", "#c99a48", "#4a7040", None, "bob"), ("#f2c9a8", "#5a3418", "#3a5a80", "moustache", "short"),
          ("#e2b48e", "#281a12", "#4a3020", "full", "bob"), ("#ecc2a0", "#7a6a5a", "#505a66", "full", "short"),
          ("#ecc2a0", "#a8a8a4", "#505a66", "long", "short")]
DAMEN = [("#f4cfb2", "#4a2a16", "#5a3a20", "parted"), ("#f8dcc6", "#b4502a", "#3a7a5a", "braids"),
         ("#f7d6bd", "#d9b35e", "#3a6a9a", "long")]


def rang_figur(titel, dame):
    """The figure of a promotion picture as the portraits describe theirs."""
    bg_h, robe_h, kragen_h, hut_h, bg_d, robe_d, kragen_d, hut_d = RANG[titel]
    if dame:
        haut, haar, augen, frisur = DAMEN[(titel - 2) % 3]
        if hut_d == "crown_veil":
            frisur = "long"
        return dict(bg=bg_d, skin=haut, hair=haar, eyes=augen, robe=robe_d, collar=kragen_d, hat=hut_d,
                    hairstyle=frisur, male=False)
    haut, haar, augen, bart, frisur = HERREN[min(4, (titel - 2) // 2)]
    return dict(bg=bg_h, skin=haut, hair=haar, eyes=augen, robe=robe_h, collar=kragen_h, hat=hut_h, beard=bart,
                hairstyle=frisur, male=True)


def banner(a, wort, titel):
    """A ribbon across the foot of the oval with the title word."""
    farbe = "#86221c" if titel < 9 else "#1e3a8c" if titel == 9 else "#2a1a0e"
    a(f'<path d="M10,196 L34,196 L30,207 L34,218 L10,218 L18,207 Z" fill="{shade(farbe, 0.7)}" stroke="#3a2808" '
      'stroke-width="1.2" stroke-linejoin="round"/>')
    a(f'<path d="M190,196 L166,196 L170,207 L166,218 L190,218 L182,207 Z" fill="{shade(farbe, 0.7)}" '
      'stroke="#3a2808" stroke-width="1.2" stroke-linejoin="round"/>')
    a(f'<path d="M26,190 Q100,178 174,190 L174,214 Q100,202 26,214 Z" fill="{farbe}" stroke="url(#gold)" '
      'stroke-width="3" stroke-linejoin="round"/>')
    a('<path d="M30,194 Q100,183 170,194" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.25"/>')
    groesse = 19 if len(wort) <= 8 else 17
    a(f'<text x="100" y="{205 + groesse * 0.02:.1f}" font-family="serif" font-weight="bold" text-anchor="middle" '
      f'font-size="{groesse}" fill="#3a1a08" opacity="0.6">{wort}</text>')
    a(f'<text x="100" y="{204 + groesse * 0.02:.1f}" font-family="serif" font-weight="bold" text-anchor="middle" '
      f'font-size="{groesse}" fill="#fff0c0">{wort}</text>')


def rang_bild(titel, dame):
    """Promotion picture: the portrait of the new title's ruler with the
    title word on a banner; the Valdor stands in a glory of rays."""
    figur = rang_figur(titel, dame)
    svg = portrait(0, figur, strahlen=titel == 10).split("\n")
    schluss = svg.pop()  # "</svg>"
    teile = []
    banner(teile.append, TITEL_WORTE[titel][1 if dame else 0], titel)
    return "\n".join(svg + teile + [schluss])


def portrait(n, p, strahlen=False):
    o = []
    a = o.append
    a('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 240" width="200" height="240">')
    a("<defs>")
    a(rad("bg", [("0", shade(p["bg"], 1.35)), ("0.7", p["bg"]), ("1", shade(p["bg"], 0.45))], cy=0.4, r=0.65))
    a(rad("skin", [("0", shade(p["skin"], 1.12)), ("0.65", p["skin"]), ("1", shade(p["skin"], 0.8))],
          cx=0.45, cy=0.4, r=0.6))
    a(lin("neck", [("0", shade(p["skin"], 0.72)), ("1", shade(p["skin"], 0.92))]))
    a(rad("robe", [("0", shade(p["robe"], 1.3)), ("0.6", p["robe"]), ("1", shade(p["robe"], 0.45))],
          cx=0.5, cy=0.2, r=0.75))
    a(lin("hair", [("0", shade(p["hair"], 1.25)), ("1", shade(p["hair"], 0.6))]))
    a(lin("gold", GOLD_STOPS, 0, 0, 1, 1))
    a(lin("goldv", GOLD_STOPS))
    a(rad("cap", [("0", "#4a4a52"), ("1", "#0e0e12")], cx=0.4, cy=0.3, r=0.7))
    a(rad("cheek", [("0", "#e0706a"), ("1", "#e0706a", "0")]))
    a(rad("frameglow", [("0.75", "#000000", "0"), ("1", "#000000", "0.55")]))
    a(FUR)
    a("</defs>")

    a('<ellipse cx="100" cy="120" rx="90" ry="110" fill="url(#bg)"/>')
    a('<g>')
    # soft light behind the head
    a('<ellipse cx="100" cy="95" rx="70" ry="60" fill="#ffffff" opacity="0.07"/>')
    if strahlen:
        for k in range(24):
            w = math.radians(k * 15)
            def punkt(r, dw):
                return 100 + math.cos(w + math.radians(dw)) * r, 88 + math.sin(w + math.radians(dw)) * r
            pts = clip_convex([punkt(50, -1.5), punkt(160, -4), punkt(160, 4), punkt(50, 1.5)], OVAL)
            if len(pts) >= 3:
                a(f'<path d="{poly_d(pts)}" fill="#f0c850" opacity="{0.55 if k % 2 else 0.3}"/>')
    back_headwear(a, p)
    hair_back(a, p)
    body(a, p)
    neck_and_face(a, p)
    features(a, p)
    if p.get("beard"):
        beard(a, p)
    hair_front(a, p)
    headwear(a, p)
    a('<ellipse cx="100" cy="120" rx="90" ry="110" fill="url(#frameglow)"/>')
    a("</g>")
    # frame: gold ring, dark inner line, small ornaments
    a('<ellipse cx="100" cy="120" rx="92" ry="112" fill="none" stroke="url(#gold)" stroke-width="9"/>')
    a('<ellipse cx="100" cy="120" rx="87" ry="107" fill="none" stroke="#3a2808" stroke-width="1.2"/>')
    a('<ellipse cx="100" cy="120" rx="96.5" ry="116.5" fill="none" stroke="#4a3410" stroke-width="1"/>')
    for x, y in ((100, 8), (100, 232), (8, 120), (192, 120)):
        a(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#gold)" stroke="#4a3410" stroke-width="1"/>')
        a(f'<circle cx="{x}" cy="{y}" r="2" fill="#b01818"/>')
    a("</svg>")
    return "\n".join(o)


def back_headwear(a, p):
    h = p["hat"]
    if h == "crown_veil":
        oval_shape(a, "M64,66 C50,110 44,170 36,250 L164,250 C156,170 150,110 136,66 Z",
                   'fill="#f4f2ee" opacity="0.85"')
        a('<path d="M70,80 C62,120 58,150 56,180 M130,80 C138,120 142,150 144,180" stroke="#d8d4cc" '
          'stroke-width="2" fill="none"/>')
    elif h == "french_hood":
        a('<path d="M58,114 C50,50 150,50 142,114 L156,200 L44,200 Z" fill="#141014"/>')
        a('<path d="M62,110 C58,60 142,60 138,110" fill="none" stroke="#2e2830" stroke-width="3"/>')
    elif h == "coif":
        a('<path d="M58,120 C50,48 150,48 142,120 L150,190 L50,190 Z" fill="#f6f4ee"/>')
        a('<path d="M58,120 C50,48 150,48 142,120" fill="none" stroke="#c8c4b8" stroke-width="2"/>')


def hair_back(a, p):
    s = p["hairstyle"]
    if s == "long":
        a('<path d="M64,100 C56,52 144,52 136,100 C140,140 148,175 156,205 L44,205 C52,175 60,140 64,100 Z" '
          'fill="url(#hair)"/>')
    elif s == "bob":
        a('<path d="M64,98 C58,54 142,54 136,98 L140,150 Q132,160 122,152 L122,118 L78,118 L78,152 Q68,160 60,150 Z" '
          'fill="url(#hair)"/>')
    elif s == "braids":
        a('<path d="M64,100 C56,52 144,52 136,100 L138,140 L62,140 Z" fill="url(#hair)"/>')


def body(a, p):
    oval_shape(a, "M4,250 C8,198 38,176 80,168 L120,168 C162,176 192,198 196,250 Z", 'fill="url(#robe)"')
    # folds of the cloth
    a(f'<path d="M52,216 C54,206 58,198 64,192 M148,216 C146,206 142,198 136,192" stroke="{shade(p["robe"], 0.55)}" '
      'stroke-width="2.5" fill="none" opacity="0.7"/>')
    c = p["collar"]
    if p["male"]:
        a('<path d="M82,168 L100,214 L118,168 Z" fill="#f4f0e6"/>')
        a('<path d="M84,168 L100,208 L116,168" fill="none" stroke="#c8c0b0" stroke-width="1"/>')
        for y in (182, 194):
            a(f'<circle cx="100" cy="{y}" r="1.6" fill="#c8c0b0"/>')
        collar = flatten("M24,214 C38,186 62,172 84,168 L100,212 C80,206 56,214 44,250 L28,250 Z")
        for pts in (collar, mirror(collar)):
            if c == "ermine":
                ermine(a, pts)
            elif c == "fur":
                oval_shape(a, pts, 'fill="#6a4a2e" stroke="#4a3020" stroke-width="1.5"')
        if c == "fur":
            for side in (1, -1):
                tr = "" if side == 1 else ' transform="translate(200,0) scale(-1,1)"'
                a(f'<path d="M46,196 C56,186 68,180 82,176 M52,208 C62,198 74,192 88,188" stroke="#8a6a48" '
                  f'stroke-width="1.5" fill="none"{tr}/>')
        if c == "chain":
            # slashed sleeves: puffs of the shirt showing through
            for x, y, r in ((40, 206, 40), (54, 196, 40), (160, 206, -40), (146, 196, -40)):
                a(f'<ellipse cx="{x}" cy="{y}" rx="3.5" ry="9" fill="#e8e0c8" stroke="#b8ae94" stroke-width="0.6" '
                  f'transform="rotate({r} {x} {y})"/>')
            a('<path d="M44,196 Q100,246 156,196" fill="none" stroke="url(#gold)" stroke-width="3" '
              'stroke-dasharray="5 2"/>')
        # chain of office
        a('<path d="M56,184 Q100,236 144,184" fill="none" stroke="url(#gold)" stroke-width="5"/>')
        for t in range(1, 10):
            tt = t / 10
            x = 56 + 88 * tt
            y = (1 - tt) ** 2 * 184 + 2 * (1 - tt) * tt * 236 + tt ** 2 * 184
            a(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="url(#gold)" stroke="#6a4a10" stroke-width="0.8"/>')
        a('<path d="M100,208 l9,9 l-9,11 l-9,-11 Z" fill="url(#gold)" stroke="#6a4a10" stroke-width="1"/>')
        a('<circle cx="100" cy="218" r="3.5" fill="#c01828"/>')
    else:
        # square neckline with the skin of the chest
        a('<path d="M74,168 L74,196 L126,196 L126,168 Z" fill="url(#skin)"/>')
        if c == "partlet":
            a('<path d="M74,168 L74,196 L126,196 L126,168 L112,168 L100,184 L88,168 Z" fill="#f6f2e8"/>')
            a('<path d="M88,168 L100,184 L112,168" fill="none" stroke="#d0c8b8" stroke-width="1.2"/>')
        if c == "ermine_f":
            cuff = flatten("M14,222 C28,196 50,182 72,176 L72,200 C52,206 36,220 30,250 L18,250 Z")
            for pts in (cuff, mirror(cuff)):
                ermine(a, pts)
        a('<path d="M72,196 L128,196" stroke="url(#gold)" stroke-width="5"/>')
        a('<path d="M72,166 L72,198 M128,166 L128,198" stroke="url(#goldv)" stroke-width="4"/>')
        for x in range(76, 127, 8):
            a(f'<circle cx="{x}" cy="196" r="1.6" fill="#fff8e0"/>')
        if p["robe"] == "#b07a1a":
            # brocade: a small pattern of darker flowers
            for x, y in ((50, 204), (62, 218), (150, 204), (138, 218), (100, 214), (84, 222), (116, 222)):
                a(f'<path d="M{x},{y - 4} l2,4 l-2,4 l-2,-4 Z M{x - 4},{y} l4,2 l4,-2 l-4,-2 Z" fill="#7a4a08" '
                  'opacity="0.8"/>')
        if c in ("pearls", "ermine_f", "partlet"):
            for k in range(11):
                t = k / 10
                x = 84 + 32 * t
                y = 172 + 16 * (1 - (2 * t - 1) ** 2)
                a(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.1" fill="#fbf8ee" stroke="#b8b0a0" stroke-width="0.5"/>')
            a('<path d="M100,188 l4,5 l-4,6 l-4,-6 Z" fill="#c01828" stroke="url(#gold)" stroke-width="1.2"/>')


def neck_and_face(a, p):
    a('<path d="M87,132 L87,170 Q100,178 113,170 L113,132 Z" fill="url(#neck)"/>')
    if p["hat"] not in ("coif",) and p["hairstyle"] not in ("long",):
        for x in (69, 131):
            a(f'<ellipse cx="{x}" cy="110" rx="6" ry="10" fill="{shade(p["skin"], 0.9)}"/>')
            a(f'<path d="M{x},104 q{-2 if x < 100 else 2},6 0,12" stroke="{shade(p["skin"], 0.7)}" '
              'stroke-width="1.2" fill="none"/>')
    jaw = "M69,104 C69,72 131,72 131,104 C131,128 120,147 100,148 C80,147 69,128 69,104 Z"
    if not p["male"]:
        jaw = "M70,104 C70,72 130,72 130,104 C130,126 118,146 100,147 C82,146 70,126 70,104 Z"
    a(f'<path d="{jaw}" fill="url(#skin)"/>')
    # shadow of the jaw on the neck
    a(f'<path d="M88,143 Q100,152 112,143 L112,152 Q100,158 88,152 Z" fill="{shade(p["skin"], 0.6)}" opacity="0.35"/>')


def features(a, p):
    sk = p["skin"]
    for x in (86, 114):
        a(f'<circle cx="{x}" cy="122" r="9" fill="url(#cheek)" opacity="{0.45 if p["male"] else 0.6}"/>')
    for x in (88, 112):
        a(f'<ellipse cx="{x}" cy="105" rx="7" ry="4" fill="#fbf8f4"/>')
        a(f'<circle cx="{x}" cy="105" r="3.2" fill="{p["eyes"]}"/>')
        a(f'<circle cx="{x}" cy="105" r="1.5" fill="#140c08"/>')
        a(f'<circle cx="{x + 1}" cy="104" r="0.8" fill="#ffffff"/>')
        a(f'<path d="M{x - 7.5},105 Q{x},98.5 {x + 7.5},105" fill="none" stroke="{shade(sk, 0.45)}" '
          f'stroke-width="{1.4 if p["male"] else 1.8}"/>')
        a(f'<path d="M{x - 6},108.5 Q{x},110.5 {x + 6},108.5" fill="none" stroke="{shade(sk, 0.7)}" '
          'stroke-width="0.7"/>')
    brow = shade(p["hair"], 0.8) if p["hair"] != "#a8a8a4" else "#8a8a86"
    w = 2.6 if p["male"] else 1.6
    a(f'<path d="M79,97 Q88,{91 if p["male"] else 92} 96,96" fill="none" stroke="{brow}" stroke-width="{w}" '
      'stroke-linecap="round"/>')
    a(f'<path d="M104,96 Q112,{91 if p["male"] else 92} 121,97" fill="none" stroke="{brow}" stroke-width="{w}" '
      'stroke-linecap="round"/>')
    # nose: a shadow on one side and the nostrils
    a(f'<path d="M99,104 Q97,114 94,120 Q98,124 100,123" fill="none" stroke="{shade(sk, 0.62)}" stroke-width="1.4"/>')
    a(f'<path d="M101,106 Q102,114 104,119" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.35"/>')
    a(f'<path d="M95,122 q2,1.5 4,0 M101,122 q2,1.5 4,0" fill="none" stroke="{shade(sk, 0.55)}" stroke-width="1"/>')
    if p["male"]:
        a(f'<path d="M91,133 Q100,136.5 109,133" fill="none" stroke="{shade(sk, 0.5)}" stroke-width="1.8" '
          'stroke-linecap="round"/>')
        a(f'<path d="M94,136.5 Q100,138.5 106,136.5" fill="none" stroke="{shade(sk, 0.75)}" stroke-width="1.5"/>')
    else:
        a('<path d="M91,132 Q95.5,129 100,131 Q104.5,129 109,132 Q100,139.5 91,132 Z" fill="#c45a5e"/>')
        a('<path d="M91,132 Q100,134 109,132" fill="none" stroke="#8a3036" stroke-width="0.9"/>')
        a('<ellipse cx="100" cy="135" rx="3" ry="1" fill="#ffffff" opacity="0.35"/>')


def beard(a, p):
    h = p["hair"]
    b = p["beard"]
    if b in ("full", "long"):
        low = 162 if b == "full" else 184
        a(f'<path d="M69,108 C68,138 82,{low} 100,{low + 4} C118,{low} 132,138 131,108 C128,126 122,134 112,138 '
          f'Q100,142 88,138 C78,134 72,126 69,108 Z" fill="url(#hair)"/>')
        for x in (84, 92, 100, 108, 116):
            a(f'<path d="M{x},{142} q{(x - 100) / 6:.1f},{(low - 140) / 2} {(x - 100) / 4:.1f},{low - 144}" '
              f'fill="none" stroke="{shade(h, 0.55)}" stroke-width="1" opacity="0.7"/>')
    a(f'<path d="M86,130 Q93,124 100,127.5 Q107,124 114,130 Q108,131 100,129.5 Q92,131 86,130 Z" fill="url(#hair)" '
      f'stroke="{shade(h, 0.6)}" stroke-width="0.6"/>')
    if b == "moustache":
        a(f'<path d="M86,130 Q80,131 77,126 M114,130 Q120,131 123,126" fill="none" stroke="{h}" stroke-width="2.4" '
          'stroke-linecap="round"/>')
        a(f'<path d="M97,141 Q100,146 103,141 Z" fill="{h}"/>')


def hair_front(a, p):
    s = p["hairstyle"]
    if s == "short":
        a('<path d="M67,108 C60,66 82,58 100,58 C118,58 140,66 133,108 C130,92 124,80 100,80 C76,80 70,92 67,108 Z" '
          'fill="url(#hair)"/>')
    elif s == "bob":
        a('<path d="M67,106 C62,66 138,66 133,106 C128,90 124,86 118,88 C110,84 90,84 82,88 C76,86 72,90 67,106 Z" '
          'fill="url(#hair)"/>')
        a(f'<path d="M80,88 L82,80 M92,86 L93,76 M108,86 L107,76 M120,88 L118,80" stroke="{shade(p["hair"], 0.6)}" '
          'stroke-width="1" fill="none"/>')
    elif s in ("long", "parted", "braids"):
        a('<path d="M68,110 C64,70 98,64 100,78 C102,64 136,70 132,110 C128,92 116,82 100,84 C84,82 72,92 68,110 Z" '
          'fill="url(#hair)"/>')
        a(f'<path d="M100,80 C96,86 86,88 76,98 M100,80 C104,86 114,88 124,98" stroke="{shade(p["hair"], 0.65)}" '
          'stroke-width="1" fill="none"/>')
        if s == "long":
            a('<path d="M68,108 C62,130 60,150 66,168 L74,166 C70,148 70,128 72,112 Z" fill="url(#hair)"/>')
            a('<path d="M132,108 C138,130 140,150 134,168 L126,166 C130,148 130,128 128,112 Z" fill="url(#hair)"/>')
        if s == "braids":
            for x in (66, 134):
                a(f'<circle cx="{x}" cy="112" r="13" fill="url(#hair)" stroke="{shade(p["hair"], 0.55)}" '
                  'stroke-width="1"/>')
                a(f'<path d="M{x - 8},112 a8,8 0 1 1 8,8 a5,5 0 1 1 5,-5 a2,2 0 1 1 -2,-2" fill="none" '
                  f'stroke="{shade(p["hair"], 0.5)}" stroke-width="1.2"/>')
                for k in range(5):
                    a(f'<circle cx="{x + 10 * __import__("math").cos(k * 1.26):.1f}" '
                      f'cy="{112 + 10 * __import__("math").sin(k * 1.26):.1f}" r="1.4" fill="#fbf8ee"/>')


def gem(a, x, y, r, c):
    a(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="#4a3008" stroke-width="0.8"/>')
    a(f'<circle cx="{x - r / 3:.1f}" cy="{y - r / 3:.1f}" r="{r / 3:.1f}" fill="#ffffff" opacity="0.7"/>')


def crown(a, top=40, base=74, width=66, closed=False):
    l, r = 100 - width / 2, 100 + width / 2
    if closed:
        a(f'<path d="M{l + 4},{base - 8} C{l + 4},{top - 6} {r - 4},{top - 6} {r - 4},{base - 8} Z" fill="#8a1020"/>')
        a(f'<path d="M{l + 4},{base - 8} C{l + 4},{top - 6} {r - 4},{top - 6} {r - 4},{base - 8} Z" fill="#ffffff" '
          'opacity="0.12"/>')
    pts = []
    n = 5
    for k in range(n):
        x0 = l + (r - l) * k / (n - 1)
        pts.append((x0, top + (8 if k in (1, 3) else 0)))
    d = f"M{l},{base} L{l},{base - 14}"
    for k, (x, y) in enumerate(pts):
        if k > 0:
            xm = (pts[k - 1][0] + x) / 2
            d += f" L{xm},{base - 16}"
        d += f" L{x},{y + 6}"
    d += f" L{r},{base - 14} L{r},{base} Z"
    a(f'<path d="{d}" fill="url(#gold)" stroke="#5a3c08" stroke-width="1.2" stroke-linejoin="round"/>')
    for x, y in pts:
        a(f'<circle cx="{x}" cy="{y + 3}" r="3.4" fill="url(#gold)" stroke="#5a3c08" stroke-width="0.8"/>')
    a(f'<rect x="{l - 1}" y="{base - 12}" width="{width + 2}" height="13" rx="2" fill="url(#goldv)" stroke="#5a3c08" '
      'stroke-width="1.2"/>')
    gem(a, 100, base - 5.5, 4, "#c01828")
    gem(a, l + 14, base - 5.5, 3, "#1848b0")
    gem(a, r - 14, base - 5.5, 3, "#1848b0")
    if closed:
        a(f'<path d="M100,{base - 12} L100,{top - 4}" stroke="url(#goldv)" stroke-width="4"/>')
        a(f'<circle cx="100" cy="{top - 9}" r="5" fill="url(#gold)" stroke="#5a3c08" stroke-width="0.8"/>')
        a(f'<path d="M100,{top - 22} V{top - 14} M96,{top - 18} H104" stroke="url(#goldv)" stroke-width="2.4"/>')


def headwear(a, p):
    h = p["hat"]
    if h == "crown_closed":
        crown(a, top=40, base=76, width=68, closed=True)
    elif h == "crown_veil":
        crown(a, top=48, base=78, width=58)
    elif h == "beret":
        a('<path d="M56,82 C40,70 58,44 100,44 C150,44 164,66 146,80 C130,88 70,90 56,82 Z" fill="url(#cap)" '
          'transform="rotate(-6 100 70)"/>')
        a('<path d="M58,80 C80,90 130,88 146,78" fill="none" stroke="#303038" stroke-width="4" '
          'transform="rotate(-6 100 70)"/>')
        # ostrich feather
        a('<path d="M120,56 C150,40 172,50 176,74 C166,60 150,56 128,62 Z" fill="#f6f2ea" stroke="#c8c0b0" '
          'stroke-width="1"/>')
        for k in range(6):
            a(f'<path d="M{130 + k * 7},{60 - k * 1.5} q4,-6 9,-8" stroke="#d8d0c4" stroke-width="0.9" fill="none"/>')
        a('<circle cx="122" cy="62" r="5" fill="url(#gold)" stroke="#5a3c08" stroke-width="0.8"/>')
        gem(a, 122, 62, 2.4, "#188040")
    elif h == "kurhut":
        a('<path d="M68,70 C66,28 134,28 132,70 Z" fill="#b01820"/>')
        a('<path d="M80,66 C80,38 98,32 100,32" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.15"/>')
        ermine(a, flatten("M70,64 H130 Q138,64 138,73 Q138,82 130,82 H70 Q62,82 62,73 Q62,64 70,64 Z"))
        a('<circle cx="100" cy="32" r="5" fill="url(#gold)" stroke="#5a3c08" stroke-width="0.8"/>')
        a('<path d="M100,20 V28 M96,24 H104" stroke="url(#goldv)" stroke-width="2.4"/>')
    elif h == "circlet":
        a('<path d="M66,84 C80,74 120,74 134,84" fill="none" stroke="url(#goldv)" stroke-width="6"/>')
        for x in (74, 87, 100, 113, 126):
            y = 79 if x in (87, 113) else (77 if x == 100 else 81)
            a(f'<path d="M{x},{y} l3,-7 l3,7 Z" fill="url(#gold)" stroke="#5a3c08" stroke-width="0.6" '
              f'transform="translate(-3,0)"/>')
        gem(a, 100, 78, 2.8, "#1848b0")
    elif h == "french_hood":
        a('<path d="M64,108 C60,58 140,58 136,108 C132,78 68,78 64,108 Z" fill="url(#gold)" stroke="#5a3c08" '
          'stroke-width="1"/>')
        for k in range(13):
            import math
            t = math.pi * (k + 0.5) / 13
            x = 100 - 34 * math.cos(t)
            y = 96 - 30 * math.sin(t)
            a(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2" fill="#fbf8ee" stroke="#b8b0a0" stroke-width="0.4"/>')
    elif h == "coif":
        a('<path d="M66,116 C60,62 140,62 134,116 C130,88 118,80 100,80 C82,80 70,88 66,116 Z" fill="#fbfaf6" '
          'stroke="#d0ccc0" stroke-width="1.2"/>')
        for k in range(9):
            import math
            t = math.pi * (k + 0.5) / 9
            x = 100 - 33 * math.cos(t)
            y = 100 - 26 * math.sin(t)
            a(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.2" fill="#fbfaf6" stroke="#d8d4c8" stroke-width="0.8"/>')
        a('<path d="M70,80 C84,70 116,70 130,80" fill="none" stroke="url(#goldv)" stroke-width="3.5"/>')
        gem(a, 100, 72, 2.6, "#188040")
    elif h == "tiara":
        a('<path d="M72,88 C80,64 120,64 128,88 C118,80 82,80 72,88 Z" fill="url(#gold)" stroke="#5a3c08" '
          'stroke-width="1"/>')
        for x, y in ((84, 76), (116, 76)):
            a(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#fbf8ee"/>')
        gem(a, 100, 70, 3.6, "#1848b0")


# ---------------------------------------------------------------- coats of arms

SHIELD = "M24,22 H176 V112 C176,172 140,204 100,224 C60,204 24,172 24,112 Z"

FLEUR = ("M100,54 C90,70 88,86 96,104 L92,112 C80,100 62,96 54,106 C48,116 56,130 68,128 C60,120 66,110 76,114 "
         "C84,118 88,124 90,130 L80,130 L80,140 L92,140 C90,154 84,164 76,170 L124,170 C116,164 110,154 108,140 "
         "L120,140 L120,130 L110,130 C112,124 116,118 124,114 C134,110 140,120 132,128 C144,130 152,116 146,106 "
         "C138,96 120,100 108,112 L104,104 C112,86 110,70 100,54 Z")

TOWER = ("M62,184 V110 H56 V84 H66 V94 H76 V84 H86 V94 H96 V84 H104 V94 H114 V84 H124 V94 H134 V84 H144 V110 H138 "
         "V184 Z")

EAGLE = ("M100,58 C94,58 90,64 92,70 L84,74 L92,76 C92,82 94,88 96,92 "
         "C84,86 70,72 62,60 C58,74 60,84 66,92 C58,86 50,84 44,82 C48,94 56,102 66,106 C56,106 48,104 42,104 "
         "C48,114 60,120 74,120 C68,124 62,128 56,128 C66,136 80,134 92,128 "
         "L90,144 C84,152 76,160 70,172 C78,170 84,168 88,164 C88,172 90,178 94,184 L100,170 L106,184 "
         "C110,178 112,172 112,164 C116,168 122,170 130,172 C124,160 116,152 110,144 L108,128 "
         "C120,134 134,136 144,128 C138,128 132,124 126,120 C140,120 152,114 158,104 C152,104 144,106 134,106 "
         "C144,102 152,94 156,82 C150,84 142,86 134,92 C140,84 142,74 138,60 C130,72 116,86 104,92 "
         "C106,88 108,82 108,76 C110,70 108,60 100,58 Z")

STAR = "M0,-13 L3.8,-4.2 L12.4,-4 L5.6,2.2 L7.8,11 L0,6 L-7.8,11 L-5.6,2.2 L-12.4,-4 L-3.8,-4.2 Z"

ARMS = {
    1: dict(field="#1c44a0", charge="fleur"),
    2: dict(field="#b41c1c", charge="tower"),
    3: dict(field="#e8b828", charge="eagle"),
    4: dict(field="#5e2a7a", charge="chevron"),
}


def arms(n, w):
    o = []
    a = o.append
    f = w["field"]
    a('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 240" width="200" height="240">')
    a("<defs>")
    a(lin("field", [("0", shade(f, 1.25)), ("0.5", f), ("1", shade(f, 0.7))], 0, 0, 1, 1))
    a(lin("gold", GOLD_STOPS, 0, 0, 1, 1))
    a(lin("silver", [("0", "#ffffff"), ("0.5", "#e4e6ea"), ("1", "#a8acb4")], 0, 0, 1, 1))
    a(lin("sable", [("0", "#4a4650"), ("1", "#0c0a10")], 0, 0, 1, 1))
    a(rad("gloss", [("0", "#ffffff", "0.4"), ("0.5", "#ffffff", "0.06"), ("1", "#000000", "0.35")], cx=0.35, cy=0.25,
          r=0.85,
          fx=0.3, fy=0.2))
    a("</defs>")
    # drop shadow, field
    a(f'<path d="{SHIELD}" fill="#000000" opacity="0.35" transform="translate(4,5)"/>')
    a(f'<path d="{SHIELD}" fill="url(#field)"/>')
    a('<g>')
    c = w["charge"]
    if c == "fleur":
        # a field sown with small stars behind one great lily
        shield = flatten(SHIELD)
        for y in range(38, 220, 26):
            for x in range(34 + (y // 26 % 2) * 14, 176, 28):
                if all(in_poly((x + dx, y + dy), shield) for dx, dy in ((-7, -7), (7, -7), (-7, 7), (7, 7))):
                    a(f'<path d="{STAR}" fill="url(#gold)" opacity="0.7" transform="translate({x},{y}) '
                      'scale(0.38)"/>')
        a(f'<path d="{FLEUR}" fill="url(#gold)" stroke="#5a3c08" stroke-width="2" transform="translate(-12,-6) '
          'scale(1.12)"/>')
    elif c == "tower":
        a(f'<path d="{TOWER}" fill="url(#silver)" stroke="#3a3a40" stroke-width="2" transform="translate(0,4)"/>')
        for y in range(124, 186, 12):
            a(f'<path d="M62,{y} H138" stroke="#6a6a74" stroke-width="1"/>')
            off = 0 if (y // 12) % 2 else 10
            for x in range(72 + off, 138, 20):
                a(f'<path d="M{x},{y} V{min(y + 12, 188)}" stroke="#6a6a74" stroke-width="1"/>')
        a('<path d="M88,188 V160 C88,148 112,148 112,160 V188 Z" fill="#1a1010" stroke="#3a3a40" stroke-width="2"/>')
        for x in (74, 118):
            a(f'<rect x="{x}" y="126" width="8" height="16" rx="4" fill="#1a1010"/>')
        a('<path d="M100,82 V52" stroke="#3a3a40" stroke-width="2.5"/>')
        a('<path d="M101,52 L126,58 L101,66 Z" fill="url(#gold)" stroke="#5a3c08" stroke-width="1"/>')
    elif c == "eagle":
        a(f'<path d="{EAGLE}" fill="url(#sable)" stroke="#000000" stroke-width="1.5" transform="translate(-30,-24) '
          'scale(1.3)"/>')
        # red tongue and claws, golden beak
        a('<path d="M93,68 L83,73.5 Q82,77 85,78 L86,75.5 L93,77 Z" fill="url(#gold)" stroke="#5a3c08" '
          'stroke-width="0.6" transform="translate(-30,-24) scale(1.3)"/>')
        a('<path d="M86,75.5 L79,78 L86,77 Z" fill="#c01818" transform="translate(-30,-24) scale(1.3)"/>')
        # a small open crown on the head
        a('<path d="M93,57 L92,49 L96,53 L100,47 L104,53 L108,49 L107,57 Z" fill="url(#gold)" stroke="#5a3c08" '
          'stroke-width="0.7" transform="translate(-30,-24) scale(1.3)"/>')
        a('<circle cx="98" cy="64" r="1.8" fill="#e8e0d0" transform="translate(-30,-24) scale(1.3)"/>')
        a('<path d="M100,116 m-12,0 a12,10 0 1 0 24,0 a12,10 0 1 0 -24,0" fill="url(#gold)" stroke="#5a3c08" '
          'stroke-width="1.5" transform="translate(-30,-24) scale(1.3)"/>')
        a('<path d="M100,109 L100,123 M93,116 H107" stroke="#b41c1c" stroke-width="3" '
          'transform="translate(-30,-24) scale(1.3)"/>')
    elif c == "chevron":
        pts = clip_convex(flatten("M10,196 L100,88 L190,196 L190,226 L100,118 L10,226 Z"), flatten(SHIELD))
        a(f'<path d="{poly_d(pts)}" fill="url(#silver)" stroke="#3a3a40" stroke-width="2"/>')
        for x, y in ((60, 66), (140, 66), (100, 176)):
            a(f'<path d="{STAR}" fill="url(#gold)" stroke="#5a3c08" stroke-width="0.8" transform="translate({x},{y}) '
              'scale(1.5)"/>')
    a(f'<path d="{SHIELD}" fill="url(#gloss)"/>')
    a("</g>")
    a(f'<path d="{SHIELD}" fill="none" stroke="url(#gold)" stroke-width="7"/>')
    a(f'<path d="{SHIELD}" fill="none" stroke="#3a2808" stroke-width="1.2"/>')
    a("</svg>")
    return "\n".join(o)


def main():
    os.makedirs(OUT, exist_ok=True)
    for n, p in enumerate(P):
        with open(os.path.join(OUT, f"kopf{n}.svg"), "w", encoding="utf-8") as f:
            f.write(portrait(n, p) + "\n")
    for n in range(18):
        with open(os.path.join(OUT, f"rang{n}.svg"), "w", encoding="utf-8") as f:
            f.write(rang_bild(n // 2 + 2, n % 2 == 1) + "\n")
    for n, w in ARMS.items():
        with open(os.path.join(OUT, f"wappen{n}.svg"), "w", encoding="utf-8") as f:
            f.write(arms(n, w) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
