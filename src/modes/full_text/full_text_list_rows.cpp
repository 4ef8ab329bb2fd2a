// The new-word list's rows: a press makes the row's word current and shows its sentence; a click
// reads it or, in the list study modes that hide cells, reveals or hides them; in list mode 3
// resting on a row reads it (Timer25 slot 14); a hold jumps into word browsing (slot 40) or,
// on the menu icon, word fill-in (slot 36); the right button and the menu icon open the list
// menu. WordInLesson, DelKeyWord and AddKeyWord find a row's word in the lesson.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/input_codes.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using elements::kListHoverFrame, elements::kListLevelStrip, elements::kListLevelText, elements::kSentenceTipBox,
    elements::kWordBrowsingHeadword;
constexpr int kHearAndReveal = 3;  // the list study mode that reads a row on hover

// The list study modes in which a click on the cell reads the word (the others reveal or hide).
bool ReadsOnClick(FullText::ListCell cell, int mode) {
  return mode == 0 || mode == (cell == FullText::ListCell::English ? 1 : 2);
}

bool IsPhrase(const QString& word) { return word.contains(u'-') || word.contains(u' '); }

// The first "$" + base + "$" + tail in `text`, and the surface form before it (after its "^").
std::optional<QString> SurfaceOf(const QString& text, const QString& base, QStringView tail) {
  if (base.isEmpty()) return std::nullopt;
  const qsizetype at = text.indexOf(u'$' + base + u'$' + tail.toString());
  if (at < 0) return std::nullopt;
  const qsizetype open = text.lastIndexOf(u'^', at);
  if (open < 0) return std::nullopt;
  return text.mid(open + 1, at - open - 1);
}

// The first word label of the current sentence with `caption`; 0 when none has it.
int SentenceWordWith(Form1& form, int count, const QString& caption) {
  for (int k = 1; k <= count; ++k) {
    if (const DrawnLabel* word = form.SenWordLabel[k]; word && word->Caption() == caption) return k;
  }
  return 0;
}

}  // namespace

void FullText::WordInLesson() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1, 2. The first sentence holding the row's word with its mark.
  if (s.ListWordIndex < 1 || s.ListWordIndex > s.NewWordRowCount) return;
  const QString word = form.WordEnglishLabel(s.ListWordIndex).Caption();
  const QString marked = u'$' + word + u'$' + lesson::kNewWordMark.toString();
  int sentence = 0;
  for (int i = 1; i <= s.AllSenCount && sentence == 0; ++i) {
    if (LessonView(form).hasRecord(i) && LessonView(form).record(i).contains(marked)) sentence = i;
  }
  if (sentence == 0) return;
  // 3.
  s.f = sentence;
  app.presentation().ShowCurrentSen();
  // 4, 5. That marked token's word label.
  const auto surface = SurfaceOf(LessonView(form).record(sentence), word, lesson::kNewWordMark);
  if (surface) s.PickedWordIndex = SentenceWordWith(form, s.SenWordCount, *surface);
  // 6.
  app.words().GetWord();
  app.media().VoicePause();
}

void FullText::AddKeyWord() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.f < 1 || !LessonView(form).hasRecord(s.f)) return;
  const auto surface = SurfaceOf(LessonView(form).record(s.f), form.Label1(kWordBrowsingHeadword).Caption(), u"");
  if (surface) s.CurrentWriteIndex = SentenceWordWith(form, s.SenWordCount, *surface);
}

void FullText::DelKeyWord() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1.
  const bool fromList = s.ModeIndex == StudyMode::FullText;
  if (fromList && (s.ListWordIndex < 1 || s.ListWordIndex > s.NewWordRowCount)) return;
  const QString word = fromList ? form.WordEnglishLabel(s.ListWordIndex).Caption() : form.Label1(kWordBrowsingHeadword).Caption();
  // 2, 3. The first marked token of the lesson with that word, on the page.
  const auto surface = SurfaceOf(app.library().LessonText, word, lesson::kNewWordMark);
  if (!surface) return;
  int token = 0;
  for (int i = 1; i <= s.AllWordCount && token == 0; ++i) {
    const DrawnLabel* label = form.AllWordTextLabel[i];
    if (label && label->Caption() == *surface && label->ForeColor() == s.WordColor) token = i;
  }
  if (token == 0) return;
  s.AllCurrentWord = token;
  // 4. The end token before its sentence.
  for (TokenLoopIndex = token; TokenLoopIndex >= 1; --TokenLoopIndex) {
    if (page::IsEndToken(form.AllWordTextLabel(TokenLoopIndex))) break;
  }
  // 5 - 7.
  s.AllSetWord = -1;
  SetAllKeyWord();
  LoadWordList();
  s.AllSetWord = 0;
}

