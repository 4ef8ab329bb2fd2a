#pragma once
// Rich-text documents as a Windows rich-edit control writes them: the data files
// of the program (lessons, title lists, results, settings) are RTF whose plain
// text is the record. The reader returns exactly that text; the writer produces a
// document that the reader reads back to the same text.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace sundrel::rtf {

// True when the bytes start a rich-text document ("{\rtf").
bool IsRtf(const QByteArray& bytes);

// The plain text of an RTF document: destinations skipped, \'hh runs decoded in
// the document's code page (\ansicpg, 936 by default; a font whose character set
// names another code page decodes in that one: \fcharset0 is Windows-1252, \fcharset1
// the document's), \uN with \ucN, \par and \line as "\n", \page as the end of its
// paragraph, \tab, escaped braces and backslash; the final paragraph mark dropped.
// A code page without a codec here gives U+FFFD for each byte above ASCII, and so does
// a character that a run of text (up to a brace, a paragraph mark or a change of code
// page) begins and does not finish. Line breaks of the RTF source are not text. Never
// fails: a damaged or truncated document gives the text read so far.
QString ReadText(const QByteArray& bytes);

// The same document read for showing, into `document` (its content replaced): the text as
// ReadText gives it, each paragraph a block, \line a line break inside it, and the formatting
// that a reader sees: \b \i \ul (\ulnone) \fs, \cf from the colour table, the font's name
// from the font table, \plain, and the paragraph alignment \ql \qc \qr \qj (\pard).
// What the document leaves unset (size, font, colour) stays the document's default. Pictures,
// objects, field instructions and the other skipped destinations leave nothing, so a
// hyperlink shows as its plain result text and is no link.
void ReadDocument(const QByteArray& bytes, QTextDocument& document);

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
