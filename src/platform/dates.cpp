/*
 * Turns dates into slash-joined text and back, giving an empty string or nullopt where there is no
 * valid date.
 */
#include "platform/dates.h"

#include <QStringList>

namespace sundrel {

QString ShortDateText(const QDate& date) {
  if (!date.isValid()) return QString();
  return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

std::optional<QDate> ReadShortDate(const QString& text) {
  QString unified = text.trimmed();
  // With one separator left, "2024-6-7", "2024/6/7" and even "2024-6/7" split into the same three
  // parts.
  unified.replace(u'-', u'/');
  const QStringList parts = unified.split(u'/');
  if (parts.size() != 3) return std::nullopt;
  int numbers[3];
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    numbers[i] = parts[i].toInt(&ok);
    if (!ok || parts[i].isEmpty()) return std::nullopt;
  }
  const QDate date(numbers[0], numbers[1], numbers[2]);
  if (!date.isValid()) return std::nullopt;
  return date;
}

}  // namespace sundrel
