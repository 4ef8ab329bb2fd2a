// The running-text layouts of the article books (Chinese lines off): sentence after sentence on
// one line, broken into paragraphs by "|" marks; in the picture layout the speakers stand in a
// column on the left and lesson pictures lie between the blocks. A mark in a token's caption acts
// on the token after it: "|" a new block, "|{" a block with the next picture, "`" a wider gap
// where a block has no picture; a "`" in the first record makes it the bold, centred title.
// Both start from the page the sentence layout with Chinese lines has just laid out.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

constexpr float kTemplateTop = 140;
constexpr float kArticleFirstLeft = 855;
constexpr float kArticleLineLeft = 360;
constexpr int kTitleSearch = 100;
constexpr int kShiftSearch = 1000;
constexpr QChar kBlockMark = u'|';
constexpr QChar kPictureMark = u'{';
constexpr QChar kWideGapMark = u'`';

}  // namespace

bool FullText::UsesPictureLayout() const {
  const auto& s = app.state;
  if (CourseCatalogue::PictureEveryLessonBooks().contains(s.CurrentBook)) return true;
  return s.CurrentBook == CourseCatalogue::PictureEvenLessonBook() && s.LessonIndex % 2 == 0;
}

void FullText::ShowTextMode() {
  if (UsesPictureLayout()) {
    PictureLayout();
  } else {
    ArticleLayout();
  }
}

void FullText::PrepareTextMode(float templateLeft) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  app.Form2->ShowIndex->SetEnabled(false);
  form.AllWordMainPicture->Move(0, 0, form.AllWordTextPicture->Width() - 300 * r, form.AllWordMainPicture->Height());
  form.AllWordMoveImage->SetTop(page::kThumbTop * r);
  DrawnLabel& tokenTemplate = form.AllWordTextLabel(0);
  tokenTemplate.SetTop(kTemplateTop * r);
  tokenTemplate.SetLeft(templateLeft);
  for (int n = 1; n <= s.AllSenCount; ++n) {
    form.AllChineseLabel(n).SetVisible(false);
    form.NoteImage(n).SetLeft(-580 * r);
    form.KeyImage(n).SetLeft(-580 * r);
    form.SenNumLabel(n).SetVisible(false);
    form.AllVoiceImage(n).SetVisible(false);
  }
}

void FullText::ArticleLayout() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  PrepareTextMode(kArticleFirstLeft * r);
  const float limit = form.AllWordMainPicture->Width() - 300 * r;
  for (int k = 1; k <= s.AllWordCount; ++k) {
    const DrawnLabel& before = form.AllWordTextLabel(k - 1);
    DrawnLabel& token = form.AllWordTextLabel(k);
    token.Move(before.Left() + before.Width(), before.Top());
    token.SetVisible(true);
    if (token.Left() + token.Width() > limit && word_flow::EndsInLetter(token.Caption()))
      token.Move(kArticleLineLeft * r, token.Top() + token.Height() + 60 * r);
    const bool end = page::IsEndToken(token);
    // The next sentence goes on right after this one's last word.
    if (end) token.SetLeft(before.Left() + before.Width() - 15 * r);
    if (before.Caption().contains(kBlockMark))
      token.Move(form.AllWordTextLabel(1).Left(), before.Top() + token.Height() + 60 * r);
    word_flow::PlaceUnder(form.AllWordLine(k), token);
    if (end) token.SetVisible(false);
  }
  SetWordTop();
  ShowTip();
}

DrawnImage& FullText::NewPictureSlot(float top, bool withPicture) {
  auto& form = app.Form1.Get();
  const int slot = ++LessonImageCount;
  if (!form.LessonImage.Load(slot)) form.LessonImage(slot).CopyFrom(form.LessonImage(0));
  DrawnImage& picture = form.LessonImage(slot);
  picture.SetTop(top);
  bool shown = false;
  if (withPicture) {
    ++LessonPictureCount;
    const QString path = app.Path(QStringLiteral("Picture\\%1\\%2.gif").arg(app.state.LessonIndex).arg(LessonPictureCount));
    // A missing or unreadable picture leaves an empty slot, as a block without a picture.
    shown = picture.LoadPicture(path);
    if (!shown) qCDebug(lcModes) << "lesson picture missing or unreadable:" << path;
  }
  picture.SetVisible(shown);
  return picture;
}

