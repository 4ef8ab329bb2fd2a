/*
 * Finds the separators once, on construction, so that fields can be cut from the kept text by
 * position, and joins values into text the same constructor can split again.
 */
#include "app/settings_record.h"

namespace sundrel {

SettingsRecord::SettingsRecord(QString text) : text_(std::move(text)) {
  qsizetype from = 0;
  while (found_ < kFieldCount) {
    const qsizetype at = text_.indexOf(kSeparator, from);
    if (at < 0) break;
    separators_[found_++] = at;
    from = at + 1;
  }
}

std::optional<QString> SettingsRecord::Field(int k) const {
  if (k < 0 || k >= kFieldCount || k >= found_) return std::nullopt;
  // A field starts just past the previous separator: in "a/b/" they stand at 1 and 3, so field 1
  // is one character from 2.
  const qsizetype begin = k == 0 ? 0 : separators_[k - 1] + 1;
  return text_.sliced(begin, separators_[k] - begin);
}

qsizetype SettingsRecord::SeparatorPosition(int k) const {
  if (k < 1 || k > found_) return 0;
  return separators_[k - 1] + 1;
}

QString SettingsRecord::Build(const std::array<QString, kFieldCount>& values) {
  qsizetype length = kFieldCount;
  for (const QString& value : values) length += value.size();
  QString record;
  record.reserve(length);
  for (const QString& value : values) {
    const qsizetype at = record.size();
    record.append(value);
    // Only the value just appended is scanned, so separators already written stay.
    for (qsizetype i = at; i < record.size(); ++i)
      if (record[i] == kSeparator) record[i] = u'-';
    record.append(kSeparator);
  }
  return record;
}

}  // namespace sundrel
