#include "platform/rtf.h"

#include "platform/text_files.h"

// Placeholder reader and writer; the full implementation replaces this file.
namespace sundrel::rtf {

bool IsRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

QString ReadText(const QByteArray& bytes) { return DecodeGbk(bytes); }

QByteArray WriteDocument(const QString& text) {
  return "{\\rtf1\\ansi\\ansicpg936 " + EncodeGbk(text) + "}";
}

}  // namespace sundrel::rtf
