"""The two file encodings of the program folder.

Plain-text files (word library, study logs, dictionary entries, level lists) are GBK. Rich-text
files (lessons, title lists, results, settings) are RTF as a Windows rich-edit control writes it,
code page 936; the C++ writer of the program emits the same form.
"""

RTF_HEAD = (b"{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
            b"{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
            b"\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ")
RTF_TAIL = b"\\par\r\n}\r\n"


def gbk(text):
    """The GBK bytes of a plain-text file; every character must be in GBK."""
    return text.encode("gbk")


def rtf(text):
    """An RTF document whose plain text is `text`."""
    out = bytearray(RTF_HEAD)
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out += b"\\" + ch.encode("ascii")
        elif ch == "\n":
            out += b"\\par\r\n"
        elif 0x20 <= code <= 0x7E:
            out += ch.encode("ascii")
        else:
            try:
                raw = ch.encode("gbk")
            except UnicodeEncodeError:
                raw = None
            if raw is not None:
                out += b"".join(b"\\'%02x" % byte for byte in raw)
            else:
                units = ch.encode("utf-16-le")
                for i in range(0, len(units), 2):
                    unit = int.from_bytes(units[i:i + 2], "little")
                    if unit >= 0x8000:
                        unit -= 0x10000
                    out += b"\\u%d?" % unit
    out += RTF_TAIL
    return bytes(out)


# The formatted documents (grammar topics, help documents) are written from a small markup, one
# paragraph a line: "# " a centred title, "## " a heading, any other line body text; inside a
# line "**...**" is bold, "__...__" underlined and "[[...]]" an example in colour. The first line
# "%plain" makes the document a plain GBK text instead.
RICH_HEAD = (b"{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
             b"{\\fonttbl{\\f0\\fnil\\fcharset134 \\'d0\\'c2\\'cb\\'ce\\'cc\\'e5;}"
             b"{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
             b"{\\colortbl ;\\red31\\green73\\blue125;\\red192\\green0\\blue0;\\red0\\green112\\blue60;}\r\n"
             b"\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs21 ")
TITLE, HEADING, EXAMPLE = 1, 2, 3   # colour-table entries


def _rtf_text(text):
    """The body of rtf() for one run of text (no line breaks)."""
    return rtf(text)[len(RTF_HEAD):-len(RTF_TAIL)]


def _rtf_runs(line):
    out = bytearray()
    marks = {"**": (b"{\\b ", b"}"), "__": (b"{\\ul ", b"}"), "[[": (b"{\\cf%d " % EXAMPLE, b"}")}
    closers = {"**": "**", "__": "__", "[[": "]]"}
    i = 0
    while i < len(line):
        for mark, (open_, close) in marks.items():
            if line.startswith(mark, i):
                end = line.find(closers[mark], i + 2)
                if end < 0:
                    continue
                out += open_ + _rtf_text(line[i + 2:end]) + close
                i = end + 2
                break
        else:
            j = i + 1
            while j < len(line) and not any(line.startswith(m, j) for m in marks):
                j += 1
            out += _rtf_text(line[i:j])
            i = j
    return bytes(out)


def rich_document(source):
    """The file bytes of a document written in the markup above."""
    lines = source.rstrip("\n").split("\n")
    if lines and lines[0].strip() == "%plain":
        return gbk("\r\n".join(lines[1:]) + "\r\n")
    out = bytearray(RICH_HEAD)
    for line in lines:
        if line.startswith("# "):
            out += b"\\qc{\\b\\fs32\\cf%d " % TITLE + _rtf_runs(line[2:]) + b"}\\par\r\n\\pard "
        elif line.startswith("## "):
            out += b"{\\b\\fs24\\cf%d " % HEADING + _rtf_runs(line[3:]) + b"}\\par\r\n"
        else:
            out += _rtf_runs(line) + b"\\par\r\n"
    out += b"}\r\n"
    return bytes(out)
