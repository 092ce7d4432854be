#!/usr/bin/env python3
"""Draws the pictures of the statistics as SVG files, in the hand of
erzeuge_markt_bilder.py (same ink line, same warm colours).

MONEY2     a stack of gold coins, beside the income row (64 x 64)

Run it from this folder; it rewrites the files beside it.
"""

from erzeuge_markt_bilder import RAND, schreibe


def muenze(x, y):
    return (f'<ellipse cx="{x}" cy="{y + 4}" rx="14" ry="5" fill="#9a742a" {RAND}/>'
            f'<rect x="{x - 14}" y="{y}" width="28" height="4" fill="#c99a2e"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="14" ry="5" fill="#e8c04a" {RAND}/>')


def geldstapel():
    t = []
    for k in range(5):
        t.append(muenze(24, 52 - k * 6))
    for k in range(3):
        t.append(muenze(42, 54 - k * 6))
    t.append('<text x="24" y="30.5" font-family="serif" font-size="8" font-weight="bold" text-anchor="middle" '
             'fill="#6b4a12">T</text>')
    return "".join(t)


def main():
    schreibe("MONEY2", 64, 64, geldstapel())


if __name__ == "__main__":
    main()
