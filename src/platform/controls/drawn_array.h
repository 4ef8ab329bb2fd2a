#pragma once
// An array of drawn controls (drawn_controls.h), addressed by index like a control array: the
// window's set-up adds the design elements; Load(i) creates element i from the template (the lowest
// element) in the template's container, with its properties but hidden; loading an index that exists
// already is a failure the program ignores; elements are never removed.
//
// Events are connected once for the whole array and reach every element, also those loaded later:
//   AllWordTextLabel.Connect(&DrawnEvents::MouseUp, this, &Form1::AllWordTextLabel_MouseUp);
//
// Access: arr[i] gives the element or nullptr; arr(i) gives the element or, for a missing index, a
// detached stand-in that is never shown. The stand-in is no element (Index() is -1) and is made
// once, on the first miss, beside an untouched copy it is reset from on every later miss, so that
// no property a miss set reaches a later one and no miss makes an object.
//
// The elements lie in blocks of the array's own, in the order they are made: the elements a lesson
// loads one after another lie one after another in memory, so that a pass over a long lesson's
// tokens reads memory in order rather than at the speed of its latency, an allocation each.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "platform/controls/drawn_controls.h"
#include "platform/logging.h"

namespace sundrel {

template <typename T>
class DrawnArray {
 public:
  explicit DrawnArray(QString name) : name_(std::move(name)) {}
  DrawnArray(const DrawnArray&) = delete;
  DrawnArray& operator=(const DrawnArray&) = delete;
  ~DrawnArray() {
    // Later elements first, so that a host unregisters them from the end of its list.
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
      if (*element) (*element)->~T();
    }
  }

  const QString& Name() const { return name_; }
  DrawnEvents& Events() { return events_; }

  // A design-time element in `container`; nullptr when the index is taken or out of range.
  T* Add(int index, QWidget* container) {
    if (!ValidIndex(index) || Exists(index)) return nullptr;
    return Insert(index, Make(container, index));
  }

  // Creates element `index` from the template, hidden. False when the index exists already, is out
  // of range, or the array has no element to copy.
  bool Load(int index) {
    if (!ValidIndex(index) || Exists(index)) return false;
    T* model = Template();
    if (!model) return false;
    T* element = Make(model->Container(), index);
    element->SetVisible(false);
    element->CopyFrom(*model);
    element->SetVisible(false);
    Insert(index, element);
    return true;
  }

  bool Exists(int index) const { return (*this)[index] != nullptr; }
  T* operator[](int index) const {
    return index >= 0 && index < static_cast<int>(elements_.size()) ? elements_[index] : nullptr;
  }
  T& operator()(int index) {
    if (T* element = (*this)[index]) [[likely]]
      return *element;
    return Missing(index);
  }

  // Has the processor read element `index` (when there is one) into its caches ahead of its use:
  // a pass over a long lesson's elements, several arrays at once, otherwise waits for each one at
  // the speed of memory latency.
  void Prefetch(int index) const {
    if (const T* element = (*this)[index]) {
      const auto* bytes = reinterpret_cast<const char*>(element);
      for (std::size_t line = 0; line < sizeof(T); line += 64) __builtin_prefetch(bytes + line, 1);
    }
  }
  // Only the element's first cache line, which holds its place, size, flags and picture box (a
  // label's caption's first character, a line's ends): all that a layout's pass over a long
  // lesson's tokens reads, which then brings in half the memory.
  void PrefetchFirstLine(int index) const {
    if (const T* element = (*this)[index]) __builtin_prefetch(element, 1);
  }

  // The number of elements, and the lowest and highest index (-1 for an empty array).
  int Count() const { return count_; }
  int LBound() const {
    for (int i = 0; i < static_cast<int>(elements_.size()); ++i) {
      if (elements_[i]) return i;
    }
    return -1;
  }
  int UBound() const {
    for (int i = static_cast<int>(elements_.size()) - 1; i >= 0; --i) {
      if (elements_[i]) return i;
    }
    return -1;
  }
  std::vector<T*> Elements() const {
    std::vector<T*> all;
    all.reserve(static_cast<size_t>(count_));
    for (T* element : elements_) {
      if (element) all.push_back(element);
    }
    return all;
  }

  template <typename Signal, typename Receiver, typename Slot>
  void Connect(Signal signal, Receiver* receiver, Slot slot) {
    QObject::connect(&events_, signal, receiver, slot);
  }

 private:
  static bool ValidIndex(int index) { return index >= 0 && index <= 32767; }

  T* Template() const {
    const int lowest = LBound();
    return lowest < 0 ? nullptr : (*this)[lowest];
  }
  [[gnu::noinline]] T& Missing(int index) {
    qCDebug(lcPlatform) << "DrawnArray: stand-in for missing element" << name_ << index;
    return StandIn();
  }
  // The stand-in as a new detached element would be: every property the array's elements take
  // from their template, then those that no template gives.
  T& StandIn() {
    if (!standIn_) {
      blank_ = std::make_unique<const T>(nullptr, name_, -1);
      standIn_ = std::make_unique<T>(nullptr, name_, -1);
      return *standIn_;
    }
    standIn_->CopyFrom(*blank_);
    standIn_->SetVisible(blank_->Visible());
    if constexpr (requires(T & box) { box.SetNoContextMenu(true); })
      standIn_->SetNoContextMenu(blank_->NoContextMenu());
    return *standIn_;
  }
  // A new element `index` of `container` in the next free place of the last block; a full block
  // is followed by one twice its size (up to kLargestBlock), so that an array of a few design
  // elements takes little room and a lesson's thousands few blocks.
  T* Make(QWidget* container, int index) {
    if (blocks_.empty() || blocks_.back().used == blocks_.back().size) {
      const int size = blocks_.empty() ? kFirstBlock : std::min(2 * blocks_.back().size, kLargestBlock);
      blocks_.push_back(Block{std::unique_ptr<Slot[]>(new Slot[size]), size, 0});
    }
    Block& block = blocks_.back();
    return new (&block.room[block.used++]) T(container, name_, index);
  }
  T* Insert(int index, T* element) {
    if (index >= static_cast<int>(elements_.size())) elements_.resize(index + 1, nullptr);
    element->events_ = &events_;
    elements_[index] = element;
    ++count_;
    return element;
  }

  static constexpr int kFirstBlock = 4;
  static constexpr int kLargestBlock = 1024;
  // Room for one element, made in place and destroyed by the array, on whole cache lines: an
  // element of 128 bytes is two lines, never three.
  struct alignas(alignof(T) > 64 ? alignof(T) : 64) Slot {
    std::byte bytes[sizeof(T)];
  };
  struct Block {
    std::unique_ptr<Slot[]> room;
    int size = 0;
    int used = 0;
  };

  QString name_;
  DrawnEvents events_;
  std::vector<Block> blocks_;
  std::vector<T*> elements_;  // by index; null where there is none
  int count_ = 0;
  std::unique_ptr<T> standIn_;
  std::unique_ptr<const T> blank_;
};

}  // namespace sundrel
