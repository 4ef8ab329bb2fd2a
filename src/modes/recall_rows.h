#pragma once
// What every layout of the text-recall rows does once a row's English label has its place and
// size: the text box and the underline over it, the Chinese row 60 r below it (wrapped at
// TextRowWidth), the Chinese row's click area and the row's speaker icon. The full-text layouts
// and the relayout after a font step share it; each sets the page's height once after its last
// row (FitPageToRows), to what the last row gives: set at every row, it moved a window as many
// times.

namespace sundrel {

class App;

namespace recall_rows {

// Gives the page's height down to the row: 180 r under its Chinese row.
float StackUnderEnglish(App& app, int row);
// The text-recall page `height` high (a page there is).
void FitPageToRows(App& app, float height);

}  // namespace recall_rows
}  // namespace sundrel
