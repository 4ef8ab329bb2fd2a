// The middle stage of lesson loading: one record per sentence in the hidden record labels, the rows
// of the text-recall page, the icons and labels of the full-text page with its tokens (one per piece
// of each English field and one end token per sentence), the per-word labels of the single-sentence
// panels grown to the longest sentence, and then the current sentence, its playback and the mode.
//
// Controls are created only above the counts of the largest lesson seen so far and never removed:
// a shorter lesson leaves the rest hidden with their old content. Each row and token is reset as a
// sentence takes it (one made now is already as a reset leaves it); then the rows and tokens the
// previous lesson showed beyond the new lesson are hidden (every element above them was hidden
// when that lesson was built) and keep the rest of their old state until a lesson takes them. So
// opening a short lesson costs the same after a long one, and a lesson opened again (an edit
// reloads it) goes over each of its elements once.

#include "app/app.h"
#include "app/settings_slots.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "platform/values.h"
#include "media/caption_bar.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

constexpr qint32 kPlainNewWordColor = RGB(2, 2, 2);

// The note counts when it holds more than blanks.
bool HasNote(QStringView note) {
  for (QChar c : note) {
    if (c != u' ') return true;
  }
  return false;
}

// Field k of a record from the positions of its first "#"s (p[0] is the first); empty when the
// record has fewer.
QString FieldAt(const QString& record, const std::vector<qsizetype>& p, int k) {
  const qsizetype end = p[k - 1];
  if (end == 0) return QString();
  const qsizetype begin = k == 1 ? 1 : p[k - 2] + 1;
  return record.mid(begin - 1, end - begin);
}

// The number of "^" in the English field (the text before the first "#").
int CaretCount(const QString& record) {
  const qsizetype hash = record.indexOf(u'#');
  return static_cast<int>(QStringView(record).first(hash < 0 ? record.size() : hash).count(u'^'));
}

// Row i hidden.
void HideRow(Form1& form, int i) {
  form.BasicLabel(i).SetVisible(false);
  form.EnglishTextLabel(i).SetVisible(false);
  form.Text2(i).SetVisible(false);
  form.ChineseTextLabel(i).SetVisible(false);
  form.ChinesePointLabel(i).SetVisible(false);
  form.SenLine(i).SetVisible(false);
  form.HornImage(i).SetVisible(false);
  form.NoteImage(i).SetVisible(false);
  form.KeyImage(i).SetVisible(false);
  form.SenNumLabel(i).SetVisible(false);
  form.AllVoiceImage(i).SetVisible(false);
  form.Label3(i).SetVisible(false);
  form.AllChineseLabel(i).SetVisible(false);
}

// Row i hidden, its fonts those of the templates.
void ResetRow(Form1& form, int i) {
  HideRow(form, i);
  form.EnglishTextLabel(i).SetFontSize(form.EnglishTextLabel(0).FontSize());
  form.Text2(i).SetFontSize(form.Text2(0).FontSize());
  form.ChineseTextLabel(i).SetFontSize(form.ChineseTextLabel(0).FontSize());
  form.ChinesePointLabel(i).SetFontSize(form.ChinesePointLabel(0).FontSize());
}

// The caption set only when it is another: an element that shows the text already (most elements
// of a lesson opened again, as every edit does) keeps it and the size measured for it.
void ShowCaption(DrawnLabel& label, const QString& caption) {
  if (label.Caption() != caption) label.SetCaption(caption);
}
void ShowCaption(DrawnLabel& label, QStringView caption) {
  if (label.Caption() != caption) label.SetCaption(caption.toString());
}

// Token j hidden and set back to the template, transparent, with the highlight colour ready.
void ResetToken(Form1& form, int j, qint32 highlight) {
  const DrawnLabel& tokenTemplate = form.AllWordTextLabel(0);
  DrawnLabel& token = form.AllWordTextLabel(j);
  token.SetVisible(false);
  token.SetForeColor(tokenTemplate.ForeColor());
  token.SetBackColor(tokenTemplate.BackColor());
  token.SetBackStyle(tokenTemplate.BackStyle());
  token.SetFontSize(tokenTemplate.FontSize());
  form.AllWordLine(j).SetVisible(false);
  token.SetBackColor(highlight);
}

}  // namespace

