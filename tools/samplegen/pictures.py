"""The interface pictures under Bitmap\\, drawn with ImageMagick.

Each picture is one ImageMagick command; `picture_jobs` returns them as (program-folder path,
argument list with the output file last). Sizes are those of the controls that show them, in
pixels at 96 DPI (twips / 15).
"""

import math
import os
import shutil
import subprocess

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

BLUE = "#2f6fcf"
DARK_BLUE = "#1d4f9a"
LIGHT = "#f3f6fb"
LINE = "#8797ab"
GOLD = "#f2a51a"
GREY = "#c9ced6"
GREEN = "#3a9d4a"


def find_convert():
    for candidate in ("/usr/bin/convert", "/usr/bin/convert-im6.q16"):
        if os.path.exists(candidate):
            return candidate
    found = shutil.which("convert")
    if not found:
        raise SystemExit("ImageMagick's convert is needed (Debian package imagemagick)")
    return found


def find_cjk_font():
    """A font with Chinese characters for the chart's row labels, or None."""
    try:
        out = subprocess.run(["fc-match", "-f", "%{file}\n%{family}", "Noto Sans CJK SC:style=Regular"],
                             capture_output=True, text=True, check=True).stdout.split("\n")
    except (OSError, subprocess.CalledProcessError):
        return None
    if len(out) >= 2 and "CJK" in out[1] and os.path.isfile(out[0]):
        return out[0]
    return None


def star_points(cx, cy, outer, inner=None):
    inner = outer * 0.45 if inner is None else inner
    pts = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def canvas(w, h, background="white"):
    return ["-size", f"{w}x{h}", f"xc:{background}"]


def check_box(w, h, on):
    x0 = (w - 13) // 2
    y0 = (h - 13) // 2
    args = canvas(w, h) + ["-fill", "white", "-stroke", LINE, "-strokewidth", "1",
                           "-draw", f"rectangle {x0},{y0} {x0 + 12},{y0 + 12}"]
    if on:
        args += ["-fill", "none", "-stroke", BLUE, "-strokewidth", "2",
                 "-draw", f"polyline {x0 + 3},{y0 + 6} {x0 + 5},{y0 + 9} {x0 + 10},{y0 + 3}"]
    return args


def speaker(w, h, colour, waves):
    cy = h / 2
    args = canvas(w, h, "none") + ["-fill", colour, "-stroke", "none",
                                   "-draw", f"rectangle 2,{cy - 2:.1f} 5,{cy + 2:.1f}",
                                   "-draw", f"polygon 5,{cy - 2:.1f} 9,{cy - 6:.1f} 9,{cy + 6:.1f} "
                                            f"5,{cy + 2:.1f}"]
    for k in range(waves):
        r = 3 + 3 * k
        args += ["-fill", "none", "-stroke", colour, "-strokewidth", "1.3",
                 "-draw", f"arc {9 + r * 0.2 - r:.1f},{cy - r:.1f} {9 + r * 0.2 + r:.1f},{cy + r:.1f} -50,50"]
    return args


def star_icon(on):
    return canvas(16, 16) + ["-fill", GOLD if on else GREY, "-stroke", "#b87a0a" if on else "#a3a9b2",
                             "-strokewidth", "0.8", "-draw", f"polygon {star_points(8, 8.6, 7.4)}"]


def level_stars(level, size, background):
    step = size + 1
    args = canvas(5 * step - 1, size, background)
    for k in range(5):
        cx = k * step + size / 2
        args += ["-fill", GOLD if k < level else GREY, "-stroke", "none",
                 "-draw", f"polygon {star_points(cx, size / 2 + 0.4, size / 2)}"]
    return args


def window_face(w, h):
    """A window background: a title strip (the title label and buttons lie over it) and a
    light body inside a thin border."""
    strip = 30
    return canvas(w, h, LIGHT) + [
        "(", "-size", f"{w}x{strip}", f"gradient:{BLUE}-{DARK_BLUE}", ")",
        "-geometry", "+0+0", "-composite",
        "-fill", "none", "-stroke", DARK_BLUE, "-strokewidth", "1",
        "-draw", f"rectangle 0,0 {w - 1},{h - 1}",
        "-stroke", "#d9e2ef", "-draw", f"line 1,{strip} {w - 2},{strip}",
    ]


