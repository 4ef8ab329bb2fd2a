#pragma once
// A control array: like controls sharing one name and addressed by index (the per-sentence labels,
// the word labels, icons, menu items). The window's set-up adds the elements it was designed with;
// at run time Load(i) creates element i from the template, the array's lowest element (element 0 as
// a rule): in the template's container, with its properties (place, size, font, colours, caption and
// the rest), but hidden. Loading an index that exists already is a failure the program ignores.
// Elements stay until the program unloads them: Unload(i) removes an element that Load made (never
// one of the design), so an array otherwise holds the largest number of elements it has ever needed.
//
// Handlers are connected once for the whole array and reach every element, also those loaded later:
//   SenWordLabel.Connect(&Control::MouseUp, this, &Form1::SenWordLabel_MouseUp);
//
// Access: arr[i] gives the element or nullptr; arr(i) gives the element or, for a missing index, a
// detached stand-in that is never shown and is made afresh on each miss, so that a statement on a
// missing element changes nothing the program can see.
//
// Indexes: an array may have an index type of its own, an enum class that names its elements (the
// main window's, window/design/form1_elements.h). Its accessors then take that type's names or a
// plain number (the design's loops over a range), and a name of another array's element does not
// compile: Picture7(elements::kRenameOk) is refused, kRenameOk being a Command12 index.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

#include "platform/logging.h"

namespace sundrel {

// The index type of an array whose elements have no names.
enum class UnnamedElement : int {};

// An index of an array whose index type is `Index`: one of its names, or a plain number.
template <typename Index>
class ElementIndex {
  static_assert(std::is_enum_v<Index> && !std::is_convertible_v<Index, int>,
                "an array's own index type is an enum class");

 public:
  constexpr ElementIndex(int number) : number_(number) {}
  constexpr ElementIndex(Index name) : number_(static_cast<int>(name)) {}
  constexpr int number() const { return number_; }

 private:
  int number_;
};

// A helper's index parameter for the array `ControlArray<T, Index>` it is given beside it (the
// index does not take part in deducing `Index`).
template <typename Index>
using IndexOf = std::type_identity_t<ElementIndex<Index>>;

template <typename T, typename Index = UnnamedElement>
class ControlArray {
 public:
  using IndexType = ElementIndex<Index>;

  explicit ControlArray(QString name) : name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  const QString& Name() const { return name_; }

  // A design-time element in `container`; nullptr when the index is taken or out of range.
  template <typename Container>
  T* Add(IndexType at, Container* container) {
    const int index = at.number();
    if (!ValidIndex(index) || Exists(index)) return nullptr;
    T* element = new T(container, name_, index);
    Insert(index, element);
    return element;
  }

  // Creates element `index` from the template, hidden. False when the index exists already, is out
  // of range, or the array has no element to copy.
  bool Load(IndexType at) {
    const int index = at.number();
    if (!ValidIndex(index) || Exists(index)) return false;
    T* model = Template();
    if (!model) return false;
    T* element = nullptr;
    if constexpr (requires { typename T::ElementLoad; }) {
      const typename T::ElementLoad loading;
      element = new T(model->Container(), name_, index);
    } else {
      element = new T(model->Container(), name_, index);
    }
    element->CopyFrom(*model);
    element->SetVisible(false);
    if constexpr (requires { element->PlaceAfter(model); }) {
      element->PlaceAfter(Last());
    }
    Insert(index, element);
    loaded_.insert(index);
    return true;
  }

  // Removes element `index` that Load made, at once; a later Load makes it afresh from the template
  // as it is then. False for a design-time element or an index that holds none.
  bool Unload(IndexType at) {
    const int index = at.number();
    if (!loaded_.contains(index)) return false;
    loaded_.erase(index);
    const auto it = elements_.find(index);
    if (it == elements_.end()) return false;
    T* element = it->second.data();
    elements_.erase(it);
    delete element;
    return element != nullptr;
  }

  bool Exists(IndexType index) const {
    auto it = elements_.find(index.number());
    return it != elements_.end() && it->second;
  }
  T* operator[](IndexType index) const {
    auto it = elements_.find(index.number());
    return it == elements_.end() ? nullptr : it->second.data();
  }
  T& operator()(IndexType index) {
    if (T* element = (*this)[index]) return *element;
    qCDebug(lcPlatform) << "ControlArray: stand-in for missing element" << name_ << index.number();
    standIn_.reset(new T(nullptr, name_, index.number()));
    return *standIn_;
  }

  // The number of elements, and the lowest and highest index (-1 for an empty array).
  int Count() const { return static_cast<int>(Elements().size()); }
  int LBound() const {
    for (const auto& [index, element] : elements_) {
      if (element) return index;
    }
    return -1;
  }
  int UBound() const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
      if (it->second) return it->first;
    }
    return -1;
  }
  // The elements in index order.
  std::vector<T*> Elements() const {
    std::vector<T*> all;
    for (const auto& [index, element] : elements_) {
      if (element) all.push_back(element.data());
    }
    return all;
  }

  // Connects `signal` of every element, present and future, to `slot` (a member of `receiver` or a
  // callable), as connect() would.
  template <typename Signal, typename Receiver, typename Slot>
  void Connect(Signal signal, Receiver* receiver, Slot slot) {
    Wire([=](T* element) { QObject::connect(element, signal, receiver, slot); });
  }

  // Runs `setup` on every element, present and future.
  void Wire(std::function<void(T*)> setup) {
    for (T* element : Elements()) setup(element);
    wiring_.push_back(std::move(setup));
  }

 private:
  // Indexes are 16-bit signed numbers, as in the original.
  static bool ValidIndex(int index) { return index >= 0 && index <= 32767; }

  T* Template() const {
    const int lowest = LBound();
    return lowest < 0 ? nullptr : (*this)[lowest];
  }
  T* Last() const {
    const int highest = UBound();
    return highest < 0 ? nullptr : (*this)[highest];
  }
  void Insert(int index, T* element) {
    elements_[index] = element;
    for (const auto& setup : wiring_) setup(element);
  }

  QString name_;
  std::map<int, QPointer<T>> elements_;
  std::set<int> loaded_;  // the elements that Load made
  std::vector<std::function<void(T*)>> wiring_;
  std::unique_ptr<T> standIn_;
};

}  // namespace sundrel
