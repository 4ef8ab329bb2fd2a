#pragma once
// Reading and writing the program's data files. Plain-text files are in the
// Chinese ANSI code page (GBK, read and written as GB18030); rich-text files are
// RTF. Every write replaces the file atomically, so a failed save never leaves a
// truncated file behind.

#include <QByteArray>
#include <QString>
#include <optional>

namespace sundrel {

QString DecodeGbk(const QByteArray& bytes);
QByteArray EncodeGbk(const QString& text);

// The whole file as bytes; nullopt when it is missing or cannot be read.
std::optional<QByteArray> ReadFileBytes(const QString& path);

// The text of a data file as a rich-text control would load it: an RTF document
// gives its plain text, anything else is taken as GBK plain text.
std::optional<QString> ReadDocumentText(const QString& path);

// Atomic replacement of `path` with `bytes`. False when nothing was written.
bool WriteFileAtomic(const QString& path, const QByteArray& bytes);

// Saves `text` as an RTF document (rich-text save) or as GBK plain text.
bool SaveDocumentRtf(const QString& path, const QString& text);
bool SaveDocumentPlain(const QString& path, const QString& text);

}  // namespace sundrel
