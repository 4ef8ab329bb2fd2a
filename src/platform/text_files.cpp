#include "platform/text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/entry_names.h"
#include "platform/logging.h"
#include "platform/rtf.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sundrel {
namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
// How deep below a folder its save leftovers are looked for.
constexpr int kLeftoverDepth = 16;

// Valid GB18030: single bytes below 0x80, two-byte codes (lead 0x81-0xFE, trail
// 0x40-0x7E or 0x80-0xFE) and four-byte codes (0x81-0xFE, 0x30-0x39, 0x81-0xFE,
// 0x30-0x39).
bool IsValidGb18030(const unsigned char* b, qsizetype n) {
  qsizetype i = 0;
  while (i < n) {
    const unsigned char c = b[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c == 0x80 || c == 0xFF || i + 1 >= n) return false;
    const unsigned char t = b[i + 1];
    if ((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFE)) {
      i += 2;
    } else if (t >= 0x30 && t <= 0x39) {
      if (i + 3 >= n) return false;
      if (b[i + 2] < 0x81 || b[i + 2] > 0xFE || b[i + 3] < 0x30 || b[i + 3] > 0x39) return false;
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
// `multiByte` counts the characters of two bytes or more.
bool IsValidUtf8(const unsigned char* b, qsizetype n, int& multiByte) {
  multiByte = 0;
  qsizetype i = 0;
  while (i < n) {
    const unsigned char c = b[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + length > n) return false;
    if (b[i + 1] < lo || b[i + 1] > hi) return false;
    for (int k = 2; k < length; ++k)
      if (b[i + k] < 0x80 || b[i + k] > 0xBF) return false;
    i += length;
    ++multiByte;
  }
  return true;
}

QByteArrayView WithoutUtf8Bom(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Bom)) return QByteArrayView(bytes).sliced(3);
  return QByteArrayView(bytes);
}

bool OnlyPadding(QByteArrayView rest) {
  return std::all_of(rest.begin(), rest.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == 0; });
}

// The outermost group of an RTF document closes, with nothing but padding after it. Escaped
// characters are passed over, and so are the raw bytes of \binN, which may hold braces.
bool RtfGroupsClose(QByteArrayView document) {
  int depth = 0;
  const qsizetype n = document.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = document[i];
    if (c == '\\') {
      if (document.sliced(i + 1).startsWith("bin")) {
        qsizetype at = i + 4;
        qint64 count = 0;
        while (at < n && document[at] >= '0' && document[at] <= '9' && count < n) count = count * 10 + (document[at++] - '0');
        if (at > i + 4) {
          if (at < n && document[at] == ' ') ++at;
          if (count > n - at) return false;  // the data runs past the end: cut short
          i = at + count - 1;
          continue;
        }
      }
      ++i;  // the escaped character, or the first letter of a control word: no brace either way
      continue;
    }
    if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth <= 0) {
      return depth == 0 && OnlyPadding(document.sliced(i + 1));
    }
  }
  return false;
}

bool PlainTextDecodesWhole(const QByteArray& bytes) {
  QStringDecoder decoder;
  QByteArrayView text = bytes;
  switch (DetectTextEncoding(bytes)) {
    case TextEncoding::kUtf8:
      decoder = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
      text = WithoutUtf8Bom(bytes);
      break;
    case TextEncoding::kUtf16Le:
      decoder = QStringDecoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
      text = text.sliced(2);
      break;
    case TextEncoding::kUtf16Be:
      decoder = QStringDecoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
      text = text.sliced(2);
      break;
    case TextEncoding::kGbk:
      return IsGb18030(bytes) && !bytes.contains('\0');
  }
  const QString decoded = decoder.decode(text);
  return !decoder.hasError() && !decoded.contains(QChar(0));
}

}  // namespace

QString DecodeGbk(const QByteArray& bytes) {
  QStringDecoder decoder("GB18030");
  return decoder.decode(bytes);
}

bool IsGb18030(QByteArrayView bytes) {
  return IsValidGb18030(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

QByteArray EncodeGbk(const QString& text) {
  QStringEncoder encoder("GB18030");
  return encoder.encode(text);
}

TextEncoding DetectTextEncoding(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Bom)) return TextEncoding::kUtf8;
  if (bytes.startsWith("\xFF\xFE")) return TextEncoding::kUtf16Le;
  if (bytes.startsWith("\xFE\xFF")) return TextEncoding::kUtf16Be;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
  int multiByte = 0;
  if (!IsValidUtf8(b, bytes.size(), multiByte) || multiByte == 0) return TextEncoding::kGbk;
  if (!IsValidGb18030(b, bytes.size())) return TextEncoding::kUtf8;
  return multiByte >= kUtf8Evidence ? TextEncoding::kUtf8 : TextEncoding::kGbk;
}

QString DecodePlainText(const QByteArray& bytes) {
  switch (DetectTextEncoding(bytes)) {
    case TextEncoding::kUtf8: {
      QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
      return decoder.decode(WithoutUtf8Bom(bytes));
    }
    case TextEncoding::kUtf16Le: {
      QStringDecoder decoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
      return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    case TextEncoding::kUtf16Be: {
      QStringDecoder decoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
      return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    case TextEncoding::kGbk:
      break;
  }
  return DecodeGbk(bytes);
}

std::optional<QByteArray> ReadFileBytes(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCDebug(lcPlatform) << "file missing or unreadable:" << path << file.errorString();
    return std::nullopt;
  }
  return file.readAll();
}

std::optional<QString> ReadPlainText(const QString& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return DecodePlainText(*bytes);
}

std::optional<QString> ReadDocumentText(const QString& path, bool* whole) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  if (whole) *whole = DocumentReadsWhole(*bytes);
  if (const auto document = RtfDocumentIn(*bytes)) return rtf::ReadText(*document);
  return DecodePlainText(*bytes);
}

