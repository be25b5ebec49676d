#!/usr/bin/env python3
"""Draws TonoVerbena's window art as SVG and renders it to PNG.

The PNGs are committed under data/art/, so a build never runs this script;
run it again only after changing the art:

    python3 scripts/make_art.py            # writes into data/art/

Needs rsvg-convert (librsvg2-bin) and the fonts Lobster Two (fonts-lobster)
and DejaVu (fonts-dejavu-core), all installed by scripts/install-deps.sh.
The layout numbers below are also written to data/art/README.txt, so the
window code and the picture can never disagree about where a button is.
"""

import math
import os
import subprocess
import sys

ART_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "art")

# Fair colours: the pennants, lanterns and buttons share them.
RED = "#d62839"
ORANGE = "#f26b1d"
GOLD = "#e8a317"
AMBER = "#d0850a"  # gold deep enough for white text
GREEN = "#2a9d5c"
BLUE = "#1f78c1"
VIOLET = "#9b2fae"
CREAM = "#fff8ec"
INK = "#4a1426"
PENNANT_COLOURS = [RED, GOLD, GREEN, "#ffffff", BLUE, ORANGE, VIOLET]

LOGO_FONT = 'font-family="Lobster Two" font-weight="bold" font-style="italic"'
LABEL_FONT = 'font-family="DejaVu Sans Condensed" font-weight="bold"'
TEXT_FONT = 'font-family="DejaVu Sans"'

# Main window art, in pixels at the window's natural size. The window is laid
# out by Qt and scales the art with its height: the backdrop is wide enough for
# a wide window, and each side button is a picture of its own.
BACKDROP = (1800, 620)
HEADER_HEIGHT = 92
BUTTON_W, BUTTON_H = 190, 70
BUTTON_PAD = 6  # room for the button's shadow around it
BUTTON_SCALE = 2  # rendered at twice the size, so it stays sharp when it grows

# Top to bottom, as the window's six clickable areas.
SIDE_BUTTONS = [
    ("cmdayuda", "Ayuda", "help", VIOLET),
    ("cmdopciones", "Opciones", "options", BLUE),
    ("cmd906", "906", "bolt", GREEN),
    ("cmdinicio", "Subir melodías", "upload", AMBER),
    ("cmdbuscar", "Buscar", "search", ORANGE),
    ("cmdrepertorio", "Repertorio", "notes", RED),
]

SPLASH = (480, 300)
SPLASH_VERSION = (300, 262, 160, 24)
SPLASH_MESSAGE = (28, 176, 424, 76)


def shade(colour, factor):
    """Lighter for factor > 1, darker for factor < 1."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor >= 1:
        mix = factor - 1
        r, g, b = (round(c + (255 - c) * mix) for c in (r, g, b))
    else:
        r, g, b = (round(c * factor) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def common_defs():
    return """
<filter id="shadow" x="-20%" y="-20%" width="140%" height="150%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="3"/>
  <feOffset dy="3" result="blur"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="softshadow" x="-10%" y="-10%" width="120%" height="125%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="6"/>
  <feOffset dy="4" result="blur"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.30"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="textshadow" x="-5%" y="-20%" width="110%" height="150%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/>
  <feOffset dx="0" dy="1.5" result="blur"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.55"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<radialGradient id="bulbglow">
  <stop offset="0" stop-color="#fff6c8" stop-opacity="0.95"/>
  <stop offset="0.35" stop-color="#ffd76a" stop-opacity="0.55"/>
  <stop offset="1" stop-color="#ffb13b" stop-opacity="0"/>
