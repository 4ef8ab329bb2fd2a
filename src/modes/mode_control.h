#pragma once
// Study-mode control, sentence stepping and timers: switching between the study modes, stepping
// through sentences, repeat reading, automatic advance and the deferred-action timers.

namespace sundrel {

class App;

class ModeControl {
 public:
  explicit ModeControl(App& app) : app(app) {}

  // Until the study modes are built these do nothing.
  // Gives the keyboard focus to the current study mode's input control.
  void SetFoc() {}
  // Places and sizes the video panel and the media-player window for the mode and window.
  void SetMovieSize() {}
  // The notebook book's layout of the video preview area and the course tree.
  void SetNoteTreeView() {}
  // Shows the scroll parts of the full-text and text-view pages when their content is taller.
  void SetVScroll() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