void FullText::tzb() {
  Form2& menus = *app.Form2;
  const bool fullText = app.state.ModeIndex == StudyMode::FullText;
  for (MenuItem* item : menus.ClickListWord.Elements()) item->SetVisible(fullText);
  if (MenuItem* web = menus.WebListWord[5]) web->SetVisible(fullText);
  if (menus.LookThisSen) menus.LookThisSen->SetVisible(false);
  if (auto* write = menus.findChild<MenuItem*>(QStringLiteral("ListToWrite")))
    write->SetCaption(QStringLiteral("用当前单词做填空"));
}

void FullText::PrepareListMenu() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  Form2& menus = *app.Form2;
  const DrawnLabel* first = form.AllWordTextLabel[s.PrevEndToken + 1];
  const bool key = first && first->BackStyle() == 1;
  menus.WebListWord(3).SetCaption(key ? QStringLiteral("取消单词所在句为重点句") : QStringLiteral("将单词所在句设为重点句"));
  menus.ListDelWord->SetCaption(QStringLiteral("删除当前单词"));
  for (const char* name : {"ListAddWord", "ToRecordMode"}) {
    if (auto* item = menus.findChild<MenuItem*>(QLatin1String(name))) item->SetVisible(true);
  }
  menus.WebListWord(2).SetVisible(true);
  const bool phrase = IsPhrase(form.Label1(kWordBrowsingHeadword).Caption());
  menus.CutListWord->SetVisible(phrase);
  menus.LookWordFind->SetVisible(phrase);
  tzb();
}

void FullText::ShowRowSpeaker(int r, bool active) {
  auto& form = app.Form1.Get();
  if (DrawnImage* speaker = form.WordReadImage[r])
    speaker->LoadPicture(app.Path(active ? QStringLiteral("Bitmap\\Read_1.gif") : QStringLiteral("Bitmap\\Read_0.gif")));
}

void FullText::ClickLabel_MouseDown(ListCell cell, int r, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1 - 3.
  if (button == vbLeftButton) form.Timer25[Form1::kListWordToBrowsing]->setEnabled(true);
  s.ListWordIndex = r;
  WordInLesson();
  if (button == vbLeftButton && ReadsOnClick(cell, s.WordStudyIndex)) ShowRowSpeaker(r, true);
  // 4.
  if (button == vbRightButton) {
    PrepareListMenu();
    app.Form2->WordListSet->Popup();
  }
}

void FullText::ClickLabel_MouseUp() { app.Form1->Timer25[Form1::kListWordToBrowsing]->setEnabled(false); }

void FullText::ClickLabel_Click(ListCell cell, int r) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float ratio = s.DpiRatio;
  if (r < 1 || r > s.NewWordRowCount) return;
  // 1, 2. Read, or reveal and hide.
  s.MenuWordSen = false;
  const qint32 hidden = form.AllWordTextPicture->BackColor();
  if (ReadsOnClick(cell, s.WordStudyIndex)) {
    ShowRowSpeaker(r, false);
    app.words().ReadWord();
  } else if (cell == ListCell::English) {
    const bool shown = form.WordEnglishLabel(r).ForeColor() == form.WordEnglishLabel(0).ForeColor();
    form.WordEnglishLabel(r).SetForeColor(shown ? hidden : form.WordEnglishLabel(0).ForeColor());
    form.WordPronLabel(r).SetForeColor(shown ? hidden : form.WordPronLabel(0).ForeColor());
  } else {
    const bool shown = form.WordChineseLabel(r).ForeColor() == form.WordChineseLabel(0).ForeColor();
    form.WordChineseLabel(r).SetForeColor(shown ? hidden : form.WordChineseLabel(0).ForeColor());
  }
  // 3.
  form.Picture7(kSentenceTipBox).SetVisible(false);
  app.modes().SetFoc();
  // 4, 5. The word's levels beside its menu icon.
  Label& level = form.Label1(kListLevelText);
  level.SetCaption(form.Label7(0).Caption());
  PictureBox& strip = form.Picture7(kListLevelStrip);
  strip.SetVisible(!level.Caption().isEmpty());
  const DrawnImage& icon = form.WordAddImage(r);
  strip.Move(icon.Left() + 375 * ratio, icon.Top() + 30 * ratio);
  SetListLevel();
}

