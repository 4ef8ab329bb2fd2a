#pragma once
// Elements 0 to `last` of a control array in one pass, by index (null where an element is missing),
// for the loops that touch every token of a long lesson on each sentence change.

#include <type_traits>
#include <vector>

namespace sundrel {

template <typename Array>
auto ElementsByIndex(const Array& array, int last) {
  using Element = std::remove_pointer_t<typename decltype(array.Elements())::value_type>;
  std::vector<Element*> elements(last < 0 ? 0 : last + 1, nullptr);
  for (Element* element : array.Elements()) {
    if (element->Index() >= 0 && element->Index() <= last) elements[element->Index()] = element;
  }
  return elements;
}

}  // namespace sundrel
