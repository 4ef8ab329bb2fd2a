#pragma once
// The settings file SETTING\SetFile.dat holds one record of 152 text fields,
// numbered 0 to 151, each followed by "/": f0 "/" f1 "/" ... f151 "/". Field 0 is
// the text before the first "/", field k the text between the k-th and the
// (k+1)-th "/"; whatever follows the 152nd "/" is ignored. Nothing is escaped, so
// no value may hold "/".

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace sundrel {

class SettingsRecord {
 public:
  static constexpr int kFieldCount = 152;
  static constexpr QChar kSeparator = u'/';

  SettingsRecord() = default;
  // Locates the separators of `text` once: p1 is the first "/", pk the first "/"
  // after p(k-1).
  explicit SettingsRecord(QString text);

  const QString& Text() const { return text_; }

  // Field k (0 to 151). nullopt ("absent") when the record ends before the "/"
  // that closes it: a short record gives no field a value from another field's
  // place. Two "/" in a row give the empty text.
  std::optional<QString> Field(int k) const;

  // The 1-based position of the k-th "/" (k from 1 to 152) in Text(), 0 when the
  // record has fewer.
  qsizetype SeparatorPosition(int k) const;

  // The number of "/" found, at most 152.
  int SeparatorCount() const { return found_; }

  // The record of 152 values: each value followed by "/". A "/" inside a value
  // would shift every later field, so it is written as "-" (the form the date
  // fields use).
  static QString Build(const std::array<QString, kFieldCount>& values);

 private:
  QString text_;
  std::array<qsizetype, kFieldCount> separators_{};  // 0-based indexes
  int found_ = 0;
};

}  // namespace sundrel
