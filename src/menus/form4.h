#pragma once
// The hidden menu window Form4: it is never shown; its menus pop up where the user
// asks for them, and some options live only as the check marks of its items.

#include "platform/controls/form.h"
#include "platform/controls/menu_item.h"

namespace sundrel {

class App;

class Form4 : public Form {
  Q_OBJECT

 public:
  explicit Form4(App& app);

  App& app;
};

}  // namespace sundrel
