#include "platform/text_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/logging.h"
#include "platform/rtf.h"

#include <cstdio>
#include <unistd.h>

namespace sundrel {
namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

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

}  // namespace

QString DecodeGbk(const QByteArray& bytes) {
  QStringDecoder decoder("GB18030");
  return decoder.decode(bytes);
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

std::optional<QString> ReadDocumentText(const QString& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  if (const auto document = RtfDocumentIn(*bytes)) return rtf::ReadText(*document);
  return DecodePlainText(*bytes);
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

bool WriteFileAtomic(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return false;
  // A link is followed: the file it names is replaced, the link stays.
  const QFileInfo info(path);
  const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
  if (QFileInfo(target).isDir()) return false;

  QFile temp;
  for (int attempt = 1; !temp.isOpen(); ++attempt) {
    temp.setFileName(SaveTempPath(target));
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
  temp.close();
  if (temp.error() != QFileDevice::NoError) return discard();
  if (QFileInfo::exists(target)) temp.setPermissions(QFileInfo(target).permissions());
  if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
    temp.remove();
    return false;
  }
  return true;
}

int RemoveSaveLeftovers(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return 0;
  int removed = 0;
  QDirIterator it(folder, {QStringLiteral("*") + QLatin1String(kSaveTempSuffix)},
                  QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    // The name filter ignores case; the program's own names are written in lower case.
    if (it.fileName().endsWith(QLatin1String(kSaveTempSuffix)) && QFile::remove(file)) ++removed;
  }
  return removed;
}

bool SaveDocumentRtf(const QString& path, const QString& text) {
  return WriteFileAtomic(path, rtf::WriteDocument(text));
}

bool SaveDocumentPlain(const QString& path, const QString& text) {
  return WriteFileAtomic(path, EncodeGbk(text));
}

}  // namespace sundrel
