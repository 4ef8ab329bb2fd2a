#pragma once
// The blank strip Form3: an empty, topmost strip in the tooltip colour. Nothing in the program
// opens it; loaded, it stays hidden on a screen of the designed ratio and shows itself, scaled,
// on any other.

#include "platform/controls/form.h"

namespace sundrel {

class App;

class Form3 : public Form {
  Q_OBJECT

 public:
  explicit Form3(App& app);

  void Form_Load() override;

  App& app;
};

}  // namespace sundrel
