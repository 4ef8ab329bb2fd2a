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
// Whether every byte belongs to a GB18030 (GBK) code: the decoder itself puts U+FFFD for the rest
// without a word.
bool IsGb18030(QByteArrayView bytes);

// How a plain-text data file is read. The files are GBK; a file saved by another
// editor is recognised only where that is safe:
//  - a UTF-8 byte-order mark: UTF-8; a UTF-16 mark: UTF-16 of that byte order;
//  - otherwise GBK, unless the bytes are not valid GB18030 but are valid UTF-8,
//    or they are valid in both and hold at least kUtf8Evidence multi-byte UTF-8
//    characters (a GBK text of that many characters is valid UTF-8 only by a
//    very unlikely chance, while short UTF-8 Chinese often happens to be valid
//    GBK).
enum class TextEncoding { kGbk, kUtf8, kUtf16Le, kUtf16Be };
inline constexpr int kUtf8Evidence = 8;
TextEncoding DetectTextEncoding(const QByteArray& bytes);

// The text of a plain-text file in the encoding DetectTextEncoding chooses, without
// its byte-order mark.
QString DecodePlainText(const QByteArray& bytes);

// The whole file as bytes; nullopt when it is missing or cannot be read.
std::optional<QByteArray> ReadFileBytes(const QString& path);

// The text of a plain-text data file (DecodePlainText); nullopt when it is
// missing or cannot be read.
std::optional<QString> ReadPlainText(const QString& path);

// The text of a data file as a rich-text control would load it: an RTF document
// gives its plain text, anything else is taken as plain text (DecodePlainText). `whole`,
// when given, tells whether the file read whole (DocumentReadsWhole).
std::optional<QString> ReadDocumentText(const QString& path, bool* whole = nullptr);
// Whether a data file's bytes read whole, every byte taken into the text: an RTF document
// whose outermost group closes (nothing after it but blanks, line breaks or NULs), or plain
// text whose every byte decodes and that holds no NUL. A document cut short, or bytes that are
// no text at all, do not: the reader gave only what it could use of them.
bool DocumentReadsWhole(const QByteArray& bytes);

// The rich-text document that file bytes hold, also behind a UTF-8 byte-order mark that another
// editor put in front; nullopt for a plain-text file.
std::optional<QByteArray> RtfDocumentIn(const QByteArray& bytes);

// Atomic replacement of `path` with `bytes`: written to a temporary file beside
// it ("<name>.<random>.sundrel-save"), put on the disk and renamed over it only
// when every byte was written. False when any byte could not be written (a full
// disk, a size limit) or the file could not be replaced; the old file is then
// untouched and no temporary file is left.
inline constexpr char kSaveTempSuffix[] = ".sundrel-save";
// What tells one state of a file from another without reading it: the file itself (device and
// inode), its size and the time it was last written (a file replaced, or written where it is,
// has another stamp).
struct FileStamp {
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = 0;
  qint64 writtenSeconds = 0;
  qint64 writtenNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of the file `path` names now (a link's target); nullopt when there is none.
std::optional<FileStamp> FileStampOf(const QString& path);
// `written`, when given, receives the stamp of the file as the write left it (on success; none
// when it could not be taken).
bool WriteFileAtomic(const QString& path, const QByteArray& bytes, std::optional<FileStamp>* written = nullptr);

// A new name for the temporary file of a save of `path`: beside it, its name, a
// random part and kSaveTempSuffix.
QString SaveTempPath(const QString& path);

// Removes, in `folder` and every folder below it, the temporary files of saves that
// were cut off before their rename (the program was killed, the machine lost power);
// the number removed. Only the names WriteFileAtomic gives are touched, also in folders
// whose names Qt cannot spell (entry_names.h); links are not followed. In a folder that
// another running copy may save into as well (the user's own folders), `minimumAgeSeconds`
// leaves the files younger than that alone: a save takes far less.
int RemoveSaveLeftovers(const QString& folder, int minimumAgeSeconds = 0);

// Saves `text` as an RTF document (rich-text save) or as GBK plain text.
bool SaveDocumentRtf(const QString& path, const QString& text, std::optional<FileStamp>* written = nullptr);
bool SaveDocumentPlain(const QString& path, const QString& text);

}  // namespace sundrel
