// Fill-in dictation: what each change of the typing box does (the word check, the commit of a right
// word, the growing box, the tip bubbles), the wrong-word handling, the "\" fill key and the mouse
// release on the box.
//
// Setting the box's text from here runs the change handling again at once, nested, before the
// setting step goes on: after a terminator the nested run sees the word without it, after a commit
// the empty box of the next blank. The sound started last is the one heard.

#include "app/app.h"
#include "app/notice_title.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"
#include "words/token_pick.h"

namespace sundrel {

namespace {

constexpr int kBackslash = 92;
const QString kTestModeKeyboardOnly = QStringLiteral("测试模式下请使用键盘进行输入");

bool IsTerminator(QChar c) {
  return c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!';
}

// The two accepted forms of the current blank, lower-cased: its surface form W and its base form
// B. A blank whose token names no base form is accepted by its surface form alone (an empty base
// form would take an empty box for the word).
struct BlankForms {
  QString surface;
  QString base;
  bool Accepts(const QString& typed) const {
    const QString t = typed.toLower();
    return t == surface || (!base.isEmpty() && t == base);
  }
};

BlankForms FormsOf(App& app) {
  const auto& s = app.state;
  const DrawnLabel* blank = app.Form1->WriteWordLabel[s.CurrentBlankIndex];
  QString base = s.ParsedBaseForm.toLower();
  QString surface = blank ? blank->Caption().toLower() : QString();
  if (base.isEmpty()) base = surface;
  return {surface, base};
}

}  // namespace

void Dictation::WriteWordText_Change() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  TextBox& box = *form.WriteWordText;
  const float r = s.DpiRatio;
  const BlankForms forms = FormsOf(app);
  const int blank = s.CurrentBlankIndex;
  QString typed = box.Text();

  // 1. Something typed: the box grows with it; a terminator after the word commits it.
  if (!typed.isEmpty()) {
    form.Label1(elements::kTypedTextMeasure).SetCaption(typed);
    form.Picture7(elements::kWrongWordBubble).SetVisible(false);
    form.Picture7(elements::kDictationTip).SetVisible(false);
    const DrawnLabel* label = form.WriteWordLabel[blank];
    if (form.Label1(elements::kTypedTextMeasure).Width() > box.Width()) {
      box.SetWidth(form.Label1(elements::kTypedTextMeasure).Width());
    } else if (label) {
      box.SetWidth(label->Width());
    }
    if (box.Width() < form.Label1(elements::kOneLetterMeasure).Width())
      box.SetWidth(form.Label1(elements::kOneLetterMeasure).Width());

    const qsizetype letters = typed.size() - 1;
    if (IsTerminator(typed.back()) && (letters >= forms.base.size() || letters >= forms.surface.size())) {
      box.SetText(typed.left(letters));
      // The nested run may have moved on to another blank already; what it did stands.
      if (s.CurrentBlankIndex != blank || !box.Visible()) return;
      form.WordCuePicture->SetVisible(false);
      app.wordCard().HideWordPictureForm();
      if (forms.Accepts(box.Text())) {
        form.WriteCommand(6).SetEnabled(true);
        GotoNextBlank();
        box.SetText(QString());
        s.RevealedLetterCount = 0;
        PlaySound(u"WordRight.wav");
        ++RightWordTotal;
      } else {
        WordCheck();
      }
    } else {
      PlaySound(u"type.wav");
    }
  }

  // 2. As long as the surface form, or longer, and not it: wrong.
  typed = box.Text();
  if (typed.toLower() != forms.surface && typed.size() >= forms.surface.size() && s.CurrentBlankIndex == blank &&
      !forms.surface.isEmpty()) {
    WordCheck();
  }

  // 3. The word is right and waits for its terminator.
  typed = box.Text();
  if (s.CurrentBlankIndex == blank && !typed.isEmpty() && forms.Accepts(typed)) {
    ++WordRightSeenCount;
    form.Picture7(elements::kWordSpelledBubble).SetVisible(true);
    s.WordEditMode = true;
    form.Picture7(elements::kWrongWordBubble).SetVisible(false);
    form.Picture7(elements::kRewriteStrip).SetVisible(true);
    if (WordRightSeenCount == 1 && app.Form2->WriteReadWord->Checked()) {
      form.Picture7(elements::kWordSpelledBubble).SetTop(-380 * r);
      s.SenCurrentWord = blank;
      PickAndReadToken(app, blank);
      // The card just under the typing box.
      WordPictureForm& card = *app.wordCard().Window;
      const PictureBox& panel = *form.WriteWordModePicture;
      card.SetLeft(form.Left() + panel.Left() + box.Left());
      card.SetTop(form.Top() + panel.Top() + box.Top() + box.Height() + 30 * r);
      form.WordCuePicture->SetVisible(false);
      app.wordCard().ShowWordPicture();
      app.words().SetWordNavEnabled();
    }
    // The rewrite strip just right of the typed text, reaching to the next word's right edge.
    PictureBox& strip = form.Picture7(elements::kRewriteStrip);
    if (const DrawnLabel* label = form.WriteWordLabel[blank]) {
      strip.SetLeft(label->Left() + form.Label1(elements::kTypedTextMeasure).Width() + 15 * r);
      if (blank < s.SenWordCount) {
        if (const DrawnLabel* next = form.WriteWordLabel[blank + 1]; next && next->Left() + next->Width() > strip.Left())
          strip.SetWidth(next->Left() + next->Width() - strip.Left());
      } else {
        strip.SetWidth(315 * r);
      }
      if (strip.Width() < 315 * r) strip.SetWidth(315 * r);
      strip.SetTop(label->Top());
      form.IconImage(elements::kDictationRewriteIcon).SetTop((label->Height() - form.IconImage(elements::kDictationRewriteIcon).Height()) / 2);
    }
  } else {
    form.Picture7(elements::kWordSpelledBubble).SetVisible(false);
    form.Picture7(elements::kRewriteStrip).SetVisible(false);
    s.WordEditMode = false;
  }