void FullText::ClickLabel_DblClick() { WordSenTip(); }

void FullText::ClickLabel_MouseMove(ListCell cell, int r) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float ratio = s.DpiRatio;
  // 1.
  s.ViewMode = 2;
  // 2. In list mode 3 a row whose English is hidden is read once 250 ms after the pointer comes.
  const bool englishHidden = form.WordEnglishLabel(r).ForeColor() != form.WordEnglishLabel(0).ForeColor();
  if (s.WordStudyIndex == kHearAndReveal && englishHidden) {
    if (r != s.LastHoverWordRow) {
      Timer* reading = form.Timer25[Form1::kListHoverReading];
      reading->setEnabled(false);
      reading->setEnabled(true);
      s.ListWordIndex = r;
      if (!s.MenuWordSen) form.Picture7(kSentenceTipBox).SetVisible(false);
    }
    s.LastHoverWordRow = r;
  }
  // 3. The hover frame around the target.
  const DrawnLabel& target = cell == ListCell::English ? form.EnglishClickLabel(r) : form.ChineseClickLabel(r);
  Shape& frame = form.ModeShape(kListHoverFrame);
  if (frame.Left() != target.Left() - 30 * ratio || frame.Top() != target.Top())
    frame.Move(target.Left() - 30 * ratio, target.Top(), target.Width() + 30 * ratio, target.Height() + 15 * ratio);
  frame.SetVisible(s.WordStudyIndex == kHearAndReveal);
  // 4.
  if (r != s.LastHoverIndex) {
    form.Picture7(kListLevelStrip).SetVisible(false);
    form.Picture7(elements::kListExamTag).SetVisible(false);
    if (!s.MenuWordSen) form.Picture7(kSentenceTipBox).SetVisible(false);
  }
  s.LastHoverIndex = r;
}

void FullText::WordReadImage_MouseDown(int r) { ShowRowSpeaker(r, true); }

void FullText::WordReadImage_MouseUp(int r) {
  auto& s = app.state;
  s.ViewMode = 2;
  ShowRowSpeaker(r, false);
  s.ListWordIndex = r;
  WordInLesson();
  app.words().ReadWord();
}

void FullText::WordAddImage_MouseDown(int r, int button) {
  auto& s = app.state;
  s.ViewMode = 2;
  s.ListWordIndex = r;
  WordInLesson();
  PrepareListMenu();
  if (button == vbLeftButton) app.Form1->Timer25[Form1::kListWordToFillIn]->setEnabled(true);
}

void FullText::WordAddImage_MouseUp(int button) {
  if (button == vbLeftButton) app.Form1->Timer25[Form1::kListWordToFillIn]->setEnabled(false);
  // A hold that went on to word fill-in opens no menu.
  if (app.state.ModeIndex == StudyMode::FullText) app.Form2->WordListSet->Popup();
}

void FullText::WordPronLabel_Click(int r) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (r < 1 || r > s.NewWordRowCount) return;
  s.ListWordIndex = r;
  WordInLesson();
  DrawnLabel& phonetic = form.WordPronLabel(r);
  const qint32 shown = form.WordPronLabel(0).ForeColor();
  phonetic.SetForeColor(phonetic.ForeColor() == shown ? form.AllWordTextPicture->BackColor() : shown);
}

void FullText::WordListPicture_Click() {
  auto& form = app.Form1.Get();
  app.state.MenuWordSen = false;
  app.modes().SetFoc();
  app.wordCard().HideWordPictureForm();
  form.Picture7(kSentenceTipBox).SetVisible(false);
}

void FullText::WordListPicture_MouseMove() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.WordStudyIndex == kHearAndReveal) form.Timer25[Form1::kListHoverReading]->setEnabled(false);
  // In the notebook a click that follows marks no word and imports no sentence.
  if (s.CurrentBook == kNoteBook) {
    s.SenSetWord = false;
    s.AllSetWord = 0;
    s.CtrlDown = 0;
    s.ShiftDown = false;
  }
  form.Picture7(kListLevelStrip).SetVisible(false);
  form.Picture7(elements::kListExamTag).SetVisible(false);
}

}  // namespace sundrel
