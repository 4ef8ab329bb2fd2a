#pragma once
// Study-mode control, sentence stepping and timers: switching between the study modes, stepping
// through sentences, repeat reading, automatic advance and the deferred-action timers.

#include "library/recording_choice.h"
#include "modes/logging.h"
#include "modes/study_mode.h"

namespace sundrel {

class App;
class Timer;

class ModeControl {
 public:
  explicit ModeControl(App& app);

  // ---- Study-mode switching
  // Makes the window match ModeIndex: the mode's panel shown and the ten others hidden, the
  // per-mode details reset, the video, hint panel and course tree laid out for the mode.
  // Stops only the repeat timers; the player and the sentence-end watch go on.
  void ModeSelect();
  // The click of the tab of `mode` (1..11): enters that mode, stops the player, the sentence-end
  // watch, the video follower and every repeat timer, and prepares the word modes.
  void TabImage_Click(StudyMode mode);
  // The last placement step after a mode change: the video, one re-layout after video mode,
  // and the notebook book's video and course tree.
  void sck();
  // Moves the tab marks under the tab of `mode`.
  void MarkModeTab(StudyMode mode);

  // ---- Keyboard focus
  // Gives the keyboard focus to the current mode's control now; nothing while the window is
  // minimised, in modes 5, 8, 10 and 12, or when that control cannot take the focus.
  void SetFoc();
  // The tick of SetFocusTimer: one focus change and one video placement per request.
  void SetFocusTimer_Timer();

  // ---- Video panel and course-tree placement
  // Places the video for the current mode: over the mode-5 video area, else the preview area.
  void SetMovieSize();
  // Shows or hides the preview area and the media-player window for the current lesson and
  // puts the course tree below the preview, or at the top of the column.
  void SetVideoLayout();
  // The same for the notebook book, by the lesson the current notebook sentence comes from.
  void SetNoteTreeView();
  // The tick of Timer8, 100 ms after a resize: the media-player window shown or hidden again.
  void Timer8_Timer();
  // The media-player window shown over its owner, or hidden when it has been loaded.
  void ShowVideoForm();
  void HideVideoForm();
  bool DefaultEngine() const;
  // Whether `book` with `lesson` is a video lesson by the catalogue's video books.
  bool IsVideoLesson(const QString& book, int lesson) const;
  // The video books every video decision consults (the built-in catalogue's unless a test
  // supplies others).
  VideoRules videoRules = VideoRules::Catalogue();

  // ---- Text pages (text_page_scroll.cpp): the scroll bars of the full-text and text-recall
  // pages, and the text-recall page's buttons and clicks.
  // Shows each page's scroll bar only while the page is taller than its viewport.
  void SetVScroll();
  // One step (500 twips x ratio) of the text-recall page up or down, the thumb placed by the
  // whole percentage scrolled, the focus to Combo1.
  void UpCommand_Click();
  void DownCommand_Click();
  // Covers the rows again as ClickMode says and scrolls the page back to the top.
  void ResetCommand_Click();
  void TextModePicture_MouseMove();
  void TextPicture_Click();
  void TextPicture_MouseDown(int button);
  // The thumb's top for the text-recall page's present scroll position.
  float TextPageThumbTop() const;

  // ---- Own-voice recording (own_voice.cpp): record, stop and replay on the chosen engine.
  void RecordCommand_Click();
  // Ends an own-voice recording (record button shown, stop button hidden, playback paused).
  void RecordStopCommand_Click();
  void UserVoiceCommand_Click();
  // The engine menu "录音引擎": item 0 engine 1, item 1 engine 2.
  void SenRecSet_Click(int index);

  // ---- Sentence panel toggles and the note (sentence_note.cpp).
  // The Chinese line and the note box of sentence study shown or hidden.
  void SenChineseCheckImage_Click();
  // The note box has lost the focus: `note` becomes field 5 of the current sentence's record,
  // the lesson is saved and the sentence's note icon shown or hidden.
  void StoreNote(const QString& note);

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
  // The video bar's play button: starts or resumes continuous video play, from sentence 1 once
  // the lesson has played out (the bar's other buttons are Video's, src/media/video_bar.cpp).
  void VideoReadCommand_Click();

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


  // ---- The deferred-action timer array: the tick of slot `index` (timer_slots.cpp).
  void Timer25_Timer(int index);
  // ---- The single timers of one delayed action each (timer_slots.cpp).
  void Timer11_Timer();  // pauses the reading a second after a lesson opened in the word modes
  void Timer16_Timer();  // a held delete of fill-in dictation starts repeating
  void Timer17_Timer();  // the held delete, every 50 ms
  void Timer18_Timer();  // the focus into the dictation typing box
  void Timer19_Timer();  // the current sentence cued without reading it
  void Timer20_Timer();  // the automatic hints of fill-in dictation

  // Replays the current sentence within its read count (no reset of the count).
  void ReadAgain();
 private:
  App& app;
  // Sets the previous (back) or next set of sentence buttons of every panel.
  void SetBackSet(bool enabled);
  void SetNextSet(bool enabled);
  int SentenceCount() const;
  // The tick of the repeat timer of `mode`, whose timer and read count its pacing row gives: the
  // mode advances by itself (modes 2 and 12) or only has the Chinese read-aloud after the
  // readings (the other five).
  void RepeatTick(StudyMode mode, bool advances, void (ModeControl::*advance)());
  void KeepSentenceInView();
  // Shows the panel of a window mode (1..11) and hides the ten others.
  void ShowModePanel(StudyMode mode);
  // The preview area and course tree for a lesson that is (or is not) a video lesson with the
  // default engine; `hideOtherwise` hides the media-player window for any other lesson.
  void PlaceTreeAndPreview(bool video, bool hideOtherwise);
  // The index of the engine menu's item last clicked.
  int senRecSetLast_ = 0;
  // The engine a running recording was started on (0: none runs).
  int recordingEngine_ = 0;
};

}  // namespace sundrel