  // 4.
  PlaceTipBubbles();
}

void Dictation::PlaceTipBubbles() {
  auto& form = app.Form1.Get();
  // Out of sight while the hint panel shows, else under the completion bubble.
  const float left = form.WordCuePicture->Visible() ? -8760 * app.state.DpiRatio
                                                    : form.Picture7(elements::kDictationDoneBubble).Left();
  form.Picture7(elements::kWordSpelledBubble).SetLeft(left);
  form.Picture7(elements::kWrongWordBubble).SetLeft(left);
}

void Dictation::WordCheck() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  TextBox& box = *form.WriteWordText;
  const QString typed = box.Text().toLower();
  const QString base = FormsOf(app).base;
  // 1. The first letter that differs from the base form (past its end counts as different).
  qsizetype i = 0;
  while (i < typed.size() && i < base.size() && typed[i] == base[i]) ++i;
  // 2. The wrong tail is selected, so the next key typed replaces it.
  box.SetSelStart(static_cast<int>(i));
  box.SetSelLength(static_cast<int>(typed.size() - i));
  // 3. Counted and charged in practice and test mode alike.
  LessonView(form).addWrong();
  s.wnt = static_cast<int>(i);
  TakePoints(10, 5, 3);
  // 4.
  PlaySound(u"wrong.wav");
  form.Picture7(elements::kWrongWordBubble).SetVisible(true);
  ++WrongWordTotal;
}

void Dictation::WriteWordText_KeyPress(int& keyAscii) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  if (keyAscii != kBackslash) {
    s.InputMethodCode = 2;
    if (form.Picture7(elements::kDictationDoneBanner).Visible())
      form.Picture7(elements::kDictationDoneBanner).SetVisible(false);
    form.Label1(elements::kWordSpelledText).SetCaption(QStringLiteral("拼写正确，请按空格键继续，或按删除键重写"));
    form.Picture7(elements::kWordSpelledBubble).SetWidth(145 * r + form.Label1(elements::kWordSpelledText).Width());
    return;
  }
  keyAscii = 0;
  if (s.WriteTestMode == 1) {
    MsgBox(kTestModeKeyboardOnly, vbInformation, kNoticeTitle);
    return;
  }
  s.InputMethodCode = 10;
  FillOneLetter();
}

// "\" and a left click in practice mode: the word when the box holds it, else one letter more.
void Dictation::FillOneLetter() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  TextBox& box = *form.WriteWordText;
  if (FormsOf(app).Accepts(box.Text())) {
    form.WriteCommand(6).SetEnabled(true);
    box.SetText(QString());
    s.RevealedLetterCount = 0;
    GotoNextBlank();
    PlaySound(u"WordRight.wav");
    ++RightWordTotal;
    form.WordCuePicture->SetVisible(false);
    return;
  }
  const DrawnLabel* blank = form.WriteWordLabel[s.CurrentBlankIndex];
  if (!blank) return;
  ++s.RevealedLetterCount;
  box.SetText(blank->Caption().left(s.RevealedLetterCount));
  box.SetSelStart(static_cast<int>(box.Text().size()));
}

void Dictation::WriteWordText_MouseUp(int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  // 1.
  form.Picture7(elements::kWordHintTip).SetVisible(false);
  form.Picture7(elements::kWordLabelTip).SetVisible(false);
  app.wordCard().HideWordPictureForm();
  form.Label1(elements::kWordSpelledText).SetCaption(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
  form.Picture7(elements::kWordSpelledBubble).SetWidth(145 * r + form.Label1(elements::kWordSpelledText).Width());
  // 2. The left button fills in practice mode only.
  if (button == vbLeftButton) {
    if (s.WriteTestMode == 1) {
      MsgBox(kTestModeKeyboardOnly, vbInformation, kNoticeTitle);
      return;
    }
    s.InputMethodCode = 6;
    FillOneLetter();
    return;
  }
  // 3. The right button steps the hints of the current blank, or opens an empty panel under it.
  if (button == vbRightButton) {
    s.InputMethodCode = 6;
    if (form.WordCuePicture->Visible()) {
      s.HintWordIndex = s.CurrentBlankIndex;
      StepWordCue();
    } else {
      OpenCuePanel(s.CurrentBlankIndex);
    }
  }
}

void Dictation::RewriteBlank() {
  app.Form1->WriteWordText->SetText(QString());
  app.state.RevealedLetterCount = 0;
  WordRightSeenCount = 0;
}

}  // namespace sundrel
