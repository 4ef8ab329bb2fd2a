#include "platform/values.h"

#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace sundrel {
namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The characters the leading-number read skips wherever they stand.
bool IsValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Scans a number at the start of `s` (which holds no blanks): sign, digits, optional point and
// fraction, optional exponent when it has digits. Writes the number in plain ASCII for from_chars
// (no "+" sign, "e" as exponent mark) and returns how many characters of `s` it used; 0 when `s`
// does not start with a number.
qsizetype ScanNumber(const QString& s, std::string& ascii) {
  ascii.clear();
  qsizetype i = 0;
  const qsizetype n = s.size();
  if (i < n && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') ascii += '-';
    ++i;
  }
  bool mantissaDigits = false;
  while (i < n && IsDigit(s[i])) {
    ascii += char(s[i].unicode());
    ++i;
    mantissaDigits = true;
  }
  if (i < n && s[i] == u'.') {
    ascii += '.';
    ++i;
    while (i < n && IsDigit(s[i])) {
      ascii += char(s[i].unicode());
      ++i;
      mantissaDigits = true;
    }
  }
  if (!mantissaDigits) {
    ascii.clear();
    return 0;
  }
  if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (j < n && (s[j] == u'+' || s[j] == u'-')) {
      if (s[j] == u'-') exponent += '-';
      ++j;
    }
    const qsizetype digitsStart = j;
    while (j < n && IsDigit(s[j])) {
      exponent += char(s[j].unicode());
      ++j;
    }
    if (j > digitsStart) {  // an exponent mark without digits is not part of the number
      ascii += exponent;
      i = j;
    }
  }
  return i;
}

// Parses what ScanNumber produced; false when the value lies beyond the range of a double (too large
// or too small to hold).
bool ParseAscii(const std::string& ascii, double& value) {
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  const auto result = std::from_chars(first, last, value);
  return result.ec == std::errc() && std::isfinite(value);
}

// The number as %G would write it with `digits` significant digits, in the C locale whatever the
// process locale is, with the original's upper-case exponent mark.
template <typename T>
QString GeneralText(T value, int digits) {
  if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
  QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
  text.replace(u'e', u'E');
  return text;
}

QString TrimmedBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && (text[begin] == u' ' || text[begin] == u'\t')) ++begin;
  while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
  return text.mid(begin, end - begin);
}

}  // namespace

double Val(const QString& text) {
  QString compact;
  compact.reserve(text.size());
  for (QChar c : text) {
    if (!IsValBlank(c)) compact += c;
  }
  std::string ascii;
  if (ScanNumber(compact, ascii) == 0) return 0.0;
  double value = 0.0;
  if (!ParseAscii(ascii, value)) return 0.0;
  return value;
}

bool ReadBoolInto(const QString& text, bool& target) {
  const QString trimmed = TrimmedBlanks(text);
  if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0) {
    target = true;
    return true;
  }
  if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0) {
    target = false;
    return true;
  }
  std::string ascii;
  if (ScanNumber(trimmed, ascii) != trimmed.size() || trimmed.isEmpty()) return false;
  double value = 0.0;
  if (!ParseAscii(ascii, value)) return false;
  target = value != 0.0;
  return true;
}

QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

double RoundEven(double value) {
  // nearbyint rounds in the current rounding mode, which the program never changes from the default
  // round-to-nearest-even.
  return std::nearbyint(value);
}

qint32 RoundToInt32(double value, bool* ok) {
  bool fits = true;
  qint32 result = 0;
  if (std::isnan(value)) {
    fits = false;
  } else {
    const double rounded = RoundEven(value);
    constexpr double kMin = std::numeric_limits<qint32>::min();
    constexpr double kMax = std::numeric_limits<qint32>::max();
    if (rounded < kMin) {
      fits = false;
      result = std::numeric_limits<qint32>::min();
    } else if (rounded > kMax) {
      fits = false;
      result = std::numeric_limits<qint32>::max();
    } else {
      result = static_cast<qint32>(rounded);
    }
  }
  if (ok) *ok = fits;
  return result;
}

float ToSingle(double value, bool* ok) {
  bool fits = true;
  float result = 0.0f;
  if (std::isnan(value)) {
    fits = false;
  } else if (value > FLT_MAX) {
    fits = false;
    result = FLT_MAX;
  } else if (value < -FLT_MAX) {
    fits = false;
    result = -FLT_MAX;
  } else {
    result = static_cast<float>(value);
  }
  if (ok) *ok = fits;
  return result;
}

qint32 IntDiv(double a, double b, bool* ok) {
  bool okA = false;
  bool okB = false;
  const qint32 dividend = RoundToInt32(a, &okA);
  const qint32 divisor = RoundToInt32(b, &okB);
  const bool valid = okA && okB && divisor != 0 &&
                     !(dividend == std::numeric_limits<qint32>::min() && divisor == -1);
  if (ok) *ok = valid;
  return valid ? dividend / divisor : 0;
}

qint32 CentredOffset(double container, double own) {
  return RoundToInt32(container) / 2 - RoundToInt32(own) / 2;
}

QString NumberText(double value) { return GeneralText(value, 15); }

QString SingleText(float value) { return GeneralText(value, 7); }

QString StrText(double value) {
  const QString text = NumberText(value);
  return text.startsWith(u'-') ? text : QStringLiteral(" ") + text;
}

double Round15(double value) {
  if (!std::isfinite(value)) return value;
  std::array<char, 64> buffer{};
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
  double result = value;
  std::from_chars(buffer.data(), written.ptr, result);
  return result;
}

std::optional<QColor> ColorFromNumber(qint64 number) {
  if (!IsColorNumber(number)) return std::nullopt;
  return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

qint32 ColorNumber(const QColor& color) {
  const QColor rgb = color.toRgb();
  return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

}  // namespace sundrel