void LessonLibrary::BuildLessonPage() {
  auto& s = app.state;
  auto& form = app.Form1.Get();

  // 1, 2. The rows and tokens the previous lesson showed: the sentences reset each row and token
  // as they take it, and those beyond the new lesson are hidden after them.
  PageBuild build;
  const int shownRows = std::min(s.AllSenCount, LessonView(form).recordSlots() - 1);
  const int shownTokens = std::min(s.AllWordCount, form.AllWordTextLabel.Count() - 1);
  build.highlightNewWords = app.Form2->nlf(2).Checked();

  // 3. The sentences.
  const QStringList records = lesson::SplitRecords(LessonText);
  const int count = LessonView(form).sentenceCount();
  int k = 0;
  for (int i = 1; i <= count && i <= records.size(); ++i) BuildSentence(i, records[i - 1], k, build);
  if (count == 0 || records.isEmpty()) {
    // An empty lesson shows nothing of the previous one.
    s.AllSenCount = 0;
    s.AllWordCount = 0;
  }
  for (int i = s.AllSenCount + 1; i <= shownRows; ++i) HideRow(form, i);
  for (int j = s.AllWordCount + 1; j <= shownTokens; ++j) {
    form.AllWordTextLabel(j).SetVisible(false);
    form.AllWordLine(j).SetVisible(false);
  }
  if (s.TM25 == kKeySentenceHighlightOff) {
    // Highlighting off: the key sentences' tokens look like the page.
    const qint32 page = form.AllWordTextPicture->BackColor();
    for (int j = 1; j <= s.AllWordCount; ++j) {
      if (form.AllWordTextLabel(j).BackStyle() == 1) form.AllWordTextLabel(j).SetBackColor(page);
    }
  }

  // 4. Scroll controls of the two pages.
  app.modes().SetVScroll();

  // 5. The sentence to open, within the lesson.
  s.f = s.AllSenCount == 0 ? 0 : std::clamp(s.SavedSenIndex, 1, s.AllSenCount);

  // 6. Stepping buttons at the lesson's ends (the current-sentence routine sets them again).
  for (CommandButton* next :
       {form.SenNextCommand, form.WordNextCommand, form.WriteCommand[2], form.WriteSenNextCommand}) {
    next->SetEnabled(true);
  }
  if (s.f <= 1) {
    for (CommandButton* back :
         {form.SenBackCommand, form.WriteSenBackCommand, form.WordBackCommand, form.WriteCommand[1]}) {
      back->SetEnabled(false);
    }
  }
  if (s.f == count) {
    for (CommandButton* next :
         {form.SenNextCommand, form.WriteSenNextCommand, form.WordNextCommand, form.WriteCommand[2]}) {
      next->SetEnabled(false);
    }
  }

  // 7. The per-word labels of the single-sentence panels, up to the longest sentence.
  GetLonggestSen();
  if (LongestSenLabels > form.SenWordLabel.Count() - 1) LoadWordLabels(LongestSenLabels);

  // 8. The current sentence, its playback and the study mode.
  app.presentation().ShowCurrentSen();
  app.modes().SenPlaySound();
  app.modes().ModeSelect();

  // 9. Dictation progress: done over total, and the fill at the done fraction of the bar.
  form.Label1(elements::kDictationProgressCount).SetCaption(form.WriteCountLabel->Caption() + QStringLiteral(" / ") +
                             form.SenCountLabel->Caption());
  app.dictation().PlaceDictationProgress();
  form.IconImage(elements::kDictationResultsIcon).SetLeft(form.ProgressPicture->Left() + form.ProgressPicture->Width() + 120);
  const double done = LessonView(form).doneCount();
  const double total = LessonView(form).sentenceCount();
  if (total != 0) {
    form.WidthPicture->SetLeft(
        static_cast<float>(form.ProgressPicture->Width() * done / total - form.WidthPicture->Width()));
  }
}

void LessonLibrary::LoadWordLabels(int n) {
  Form1& form = *app.Form1.IfLoaded();
  for (int i = 1; i <= n; ++i) {
    for (DrawnArray<DrawnLabel>* labels : {&form.SenWordLabel, &form.RecordWordLabel, &form.ClickWordLabel,
                                        &form.WriteWordLabel, &app.Form15->Label1, &form.CurrentWordSenLabel,
                                        &form.OrderLabel, &form.BackLabel, &form.ShowClickLabel})
      labels->Load(i);
    for (DrawnArray<DrawnLine>* lines :
         {&form.ClickWordLine, &form.WriteWordLine, &form.CurrentWordSenLine, &form.OrderLine, &form.BackLine})
      lines->Load(i);
  }
}

