#include "platform/text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/rtf.h"

namespace sundrel {

QString DecodeGbk(const QByteArray& bytes) {
  QStringDecoder decoder("GB18030");
  return decoder.decode(bytes);
}

QByteArray EncodeGbk(const QString& text) {
  QStringEncoder encoder("GB18030");
  return encoder.encode(text);
}

std::optional<QByteArray> ReadFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

std::optional<QString> ReadDocumentText(const QString& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  if (rtf::IsRtf(*bytes)) return rtf::ReadText(*bytes);
  return DecodeGbk(*bytes);
}

bool WriteFileAtomic(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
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
