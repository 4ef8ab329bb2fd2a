#include "platform/text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/logging.h"
#include "platform/rtf.h"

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
  if (rtf::IsRtf(*bytes)) return rtf::ReadText(*bytes);
  // A document that another editor saved with a byte-order mark in front.
  if (bytes->startsWith(kUtf8Bom) && bytes->mid(3).startsWith("{\\rtf")) return rtf::ReadText(bytes->mid(3));
  return DecodePlainText(*bytes);
}

bool WriteFileAtomic(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return false;
  QSaveFile file(path);
  // Never fall back to writing the file in place: that is what could truncate it.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    file.commit();  // discards the temporary file
    return false;
  }
  return file.commit();
}

bool SaveDocumentRtf(const QString& path, const QString& text) {
  return WriteFileAtomic(path, rtf::WriteDocument(text));
}

bool SaveDocumentPlain(const QString& path, const QString& text) {
  return WriteFileAtomic(path, EncodeGbk(text));
}

}  // namespace sundrel
