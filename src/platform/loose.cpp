#include "platform/loose.h"

#include "platform/values.h"

namespace sundrel {

namespace {

// A text that is wholly a number (blanks around it allowed), as a comparison with a
// number needs it; "80" is, "80abc" and "" are not.
std::optional<double> WholeNumber(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return d;
}

}  // namespace

double Loose::number() const {
  if (const double* d = std::get_if<double>(&value_)) return *d;
  if (const QString* s = std::get_if<QString>(&value_)) return Val(*s);
  return 0;
}

int Loose::toInt() const { return RoundToInt32(number()); }

QString Loose::text() const {
  if (const double* d = std::get_if<double>(&value_)) return NumberText(*d);
  if (const QString* s = std::get_if<QString>(&value_)) return *s;
  return QString();
}

bool operator==(const Loose& a, const Loose& b) {
  if (a.isEmpty() && b.isEmpty()) return true;
  // Nothing meets a number as 0 and a text as "".
  if (a.isEmpty()) return b.isNumber() ? b.number() == 0 : b.text().isEmpty();
  if (b.isEmpty()) return b == a;
  if (a.isNumber() && b.isNumber()) return a.number() == b.number();
  if (a.isText() && b.isText()) return a.text() == b.text();
  const Loose& num = a.isNumber() ? a : b;
  const Loose& txt = a.isText() ? a : b;
  const auto n = WholeNumber(txt.text());
  return n && *n == num.number();
}

}  // namespace sundrel
