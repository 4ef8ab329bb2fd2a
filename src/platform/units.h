#pragma once
// Screen units of the original program. Positions and sizes are given in twips
// (1440 per inch); at the reference 96 DPI one logical pixel is 15 twips.
// DpiRatio is the factor by which every twips position is multiplied on a
// screen that is not at 96 DPI.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace sundrel {

// 1440 / dpi / 15, kept in single precision as the original stores it.
// A DPI of 0 (no screen information) gives 1.
float DpiRatio(int dpi);

constexpr double kTwipsPerPixel = 15.0;

// Twips to Qt logical pixels. Qt's own high-DPI scaling maps logical pixels to
// device pixels, so the DPI ratio is applied to twips values by the caller
// (the original stores scaled twips), never here a second time.
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);
QRect TwipsRect(double left, double top, double width, double height);

}  // namespace sundrel