def tree_category():
    return canvas(16, 16, "none") + [
        "-fill", "#e8b935", "-stroke", "#a67c12", "-strokewidth", "1",
        "-draw", "polygon 1.5,3.5 6.5,3.5 8,5.5 14.5,5.5 14.5,13.5 1.5,13.5",
        "-fill", "#f6d467", "-draw", "rectangle 1.5,6.5 14.5,13.5",
    ]


def tree_book():
    return canvas(16, 16, "none") + [
        "-fill", BLUE, "-stroke", DARK_BLUE, "-strokewidth", "1",
        "-draw", "rectangle 3.5,1.5 13.5,14.5",
        "-fill", "white", "-stroke", "none", "-draw", "rectangle 5,1.5 5.5,14.5",
        "-fill", "white", "-draw", "rectangle 7,4 12,6",
    ]


def tree_lesson():
    return canvas(16, 16, "none") + [
        "-fill", "white", "-stroke", LINE, "-strokewidth", "1",
        "-draw", "polygon 3.5,1.5 10.5,1.5 13.5,4.5 13.5,14.5 3.5,14.5",
        "-stroke", BLUE, "-draw", "line 5.5,6.5 11.5,6.5", "-draw", "line 5.5,9 11.5,9",
        "-draw", "line 5.5,11.5 10,11.5",
    ]


# The phonetic chart: its click areas in index order, (left, top) in twips as the chart window places
# them, 570 x 525 twips (the last row 585 wide), with the IPA symbol drawn inside each. A few areas
# stand a pixel higher or lower than the rest of their row, and their symbols follow them.
CHART_ROWS = [
    [(2835, 1410, "p"), (3435, 1410, "t"), (4020, 1410, "k"), (4620, 1410, "f"), (5235, 1410, "θ"),
     (5835, 1410, "s"), (6435, 1410, "ʃ"), (7065, 1410, "h")],
    [(2820, 1965, "tʃ"), (3435, 1965, "ts"), (4005, 1965, "tr")],
    [(2835, 2595, "b"), (3420, 2595, "d"), (4020, 2595, "ɡ"), (4620, 2595, "v"), (5235, 2595, "ð"),
     (5835, 2595, "z"), (6435, 2595, "ʒ"), (7065, 2595, "r")],
    [(2820, 3180, "dʒ"), (3405, 3165, "dz"), (4005, 3180, "dr")],
    [(2820, 3735, "j"), (3405, 3735, "w"), (4005, 3735, "m"), (4620, 3720, "n"), (5220, 3735, "ŋ"),
     (5820, 3735, "l")],
    [(2820, 4605, "iː"), (3420, 4575, "ɜː"), (4035, 4575, "ɑː"), (4650, 4575, "ɔː"), (5235, 4590, "uː")],
    [(2820, 5250, "ɪ"), (3420, 5250, "e"), (4020, 5250, "æ"), (4635, 5250, "ə"), (5235, 5250, "ʌ"),
     (5835, 5250, "ɒ"), (6435, 5250, "ʊ")],
    [(2820, 5865, "eɪ"), (3420, 5865, "aɪ"), (4020, 5865, "ɔɪ"), (4620, 5865, "əʊ"), (5235, 5865, "aʊ"),
     (5835, 5865, "ɪə"), (6435, 5865, "eə"), (7035, 5865, "ʊə")],
]
CHART_LABELS = [(0, 1, "清辅音"), (2, 3, "浊辅音"), (4, 4, "其他辅音"), (5, 5, "长元音"), (6, 6, "短元音"),
                (7, 7, "双元音")]


