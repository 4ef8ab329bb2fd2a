#!/usr/bin/python3
"""Builds the phonetic font "pron" from DejaVu Sans.

The word library writes phonetic symbols as ASCII letters (data/sample/pron_table.txt); this
font draws, at the code point of each such letter, the glyph of its IPA symbol. Everything else
of the source font is dropped except printable ASCII and the IPA symbols themselves. The result
is renamed "pron" as the Bitstream Vera licence of the source asks, and the licence notice is
written beside it.

Run with the system Python, which has the fontforge module (python3-fontforge):
    /usr/bin/python3 tools/make_pron_font.py --table data/sample/pron_table.txt \
        --source /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --out <folder>/SETTING/Font/pron.ttf
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from samplegen.pron import read_pron_table  # noqa: E402


def quietly(action, *args):
    """Runs `action` with standard error silenced: fontforge reports every oddity of a font it
    opens (and its own start) there, none of which concerns us."""
    saved = os.dup(2)
    devnull = os.open(os.devnull, os.O_WRONLY)
    os.dup2(devnull, 2)
    try:
        return action(*args)
    finally:
        os.dup2(saved, 2)
        os.close(saved)
        os.close(devnull)


fontforge = quietly(__import__, "fontforge")

FAMILY = "pron"

LICENSE_HEADER = """The font "pron" (pron.ttf) is derived from DejaVu Sans: its letters and digits listed in
the phonetic table of the program carry the glyphs of IPA phonetic symbols, every other glyph
except printable ASCII and those symbols was removed, and the font was renamed "pron" as the
licence below requires. The licence of the source font follows unchanged.

"""


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--table", required=True)
    p.add_argument("--source", required=True)
    p.add_argument("--out", required=True)
    return p.parse_args()


def main():
    args = parse_args()
    table = read_pron_table(args.table)
    font = quietly(fontforge.open, args.source)

    # Kerning and ligatures of the source would act on the letters, not on the symbols now shown.
    for lookup in list(font.gpos_lookups) + list(font.gsub_lookups):
        font.removeLookup(lookup)

    for letter, ipa in table:
        if ord(ipa) not in font:
            raise SystemExit(f"make_pron_font: {args.source} has no glyph for U+{ord(ipa):04X}")
        font.selection.select(("unicode",), ord(ipa))
        font.copy()
        font.selection.select(("unicode",), ord(letter))
        font.paste()

    keep = set(range(0x20, 0x7F)) | {ord(ipa) for _, ipa in table}
    kept_glyphs = []
    for glyph in list(font.glyphs()):
        if glyph.unicode in keep or glyph.glyphname == ".notdef":
            kept_glyphs.append(glyph)
    # Turn references into outlines so that the glyphs they point to can go.
    for glyph in kept_glyphs:
        if glyph.references:
            glyph.unlinkRef()
    kept_names = {g.glyphname for g in kept_glyphs}
    for glyph in list(font.glyphs()):
        if glyph.glyphname not in kept_names:
            font.removeGlyph(glyph)

    font.familyname = FAMILY
    font.fontname = FAMILY
    font.fullname = FAMILY
    font.version = "1.0"
    license_text = ""
    for lang, name, value in font.sfnt_names:
        if name == "License" and lang in ("English (US)", 0x409):
            license_text = value
    names = []
    for lang, name, value in font.sfnt_names:
        if name in ("Family", "Preferred Family", "WWS Family", "Compatible Full"):
            value = FAMILY
        elif name in ("Fullname", "UniqueID", "PostScriptName"):
            value = FAMILY
        elif name in ("SubFamily", "Preferred Styles"):
            value = "Regular"
        elif name == "Version":
            value = "Version 1.0"
        elif name == "Manufacturer":
            value = "Sundrel, derived from DejaVu Sans"
        elif name in ("Vendor URL", "Designer", "Designer URL", "Descriptor"):
            continue
        names.append((lang, name, value))
    font.sfnt_names = tuple(names)
    font.appendSFNTName("English (US)", "Descriptor",
                        "Phonetic font of Sundrel: ASCII letters show IPA symbols.")

    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp.ttf"
    font.generate(tmp)
    font.close()
    os.replace(tmp, args.out)

    license_path = os.path.join(os.path.dirname(os.path.abspath(args.out)), "pron-LICENSE.txt")
    with open(license_path, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(LICENSE_HEADER)
        f.write(license_text.replace("\r\n", "\n"))
        f.write("\n")


if __name__ == "__main__":
    main()
