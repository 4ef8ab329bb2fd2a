#pragma once
// The voice-timing dialog of the self-built books, Form9, in the part the main window reads: the
// current sentence's start and end in seconds, as text, which the timing save stores in the
// sentence's record. The dialog's own buttons come with the timing of an own recording.

#include "platform/controls/form.h"
#include "platform/controls/text_box.h"

namespace sundrel {

class Form9 : public Form {
  Q_OBJECT

 public:
  Form9();

  TextBox* Text3 = nullptr;  // start, seconds
  TextBox* Text4 = nullptr;  // end, seconds
};

}  // namespace sundrel