void LessonLibrary::BuildSentence(int i, const QString& sourceRecord, int& k, PageBuild& build) {
  auto& s = app.state;
  auto& form = *app.Form1.IfLoaded();
  const float r = s.DpiRatio;

  // 3.1 New rows only above the largest lesson seen. A row made now is hidden with its templates'
  // fonts already; one made before is reset as the sentence takes it.
  bool madeNow = false;
  if (i > s.LastSenCount) {
    madeNow = form.BasicLabel.Load(i);
    for (bool made : {form.EnglishTextLabel.Load(i), form.Text2.Load(i), form.ChineseTextLabel.Load(i),
                      form.ChinesePointLabel.Load(i), form.SenLine.Load(i), form.HornImage.Load(i),
                      form.NoteImage.Load(i), form.KeyImage.Load(i), form.SenNumLabel.Load(i),
                      form.AllVoiceImage.Load(i), form.Label3.Load(i), form.AllChineseLabel.Load(i)})
      madeNow = madeNow && made;
    form.Text2(i).SetNoContextMenu(true);
  }
  if (!madeNow) ResetRow(form, i);

  // 3.2, 3.3 The record, completed, and its first thirteen "#".
  const QString record = lesson::CompletedRecord(sourceRecord);
  LessonView(form).setRecord(i, record);
  const std::vector<qsizetype> p = lesson::SeparatorPositions(record, 13);
  const QString english = FieldAt(record, p, 1);

  // 3.4 Dictation done.
  if (FieldAt(record, p, 6) == QStringLiteral("1")) {
    LessonView(form).setDoneCount(LessonView(form).doneCount() + 1);
  }

  // 3.5 The speaker.
  form.CharLabel.Load(i);
  const QString speaker = FieldAt(record, p, 12);
  DrawnLabel& speakerLabel = form.CharLabel(i);
  ShowCaption(speakerLabel, speaker.isEmpty() ? QString() : speaker + QStringLiteral(":"));
  if (speakerLabel.Width() > CharLabelMaxWidth) CharLabelMaxWidth = speakerLabel.Width();

  // 3.6 The English row: the pieces' shown texts joined.
  const std::vector<QStringView> pieces = lesson::PieceViews(english);
  DrawnLabel& row = form.EnglishTextLabel(i);
  row.SetAutoSize(true);
  row.SetBackStyle(0);
  form.Text2(i).SetBackColor(form.AllWordTextPicture->BackColor());
  QString line;
  line.reserve(english.size());
  for (QStringView piece : pieces) line += lesson::ShownText(piece);
  ShowCaption(row, line);
  row.SetVisible(true);
  form.Text2(i).SetVisible(true);
  form.Text2(i).SetText(line);

  // 3.7 One token per piece.
  const int firstToken = k + 1;
  for (QStringView piece : pieces) {
    DrawnLabel& token = TakeToken(++k);
    if (lesson::IsWordToken(piece) && piece.contains(lesson::kNewWordMark))
      token.SetForeColor(build.highlightNewWords ? s.WordColor : kPlainNewWordColor);
    const QStringView shown = lesson::ShownText(piece);
    if (token.Caption() != shown) token.SetCaption(build.Caption(shown));
    token.SetAutoSize(true);
    token.ZOrder(0);
    form.AllWordLine(k).ZOrder(0);
  }

  // 3.8 The end token: the record from its first "#" on.
  DrawnLabel& end = TakeToken(++k);
  end.SetAutoSize(false);
  ShowCaption(end, p[0] > 0 ? QStringView(record).sliced(p[0] - 1) : QStringView());
  end.SetWidth(15 * r);
  s.AllWordCount = k;

  // 3.9 A key sentence's tokens are opaque while every sentence is shown.
  if (lesson::IsKeySentence(record) && s.ShowLessonMode == 0) {
    for (int j = firstToken; j <= k - 1; ++j) form.AllWordTextLabel(j).SetBackStyle(1);
  }

  // 3.10 Chinese lines, icons and the row's left edge.
  const QString chinese = FieldAt(record, p, 2);
  ShowCaption(form.ChineseTextLabel(i), chinese);
  form.ChineseTextLabel(i).SetVisible(true);
  ShowCaption(form.AllChineseLabel(i), chinese);
  form.HornImage(i).SetVisible(true);
  row.SetLeft(form.EnglishTextLabel(0).Left());
  form.Text2(i).SetLeft(form.Text2(0).Left());
  form.NoteImage(i).ZOrder(0);
  form.NoteImage(i).SetVisible(HasNote(FieldAt(record, p, 5)));
  s.AllSenCount = i;
  form.KeyImage(i).ZOrder(0);
  form.KeyImage(i).SetVisible(lesson::IsKeySentence(record) && s.ShowLessonMode == 0);
}

const QString& LessonLibrary::PageBuild::Caption(QStringView text) {
  auto kept = captions.find(text);
  if (kept == captions.end()) {
    QString caption = text.toString();
    const QStringView key(caption);
    kept = captions.emplace(key, std::move(caption)).first;
  }
  return kept->second;
}

DrawnLabel& LessonLibrary::TakeToken(int k) {
  auto& s = app.state;
  auto& form = *app.Form1.IfLoaded();
  // A token made now is its hidden template with a hidden underline, as a reset leaves it but for
  // the highlight colour.
  bool madeNow = false;
  if (k > s.LastWordCount) {
    madeNow = form.AllWordTextLabel.Load(k);
    madeNow = form.AllWordLine.Load(k) && madeNow;
  }
  if (madeNow) {
    form.AllWordTextLabel(k).SetBackColor(s.SenColor);
  } else {
    ResetToken(form, k, s.SenColor);
  }
  return form.AllWordTextLabel(k);
}

void LessonLibrary::GetLonggestSen() {
  auto& form = *app.Form1.IfLoaded();
  LongestSenIndex = 0;
  LongestSenLabels = 0;
  int longest = 0;  // pieces of the longest sentence so far
  const int rows = form.EnglishTextLabel.Count() - 1;
  for (int i = 1; i <= rows; ++i) {
    const int pieces = CaretCount(LessonView(form).record(i)) - 1;
    if (pieces > longest) {
      longest = pieces;
      LongestSenIndex = i;
      LongestSenLabels = pieces + 1;
    }
  }
}

}  // namespace sundrel
