#pragma once
// The value rules of the original program, in one place.
//
// The original was written in a language with loose values: texts become numbers by reading whatever
// number they start with, numbers become texts in a fixed shortest form, halves round to the even
// neighbour, and a failed conversion simply leaves its target alone. The data files written by the
// original (settings fields, sentence times, counters in captions) depend on these forms, so every
// subsystem reads and writes values through these functions and never through QString::toDouble,
// QString::number or qRound, whose rules differ in the corners that matter here.

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace sundrel {

// ---- Text to number -------------------------------------------------------------------------------

// The leading number of a text (the original's Val). Blanks, tabs and line feeds anywhere in the text
// are ignored, "." is the decimal point whatever the system locale, an optional sign may lead, an
// exponent ("E" or "D", as in "1E-05") is taken when digits follow it, and reading stops at the first
// character that cannot continue the number. A text that starts with no number reads 0, and so does a
// number beyond the range of a double (where the original stopped with an overflow), so callers never
// meet infinities. Other white space (carriage returns, full-width blanks) is a character like any
// other and ends the number. Hexadecimal "&H" texts are not recognised: the data never holds them.
double Val(const QString& text);

// The Boolean conversion: "True" and "False" in any letter case, or a text that is wholly a number
// (0 is false, any other number true), with blanks around either allowed. When the text converts the
// result goes into `target` and the function returns true; otherwise `target` keeps its value and the
// function returns false. This is how a yes/no settings field that holds something unexpected leaves
// the option as it was.
bool ReadBoolInto(const QString& text, bool& target);

// "True" or "False", the form in which the data files store yes/no values.
QString BoolText(bool value);

// ---- Rounding and whole numbers -------------------------------------------------------------------

// Rounding to a whole number with an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), the way the original rounds every value it makes whole.
double RoundEven(double value);

// RoundEven into a 32-bit integer. A value that does not fit (or is not a number) is where the original
// stopped with an overflow: the result is clamped to the 32-bit range (0 for not-a-number) and *ok, when
// given, is set false, so a caller can leave its target unchanged as the original did.
qint32 RoundToInt32(double value, bool* ok = nullptr);

// A double narrowed to single precision, as the original stores twips and font sizes. A value beyond
// the single range is clamped to the largest single (0 for not-a-number) and *ok set false.
float ToSingle(double value, bool* ok = nullptr);

// The original's whole-number division a \ b: both operands are first rounded to 32-bit integers with
// RoundEven, then divided with the quotient truncated towards zero (7.5 \ 2 = 4, -7 \ 2 = -3). Division
// by zero and operands or a quotient outside the 32-bit range return 0 with *ok set false instead of
// stopping the program.
qint32 IntDiv(double a, double b, bool* ok = nullptr);

// Centring in whole numbers: container \ 2 - own \ 2, each length rounded to even first and each
// halving truncated towards zero (1001 and 999 give 1, 1001 and 1000 give 0; a wider own length
// gives a negative offset).
qint32 CentredOffset(double container, double own);

// ---- Number to text -------------------------------------------------------------------------------

// A double as the original writes it into text (its conversion of a double to a string): at most 15
// significant digits, no trailing zeros, no point for a whole number, "." as the decimal point, a
// leading zero before the point (0.5 -> "0.5", -0.25 -> "-0.25"), and the exponent form with an
// upper-case "E" and at least two exponent digits from 1E+15 upwards and below 0.0001 ("1E+15",
// "1E-05"). Because only 15 digits are written, sums of tenths come out as tenths (12.5 + 0.1 ->
// "12.6"). Negative zero is written "0"; infinities and not-a-number, which the original never wrote,
// are written "0".
QString NumberText(double value);

// A single-precision value as the original writes it: the same form with at most 7 significant digits
// (0.8f -> "0.8", 0.6666667f -> "0.6666667", 1e7f -> "1E+07").
QString SingleText(float value);

// The original's other number-to-text form (its Str), used where a number is pasted into a message:
// NumberText with a blank in front of a number that is not negative (" 3", " 0.5", "-2").
QString StrText(double value);

// A double rounded to 15 significant decimal digits: written as NumberText and read back. This removes
// the noise of binary fractions before a value is compared or scaled (0.3 - 0.1 -> 0.2 exactly as
// written, 0.1 + 0.2 -> 0.3), as the original does when it turns a time in seconds into milliseconds.
double Round15(double value);

// ---- Colours --------------------------------------------------------------------------------------

// Colours are stored as colour numbers, red + 256 * green + 65536 * blue. A number outside 0 to
// 16777215 is not a colour: the original's controls refuse it, so callers keep the old colour.
std::optional<QColor> ColorFromNumber(qint64 number);
// Whether ColorFromNumber takes the number: 0 to 16777215.
constexpr bool IsColorNumber(qint64 number) { return number >= 0 && number <= 0xFFFFFF; }
qint32 ColorNumber(const QColor& color);

}  // namespace sundrel
