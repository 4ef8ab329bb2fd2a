// Steps 20 and 21 of the start-up: the show-Chinese switches of six exercise panels and of the
// mini strip, sentence study's advance, the video subtitles, the new-word colour, the hint options
// of sentence fill-in, the playback engine and the sentence numbers; then the word bank's order
// in word ordering and the reading of the sentence after the word in sentence fill-in.

#include "app/app.h"
#include "app/start_up.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "platform/values.h"
#include "presentation/sentence_values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

const QString kShowChinese = QStringLiteral("显示中文");
const QString kHideChinese = QStringLiteral("隐藏中文");

// "0", or a text that is no number, or an empty text.
bool IsZeroOrNoNumber(const Loose& value) {
  const auto number = NumberOf(value);
  return !number || *number == 0;
}

}  // namespace

void StartUp::ShowChineseRule(int value, MenuItem* item, ControlProperties* line, ControlProperties* placeholder) {
  const bool shown = value != 0;
  if (item) item->SetCaption(shown ? kHideChinese : kShowChinese);
  if (line) {
    if (!shown) line->SetMousePointer(vbCustom);
    line->SetVisible(shown);
  }
  if (placeholder) placeholder->SetVisible(!shown);
}

// 20.
void StartUp::RestoreDisplaySwitches() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  Form2& m = app.Form2.Get();
  // 1. Sentence study, with its check picture and note box.
  RestoreField(19);
  ShowChineseRule(s.SenChineseCheck, m.SenModeChinese, form.SenChineseLabel,
                  &form.Label1(elements::kChinesePlaceholder));
  const bool sentenceChinese = s.SenChineseCheck != 0;
  if (form.SenChineseCheckImage)
    form.SenChineseCheckImage->LoadPicture(
        app.Path(sentenceChinese ? QStringLiteral("Bitmap\\check_1.jpg") : QStringLiteral("Bitmap\\check_0.jpg")));
  if (form.SenNoteText) form.SenNoteText->SetVisible(sentenceChinese);
  if (form.NoneNotePicture)
    form.NoneNotePicture->SetVisible(sentenceChinese && form.SenNoteText && form.SenNoteText->Text().isEmpty());
  // 2. The mini strip reads the caption when it is built; 0 is shown, the other way round.
  RestoreField(44);
  m.MiniChinese->SetCaption(s.MiniShowChinese == 0 ? kHideChinese : kShowChinese);
  // 3.
  RestoreField(20);
  ShowChineseRule(s.ClickChineseCheck, m.ClickSetChinese, form.ClickWordChineseLabel, &form.Label1(elements::kByEarMask));
  RestoreField(21);
  ShowChineseRule(s.WordChineseCheck, m.SenSetChinese, form.WriteWordChineseLabel, &form.Label1(elements::kDictationMask));
  RestoreField(58);
  ShowChineseRule(s.GetChineseCheck, m.GetChinese, &form.Label1(elements::kFillInChinese), &form.Label1(elements::kFillInMask));
  RestoreField(59);
  ShowChineseRule(s.OrderChineseCheck, m.OrderSetChinese, &form.Label1(elements::kOrderingChinese),
                  &form.Label1(elements::kOrderingMask));
  RestoreField(60);
  ShowChineseRule(s.BackChineseCheck, m.BackSetChinese, &form.Label1(elements::kReverseChinese), &form.Label1(elements::kReverseMask));
  // 4. Free spelling's switches, only stored.
  RestoreField(22);
  RestoreField(23);
  // 5. "自动进入下一句" for every value but 0.
  RestoreField(24);
  m.SenReadSet(0).SetChecked(s.PlayMode == 0);
  m.SenReadSet(1).SetChecked(s.PlayMode != 0);
  // 6, 7. The subtitles: English on only at exactly 1, Chinese off only at exactly 0. The
  // caption bar's word labels are those of the sentence built last (none before the first).
  Form15& bar = app.Form15.Get();
  RestoreField(25);
  const bool english = s.VideoEnglishCheck == 1;
  m.VideoSetEnglish->SetCaption(english ? QStringLiteral("关闭英文字幕") : QStringLiteral("显示英文字幕"));
  for (int i = 1; i <= s.SenWordCount; ++i) bar.Label1(i).SetVisible(english);
  if (form.Image12)
    form.Image12->LoadPicture(app.Path(english ? QStringLiteral("Bitmap\\EnglishCheck_1.jpg")
                                               : QStringLiteral("Bitmap\\EnglishCheck_0.jpg")));
  RestoreField(26);
  const bool chinese = s.VideoChineseCheck != 0;
  m.VideoSetChinese->SetCaption(chinese ? QStringLiteral("关闭中文字幕") : QStringLiteral("显示中文字幕"));
  if (bar.Label2) bar.Label2->SetVisible(chinese);
  if (form.Image13)
    form.Image13->LoadPicture(app.Path(chinese ? QStringLiteral("Bitmap\\ChineseCheck_1.jpg")
                                               : QStringLiteral("Bitmap\\ChineseCheck_0.jpg")));
  // 8. A never-saved "0" in TM30 takes the new-word colour.
  RestoreField(27);
  if (s.TM30.text() == QLatin1String("0")) s.TM30 = s.WordColor;
  bool ok = false;
  const qint32 last = RoundToInt32(s.TM30.number(), &ok);
  if (ok) s.LastWordColor = last;
  // 9. The hint options of sentence fill-in, held only as marks.
  RestoreField(28);
  RestoreField(56);
  RestoreField(29);
  RestoreField(30);
  RestoreField(31);
  // 10 to 14.
  RestorePlaybackEngine();
  // 15. Only the caption: the full-text page reads it when it lays out its sentences.
  RestoreField(34);
  m.ShowIndex->SetCaption(IsZeroOrNoNumber(s.SenNumberMode) ? QStringLiteral("显示句子序号")
                                                            : QStringLiteral("隐藏句子序号"));
}

void StartUp::RestorePlaybackEngine() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  // 10, 11.
  s.WmpEnable = 0;
  if (const auto engine = settings_.Field(33)) s.PlaybackEngineSetting = *engine;
  // 12. "2", an empty text or one that is no number asks for the default engine: its host
  // window finds out whether the players work; without them the backup engine is the setting.
  const auto number = NumberOf(s.PlaybackEngineSetting);
  if (!number || *number == 2) {
    app.media().LoadVideoForm();
    if (s.WmpEnable == 0) s.PlaybackEngineSetting = 1;
  }
  // 13. Compared as text: "1" read, or the number 1 just set.
  const bool backup = s.PlaybackEngineSetting.text() == QLatin1String("1");
  form.Option3->SetValue(backup);
  form.Option4->SetValue(!backup);
  // 14.
  if (!form.Option4->Value()) app.Form2->PlayRate->SetVisible(false);
}

// 21. Fields 76 and 77: exactly one order of the word bank is ticked.
void StartUp::RestoreWordOrderOptions() {
  Form2& m = app.Form2.Get();
  RestoreField(76);
  m.WordOrderTab(1).SetChecked(!m.WordOrderTab(0).Checked());
  RestoreField(77);
}

}  // namespace sundrel
