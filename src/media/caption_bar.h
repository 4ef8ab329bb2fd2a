#pragma once
// The caption bar under the video, Form15: one label per token of the current sentence
// (element 0 the template, each sizing itself to its caption) and the Chinese line. The bar's
// whole area is one picture box that draws the token labels, so that a sentence of thousands of
// pieces makes no widget per piece; the Chinese line stands in it above them.

#include "platform/controls/drawn_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"

namespace sundrel {

class App;

class Form15 : public Form {
  Q_OBJECT

 public:
  explicit Form15(App& app);

  App& app;
  // The caption label pressed last (or picked through the video); 0 until the first press.
  int VideoIndex = 0;
  // A press on a word opens its card (held 300 ms: word browsing); the release ends the hold;
  // hovering another word than the card's lets the card go.
  void Label1_MouseDown(int index);
  void Label1_MouseUp();
  void Label1_MouseMove(int index);
  DrawnPictureBox* WordsPicture = nullptr;
  DrawnArray<DrawnLabel> Label1{"Label1"};
  Label* Label2 = nullptr;
};

}  // namespace sundrel
