#pragma once
// Study-mode control, sentence stepping and timers: switching between the study modes, stepping
// through sentences, repeat reading, automatic advance and the deferred-action timers.

#include "modes/logging.h"

namespace sundrel {

class App;
class Timer;

class ModeControl {
 public:
  explicit ModeControl(App& app);

  // Shows the panel of ModeIndex and hides the others (comes with the study modes).
  void ModeSelect() { qCDebug(lcModes) << "ModeControl::ModeSelect: not built yet"; }
  // Plays the current sentence when the mode's read count asks for it (comes with playback).
  // Places the video panel and the media-player window for the mode (comes with video).
  void SetMovieSize() { qCDebug(lcModes) << "ModeControl::SetMovieSize: not built yet"; }
  // The notebook variant of SetVideoLayout (comes with the notebook video).
  void SetNoteTreeView() { qCDebug(lcModes) << "ModeControl::SetNoteTreeView: not built yet"; }
  // Shows or hides the scroll controls of the two text pages (comes with the text pages).
  void SetVScroll() { qCDebug(lcModes) << "ModeControl::SetVScroll: not built yet"; }
  // Shows the preview area and places the course tree for a video lesson (comes with video).
  void SetVideoLayout() { qCDebug(lcModes) << "ModeControl::SetVideoLayout: not built yet"; }
  // The video bar's play button: starts or resumes continuous video play (src/media/video_bar.cpp).
  void VideoReadCommand_Click();

  // Until the study modes are built these do nothing.
  // Gives the keyboard focus to the current study mode's input control.
  void SetFoc() { qCDebug(lcModes) << "ModeControl::SetFoc: not built yet"; }

  // Ends an own-voice recording (record button shown, stop button hidden, playback paused).
  void RecordStopCommand_Click() {
    qCDebug(lcModes) << "ModeControl::RecordStopCommand_Click: not built yet";
  }

  // ---- Sentence stepping and playing
  // Sentence 1, played half a second after it is shown, in every mode.
  void SenFrist();
  // The first-sentence button: the next lesson with "自动跳转下一课" ticked, else SenFrist.
  void SenBegainCommand_Click();
  void SenBackCommand_Click();
  void SenNextCommand_Click();
  // The fresh start of the current sentence, when the mode reads on a step.
  void SenPlaySound();
  // The play button: the whole sentence from its start in every mode, A-B repeat cleared.
  void SenPlayCommand_Click();
  // The current sentence from its start, A-B repeat left as it is.
  void AllReadCom();

  // ---- Repeat reading and automatic advance: the repeat timers of the study modes.
  void Timer3_Timer();   // mode 2, sentence study
  void Timer4_Timer();   // mode 4, dictation test
  void Timer5_Timer();   // mode 1, full text
  void Timer6_Timer();   // mode 8, sentence identification by ear
  void Timer7_Timer();   // mode 7, free spelling
  void Timer9_Timer();   // mode 10, word ordering
  void Timer10_Timer();  // mode 11, reverse dictation
  void Timer12_Timer();  // mode 12, mini mode
  // The advance of modes 2, 1 and 12; each acts only once the read count is reached.
  void SenAutoRead();
  void AllNextSen();
  void MiniNextSen();

  // Moves the tab marks under the current mode's tab (comes with the study modes).
  void MarkModeTab() { qCDebug(lcModes) << "ModeControl::MarkModeTab: not built yet"; }
  // Shows the current mode's settings and help icons (comes with the study modes).
  void sck() { qCDebug(lcModes) << "ModeControl::sck: not built yet"; }

  // ---- The deferred-action timer array: the tick of slot `index` (timer_slots.cpp).
  void Timer25_Timer(int index);
  // ---- The single timers of one delayed action each (timer_slots.cpp).
  void Timer11_Timer();  // pauses the reading a second after a lesson opened in the word modes
  void Timer16_Timer();  // a held delete of fill-in dictation starts repeating
  void Timer17_Timer();  // the held delete, every 50 ms
  void Timer18_Timer();  // the focus into the dictation typing box
  void Timer19_Timer();  // the current sentence cued without reading it
  void Timer20_Timer();  // the automatic hints of fill-in dictation

 private:
  App& app;
  // Sets the previous (back) or next set of sentence buttons of every panel.
  void SetBackSet(bool enabled);
  void SetNextSet(bool enabled);
  int SentenceCount() const;
  // The tick of a repeat timer whose mode advances by itself (modes 1, 2, 12) or only has
  // the Chinese read-aloud after the readings (the other five).
  void RepeatTick(Timer& timer, int readCount, bool advances, void (ModeControl::*advance)());
  // Replays the current sentence within its read count (no reset of the count).
  void ReadAgain();
  void KeepSentenceInView();
};

}  // namespace sundrel
