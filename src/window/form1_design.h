#pragma once
// Small helpers shared by the area files of the main window's design (form1_<area>.cpp).

#include <QWidget>

#include "platform/controls/control_array.h"

namespace sundrel::design {

// A control made hidden, for holders of state and panels their mode shows later.
template <typename T>
T* Hidden(T* control) {
  control->SetVisible(false);
  return control;
}

// The element of a design array, created only when no other area of the design made it.
template <typename T>
T* Ensure(ControlArray<T>& array, int index, QWidget* container) {
  if (T* existing = array[index]) return existing;
  return array.Add(index, container);
}

}  // namespace sundrel::design