def phonetic_chart(cjk_font, symbol_font):
    """The chart face; the symbols in `symbol_font` (the program's own "pron", which carries the
    IPA symbols at their own code points), DejaVu Sans when it is not built yet."""
    w, h = 544, 479
    font = symbol_font if symbol_font and os.path.isfile(symbol_font) else DEJAVU
    args = window_face(w, h)
    for index, cells in enumerate(CHART_ROWS):
        height = 35
        width = 39 if index == 7 else 38
        for left, top, symbol in cells:
            x, y = left / 15, top / 15
            args += ["-fill", "white", "-stroke", "#9db6d8", "-strokewidth", "1",
                     "-draw", f"roundrectangle {x + 1:.1f},{y + 1:.1f} "
                              f"{x + width - 2:.1f},{y + height - 2:.1f} 5,5"]
            cx, cy = x + width / 2, y + height / 2
            args += ["-stroke", "none", "-fill", "#1b2b45", "-font", font, "-pointsize", "17",
                     "-gravity", "center", "-annotate", f"{cx - w / 2:+.0f}{cy - h / 2 + 1:+.0f}", symbol,
                     "-gravity", "northwest"]
    if cjk_font:
        for first, last, label in CHART_LABELS:
            y1 = min(top for _, top, _ in CHART_ROWS[first]) / 15
            y2 = max(top for _, top, _ in CHART_ROWS[last]) / 15 + 35
            args += ["-fill", "#e3ebf6", "-stroke", "#b7c7de", "-strokewidth", "1",
                     "-draw", f"roundrectangle 60,{y1 + 1:.1f} 176,{y2 - 2:.1f} 6,6",
                     "-stroke", "none", "-fill", DARK_BLUE, "-font", cjk_font, "-pointsize", "15",
                     "-gravity", "center",
                     "-annotate", f"{118 - w / 2:+.0f}{(y1 + y2) / 2 - h / 2:+.0f}", label,
                     "-gravity", "northwest"]
        args += ["-fill", "#55637a", "-font", cjk_font, "-pointsize", "13",
                 "-gravity", "north", "-annotate", "+0+48", "点击音标即可听到它的发音", "-gravity", "northwest"]
    return args


# The glyph of each study mode's tab, drawn in the tab's top part above its caption.
TAB_GLYPHS = {1: "☰", 2: "❝", 3: "↺", 4: "✎", 5: "▶", 6: "♫", 7: "✎", 8: "☊", 9: "▭", 10: "⇅", 11: "✎"}


def mode_tab(glyph):
    """A tab: 67 x 73 pixels (1005 x 1095 twips); the caption label lies over it from 20 pixels
    down and the study panel covers its lower part."""
    return canvas(67, 73, "none") + [
        "-fill", "none", "-stroke", "none",
        "-fill", BLUE, "-font", DEJAVU, "-pointsize", "15", "-gravity", "north",
        "-annotate", "+0+1", glyph, "-gravity", "northwest",
    ]


def tab_mark():
    """The bar under the selected tab's caption."""
    return canvas(67, 6, "none") + ["-fill", BLUE, "-stroke", "none", "-draw", "roundrectangle 8,1 58,5 2,2"]


def tab_drag():
    """The grip that stands in the place of the video tab: drag the window by it."""
    args = canvas(67, 45, "none")
    for row in range(3):
        for col in range(5):
            x, y = 20 + col * 6, 10 + row * 6
            args += ["-fill", LINE, "-stroke", "none", "-draw", f"circle {x},{y} {x + 1.2},{y}"]
    return args


def skin_piece(w, h, top, bottom):
    """A piece of the window's skin: a vertical gradient from `top` to `bottom`."""
    return ["-size", f"{w}x{h}", f"gradient:{top}-{bottom}"]


def skin_grip():
    """The resize grip at the bottom-right corner: three rows of dots over the bottom edge's colour."""
    args = skin_piece(25, 31, "#dbe4f0", "#c3d0e2")
    for k in range(3):
        for j in range(k + 1):
            x, y = 20 - 5 * j, 26 - 5 * (2 - k)
            args += ["-fill", LINE, "-stroke", "none", "-draw", f"rectangle {x},{y} {x + 1},{y + 1}"]
    return args


