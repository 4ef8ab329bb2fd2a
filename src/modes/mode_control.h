#pragma once
// Study-mode control, sentence stepping and timers: switching between the study modes, stepping
// through sentences, repeat reading, automatic advance and the deferred-action timers.

#include <map>
#include <memory>

#include "platform/timer.h"

namespace sundrel {

class App;

class ModeControl {
 public:
  explicit ModeControl(App& app);

  // Shows the panel of ModeIndex and hides the others (comes with the study modes).
  void ModeSelect() {}
  // Plays the current sentence when the mode's read count asks for it (comes with playback).
  void SenPlaySound() {}
  // Places the video panel and the media-player window for the mode (comes with video).
  void SetMovieSize() {}
  // The notebook variant of SetVideoLayout (comes with the notebook video).
  void SetNoteTreeView() {}
  // Shows or hides the scroll controls of the two text pages (comes with the text pages).
  void SetVScroll() {}
  // Shows the preview area and places the course tree for a video lesson (comes with video).
  void SetVideoLayout() {}
  // Starts continuous video play (comes with video).
  void VideoReadCommand_Click() {}

  // One-shot timers that the lesson loader starts; their actions come with the study modes.
  Timer SetFocusTimer;  // 500 ms: focus to the mode's typing box
  Timer Timer11;        // 1000 ms: pauses playback
  Timer Timer18;        // 100 ms: focus to the dictation typing box
  Timer Timer19;        // 50 ms: stands the player at the sentence's start
  // The array of delayed-action timers, by slot.
  Timer& Timer25(int slot);

  // Until the study modes are built these do nothing.
  // Gives the keyboard focus to the current study mode's input control.
  void SetFoc() {}

  // Ends an own-voice recording (record button shown, stop button hidden, playback paused).
  void RecordStopCommand_Click() {}

 private:
  App& app;
  std::map<int, std::unique_ptr<Timer>> timer25_;
};

}  // namespace sundrel
