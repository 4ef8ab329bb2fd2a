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
// the document's code page (936 by default), \uN with \ucN, \par and \line as
// "\n", \tab, escaped braces and backslash; the final paragraph mark dropped.
// Never fails: a damaged or truncated document gives the text read so far.
QString ReadText(const QByteArray& bytes);

// A document in the form the rich-edit control writes, code page 936, whose
// plain text is `text`.
QByteArray WriteDocument(const QString& text);

}  // namespace sundrel::rtf
