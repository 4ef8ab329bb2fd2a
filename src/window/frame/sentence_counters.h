#pragma once
// Where the current-sentence counters " n / m " stand on their panels' bottom rows. The layout pass
// and every sentence change place them by this one rule, so a sentence change leaves them where the
// last layout put them.

namespace sundrel {

class Form1;

// The left of the sentence panel's show-Chinese switch "中文", which shares the counter's row.
float ShowChineseSwitchLeft(const Form1& f1, float r);

// The counters of the single-sentence panels right-aligned in their panels (they all have the
// sentence panel's width); the sentence panel's own counter also stands clear of its switch.
void PlaceSentenceCounters(Form1& f1, float r);

}  // namespace sundrel
