#pragma once
// The look-up that a press on a sentence word makes wherever the card then opens: over the video,
// beside the mini strip, under the dictation box.

namespace sundrel {

class App;

// Token `index` of the current sentence made the current word of the sentence panels (GetWord),
// looked up by its base form, spoken, and the word card filled and placed, not yet shown.
void PickAndReadToken(App& app, int index);

}  // namespace sundrel