void FullText::PictureLayout() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  // 1, 2. The slots and speaker labels of an earlier run put away.
  LessonImageCount = 0;
  LessonPictureCount = 0;
  int speakers = 0;
  for (DrawnImage* picture : form.LessonImage.Elements())
    if (picture->Index() > 0) picture->SetVisible(false);
  for (DrawnLabel* speaker : form.CharLabel.Elements())
    if (speaker->Index() > 0) speaker->SetVisible(false);
  // 3. The text right of the speaker column.
  const float speakerLeft = form.CharLabel(1).Left();
  const float speakerWidth = form.CharLabel(1).Width();
  PrepareTextMode(speakerLeft + speakerWidth + 30 * r + app.library().CharLabelMaxWidth);
  form.LessonImage(0).SetLeft(form.AllWordTextLabel(0).Left() - 90 * r);

  // 4.
  const float limit = form.AllWordMainPicture->Width() - 300 * r;
  int sentenceStart = 1;
  for (int k = 1; k <= s.AllWordCount; ++k) {
    const DrawnLabel& before = form.AllWordTextLabel(k - 1);
    DrawnLabel& token = form.AllWordTextLabel(k);
    const float firstLeft = form.AllWordTextLabel(1).Left();
    token.Move(before.Left() + before.Width(), before.Top());
    token.SetVisible(true);
    if (token.Left() + token.Width() > limit && word_flow::EndsInLetter(token.Caption()))
      token.Move(firstLeft, token.Top() + token.Height() + 60 * r);
    const bool end = page::IsEndToken(token);
    if (end) {
      token.SetLeft(before.Left() + before.Width() - 15 * r);
      // The speaker centred on the first line of the sentence, in the column on the left.
      ++speakers;
      const float firstLineTop = form.AllWordTextLabel(sentenceStart).Top();
      const float lineHeight = form.AllWordTextLabel(1).Height();
      DrawnLabel& speaker = form.CharLabel(speakers);
      speaker.SetTop(lineHeight / 2 - speaker.Height() / 2 + firstLineTop - 15 * r);
      speaker.SetVisible(true);
    }
    const QString& marks = before.Caption();
    if (k > 1 && marks.contains(kBlockMark)) {
      const DrawnImage& slot = NewPictureSlot(token.Top() + token.Height() + 60 * r, marks.contains(kPictureMark));
      const float gap = marks.contains(kWideGapMark) ? 150 : 90;
      token.Move(firstLeft, slot.Visible() ? slot.Top() + slot.Height() + 60 * r
                                           : before.Top() + token.Height() + gap * r);
    }
    word_flow::PlaceUnder(form.AllWordLine(k), token);
    if (end) {
      token.SetVisible(false);
      sentenceStart = k + 1;
    }
  }

  // 5.
  SetWordTop();
  ShowTip();

  // 6. The closing slot after the text.
  if (s.AllWordCount >= 1) {
    const DrawnLabel& last = form.AllWordTextLabel(s.AllWordCount);
    const float lastTop = last.Top();
    const bool withPicture = last.Caption().contains(kPictureMark);
    const float lineHeight = form.AllWordTextLabel(1).Height();
    NewPictureSlot(lastTop + lineHeight + 60 * r, withPicture);
  }

  // 7. On the even lessons of the third book the second sentence starts at the speaker column.
  if (s.CurrentBook != CourseCatalogue::PictureEvenLessonBook() || s.AllSenCount < 2) return;
  const int searched = std::min(kShiftSearch, s.AllWordCount);
  int firstEnd = 0;
  for (int k = 1; k <= searched && firstEnd == 0; ++k)
    if (form.AllWordTextLabel(k).Caption().contains(u'#')) firstEnd = k;
  if (firstEnd == 0 || firstEnd + 1 > s.AllWordCount) return;
  const float d = form.AllWordTextLabel(firstEnd + 1).Left() - speakerLeft;
  for (int k = firstEnd + 1; k <= searched; ++k) {
    DrawnLabel& token = form.AllWordTextLabel(k);
    token.SetLeft(token.Left() - d);
    DrawnLine& line = form.AllWordLine(k);
    line.SetX1(line.X1() - d);
    line.SetX2(line.X2() - d);
    if (token.Caption().contains(u'#')) break;
  }
}

void FullText::ShowTip() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.AllSenCount < 1 || s.AllWordCount < 1 || !LessonView(form).record(1).contains(kWideGapMark)) return;
  // The title is the first sentence, up to its end token.
  const int searched = std::min(kTitleSearch, s.AllWordCount);
  int end = std::min(kTitleSearch + 1, s.AllWordCount);
  for (int k = 1; k <= searched; ++k) {
    if (form.AllWordTextLabel(k).Caption().contains(u'#')) {
      end = k;
      break;
    }
  }
  const float firstLeft = form.AllWordTextLabel(1).Left();
  const float width = form.AllWordTextLabel(end).Left() - firstLeft;
  DrawnLabel& tokenTemplate = form.AllWordTextLabel(0);
  const float shift = CourseCatalogue::PictureEveryLessonBooks().contains(s.CurrentBook) ? 5 : 3;
  tokenTemplate.SetLeft(static_cast<float>(IntDiv(form.AllWordMainPicture->Width(), 2) - IntDiv(width, 2)) -
                        tokenTemplate.Width() - shift * tokenTemplate.Width());
  for (int k = 1; k <= end; ++k) {
    DrawnLabel& token = form.AllWordTextLabel(k);
    token.SetFontBold(true);
    const DrawnLabel& before = form.AllWordTextLabel(k - 1);
    token.SetLeft(before.Left() + before.Width());
    word_flow::PlaceUnder(form.AllWordLine(k), token);
  }
}

}  // namespace sundrel