def hint_icon():
    """The help icon of the panels' hint rows: an "i" in a blue disc."""
    return canvas(16, 16, "none") + ["-fill", BLUE, "-stroke", "none", "-draw", "circle 8,8 8,1",
                                     "-fill", "white", "-draw", "rectangle 7,7 9,12",
                                     "-draw", "rectangle 7,4 9,5"]


def more_icon():
    """The word card's more-actions icon: three white dots in a blue disc."""
    args = canvas(16, 16, "none") + ["-fill", BLUE, "-stroke", "none", "-draw", "circle 8,8 8,1",
                                     "-fill", "white"]
    for x in (4, 8, 12):
        args += ["-draw", f"circle {x},8 {x + 1.2},8"]
    return args


def settings_icon():
    """A panel's settings icon, 26 x 15 pixels (390 x 225 twips): three menu lines and a small
    arrow that says a menu opens."""
    args = canvas(26, 15, "none") + ["-fill", "none", "-stroke", LINE, "-strokewidth", "1",
                                     "-draw", "roundrectangle 0.5,0.5 25.5,14.5 3,3", "-stroke", "none",
                                     "-fill", BLUE]
    for y in (4, 7, 10):
        args += ["-draw", f"rectangle 5,{y} 13,{y}"]
    return args + ["-draw", "polygon 16,6 22,6 19,9"]


def done_icon():
    """The icon of the dictation panels' done notices: a white tick in a green disc."""
    return canvas(16, 16, "none") + ["-fill", GREEN, "-stroke", "none", "-draw", "circle 8,8 8,1",
                                     "-fill", "none", "-stroke", "white", "-strokewidth", "2",
                                     "-draw", "polyline 4.5,8.5 7,11 11.5,5.5"]


def dialog_icon():
    """The icon on the title strip of the lesson-edit dialogs: a page with lines of text."""
    args = canvas(16, 16, "none") + ["-fill", "white", "-stroke", DARK_BLUE, "-strokewidth", "1",
                                     "-draw", "rectangle 2.5,1.5 13.5,14.5", "-stroke", "none", "-fill", BLUE]
    for y in (4, 7, 10):
        args += ["-draw", f"rectangle 5,{y} 11,{y}"]
    return args


# The hint panel's rows, top to bottom by hint number: meaning, first letter, reading, phonetic,
# whole word. Each badge carries a sign of its hint; `None` draws the speaker of the reading row.
CUE_BADGE_SIGNS = {1: "义", 2: "A_", 3: None, 4: "/ə/", 5: "abc"}


def cue_badge(sign, cjk_font):
    """A badge of the hint panel's left column, 47 x 26 pixels (705 x 390 twips): a rounded tag
    in the rule colour with its hint's sign, on the panel's grey."""
    args = canvas(47, 26, "#f0f0f0") + ["-fill", "#dfe7f3", "-stroke", "#b4c3d8", "-strokewidth", "1",
                                        "-draw", "roundrectangle 9.5,3.5 38.5,22.5 4,4"]
    if sign is None:
        cy = 13
        return args + ["-fill", BLUE, "-stroke", "none",
                       "-draw", f"rectangle 17,{cy - 2} 20,{cy + 2}",
                       "-draw", f"polygon 20,{cy - 2} 24,{cy - 6} 24,{cy + 6} 20,{cy + 2}",
                       "-fill", "none", "-stroke", BLUE, "-strokewidth", "1.3",
                       "-draw", f"arc 22,{cy - 4} 30,{cy + 4} -60,60"]
    font = cjk_font if (cjk_font and any(ord(c) > 0x2e80 for c in sign)) else DEJAVU_BOLD
    return args + ["-stroke", "none", "-fill", DARK_BLUE, "-font", font, "-pointsize", "11",
                   "-gravity", "center", "-annotate", "+0+0", sign, "-gravity", "northwest"]


# (lesson, picture number): sky colour, ground colour, what stands on the ground.
LESSON_PICTURES = {
    (1, 1): ("#bfe3ff", "#8cc65a", "cat"),
    (1, 2): ("#ffe9c2", "#b9d98a", "cup"),
    (2, 1): ("#d9ecff", "#c9b28f", "house"),
    (2, 2): ("#e8e0ff", "#a6c98c", "bed"),
}


