/*
 * Converts between twips and logical pixels, rounding only on the way to pixels.
 */
#include "platform/units.h"

#include <cmath>

namespace sundrel {

float DpiRatio(int dpi) {
  if (dpi <= 0) return 1.0f;
  // At 120 DPI this is 1440 / 120 / 15 = 0.8.
  return static_cast<float>(1440.0 / dpi / 15.0);
}

int TwipsToPixels(double twips) {
  // In the default rounding mode halves go to the even pixel: 37.5 twips is 2.5, giving 2.
  return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

double PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

QRect TwipsRect(double left, double top, double width, double height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace sundrel
