// Steps 16 and 18 of the start-up: the six master fonts of the sentence panels, the caption bar
// and the mini strip, their copies on every panel that shows sentence text, the fixed fonts,
// the templates placed at the first-word margin, the cover colours, the word marking colour, the
// web dictionary and the last grammar topic.
//
// Only name and size are stored. A size that is no number, or one the control refuses, leaves the
// control's size; the copies then follow what the master holds.

#include "app/app.h"
#include "app/logging.h"
#include "app/start_up.h"
#include "media/caption_bar.h"
#include "menus/form2.h"
#include "menus/panel_fonts.h"
#include "platform/values.h"
#include "presentation/sentence_values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

void CopyName(const ControlProperties* from, ControlProperties* to) {
  if (from && to) to->SetFontName(from->FontName());
}

void CopySize(const ControlProperties* from, ControlProperties* to, double factor = 1.0) {
  if (from && to) to->SetFontSize(static_cast<float>(from->FontSize() * factor));
}

void CopyFont(const ControlProperties* from, ControlProperties* to) {
  CopyName(from, to);
  CopySize(from, to);
}

}  // namespace

// 16. The English sentence font; the first word of a sentence starts at fwl.
void StartUp::RestoreSentenceWordFont() {
  RestoreField(92);
  RestoreField(93);
  app.state.fwl = 390;
}

