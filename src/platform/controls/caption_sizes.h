#pragma once
// Caption sizes kept from one start of the program to the next.
//
// Measuring a caption makes its font ready to measure: the font's face is opened, its engine made
// and its shaping tables read, a few milliseconds for each of the CJK fonts. Most of the main
// window's labels lie on panels the first view does not show, yet the start-up reads the sizes of
// many of them to place others (the design's rows, the statistics panel, the word card, the hint
// rows, the lesson page's templates), and every font first used so was made before the window
// could show: about a fifth of the time to the first view. A start measures the same captions as
// the start before it as long as the fonts, their configuration, the screen's resolution, Qt and
// the program stay the same. The running program therefore keeps the sizes it measured until its
// first view in a file of the user's cache folder, under a fingerprint of all of that
// (FontEnvironmentFingerprint, fonts.h); a start with the same fingerprint takes the sizes from
// there, and a font is made only when something on screen is drawn in it.
//
// Nothing is remembered unless RememberCaptionSizes() is called (the tests measure every caption).

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

namespace sundrel {

// The most sizes a file keeps.
inline constexpr int kMostRememberedCaptionSizes = 5000;
// The most files a cache folder keeps, one for each fingerprint (a machine started on the X screen
// and off it, or at two resolutions); the ones used longest ago go first.
inline constexpr int kMostCaptionSizeFiles = 4;

// The file of `folder` that keeps the sizes measured under `fingerprint`:
// "caption-sizes-<the fingerprint's first 8 bytes in hex>".
QString CaptionSizesFile(const QString& folder, const QByteArray& fingerprint);

// From now on the caption sizes are taken from the file of `folder` for `fingerprint` when it was
// written under that fingerprint (a file that is missing, damaged or of another fingerprint gives
// none), and every size asked for is noted. An empty folder or fingerprint remembers nothing.
void RememberCaptionSizes(const QString& folder, const QByteArray& fingerprint);

// Ends the remembering: the sizes asked for since RememberCaptionSizes() are written to its file,
// in place of what it held, unless they are what it held (the file's time then marks it used).
// The files of other fingerprints beyond kMostCaptionSizeFiles are removed. Later sizes are
// measured. False when the file was to be written and could not be.
bool KeepRememberedCaptionSizes();

// Whether sizes are being remembered.
bool RememberingCaptionSizes();

// The remembered size of a caption measured as `measure` says (see CaptionMeasure), noting it as
// asked for; none when it is not remembered or nothing is.
std::optional<QSize> RememberedCaptionSize(const QString& measure);

// Notes a size that was measured, to be written with the others.
void NoteCaptionSize(const QString& measure, QSize size);

// What a caption's size depends on, as one text: the font's key (QFont::key()), the text, the width
// it wraps at (or none) and the border.
QString CaptionMeasure(const QString& fontKey, const QString& text, bool wordWrap, int widthPx, int border);

}  // namespace sundrel
