#pragma once
// The caption bar window Form15: the current sentence's words and its Chinese line over the video.

#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"

namespace sundrel {

class App;

class Form15 : public Form {
  Q_OBJECT

 public:
  explicit Form15(App& app);

  App& app;

  // The word labels of the current sentence; element 0 is the template.
  ControlArray<Label> Label1{"Label1"};
};

}  // namespace sundrel
