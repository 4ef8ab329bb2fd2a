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
