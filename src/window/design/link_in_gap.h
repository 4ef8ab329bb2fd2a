#pragma once
// A link that stands in a blank of its line of text, as "这里" in "点击    或按Home键返回首句": the
// line's blank is a run of spaces, and the link is a label of its own over it. How wide the blank
// and the link are depends on the fonts the labels are drawn in (the design's, the ones the screen
// scaling gives them, the ones the system puts in for a font it lacks), so the blank is measured in
// the line's font whenever either font changes: widened with spaces while the link is wider than
// it, and the link centred in it, clear of the words on both sides.

#include "platform/controls/label.h"

namespace sundrel {

// Places `link` in the first run of two or more spaces of `text`'s caption now and after every
// change of either label's font. Both labels size themselves to their captions and stand in one
// container.
void KeepLinkInGap(Label& text, Label& link);

// Once: what KeepLinkInGap does at each change of font.
void PlaceLinkInGap(Label& text, Label& link);

}  // namespace sundrel
