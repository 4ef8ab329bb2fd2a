#pragma once
// A loosely typed value: nothing, a number or a text. Much of the program's shared
// state holds such values: a setting restored from the settings file is a text, the
// same setting chosen from a menu is a number, and both must compare alike and be
// written back the same way. Nothing compares equal to 0 and to the empty text; a
// text that is wholly a number compares equal to that number ("80" == 80).

#include <QString>
#include <variant>

namespace sundrel {

class Loose {
 public:
  Loose() = default;
  Loose(double number) : value_(number) {}
  Loose(int number) : value_(static_cast<double>(number)) {}
  Loose(const QString& text) : value_(text) {}
  Loose(const char* text) : value_(QString::fromUtf8(text)) {}

  bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isText() const { return std::holds_alternative<QString>(value_); }

  // The number a reader takes: nothing is 0, a text gives its leading number.
  double number() const;
  // Whole-number reading with banker's rounding (0 for values that do not fit).
  int toInt() const;
  // The text a writer writes: nothing is "", a number its shortest text.
  QString text() const;

  friend bool operator==(const Loose& a, const Loose& b);
  friend bool operator==(const Loose& a, double b) { return a == Loose(b); }
  friend bool operator==(const Loose& a, int b) { return a == Loose(b); }
  friend bool operator==(const Loose& a, const QString& b) { return a == Loose(b); }
  friend bool operator==(const Loose& a, const char* b) { return a == Loose(b); }

 private:
  std::variant<std::monostate, double, QString> value_;
};

}  // namespace sundrel
