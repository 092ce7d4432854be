#!/usr/bin/env python3
"""Draws the pictures of the record lists as SVG files, in the hand of
erzeuge_markt_bilder.py (same ink line, same warm colours).

Frage    the empty portrait of a record without a ruler's picture: a
         parchment medallion with a large question mark (200 x 240, the
         size of the portraits kopf0..kopf7)

Run it from this folder; it rewrites the files beside it.
"""

from erzeuge_markt_bilder import RAND, schreibe

TINTE = "#3a2a1a"
GOLD = "#d6b056"
GOLD_DUNKEL = "#9a742a"
PERGAMENT = "#f4e8c8"
PERGAMENT_DUNKEL = "#e2cd9a"


def frage():
    teile = [
        '<defs><radialGradient id="grund" cx="0.5" cy="0.4" r="0.7">'
        f'<stop offset="0" stop-color="{PERGAMENT}"/><stop offset="0.75" stop-color="{PERGAMENT_DUNKEL}"/>'
        '<stop offset="1" stop-color="#b89a62"/></radialGradient></defs>',
        f'<rect x="4" y="4" width="192" height="232" rx="14" fill="url(#grund)" {RAND}/>',
        f'<rect x="12" y="12" width="176" height="216" rx="10" fill="none" stroke="{GOLD}" stroke-width="3"/>',
        f'<rect x="17" y="17" width="166" height="206" rx="8" fill="none" stroke="{GOLD_DUNKEL}" stroke-width="1.2"/>',
        # A faint bust outline where the ruler would stand.
        f'<path d="M52,222 Q56,168 100,160 Q144,168 148,222 Z" fill="{PERGAMENT_DUNKEL}" opacity="0.7" '
        f'stroke="{GOLD_DUNKEL}" stroke-width="1.5"/>',
        # The question mark in ink with a red seal dot.
        f'<path d="M70,84 Q70,46 102,46 Q134,46 134,78 Q134,100 112,110 Q102,116 102,132 L102,140" '
        f'fill="none" stroke="{TINTE}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>',
        '<circle cx="102" cy="168" r="11" fill="#86221c" stroke="#3a2a1a" stroke-width="2"/>',
    ]
    schreibe("Frage", 200, 240, "".join(teile))


if __name__ == "__main__":
    frage()
