#pragma once
// What the English and the Chinese speech windows (Form7, Form16) have alike: a small
// borderless window that owns one text-to-speech voice and is also that voice's settings page,
// with the list of installed voices, the rate slider, a test text, a link to the voice-engine
// help page and the buttons that hide it; it can be dragged by its background.
//
// The list offers only the voices that speak the window's language (an engine such as
// espeak-ng installs a hundred languages, and the first of them would otherwise read), those
// of its first language first; where none is installed the list says so in its one line. The
// voice is chosen by its place in that list and the place is kept in a settings slot, as is
// the rate. The real voice fills its list only once its engine is ready, so the list is filled
// again, and the saved place selected again, whenever the voice reports new voices.

#include <QList>
#include <QLocale>
#include <QPointF>
#include <memory>
#include <vector>

#include "app/shared_state.h"
#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/lists.h"
#include "platform/controls/ranges.h"
#include "platform/controls/text_box.h"

namespace sundrel {

class App;
class SpeechVoice;

class SpeechWindow : public Form {
  Q_OBJECT

 public:
  // `voiceSlot` and `rateSlot` are the settings slots of the voice's place and rate; the list
  // offers the voices of `languages`, and `noVoice` where there are none.
  SpeechWindow(App& app, const QString& name, const QString& title, Loose SharedState::*voiceSlot,
               Loose SharedState::*rateSlot, QList<QLocale::Language> languages, const QString& noVoice);
  ~SpeechWindow() override;

  // The voice choice: the voice at the list's selected place, the place kept in the slot (the
  // line that says there is none chooses nothing and keeps the slot).
  void VoiceCB_Click();
  // Whether the list offers a voice of the window's language.
  bool HasListedVoice() const { return !listed_.empty(); }
  // The rate slider: the voice's rate, and the rate it then reports kept in the slot.
  void RateSldr_Scroll();
  // Speaks the test text; no watch is started, so no study cycle moves.
  void Command3_Click();
  // Opens the voice-engine help page SETTING\tts.htm, and only that document.
  void Label3_Click();

  App& app;
  std::unique_ptr<SpeechVoice> Voice;

  ControlArray<Label> Label1{"Label1"};  // 111 the title
  ControlArray<Label> Label2{"Label2"};  // 0 voice list, 1 rate, 2 test text
  TextBox* Text1 = nullptr;              // the test text
  ComboBox* VoiceCB = nullptr;
  Slider* RateSldr = nullptr;            // -10 .. 10
  Label* Label3 = nullptr;               // the help link
  CommandButton* Command3 = nullptr;     // "朗读": speak the test text
  CommandButton* Command4 = nullptr;     // "确定": hide
  CommandButton* ExitCommand = nullptr;  // title-bar button: hide

  static constexpr int kTitle = 111;
  static constexpr int kHiddenTop = -8888;  // where callers put the window while it only speaks

 protected:
  // The load steps both windows share: background, scaling for the screen (`showWhenScaled`:
  // a scaled window is made visible), a fresh voice at volume 100, the voice list with the
  // saved place selected, the saved rate.
  void LoadVoice(bool showWhenScaled);
  // The list place to select once the list is filled; -1 for none.
  virtual int SavedVoicePlace() const;
  // The voice list has been filled (again).
  virtual void VoicesListed() {}
  // Places the link and the two buttons from `top` on.
  void PlaceFooter(float top);

 private:
  void FillVoiceList();
  void StartDrag(int button, float x, float y);
  void Drag(int button, float x, float y);

  Loose SharedState::*voiceSlot_;
  Loose SharedState::*rateSlot_;
  const QList<QLocale::Language> languages_;
  const QString noVoice_;
  std::vector<int> listed_;  // the voice behind each place of the list
  QPointF pressPoint_;
};

}  // namespace sundrel
