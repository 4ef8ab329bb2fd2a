#pragma once
// What every layout of the text-recall rows does once a row's English label has its place and
// size: the text box and the underline over it, the Chinese row 60 r below it (wrapped at
// TextRowWidth), the Chinese row's click area, the page's height and the row's speaker icon.
// The full-text layouts and the relayout after a font step share it.

namespace sundrel {

class App;

namespace recall_rows {

void StackUnderEnglish(App& app, int row);

}  // namespace recall_rows
}  // namespace sundrel