def lesson_picture(sky, ground, thing, caption, w=240, h=150):
    """A small scene: sky, sun, ground and one simple thing, with its number in a corner."""
    args = canvas(w, h, sky) + [
        "-fill", "#ffd34d", "-stroke", "none", "-draw", f"circle {w - 40},32 {w - 40},14",
        "-fill", ground, "-draw", f"rectangle 0,{h - 45} {w},{h}",
        "-fill", "#5b4a3a", "-stroke", "#3d3128", "-strokewidth", "1"]
    base = h - 45
    if thing == "cat":
        args += ["-draw", f"ellipse 90,{base - 18} 30,18 0,360", "-draw", f"circle 122,{base - 38} 122,{base - 24}",
                 "-draw", f"polygon 112,{base - 48} 116,{base - 62} 122,{base - 50}",
                 "-draw", f"polygon 124,{base - 50} 130,{base - 62} 133,{base - 47}"]
    elif thing == "cup":
        args += ["-fill", "white", "-draw", f"rectangle 95,{base - 40} 135,{base}",
                 "-fill", "none", "-draw", f"ellipse 140,{base - 20} 10,12 270,90"]
    elif thing == "house":
        args += ["-fill", "#e8d2b0", "-draw", f"rectangle 80,{base - 50} 160,{base}",
                 "-fill", "#b5523b", "-draw", f"polygon 72,{base - 50} 120,{base - 85} 168,{base - 50}",
                 "-fill", "#6b8fbf", "-draw", f"rectangle 108,{base - 30} 132,{base}"]
    else:
        args += ["-fill", "#7aa7d9", "-draw", f"rectangle 70,{base - 25} 170,{base - 5}",
                 "-fill", "white", "-draw", f"rectangle 70,{base - 35} 95,{base - 25}",
                 "-fill", "#5b4a3a", "-draw", f"rectangle 70,{base - 5} 76,{base}", "-draw", f"rectangle 164,{base - 5} 170,{base}"]
    args += ["-stroke", "none", "-fill", "#33404d", "-font", DEJAVU_BOLD, "-pointsize", "13",
             "-gravity", "northwest", "-annotate", "+8+6", caption, "-gravity", "northwest"]
    return args


