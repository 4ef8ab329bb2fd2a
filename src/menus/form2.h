#pragma once
// The hidden menu window Form2: it is never shown; its menus pop up where the user
// asks for them, and some options live only as the check marks of its items.

#include "platform/controls/form.h"
#include "platform/controls/menu_item.h"

namespace sundrel {

class App;

class Form2 : public Form {
  Q_OBJECT

 public:
  explicit Form2(App& app);

  App& app;
};

}  // namespace sundrel
