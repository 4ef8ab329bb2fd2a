#pragma once
// Rich-text documents as a Windows rich-edit control writes them: the data files
// of the program (lessons, title lists, results, settings) are RTF whose plain
// text is the record. The reader returns exactly that text; the writer produces a
// document that the reader reads back to the same text.

#include <QByteArray>
#include <QString>

namespace sundrel::rtf {

// True when the bytes start a rich-text document ("{\rtf").
bool IsRtf(const QByteArray& bytes);

// The plain text of an RTF document: destinations skipped, \'hh runs decoded in
// the document's code page (\ansicpg, 936 by default; a font whose character set
// names another code page decodes in that one), \uN with \ucN, \par and \line as
// "\n", \tab, escaped braces and backslash; the final paragraph mark dropped.
// Line breaks of the RTF source are not text. Never fails: a damaged or
// truncated document gives the text read so far.
QString ReadText(const QByteArray& bytes);

// A document in the form the rich-edit control writes, code page 936, whose
// plain text is `text`:
//   {\rtf1\ansi\ansicpg936\deff0\deflang1033\deflangfe2052{\fonttbl{\f0\fnil\fcharset134 宋体;}}
//   \viewkind4\uc1\pard\lang2052\f0\fs18 TEXT\par
//   }
// (lines end in CRLF, the font name is written as \'hh escapes). In TEXT "\", "{"
// and "}" are escaped, other printable ASCII is written as is, "\n" as \par and a
// line break, a tab as \tab, a character with a two-byte GBK code as its two
// \'hh escapes and any other character as \uN? (N a signed 16-bit number, one per
// UTF-16 unit).
QByteArray WriteDocument(const QString& text);

}  // namespace sundrel::rtf
