#pragma once
// What a window asks of the window system about its size while the window system leads a resize,
// and the window's own place and size brought in line with what the window system shows.

namespace sundrel {

class Form;

// The smallest size, in twips, to which the window system lets the user size `form` while it
// leads a resize; 0, 0 for none. While it is set the window takes no smaller size at all.
void SetSmallestUserSize(Form& form, float width, float height);

// Takes the place and size the window system shows as the window's own, where they differ from
// the ones the window was given (a size it would not grant is not kept as if it had been).
void TakeShownGeometry(Form& form);

}  // namespace sundrel
