// Fill-in dictation: moving the typing box to the next blank, the sentence's completion text, and
// in test mode the score against the pass mark, the done flag written into the passed sentence's
// record and the lesson file, the done count and the lesson's star in the book's results file.

#include "app/app.h"
#include "app/results_lessons.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr qint32 kBlack = RGB(0, 0, 0);

// The completion texts by InputMethodCode: while a next sentence exists, and at the last sentence
// (head, then LastSenActionText, then tail). Row 0 is every other code (2: typed).
struct CompletionText {
  const char16_t* next;
  const char16_t* lastHead;
  const char16_t* lastTail;
};
constexpr CompletionText kCompletionTexts[] = {
    {u"句子拼写完成，请按空格键进入下一句，或按F12键重做", u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
    {u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
    {u"句子拼写完成，请按空格键进入下一句，或按F12键重做", u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
    {u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
    {u"句子填写完成，请继续按方向键右进入下一句，或按住方向键左重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按方向键右将", u"，按住方向键左可以重做"},
    {u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子", u"句子提示完成，当前句为最后一句，继续按F6键将",
     u"，按F12键可以重做"},
    {u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {u"句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子", u"句子填写完成，当前句为最后一句，继续按F8键将",
     u"，按F12键可以重做"},
    {u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子", u"句子填写完成，当前句为最后一句，继续按F5键将",
     u"，按F12键可以重做"},
    {u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子", u"句子填写完成，当前句为最后一句，继续按“\\”键将",
     u"，按F12键可以重做"},
};

const CompletionText& CompletionFor(int inputMethodCode) {
  const int rows = static_cast<int>(std::size(kCompletionTexts));
  return kCompletionTexts[inputMethodCode >= 1 && inputMethodCode < rows ? inputMethodCode : 0];
}

// Reverse dictation has the same texts but for a click in the typing box (6) and on a covered word
// or F8 (7).
constexpr CompletionText kReverseCompletionTexts[] = {
    {u"句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击拼写框将", u"，点击“重置”按钮可以重做"},
    {u"句子填写完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
};

const CompletionText& ReverseCompletionFor(int inputMethodCode) {
  if (inputMethodCode == 6 || inputMethodCode == 7) return kReverseCompletionTexts[inputMethodCode - 6];
  return CompletionFor(inputMethodCode);
}

bool IsDone(const QString& record) { return lesson::Field(record, 6).value_or(QString()) == QStringLiteral("1"); }

void Reveal(Form1& form, int index) {
  if (DrawnLabel* label = form.WriteWordLabel[index]) label->SetForeColor(kBlack);
  if (DrawnLine* line = form.WriteWordLine[index]) line->SetVisible(false);
}

}  // namespace

void Dictation::GotoNextBlank() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& completion = form.Picture7(elements::kDictationDoneBubble);
  TextBox& box = *form.WriteWordText;

  // 1.
  for (PictureBox* bubble :
       {&completion, &form.Picture7(elements::kWordSpelledBubble), &form.Picture7(elements::kWrongWordBubble), &form.Picture7(elements::kRewriteStrip)})
    bubble->SetVisible(false);
  s.WordEditMode = false;
  WordRightSeenCount = 0;
  s.wnt = 0;
  // 2. The hint panel as it opens, its visibility kept.
  ResetCuePanel();
  // 3. The blank just typed is revealed; the box goes onto the next blank.
  bool found = false;
  for (int i = s.CurrentBlankIndex + 1; i <= s.SenWordCount; ++i) {
    if (s.CurrentBlankIndex > 0) Reveal(form, s.CurrentBlankIndex);
    const DrawnLine* line = form.WriteWordLine[i];
    const DrawnLabel* label = form.WriteWordLabel[i];
    if (!line || !label || !line->Visible()) continue;
    box.Move(label->Left(), label->Top(), std::max(label->Width(), form.Label1(elements::kOneLetterMeasure).Width()),
             label->Height());
    s.CurrentBlankIndex = i;
    found = true;
    break;
  }
  // 4.
  form.Text1(elements::kDictationSentenceBox).Move(box.Left(), box.Top(), box.Width(), box.Height());
  // 5. No blank left: the sentence is complete.
  if (!found) CompleteSentence();
  // 6.
  if (s.ModeIndex == StudyMode::DictationTest && box.Visible()) box.SetFocus();
  // 7.
  if (!completion.Visible() && !form.WordStepHeld) form.Timer20->setEnabled(true);
  // 8. The new blank's base form: the word the check and the hints take.
  if (s.ModeIndex == StudyMode::DictationTest) {
    s.HintWordIndex = s.CurrentBlankIndex;
    s.ParseTokenIndex = s.HintWordIndex;
    app.words().ParseSenWord();
    s.CurrentWord = s.ParsedBaseForm;
  }
  // 9. A last blank that is the sentence's last token.
  if (completion.Visible() && s.CurrentBlankIndex == s.SenWordCount && s.CurrentBlankIndex > 0)
    Reveal(form, s.CurrentBlankIndex);
  // 10.
  SetModeCommand();
}

void Dictation::CompleteSentence() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& completion = form.Picture7(elements::kDictationDoneBubble);
  // 5.1
  form.WriteWordText->SetVisible(false);
  form.WriteCommand(5).SetEnabled(false);
  SetWritePicture();
  completion.SetVisible(true);
  for (PictureBox* bubble : {&form.Picture7(elements::kWordSpelledBubble), &form.Picture7(elements::kWrongWordBubble), &form.Picture7(elements::kRewriteStrip),
                             &form.Picture7(elements::kDictationTip)})
    bubble->SetVisible(false);
  s.WordEditMode = false;
  form.WriteWordModePicture->SetFocus();
  PlaySound(u"SenDone.wav");
  if (s.WriteTestMode != 1) return;  // 5.4: practice stores nothing
  if (s.S4 != "1") {
    ScoreTestSentence(FillInDonePanel());  // 5.2
    return;
  }
  // 5.3 Done before: straight on to the next sentence. At the last sentence a sentence without
  // words would complete again the moment it is shown, so there it waits for the learner.
  if (form.SenNextCommand->Enabled() || s.SenBlankCount > 0) app.modes().SenNextCommand_Click();
}

QString Dictation::CompletionCaption(int inputMethodCode, bool reverse) {
  auto& s = app.state;
  const CompletionText& text = reverse ? ReverseCompletionFor(inputMethodCode) : CompletionFor(inputMethodCode);
  if (app.Form1->SenNextCommand->Enabled()) return QString::fromUtf16(text.next);
  s.LastSenActionText =
      app.Form2->AutoNextLesson->Checked() ? QStringLiteral("进入下一课") : QStringLiteral("返回首句");
  return QString::fromUtf16(text.lastHead) + s.LastSenActionText + QString::fromUtf16(text.lastTail);
}

void Dictation::SetWritePicture() {
  auto& form = app.Form1.Get();
  Label& label = form.Label1(elements::kDictationDoneText);
  label.SetCaption(CompletionCaption(app.state.InputMethodCode, false));
  form.Picture7(elements::kDictationDoneBubble).SetWidth(180 * app.state.DpiRatio + label.Width());
}

Dictation::DonePanel Dictation::FillInDonePanel() {
  auto& form = app.Form1.Get();
  return {&form.Label1(elements::kDictationDoneText), &form.Picture7(elements::kDictationDoneBubble), elements::kDictationDoneBanner, 180};
}

void Dictation::ScoreTestSentence(const DonePanel& panel) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const QString score = form.SenFractionLabel->Caption();
  auto showText = [&](const QString& caption) {
    panel.text->SetCaption(caption);
    panel.bubble->SetWidth(panel.widthMargin * s.DpiRatio + panel.text->Width());
    panel.bubble->SetVisible(true);
  };
  const QString head = QStringLiteral("您的本句得分为") + score;
  if (Val(score) < Val(s.SetFraction.text())) {
    showText(head + QStringLiteral("分，低于设定的过关分数") + s.SetFraction.text() +
             QStringLiteral("分，您未能过关，请按空格键重做当前句子"));
    PlaySound(u"SenWrong.wav");
    return;
  }
  if (!StorePassedSentence(panel.doneBanner)) {
    showText(head + QStringLiteral("分，但本句成绩未能保存到课程文件，请检查文件是否可以写入"));
    return;
  }
  CountDoneSentences();
  if (!LessonComplete()) {
    if (form.SenNextCommand->Enabled()) {
      showText(head + QStringLiteral("分，您已完成本句听写，请按空格键进入下一句"));
    } else {
      showText(head + QStringLiteral("分，您已完成本句听写，当前句为最后一句，按空格键可以") + s.LastSenActionText);
    }
    return;
  }
  showText(head + QStringLiteral("分，恭喜您已完成本课听写"));
  MarkLessonFinished();
  ShowResults();
}

bool Dictation::StorePassedSentence(elements::Picture7 doneBanner) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.f < 1 || !LessonView(form).hasRecord(s.f)) return false;
  const QString before = LessonView(form).record(s.f);
  // A record too short for fields 5 and 6 is not a sentence that can be marked.
  if (lesson::SeparatorPositions(before, 6).back() == 0) return false;
  // Field 5 the note, every separator typed into it made harmless; field 6 the done flag.
  const QString after = lesson::WriteNote(before, lesson::SafeWordText(form.SenNoteText->Text()), u"1");
  const Loose doneBefore = s.S4;
  // 1 - 4. The record and, while filtered, its own copy; not on disk, not shown as done either (the
  // completion bubble says so).
  s.S4 = QStringLiteral("1");
  if (app.library().SaveRecordOrPutBack(s.f, after, QString())) {
    form.Picture7(doneBanner).SetVisible(true);
    return true;
  }
  s.S4 = doneBefore;
  return false;
}

