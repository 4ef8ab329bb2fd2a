#pragma once
// Windows are created on first use, the way the original loads a window as soon as any of its
// controls or variables is touched. A FormHost holds one window: Get() (or ->) loads it when needed and
// runs its load step once; Unload() runs its unload steps and discards it, and the next touch loads a
// fresh one.
//
//   FormHost<Form2> form2{[this] { return std::make_unique<Form2>(*this); }};
//   form2->SenReadSet(0).SetChecked(false);   // loads Form2 on the first call

#include <QPointer>
#include <functional>
#include <memory>

#include "platform/controls/form.h"

namespace sundrel {

template <typename F>
class FormHost {
 public:
  using Factory = std::function<std::unique_ptr<F>()>;

  FormHost() : make_([] { return std::make_unique<F>(); }) {}
  explicit FormHost(Factory make) : make_(std::move(make)) {}
  FormHost(const FormHost&) = delete;
  FormHost& operator=(const FormHost&) = delete;
  ~FormHost() { delete form_.data(); }

  // Makes the window without loading it, so that its design is built while the caller waits for
  // something else: the next Get() loads that window (its load step runs then). Until then the
  // window counts as not loaded; DropPrepared discards it.
  void Prepare() {
    if (!form_ && !prepared_) prepared_ = make_();
  }
  void DropPrepared() { prepared_.reset(); }

  // The loaded window is the way of every touch (a layout's pass over a lesson's tokens asks for
  // it at each): that test is inline, the loading out of line.
  F& Get() {
    if (F* form = form_.data()) [[likely]]
      return *form;
    return Load();
  }
  F* operator->() { return &Get(); }
  F& operator*() { return Get(); }

  bool IsLoaded() const { return !form_.isNull(); }
  // The window when it is loaded, without loading it.
  F* IfLoaded() const { return form_.data(); }

  // Runs the window's query-unload and unload steps; false when one of them kept the window. The
  // window object itself goes once control returns to the event loop, so a handler of the window may
  // unload its own window.
  bool Unload(int unloadMode = vbFormCode) {
    if (!form_) return true;
    int cancel = 0;
    form_->Form_QueryUnload(cancel, unloadMode);
    if (cancel != 0 || !form_) return !form_;
    form_->Form_Unload(cancel);
    if (cancel != 0 || !form_) return !form_;
    F* leaving = form_.data();
    form_.clear();
    leaving->SetUnloadRequest(nullptr);
    leaving->hide();
    leaving->deleteLater();
    return true;
  }

 private:
  [[gnu::noinline]] F& Load() {
    form_ = (prepared_ ? std::move(prepared_) : make_()).release();
    form_->SetUnloadRequest([this](int unloadMode) { return Unload(unloadMode); });
    form_->Form_Load();
    return *form_;
  }

  Factory make_;
  QPointer<F> form_;
  std::unique_ptr<F> prepared_;
};

}  // namespace sundrel