def picture_jobs(pron_font=None):
    """[(program-folder path, convert arguments without the output)], the output format given by
    the path's extension (BMP written as version 3, which every reader takes). `pron_font` is the
    built phonetic font, which draws the chart's symbols."""
    cjk = find_cjk_font()
    jobs = [
        ("Bitmap\\check_0.jpg", check_box(13, 13, False)),
        ("Bitmap\\check_1.jpg", check_box(13, 13, True)),
        ("Bitmap\\EnglishCheck_0.jpg", check_box(15, 16, False)),
        ("Bitmap\\EnglishCheck_1.jpg", check_box(15, 16, True)),
        ("Bitmap\\ChineseCheck_0.jpg", check_box(15, 16, False)),
        ("Bitmap\\ChineseCheck_1.jpg", check_box(15, 16, True)),
        ("Bitmap\\Point.gif", canvas(16, 16, "none") + ["-fill", BLUE, "-stroke", "none",
                                                         "-draw", "polygon 4,3 13,8 4,13"]),
        ("Bitmap\\Read_0.gif", speaker(16, 16, "#7b8594", 1)),
        ("Bitmap\\Read_1.gif", speaker(16, 16, BLUE, 2)),
        ("Bitmap\\SenRead.gif", speaker(17, 18, BLUE, 2)),
        ("Bitmap\\Star_0.jpg", star_icon(False)),
        ("Bitmap\\Star_1.jpg", star_icon(True)),
        ("Bitmap\\WordAdd.gif", canvas(17, 17, "none") + [
            "-fill", GREEN, "-stroke", "none", "-draw", "circle 8,8 8,0.5",
            "-fill", "white", "-draw", "rectangle 4,7 12,9", "-draw", "rectangle 7,4 9,12"]),
        ("Bitmap\\face01.jpg", window_face(800, 600)),
        ("Bitmap\\face02.jpg", window_face(379, 211)),
        ("Bitmap\\face03.jpg", window_face(430, 267)),
        ("Bitmap\\face04.jpg", window_face(531, 367)),
        ("Bitmap\\face05.jpg", window_face(642, 439)),
        ("Bitmap\\face06.jpg", window_face(390, 270)),
        ("Bitmap\\yb.jpg", phonetic_chart(cjk, pron_font)),
        ("Bitmap\\TreeCategory.png", tree_category()),
        ("Bitmap\\TreeBook.png", tree_book()),
        ("Bitmap\\TreeLesson.png", tree_lesson()),
    ]
    for mode, glyph in TAB_GLYPHS.items():
        jobs.append((f"Bitmap\\Tab{mode}.png", mode_tab(glyph)))
    jobs.append(("Bitmap\\TabMark.png", tab_mark()))
    jobs.append(("Bitmap\\TabDrag.png", tab_drag()))
    # The skin of the frame, each piece at its control's design size (twips / 15).
    jobs += [
        ("Bitmap\\SkinFace.png", skin_piece(92, 70, "#f7f9fc", "#e3eaf4")),
        ("Bitmap\\SkinLeft.png", skin_piece(1, 71, "#9fb2cc", "#9fb2cc")),
        ("Bitmap\\SkinRight.png", skin_piece(1, 71, "#9fb2cc", "#9fb2cc")),
        ("Bitmap\\SkinBottom.png", skin_piece(210, 27, "#dbe4f0", "#c3d0e2")),
        ("Bitmap\\SkinDivider.png", skin_piece(22, 69, "#e6edf6", "#e6edf6")),
        ("Bitmap\\SkinCorner.png", skin_piece(16, 33, "#dbe4f0", "#c3d0e2")),
        ("Bitmap\\SkinTopRight.png", skin_piece(1, 27, "#9fb2cc", "#9fb2cc")),
        ("Bitmap\\SkinGrip.png", skin_grip()),
        ("Bitmap\\Hint.png", hint_icon()),
        ("Bitmap\\WordMore.gif", more_icon()),
        ("Bitmap\\Settings.png", settings_icon()),
        ("Bitmap\\Done.png", done_icon()),
        ("Bitmap\\DialogIcon.png", dialog_icon()),
    ]
    for k, sign in CUE_BADGE_SIGNS.items():
        jobs.append((f"Bitmap\\CueBadge{k}.png", cue_badge(sign, cjk)))
    # The lesson pictures of the picture layout, one folder per lesson number.
    for (lesson, n), (sky, ground, thing) in LESSON_PICTURES.items():
        jobs.append((f"Picture\\{lesson}\\{n}.gif", lesson_picture(sky, ground, thing, f"{lesson}-{n}")))
    for n in range(1, 6):
        jobs.append((f"Bitmap\\word{n}.bmp", level_stars(n, 11, "white")))
        jobs.append((f"Bitmap\\wordcue{n}.bmp", level_stars(n, 9, "white")))
        jobs.append((f"Bitmap\\word{n}.gif", level_stars(n, 9, "none")))
    return jobs


def output_spec(path):
    ext = os.path.splitext(path)[1].lower()
    if ext == ".bmp":
        return ["-type", "TrueColor", "-alpha", "off"], "BMP3:"
    if ext == ".jpg":
        return ["-alpha", "remove", "-quality", "95", "-sampling-factor", "1x1"], "JPEG:"
    if ext == ".gif":
        return ["+dither", "-colors", "64"], "GIF:"
    return [], "PNG32:"


def draw(convert, jobs):
    """Draws [(convert arguments, output path)] in one ImageMagick run."""
    command = [convert]
    for args, out_path in jobs:
        opts, prefix = output_spec(out_path)
        command += ["("] + args + opts + ["-strip", "-write", prefix + out_path, "+delete", ")"]
    command += ["-size", "1x1", "xc:none", "null:"]   # something to end on: every drawing was deleted
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