bool DocumentReadsWhole(const QByteArray& bytes) {
  if (const auto document = RtfDocumentIn(bytes)) return RtfGroupsClose(*document);
  return PlainTextDecodesWhole(bytes);
}

std::optional<QByteArray> RtfDocumentIn(const QByteArray& bytes) {
  if (rtf::IsRtf(bytes)) return bytes;
  if (bytes.startsWith(kUtf8Bom) && rtf::IsRtf(bytes.mid(3))) return bytes.mid(3);
  return std::nullopt;
}

QString SaveTempPath(const QString& path) {
  const QString random = QString::number(QRandomGenerator::global()->generate(), 36);
  return path + QLatin1Char('.') + random + QLatin1String(kSaveTempSuffix);
}

namespace {

FileStamp StampOf(const struct stat& info) {
  return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino), static_cast<qint64>(info.st_size),
          static_cast<qint64>(info.st_mtim.tv_sec), static_cast<qint64>(info.st_mtim.tv_nsec)};
}

}  // namespace

std::optional<FileStamp> FileStampOf(const QString& path) {
  struct stat info {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return StampOf(info);
}

bool WriteFileAtomic(const QString& path, const QByteArray& bytes, std::optional<FileStamp>* written) {
  if (path.isEmpty()) return false;
  // An entry whose name Qt cannot spell is replaced in its own folder under its own name's bytes;
  // its path then reaches the new file.
  const auto held = HeldEntryOf(path);
  // A link is followed: the file it names is replaced, the link stays.
  const QFileInfo info(path);
  const QString target = !held && info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
  if (QFileInfo(target).isDir()) return false;
  const QString tempStem = held ? held->folder + u'/' + QString::fromLatin1(held->name.toHex()) : target;
  const QByteArray targetBytes = held ? EntryBytesPath(held->folder, held->name) : QFile::encodeName(target);

  QFile temp;
  for (int attempt = 1; !temp.isOpen(); ++attempt) {
    temp.setFileName(SaveTempPath(tempStem));
    // Unbuffered, so that each write reports what reached the file (a buffered write
    // "succeeds" on a full disk and fails only in a flush whose result is easily lost).
    if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
    // Only a name that is taken already is worth another try.
    if (attempt == 8 || !QFileInfo::exists(temp.fileName())) return false;
  }
  const auto discard = [&temp] {
    temp.close();
    temp.remove();
    return false;
  };
  // Every byte, then the data on the disk, or the old file stays.
  if (temp.write(bytes) != bytes.size() || !temp.flush() || ::fsync(temp.handle()) != 0) return discard();
  // The file as written: the rename below moves it whole, its stamp with it.
  struct stat writtenInfo {};
  const bool stamped = ::fstat(temp.handle(), &writtenInfo) == 0;
  temp.close();
  if (temp.error() != QFileDevice::NoError) return discard();
  if (QFileInfo::exists(target)) temp.setPermissions(QFileInfo(target).permissions());
  if (std::rename(QFile::encodeName(temp.fileName()).constData(), targetBytes.constData()) != 0) {
    temp.remove();
    return false;
  }
  if (held) RenewHeldEntry(path);
  if (written) *written = stamped ? std::optional(StampOf(writtenInfo)) : std::nullopt;
  return true;
}

namespace {

// RemoveSaveLeftovers below the open folder `dir` (taken over and closed here), by the names'
// bytes, so that a folder whose name Qt cannot spell is walked too. Links are not followed.
int RemoveLeftoversIn(int dir, int depth, std::time_t before) {
  DIR* listing = ::fdopendir(dir);
  if (!listing) {
    ::close(dir);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    struct stat kind {};
    if (::fstatat(dir, entry->d_name, &kind, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(kind.st_mode) && name.endsWith(kSaveTempSuffix) && kind.st_mtime < before) {
      if (::unlinkat(dir, entry->d_name, 0) == 0) ++removed;
    } else if (S_ISDIR(kind.st_mode) && depth < kLeftoverDepth) {
      const int below = ::openat(dir, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (below >= 0) removed += RemoveLeftoversIn(below, depth + 1, before);
    }
  }
  ::closedir(listing);
  return removed;
}

}  // namespace

int RemoveSaveLeftovers(const QString& folder, int minimumAgeSeconds) {
  if (folder.isEmpty()) return 0;
  const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // With no age asked for, a file made in this very second counts too.
  const std::time_t before = minimumAgeSeconds > 0 ? std::time(nullptr) - minimumAgeSeconds
                                                   : std::numeric_limits<std::time_t>::max();
  return dir < 0 ? 0 : RemoveLeftoversIn(dir, 0, before);
}

bool SaveDocumentRtf(const QString& path, const QString& text, std::optional<FileStamp>* written) {
  return WriteFileAtomic(path, rtf::WriteDocument(text), written);
}

bool SaveDocumentPlain(const QString& path, const QString& text) {
  return WriteFileAtomic(path, EncodeGbk(text));
}

}  // namespace sundrel