// 18.
void StartUp::RestoreSentencePanelFonts() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  DrawnLabel* english = &form.SenWordLabel(0);
  Label* chinese = form.SenChineseLabel;
  const float ratio = s.DpiRatio;
  // 1, 2. The caption bar's masters stay bold whatever is restored.
  RestoreField(94);
  RestoreField(95);
  Form15& bar = app.Form15.Get();
  DrawnLabel* barWords = &bar.Label1(0);
  for (int field = 96; field <= 99; ++field) RestoreField(field);
  barWords->SetFontBold(true);
  if (bar.Label2) bar.Label2->SetFontBold(true);
  // 3. The templates of five other panels take the sentence template's place.
  panel_fonts::PlaceWordTemplates(form, ratio, s.fwl);
  // 4.
  form.CurrentWordTextLabel(1).SetFontName(QStringLiteral("Arial"));
  for (int hint : {1, 2, 3, 0}) CopySize(chinese, &form.CurrentWordTextLabel(hint));
  // 5. The mini strip's word template and Chinese line.
  RestoreField(100);
  RestoreField(101);
  RestoreField(102);
  RestoreField(103);
  // 6.
  RestoreToolColor();
  // 7. (The free-spelling word template comes with free spelling's word labels.)
  CopySize(bar.Label2, &form.Label1(elements::kCaptionChineseMeasure));
  CopySize(chinese, &form.Label1(elements::kChineseLineReference));
  CopySize(english, &form.Label1(elements::kEnglishLineReference));
  CopySize(form.MiniChineseTextLabel, &form.Label1(elements::kMiniChineseLineReference));
  CopyName(bar.Label2, &form.Label1(elements::kCaptionChineseMeasure));
  CopyName(chinese, &form.Label1(elements::kChineseLineReference));
  CopyName(english, &form.Label1(elements::kEnglishLineReference));
  CopyName(form.MiniChineseTextLabel, &form.Label1(elements::kMiniChineseLineReference));
  // 8.
  for (Label* line : {form.WriteSenChineseLabel, form.ClickWordChineseLabel}) {
    CopySize(chinese, line);
    CopyName(chinese, line);
  }
  // 9. A failure inside ends only the copy.
  setfonts();
  // 10.
  for (Label* line : {form.VoiceChineseTextLabel, form.WriteWordChineseLabel}) CopyFont(chinese, line);
  // 11, 12. The cover colours; a number that is no colour leaves the holder's.
  RestoreField(106);
  form.EnglishTextLabel(0).SetBackColor(form.Label1(elements::kEnglishCover).BackColor());
  RestoreField(107);
  // 13. DicIndex as the text; only a number that names an item ticks it.
  RestoreField(108);
  {
    const auto number = NumberOf(s.DicIndex);
    bool ok = number.has_value();
    const qint32 index = ok ? RoundToInt32(*number, &ok) : -1;
    if (ok && index >= 0 && index <= 3) app.Form2->WordDic(index).SetChecked(true);
  }
  // 14.
  RestoreField(109);
  // 15.
  const qint32 cover = form.Label1(elements::kChineseCover).BackColor();
  form.ChinesePointLabel(0).SetBackColor(cover);
  form.ChineseTextLabel(0).SetBackColor(cover);
  for (int placeholder : {114, 151, 115, 117, 119, 121, 122}) form.Label1(placeholder).SetForeColor(cover);
  // 16.
  WordPictureForm& card = app.wordCard().Window.Get();
  if (card.WordPronTextLabel) card.WordPronTextLabel->SetFontName(QStringLiteral("pron"));
  CopyName(english, &form.Label1(elements::kWordListRowReference));
  for (int part : {153, 158, 161}) card.Label1(part).SetFontName(QStringLiteral("Arial"));
  CopyName(english, &form.RecordWordLabel(0));
  form.Label1(elements::kSegmentTipText).SetFontName(QStringLiteral("Times New Roman"));
  CopyName(english, &form.Label1(elements::kWordBrowsingHeadword));
  CopySize(english, &form.Label1(elements::kWordBrowsingHeadword), panel_fonts::kHeadwordScale);
  CopySize(english, &form.Label1(elements::kWordBrowsingPhonetic), panel_fonts::kPhoneticScale);
  CopyName(english, form.CueWordTextLabel);
  form.SenNumLabel(0).SetFontName(QStringLiteral("Arial"));
  form.SenNumLabel(0).SetFontSize(11 * ratio);
  for (ControlProperties* label : std::initializer_list<ControlProperties*>{
           &form.CurrentWordTextLabel(0), &form.CurrentWordTextLabel(3), &form.ClickWordLabel(0),
           &form.WriteWordLabel(0)}) {
    CopyName(english, label);
  }
  CopyFont(english, form.WriteWordText);
  CopyName(form.WriteWordText, &form.Text1(elements::kDictationSentenceBox));
  CopyName(form.WriteWordText, &form.Text1(elements::kSpellingBox));
  // 17, 18. The headword block of word browsing, then the sentence's first row below it.
  Label& headword = form.Label1(elements::kWordBrowsingHeadword);
  Label& phonetic = form.Label1(elements::kWordBrowsingPhonetic);
  phonetic.SetTop(headword.Top() + headword.Height() + 90 * ratio);
  form.Label1(elements::kWordBrowsingMeaning).SetTop(phonetic.Top() + phonetic.Height() + 150 * ratio);
  app.words().SetCnTop();
  // 19.
  DrawnLabel& recordWord = form.RecordWordLabel(0);
  CopySize(english, &recordWord, panel_fonts::kFollowReadScale);
  recordWord.SetLeft(s.fwl * ratio - recordWord.Width());
  // 20.
  for (ControlProperties* copy : std::initializer_list<ControlProperties*>{
           &form.CurrentWordSenLabel(0), form.CurrentWordWriteText, &form.OrderLabel(0), &form.ShowClickLabel(0),
           &form.BackLabel(0), form.BackText, form.WriteSenEnglishLabel, form.RichTextBox2}) {
    CopyName(english, copy);
  }
  CopyFont(english, form.CurrentWordWriteText);
  CopyFont(english, form.WriteText);
  CopyName(english, &form.Label1(elements::kSpellingMeasure));
  CopyFont(english, &form.Label4(0));  // free spelling measures its runs in the word font
  // 21.
  CopyFont(form.WriteWordText, &form.Label1(elements::kTypedTextMeasure));
  CopyFont(form.WriteWordText, &form.Label1(elements::kOneLetterMeasure));
  // 22. The note box takes the Chinese size as it is, with no factor.
  CopySize(chinese, form.SenNoteText);
  // 23.
  bar.Hide();
}

// The Chinese sentence font to the Chinese lines and placeholders of six panels and to the
// meaning of the word-browse panel: sizes, then names, then the meaning's size.
void StartUp::setfonts() {
  Form1& form = app.Form1.Get();
  const Label* chinese = form.SenChineseLabel;
  if (!chinese) {
    qCDebug(lcApp) << "setfonts: no Chinese sentence line, nothing copied";
    return;
  }
  static constexpr int kLines[] = {114, 115, 116, 117, 118, 119, 120, 121, 151, 122};
  for (int label : kLines) CopySize(chinese, &form.Label1(label));
  for (int label : kLines) CopyName(chinese, &form.Label1(label));
  CopyName(chinese, &form.Label1(elements::kWordBrowsingMeaning));
  CopySize(chinese, &form.Label1(elements::kWordBrowsingMeaning));
}

void StartUp::RestoreToolColor() {
  const QString text = settings_.Field(104).value_or(QString());
  bool ok = false;
  const qint32 colour = RoundToInt32(Val(text), &ok);
  app.state.ToolColor = ok ? colour : 0;
  if (NumberText(app.state.ToolColor) != text) KeepUnreadText(104, NumberText(app.state.ToolColor));
}


}  // namespace sundrel
