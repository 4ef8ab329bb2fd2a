#pragma once
// The add-sentence dialog of the self-built books, Form8: it appends typed sentences to a lesson of
// a self-built book. So far it holds its book and lesson pickers and its English box.

#include "platform/controls/form.h"
#include "platform/controls/lists.h"
#include "platform/controls/text_box.h"
#include "platform/timer.h"

namespace sundrel {

class App;

class Form8 : public Form {
  Q_OBJECT

 public:
  explicit Form8(App& app);

  // Fills the book picker with the three self-built books and the lesson picker with the titles of
  // PickBook's title list.
  void Form_Load() override;

  App& app;

  ComboBox* Combo1 = nullptr;  // lesson picker
  ComboBox* Combo2 = nullptr;  // book picker
  TextBox* Text2 = nullptr;    // English sentence
  TextBox* Text3 = nullptr;    // Chinese sentence
  // 100 ms, one-shot: puts the focus into the English box.
  Timer Timer1;
};

}  // namespace sundrel