void Dictation::CountDoneSentences() {
  auto& form = app.Form1.Get();
  LessonView view(form);
  const int count = view.sentenceCount();
  int done = 0;
  for (int i = 1; i <= count; ++i) {
    if (view.hasRecord(i) && IsDone(view.record(i))) ++done;
  }
  view.setDoneCount(done);
  ShowSentenceProgress();
}

bool Dictation::LessonComplete() {
  const auto& s = app.state;
  auto& form = app.Form1.Get();
  if (form.WriteCountLabel->Caption() != form.SenCountLabel->Caption()) return false;
  // While only key sentences show, the lesson is finished only when all of its sentences are.
  if (s.ShowLessonMode != 1) return true;
  const int kept = std::min(s.FullSenCount, form.Label2.Count() - 1);
  if (kept < 1) return false;
  for (int i = 1; i <= kept; ++i) {
    if (!IsDone(form.Label2(i).Caption())) return false;
  }
  return true;
}

void Dictation::MarkLessonFinished() {
  auto& s = app.state;
  const QString title = app.Form1->Label1(elements::kSentenceStudyTitle).Caption();
  const QString marked = MarkLessonEntry(s.LessonResultsData, title, s.LessonIndex, u'☆', u'★');
  if (marked != s.LessonResultsData) SaveResultsText(marked);
}

}  // namespace sundrel
