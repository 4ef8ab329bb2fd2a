#pragma once
// The voice-timing dialog "语音制作", Form9: a self-built lesson's own recording, the MP3 file
// Sound\<book>\<lesson>.mp3, played on the dialog's own player, and the main window's current
// sentence timed in it: "开始点" and "结束点" take the start and end from the playback position,
// "+" and "-" move either by 0.1 s, "朗读句子" plays the span, "结束点" stores both times in the
// sentence's record and the lesson file, "上一句" and "下一句" step the main window's sentences.
// Times are seconds as text (0.345, 1, 0); the player counts whole milliseconds.

#include <QString>
#include <memory>
#include <optional>

#include "authoring/bound_sentence.h"
#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/ranges.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "platform/timer.h"

namespace sundrel {

class App;
class MediaPlayer;

// A playback position (milliseconds) as a time text: seconds, at most 15 significant digits, no
// trailing zeros (345 -> "0.345", 1000 -> "1", 0 -> "0").
QString TimeText(double milliseconds);
// A time text moved by `step` seconds ("1.345" + 0.1 -> "1.445", "0" - 0.1 -> "-0.1"); a text
// without a number counts as 0.
QString SteppedTime(const QString& time, double step);
// A time text in whole milliseconds, a half to the even neighbour; a time beyond the 32-bit range
// (typed "1e20") is held at its end.
qint64 TimeMilliseconds(const QString& time);
// The slider's value for a release `x` twips from the left end of a slider `width` twips wide, the
// track running from 105 twips to `width` - 105; nullopt outside 0 to 100.
std::optional<int> SliderSeekValue(float x, float width);

class Form9 : public Form {
  Q_OBJECT

 public:
  explicit Form9(App& app);
  ~Form9() override;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // The recording of the open lesson, Sound\<book>\<lesson>.mp3; empty when the names form no path.
  QString RecordingPath() const;

  // The buttons, by caption.
  void Command8_Click();   // "添加MP3"
  void Command3_Click();   // "打开"
  void Command4_Click();   // "开始点"
  void Command5_Click();   // "结束点"
  void Command6_Click();   // "朗读句子"
  void Command1_Click();   // "下一句"
  void Command2_Click();   // "上一句"
  void Command7_Click();   // "保存" (hidden)
  void Command9_Click();   // "播放" / "暂停" (hidden)
  void Command14_Click();  // "首句" (hidden)
  void Label2_Click();     // "使用说明"
  // The slider: held (the follow stops), released at `x` twips from its left end (seek).
  void Slider1_MouseDown();
  void Slider1_MouseUp(float x);
  void Timer1_Timer();
  void Timer2_Timer();

  App& app;

  ControlArray<Label> Label1{"Label1"};        // 111 title, 2 "英文：", 3 "中文：", 0 "开始点：", 1 "结束点："
  ControlArray<Image> IconImage{"IconImage"};  // 24
  ControlArray<Shape> ModeShape{"ModeShape"};  // 1, 0 behind the boxes; 2, 3 hidden
  Label* Label2 = nullptr;                     // "使用说明"
  Line* Line1 = nullptr;
  TextBox* Text1 = nullptr;  // the English
  TextBox* Text2 = nullptr;  // the Chinese
  TextBox* Text3 = nullptr;  // start, seconds
  TextBox* Text4 = nullptr;  // end, seconds
  PictureBox* Frame1 = nullptr;
  CommandButton* Command1 = nullptr;   // "下一句"
  CommandButton* Command2 = nullptr;   // "上一句"
  CommandButton* Command3 = nullptr;   // "打开"
  CommandButton* Command4 = nullptr;   // "开始点"
  CommandButton* Command5 = nullptr;   // "结束点"
  CommandButton* Command6 = nullptr;   // "朗读句子"
  CommandButton* Command7 = nullptr;   // "保存", below the visible area
  CommandButton* Command8 = nullptr;   // "添加MP3"
  CommandButton* Command9 = nullptr;   // "播放", below the visible area
  CommandButton* Command10 = nullptr;  // start +
  CommandButton* Command11 = nullptr;  // start -
  CommandButton* Command12 = nullptr;  // end +
  CommandButton* Command13 = nullptr;  // end -
  CommandButton* Command14 = nullptr;  // "首句", below the visible area
  CommandButton* ExitCommand = nullptr;
  Slider* Slider1 = nullptr;
  Timer Timer1;  // 100 ms: the slider follows the position
  Timer Timer2;  // 1 s: "打开" enabled while the recording exists

  // The dialog's own player of the recording (the MCI control MMControl1), whole milliseconds.
  MediaPlayer& MMControl1() { return *player_; }

 private:
  // Shows the main window's current sentence: its texts and times (kmd).
  void kmd();
  // "朗读句子" enabled while the start lies before an end that is not "0".
  void SetSpanButton();
  // The recording opened afresh on the player (close, open), started when `play`.
  void OpenRecording(bool play);
  // The playing span ends at `to` milliseconds; the watch stops the player there.
  void PlaySpan(qint64 from, qint64 to);
  void SpanWatch_Timer();
  QString PositionText() const;

  std::unique_ptr<MediaPlayer> player_;
  // The sentence the dialog shows, whose times "结束点" stores.
  BoundSentence sentence_;
  // The end of the span "朗读句子" plays, -1 while none plays; watched every 5 ms as the MCI
  // control's own stop at its "to" position would.
  qint64 spanEnd_ = -1;
  Timer SpanWatch;
};

}  // namespace sundrel
