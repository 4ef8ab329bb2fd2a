#pragma once
// The index types of the main window's control arrays whose elements have names: one per array,
// named as the array. Form1 declares each array with its type (Form1::Picture7 takes a Picture7
// index or a plain number), and form1_elements.h names the elements in them, so a name of one
// array's element used on another does not compile. The types stand apart from the names so that
// form1.h does not depend on the names.

#include <type_traits>

namespace sundrel::elements {

enum class Label1 : int {};
enum class Picture7 : int {};
enum class Command12 : int {};
enum class Text1 : int {};
enum class Frame1 : int {};
enum class IconImage : int {};
enum class ModeShape : int {};

template <typename E>
concept ElementName = std::is_same_v<E, Label1> || std::is_same_v<E, Picture7> || std::is_same_v<E, Command12> ||
                      std::is_same_v<E, Text1> || std::is_same_v<E, Frame1> || std::is_same_v<E, IconImage> ||
                      std::is_same_v<E, ModeShape>;

// The number of a named element, where a plain number is asked for (an element's own Index(), a
// setting that stores it).
template <ElementName E>
constexpr int Number(E name) {
  return static_cast<int>(name);
}

// An event's index (a plain number) against a name.
constexpr bool operator==(int index, Label1 name) { return index == Number(name); }
constexpr bool operator==(int index, Picture7 name) { return index == Number(name); }
constexpr bool operator==(int index, Command12 name) { return index == Number(name); }
constexpr bool operator==(int index, Text1 name) { return index == Number(name); }
constexpr bool operator==(int index, Frame1 name) { return index == Number(name); }
constexpr bool operator==(int index, IconImage name) { return index == Number(name); }
constexpr bool operator==(int index, ModeShape name) { return index == Number(name); }

}  // namespace sundrel::elements
