#pragma once
// The sentence-edit window "句子修改", Form6. Start-up loads it hidden, above the screen; the
// dialog itself, with the current sentence's English and Chinese in two boxes, comes with the
// sentence-edit commands.

#include "platform/controls/form.h"

namespace sundrel {

class Form6 : public Form {
  Q_OBJECT

 public:
  Form6();
};

}  // namespace sundrel