</radialGradient>
"""


def dusk_gradient(name, stops=None):
    stops = stops or [("0", "#6e1238"), ("0.5", "#a8283a"), ("1", "#e0742f")]
    inner = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="0.25" y2="1">{inner}</linearGradient>'


def polka_dots(width, height, step=34, radius=4.5, opacity=0.07, clip=None):
    dots = []
    for row, y in enumerate(range(step // 2, height + step, step)):
        offset = (step // 2) if row % 2 else 0
        for x in range(offset, width + step, step):
            dots.append(f'<circle cx="{x}" cy="{y}" r="{radius}"/>')
    clip_attr = f' clip-path="url(#{clip})"' if clip else ""
    return f'<g fill="#ffffff" opacity="{opacity}"{clip_attr}>{"".join(dots)}</g>'


def sag_point(x0, y0, x1, y1, sag, t):
    """A point on a hanging string between two pins (a quadratic curve)."""
    cx, cy = (x0 + x1) / 2, max(y0, y1) + sag * 2
    x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1
    y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1
    dx = 2 * (1 - t) * (cx - x0) + 2 * t * (x1 - cx)
    dy = 2 * (1 - t) * (cy - y0) + 2 * t * (y1 - cy)
    return x, y, math.degrees(math.atan2(dy, dx))


def string_path(x0, y0, x1, y1, sag):
    cx, cy = (x0 + x1) / 2, max(y0, y1) + sag * 2
    return f'M{x0:.1f},{y0:.1f} Q{cx:.1f},{cy:.1f} {x1:.1f},{y1:.1f}'


def pennant(x, y, angle, size, colour):
    half = size * 0.5
    return (f'<g transform="translate({x:.1f},{y:.1f}) rotate({angle:.1f})">'
            f'<path d="M{-half:.1f},0 L{half:.1f},0 L0,{size * 1.15:.1f} Z" '
            f'fill="{colour}" stroke="{shade(colour, 0.7)}" stroke-width="0.8"/>'
            f'<path d="M{-half:.1f},0 L{half:.1f},0 L{half * 0.2:.1f},{size * 0.45:.1f} Z" '
            f'fill="#ffffff" opacity="0.18"/></g>')


def pennant_garland(pins, sag, count, size, colour_shift=0, lanterns=None):
    """Triangular paper flags on strings hung between successive pins.

    lanterns maps (segment, slot) to a colour: a paper lantern hangs there in
    place of that flag."""
    lanterns = lanterns or {}
    strings, flags, hung = [], [], []
    for s, ((x0, y0), (x1, y1)) in enumerate(zip(pins, pins[1:])):
        strings.append(f'<path d="{string_path(x0, y0, x1, y1, sag)}" fill="none" '
                       f'stroke="#3b0d1c" stroke-opacity="0.6" stroke-width="1.6"/>')
        for i in range(count):
            x, y, angle = sag_point(x0, y0, x1, y1, sag, (i + 0.5) / count)
            if (s, i) in lanterns:
                hung.append(lantern(x, y, size * 1.25, size * 1.45, lanterns[(s, i)]))
                continue
            colour = PENNANT_COLOURS[(s * count + i + colour_shift) % len(PENNANT_COLOURS)]
            flags.append(pennant(x, y, angle, size, colour))
    return f'<g filter="url(#shadow)">{"".join(strings + flags)}</g>{"".join(hung)}'


def light_string(x0, y0, x1, y1, sag, count):
    """A fair's string of warm bulbs with their glow."""
    parts = [f'<path d="{string_path(x0, y0, x1, y1, sag)}" fill="none" stroke="#2a0a14" '
             f'stroke-opacity="0.5" stroke-width="1.2"/>']
    for i in range(count):
        x, y, _ = sag_point(x0, y0, x1, y1, sag, (i + 0.5) / count)
        parts.append(f'<circle cx="{x:.1f}" cy="{y + 5:.1f}" r="13" fill="url(#bulbglow)"/>'
                     f'<rect x="{x - 1.8:.1f}" y="{y - 1:.1f}" width="3.6" height="3.4" fill="#5a4a3a"/>'
                     f'<ellipse cx="{x:.1f}" cy="{y + 5.5:.1f}" rx="3.4" ry="4.3" fill="#fff3b0"/>')
    return "".join(parts)


