#pragma once
// What the menu tests do with an item and read from a group: choose it as the learner does,
// and which items of a group carry the mark.

#include <QAction>
#include <vector>

#include "platform/controls/control_array.h"
#include "platform/controls/menu_item.h"

namespace sundrel::testing {

inline void Choose(MenuItem& item) { item.Action()->trigger(); }

inline std::vector<int> Marked(ControlArray<MenuItem>& group) {
  std::vector<int> marked;
  for (MenuItem* item : group.Elements()) {
    if (item->Checked()) marked.push_back(item->Index());
  }
  return marked;
}

}  // namespace sundrel::testing
