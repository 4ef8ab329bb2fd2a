#pragma once
// Exposes that a resize of the program's own leaves with nothing to draw.
//
// When the program resizes a window that is on the screen, Qt asks the X server for the new size
// at once and paints the whole window at that size with its next paint; the X server meanwhile
// exposes what the resize uncovered. Those exposes reach Qt after its paint, and Qt answers each
// by putting the exposed part of the picture on the screen again: for a window grown to the
// screen's size, the whole picture a second time.

class QWidget;

namespace sundrel {

// Called as `window`, a shown top-level window, takes a new size that the program asked for:
// exposes of it that the X server sent before it receives the picture at that size are dropped.
// Off X, or before the window is on the screen, it does nothing.
void DropExposesBeforeRepaint(QWidget& window);

}  // namespace sundrel