def lantern(x, y, w, h, colour):
    """A round paper lantern (farolillo) hanging from (x, y)."""
    top = y + 10
    cy = top + h / 2
    ribs = "".join(
        f'<path d="M{x - w / 2 + 2:.1f},{cy:.1f} Q{x:.1f},{cy + (k - 2) * h * 0.23:.1f} '
        f'{x + w / 2 - 2:.1f},{cy:.1f}" fill="none" stroke="{shade(colour, 0.72)}" '
        f'stroke-width="1" transform="translate(0,{(k - 2) * h * 0.16:.1f})"/>'
        for k in range(5) if k != 2)
    return (f'<g filter="url(#shadow)">'
            f'<line x1="{x}" y1="{y}" x2="{x}" y2="{top}" stroke="#2a0a14" stroke-width="1.2"/>'
            f'<ellipse cx="{x}" cy="{cy:.1f}" rx="{w / 2:.1f}" ry="{h / 2:.1f}" fill="{colour}"/>'
            f'<ellipse cx="{x - w * 0.14:.1f}" cy="{cy - h * 0.14:.1f}" rx="{w * 0.22:.1f}" '
            f'ry="{h * 0.26:.1f}" fill="#ffffff" opacity="0.22"/>'
            f'{ribs}'
            f'<line x1="{x - w / 2 + 1:.1f}" y1="{cy:.1f}" x2="{x + w / 2 - 1:.1f}" y2="{cy:.1f}" '
            f'stroke="{shade(colour, 0.72)}" stroke-width="1"/>'
            f'<rect x="{x - w * 0.2:.1f}" y="{top - 2:.1f}" width="{w * 0.4:.1f}" height="4" rx="1" '
            f'fill="{GOLD}"/>'
            f'<rect x="{x - w * 0.2:.1f}" y="{top + h - 2:.1f}" width="{w * 0.4:.1f}" height="4" rx="1" '
            f'fill="{GOLD}"/>'
            f'<line x1="{x}" y1="{top + h + 2:.1f}" x2="{x}" y2="{top + h + 9:.1f}" stroke="{GOLD}" '
            f'stroke-width="2"/>'
            f'</g>')


# --- Pictograms, drawn in a 48x48 box --------------------------------------

def gear_path(cx, cy, outer, inner, teeth):
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        r = outer if (i % 4) in (1, 2) else inner
        points.append(f'{cx + r * math.cos(angle):.2f},{cy + r * math.sin(angle):.2f}')
    return "M" + " L".join(points) + " Z"


def magnifier(glass, handle, lens="#cfe8ff"):
    return (f'<line x1="30" y1="30" x2="42" y2="42" stroke="{handle}" stroke-width="7" '
            f'stroke-linecap="round"/>'
            f'<circle cx="20" cy="20" r="13" fill="{lens}" stroke="{glass}" stroke-width="5"/>'
            f'<path d="M12.5,17 A8.5,8.5 0 0 1 19,11.5" fill="none" stroke="#ffffff" '
            f'stroke-width="2.6" stroke-linecap="round"/>')


def eighth_notes(colour):
    return (f'<path d="M17,34 L17,10 L39,5 L39,29" fill="none" stroke="{colour}" stroke-width="4" '
            f'stroke-linejoin="round"/>'
            f'<path d="M17,10 L39,5 L39,12 L17,17 Z" fill="{colour}"/>'
            f'<ellipse cx="12" cy="35" rx="6.5" ry="5" transform="rotate(-20 12 35)" fill="{colour}"/>'
            f'<ellipse cx="34" cy="30" rx="6.5" ry="5" transform="rotate(-20 34 30)" fill="{colour}"/>')


def side_pictogram(kind, colour):
    """One-colour pictograms for the side buttons' white discs."""
    if kind == "help":
        return (f'<path d="M16,17 C16,9 32,8 32,17 C32,23 24,23 24,30" fill="none" stroke="{colour}" '
                f'stroke-width="6" stroke-linecap="round"/>'
                f'<circle cx="24" cy="39" r="3.8" fill="{colour}"/>')
    if kind == "options":
        return (f'<path d="{gear_path(24, 24, 19, 14.5, 8)}" fill="{colour}"/>'
                f'<circle cx="24" cy="24" r="6.5" fill="#ffffff"/>')
    if kind == "bolt":
        return f'<path d="M28,3 L10,27 L22,27 L18,45 L38,19 L26,19 Z" fill="{colour}" stroke-linejoin="round"/>'
    if kind == "upload":
        return (f'<path d="M24,5 L38,20 L29,20 L29,31 L19,31 L19,20 L10,20 Z" fill="{colour}" '
                f'stroke="{colour}" stroke-width="2" stroke-linejoin="round"/>'
                f'<path d="M7,30 L7,41 L41,41 L41,30" fill="none" stroke="{colour}" stroke-width="5" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    if kind == "search":
        return magnifier(colour, colour, "#ffffff")
    if kind == "notes":
        return eighth_notes(colour)
    raise ValueError(kind)


def icon_art(kind):
    """Full-colour icons for the picture buttons, on a light panel."""
    outline = INK
    if kind == "search":
        return magnifier(BLUE, shade(RED, 0.8))
    if kind == "random":
        def die(x, y, angle, colour, pips, side):
            k = side / 20
            dots = "".join(f'<circle cx="{px * k:.1f}" cy="{py * k:.1f}" r="{2.3 * k:.1f}" fill="{outline}"/>'
                           for px, py in pips)
            return (f'<g transform="rotate({angle} {x + side / 2} {y + side / 2})">'
                    f'<rect x="{x}" y="{y}" width="{side}" height="{side}" rx="{side * 0.22:.1f}" '
                    f'fill="{colour}" stroke="{outline}" stroke-width="2"/>'
                    f'<g transform="translate({x},{y})">{dots}</g></g>')
        five = [(5, 5), (15, 5), (10, 10), (5, 15), (15, 15)]
        three = [(5, 5), (10, 10), (15, 15)]
        return (die(3, 23, -14, "#ffffff", five, 22) + die(23, 4, 12, GOLD, three, 22))
    if kind == "download":
        return (f'<path d="M24,40 L38,24 L29,24 L29,6 L19,6 L19,24 L10,24 Z" fill="{GREEN}" '
                f'stroke="{shade(GREEN, 0.6)}" stroke-width="2" stroke-linejoin="round"/>'
                f'<path d="M5,34 L5,44 L43,44 L43,34" fill="none" stroke="{outline}" stroke-width="4" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    if kind == "listen":
        return (f'<path d="M6,18 L14,18 L25,8 L25,40 L14,30 L6,30 Z" fill="{ORANGE}" '
                f'stroke="{shade(ORANGE, 0.55)}" stroke-width="2" stroke-linejoin="round"/>'
                f'<path d="M31,17 Q35,24 31,31" fill="none" stroke="{outline}" stroke-width="3.4" '
                f'stroke-linecap="round"/>'
                f'<path d="M36,11 Q44,24 36,37" fill="none" stroke="{outline}" stroke-width="3.4" '
                f'stroke-linecap="round"/>')
    if kind == "convert":
        phone = (f'<rect x="6" y="3" width="22" height="40" rx="4" fill="{shade(BLUE, 0.6)}" '
                 f'stroke="{outline}" stroke-width="1.5"/>'
                 f'<rect x="9" y="8" width="16" height="20" rx="1.5" fill="#e9f6ff"/>'
                 f'<g fill="#ffffff">'
                 + "".join(f'<circle cx="{11 + 6 * c}" cy="{32 + 4.5 * r}" r="1.4"/>'
                           for r in range(2) for c in range(3))
                 + '</g>'
                 f'<path d="M14,24 L14,13 L21,11 L21,22" fill="none" stroke="{RED}" stroke-width="1.8"/>'
                 f'<circle cx="12.5" cy="24.5" r="2.2" fill="{RED}"/>'
                 f'<circle cx="19.5" cy="22.5" r="2.2" fill="{RED}"/>')
        lens = (f'<g transform="translate(17,15) scale(0.68)">{magnifier(GOLD, shade(RED, 0.8))}</g>')
        return phone + lens
    if kind == "print":
        return (f'<rect x="13" y="4" width="22" height="14" fill="#ffffff" stroke="{outline}" stroke-width="2"/>'
                f'<rect x="5" y="16" width="38" height="18" rx="4" fill="{RED}" stroke="{shade(RED, 0.55)}" '
                f'stroke-width="2"/>'
                f'<circle cx="37" cy="22" r="2" fill="{GOLD}"/>'
                f'<path d="M13,28 L35,28 L35,44 L13,44 Z" fill="#ffffff" stroke="{outline}" stroke-width="2"/>'
                f'<g stroke="{BLUE}" stroke-width="2"><line x1="17" y1="33" x2="31" y2="33"/>'
                f'<line x1="17" y1="38" x2="27" y2="38"/></g>')
    raise ValueError(kind)


ICONS = ["search", "random", "download", "listen", "convert", "print"]


def icon_svg(kind):
    return svg(48, 48, icon_art(kind))


# --- The main window ---------------------------------------------------------

def side_button(index):
    name, label, kind, colour = SIDE_BUTTONS[index]
    x, y, w, h = BUTTON_PAD, BUTTON_PAD, BUTTON_W, BUTTON_H
    gid = f"btn{index}"
    disc_r = 21
    disc_x, disc_y = x + 33, y + h / 2
    scale = (disc_r * 1.45) / 48
    return f"""
<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{shade(colour, 1.22)}"/>
  <stop offset="0.55" stop-color="{colour}"/>
  <stop offset="1" stop-color="{shade(colour, 0.78)}"/>
</linearGradient>""", f"""
<g filter="url(#shadow)">
  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="15" fill="url(#{gid})"
        stroke="{shade(colour, 0.6)}" stroke-width="1.5"/>
  <rect x="{x + 3}" y="{y + 2.5}" width="{w - 6}" height="{h / 2 - 4}" rx="12"
        fill="#ffffff" opacity="0.16"/>
  <rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="12" fill="none"
        stroke="#ffffff" stroke-opacity="0.35" stroke-width="1" stroke-dasharray="3 3"/>
  <circle cx="{disc_x}" cy="{disc_y}" r="{disc_r}" fill="#fffaf0" stroke="{shade(colour, 0.65)}"
          stroke-width="1.5"/>
  <g transform="translate({disc_x - 24 * scale:.2f},{disc_y - 24 * scale:.2f}) scale({scale:.4f})">
    {side_pictogram(kind, shade(colour, 0.85))}
  </g>
  <text x="{x + 62}" y="{y + h / 2 + 5.5:.1f}" {LABEL_FONT} font-size="15" fill="#ffffff"
        filter="url(#textshadow)">{label}</text>
</g>"""


def logo(x, y, size, tagline=None, tagline_size=13, anchor="start"):
    parts = [f'<text x="{x}" y="{y}" {LOGO_FONT} font-size="{size}" text-anchor="{anchor}" '
             f'fill="{INK}" opacity="0.55" transform="translate(2,3)">TonoVerbena</text>',
             f'<text x="{x}" y="{y}" {LOGO_FONT} font-size="{size}" text-anchor="{anchor}" '
             f'fill="#fff3d6" stroke="{shade(RED, 0.55)}" stroke-width="{size / 30:.2f}" '
             f'paint-order="stroke">TonoVerbena</text>']
    if tagline:
        parts.append(f'<text x="{x + (4 if anchor == "start" else 0)}" y="{y + tagline_size + 9}" '
                     f'{TEXT_FONT} font-size="{tagline_size}" font-style="italic" text-anchor="{anchor}" '
                     f'fill="#ffe7b8" letter-spacing="0.6">{tagline}</text>')
    return "".join(parts)


GLOW = ('<radialGradient id="glow"><stop offset="0" stop-color="#ffd27a" stop-opacity="0.30"/>'
        '<stop offset="1" stop-color="#ffd27a" stop-opacity="0"/></radialGradient>')


def backdrop_svg():
    width, height = BACKDROP
    defs = [common_defs(), dusk_gradient("sky"), GLOW]
    body = [f'<rect width="{width}" height="{height}" fill="url(#sky)"/>',
            polka_dots(width, height),
            '<ellipse cx="140" cy="44" rx="230" ry="90" fill="url(#glow)"/>']

    # Lights, then garlands with their lanterns, across the header only.
    body.append(light_string(250, -6, width + 6, -2, 10, 32))
    pins = [(262 + 216 * i, -4 if i % 2 == 0 else -2) for i in range((width - 262) // 216 + 2)]
    body.append(pennant_garland(pins, 28, 8, 19,
                                lanterns={(0, 4): RED, (1, 3): GOLD, (2, 4): GREEN,
                                          (4, 3): BLUE, (5, 4): RED, (6, 3): GOLD}))
    body.append(logo(22, 50, 44, "Melodías para tu móvil", 12.5))
    return svg(width, height, "\n".join(body), "\n".join(defs))


def side_button_svg(index):
    gradient, shape = side_button(index)
    return svg(BUTTON_W + 2 * BUTTON_PAD, BUTTON_H + 2 * BUTTON_PAD, shape,
               common_defs() + gradient)


def splash_svg():
    width, height = SPLASH
    defs = common_defs() + GLOW + dusk_gradient("sky", [("0", "#7a1439"), ("0.55", "#b5313a"),
                                                        ("1", "#e98536")])
    body = [f'<rect width="{width}" height="{height}" fill="url(#sky)"/>',
            polka_dots(width, height, 30, 4, 0.08),
            f'<ellipse cx="{width / 2}" cy="122" rx="260" ry="95" fill="url(#glow)"/>',
            light_string(-6, -4, width + 6, -4, 12, 13),
            pennant_garland([(-4, -4), (160, -2), (320, -2), (width + 4, -4)], 24, 6, 18, 2,
                            lanterns={(0, 1): GREEN, (2, 4): BLUE})]
    for nx, ny, size, angle in ((30, 96, 28, -12), (424, 96, 26, 10), (40, 218, 22, 8),
                                (446, 206, 24, -8)):
        body.append(f'<g transform="translate({nx},{ny}) rotate({angle}) scale({size / 48:.3f})" '
                    f'opacity="0.22">{eighth_notes("#fff3d6")}</g>')
    body.append(logo(width / 2, 136, 62, "Melodías para tu móvil", 15, anchor="middle"))
    # The first-run frame is drawn by the window (it is hidden once a model is
    # chosen); the version always shows, so its plate is part of the picture.
    vx, vy, vw, vh = SPLASH_VERSION
    body.append(f'<rect x="{vx}" y="{vy}" width="{vw}" height="{vh}" rx="12" fill="#2a0a14" opacity="0.28"/>')
    body.append(f'<rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" fill="none" '
                f'stroke="{GOLD}" stroke-width="1"/>')
    return svg(width, height, "\n".join(body), defs)


def app_icon_svg():
    body = f"""
<linearGradient id="bg" x1="0" y1="0" x2="0.3" y2="1">
  <stop offset="0" stop-color="#8a1838"/><stop offset="0.55" stop-color="#c4343a"/>
  <stop offset="1" stop-color="#f08a32"/>
</linearGradient>
<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#bg)"/>
{polka_dots(256, 256, 36, 5, 0.10, clip="round")}
<g filter="url(#shadow)">
  <rect x="78" y="62" width="100" height="170" rx="18" fill="#2b1220" stroke="#fff3d6" stroke-width="5"/>
  <rect x="90" y="86" width="76" height="78" rx="6" fill="{CREAM}"/>
  <g transform="translate(98,92) scale(1.25)">{eighth_notes(RED)}</g>
  <g fill="#fff3d6">{"".join(f'<circle cx="{104 + 24 * c}" cy="{182 + 18 * r}" r="5"/>'
                             for r in range(2) for c in range(3))}</g>
</g>
<g clip-path="url(#round)">{pennant_garland([(0, 30), (128, 46), (256, 30)], 8, 5, 26)}</g>
"""
    defs = common_defs() + '<clipPath id="round"><rect x="8" y="8" width="240" height="240" rx="52"/></clipPath>'
    return svg(256, 256, body, defs)


# --- Output ------------------------------------------------------------------

def render(svg_text, name, width=None, height=None, keep_svg=False):
    svg_path = os.path.join(ART_DIR, name + ".svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg_text)
    png_name = name + (f"-{width}" if width and keep_svg else "") + ".png"
    args = ["rsvg-convert", svg_path, "-o", os.path.join(ART_DIR, png_name)]
    if width:
        args[1:1] = ["-w", str(width), "-h", str(height or width)]
    subprocess.run(args, check=True)
    return svg_path


def rect_text(rect):
    x, y, w, h = rect
    return f"x={x:<4} y={y:<4} width={w:<4} height={h:<4} (right {x + w}, bottom {y + h})"


def readme():
    lines = [
        "TonoVerbena window art",
        "======================",
        "",
        "Drawn by scripts/make_art.py (SVG rendered with rsvg-convert); the PNGs are",
        "committed, so the build never runs the generator. Change the art there and",
        "run it again: this file is written by the same script.",
        "",
        "Files",
        "-----",
        f"backdrop.png         {BACKDROP[0]}x{BACKDROP[1]} background of the main window Form1: sky,",
        "                     garlands and logo; painted scaled to the window's height",
        f"side/NAME.png        {(BUTTON_W + 2 * BUTTON_PAD) * BUTTON_SCALE}x{(BUTTON_H + 2 * BUTTON_PAD) * BUTTON_SCALE} one side button at twice its size,",
        f"                     the button {BUTTON_W}x{BUTTON_H} at {BUTTON_PAD} pixels from each edge (its shadow)",
        "  NAME, top to bottom: " + ", ".join(b[0] for b in SIDE_BUTTONS),
        f"splash.png           {SPLASH[0]}x{SPLASH[1]} background of the splash window inicio",
        "tonoverbena.svg      application icon (scalable)",
        "tonoverbena-256.png  application icon, 256x256",
        "icons/NAME.svg       picture-button icons, scalable (48x48 canvas)",
        "icons/NAME-32.png    the same at 32x32",
        "icons/NAME-48.png    the same at 48x48",
        "  NAME: " + ", ".join(ICONS),
        "  search   picabuscar  (Buscar melodías)",
        "  random   picazar     (Melodías al Azar)",
        "  download picdescargar (Descargar melodía)",
        "  listen   picreproducir (Escuchar melodía; the texts call it the speaker)",
        "  convert  picconvertir (Visualizar melodía; the texts call it the magnifier)",
        "  print    picimprimir  (Imprimir Melodía)",
        "",
        "The main window (window pixels at its natural height of 620)",
        "------------------------------------------------------------",
        f"Header with logo and garlands: y < {HEADER_HEIGHT}; nothing clickable is drawn there.",
        "The window draws the cream content panel itself, and scales the header",
        "and the side buttons with its height.",
        "",
        "splash.png: rectangles in window pixels",
        "---------------------------------------",
        f"Version label (Label1)      {rect_text(SPLASH_VERSION)}",
        "  drawn as a dark translucent plate: cream text, centred.",
        f"First-run frame (Frame1)    {rect_text(SPLASH_MESSAGE)}",
        "  not drawn, since the frame is hidden once a model is chosen: give the",
        "  frame its own plate, e.g. the style sheet",
        "  background: rgba(42, 10, 20, 90); border-radius: 10px; color: #fff8ec;",
        "  and word-wrapped text. The logo and its tagline sit above y=170.",
        "",
        "Colours used for text on the art: cream #fff8ec, ink #4a1426, gold #e8a317.",
    ]
    return "\n".join(lines) + "\n"


def main():
    os.makedirs(os.path.join(ART_DIR, "icons"), exist_ok=True)
    os.makedirs(os.path.join(ART_DIR, "side"), exist_ok=True)
    drawn = [render(backdrop_svg(), "backdrop"), render(splash_svg(), "splash")]
    for i, (name, _, _, _) in enumerate(SIDE_BUTTONS):
        drawn.append(render(side_button_svg(i), os.path.join("side", name),
                            (BUTTON_W + 2 * BUTTON_PAD) * BUTTON_SCALE,
                            (BUTTON_H + 2 * BUTTON_PAD) * BUTTON_SCALE))
    for path in drawn:
        os.remove(path)  # the PNG is what the program uses; the script is the source
    render(app_icon_svg(), "tonoverbena", 256, keep_svg=True)
    for kind in ICONS:
        for size in (32, 48):
            render(icon_svg(kind), os.path.join("icons", kind), size, keep_svg=True)
    with open(os.path.join(ART_DIR, "README.txt"), "w", encoding="utf-8") as f:
        f.write(readme())
    return 0


if __name__ == "__main__":
    sys.exit(main())
