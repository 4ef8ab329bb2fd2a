// SetWordLevel: the frequency stars and the exam tag of the word parsed last, drawn at once on the
// word card, in the hint panel, the word-by-word and fill-in panels and the new-word list. Every
// call starts from a reset, so the result depends only on the word, the lists and the panels'
// icon places. A level picture that cannot be read leaves its icon without a picture.
// nsk: the same two tests for a pressed phrase part, whose result goes into all three parts' slots.

#include "app/app.h"
#include "menus/form4.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_levels.h"

namespace sundrel {

namespace {

// An image without a picture is a plain 15 twips wide.
void ClearPicture(Image& icon) {
  icon.SetPicture(QPixmap());
  icon.SetWidth(15);
}

// The stars of the word-by-word and fill-in panels and of the new-word list, one picture for all.
constexpr elements::IconImage kPanelLevelIcons[] = {elements::kWordBrowsingLevelIcon, elements::kFillInLevelIcon,
                                                    elements::kListLevelIcon};

}  // namespace

void WordCard::SetWordLevel() {
  SharedState& s = app.state;
  Form1& f1 = *app.Form1;
  WordPictureForm& card = *Window;
  const WordLevelLists& lists = app.Form4->WordLists;
  const float r = Ratio();
  const QString& word = s.ParsedBaseForm;
  Image& cardStars = card.IconImage(60);

  // 1.
  for (int k = 0; k <= 4; ++k) f1.Label7(k).SetCaption(QString());
  for (int k = 60; k <= 63; ++k) ClearPicture(card.IconImage(k));
  for (int k = 61; k <= 63; ++k) card.IconImage(k).SetVisible(false);
  for (int k = 0; k <= 2; ++k) card.Picture7(k).SetVisible(false);
  ClearPicture(f1.IconImage(elements::kHintRowLevelIcon));
  cardStars.SetVisible(false);
  for (const elements::IconImage k : kPanelLevelIcons) ClearPicture(f1.IconImage(k));

  // 2.
  if (const int level = FrequencyLevel(lists, word)) {
    const WordLevelDesign& design = kWordLevels[level - 1];
    f1.Label7(0).SetCaption(QString::fromUtf16(design.caption));
    cardStars.LoadPicture(app.Path(QLatin1String(design.cardPicture)));
    cardStars.SetVisible(true);
    f1.IconImage(elements::kHintRowLevelIcon).LoadPicture(app.Path(QLatin1String(design.hintPicture)));
    for (const elements::IconImage k : kPanelLevelIcons) f1.IconImage(k).LoadPicture(app.Path(QLatin1String(design.panelPicture)));
  }

  // 3.
  Label& tag = f1.Label1(elements::kWordBrowsingExamTagText);
  tag.SetCaption(ExamTag(lists, word));

  // 4.
  PictureBox& browseBox = f1.Picture7(elements::kWordBrowsingExamTag);
  browseBox.SetWidth(tag.Width() + 15 * r);
  card.Label1(elements::Number(elements::kWordBrowsingExamTagText)).SetCaption(tag.Caption());
  card.Picture7(elements::Number(elements::kWordBrowsingExamTag)).SetWidth(browseBox.Width());
  f1.Label1(elements::kFillInExamTagText).SetCaption(tag.Caption());
  f1.Label1(elements::kHintRowExamTagText).SetCaption(tag.Caption());
  const bool hasLevel = cardStars.Visible();
  Image& hintStars = f1.IconImage(elements::kHintRowLevelIcon);
  PictureBox& hintBox = f1.Picture7(elements::kHintRowExamTag);
  hintBox.SetWidth(browseBox.Width());
  hintBox.SetLeft(hintStars.Left() + hintStars.Width() + (hasLevel ? 90 * r : -60 * r));
  hintBox.SetTop(hintStars.Top() - 15 * r);
  f1.IconImage(elements::kWordBrowsingLevelIcon).SetVisible(hasLevel);
  Image& fillInStars = f1.IconImage(elements::kFillInLevelIcon);
  fillInStars.SetVisible(hasLevel);
  PictureBox& fillInBox = f1.Picture7(elements::kFillInExamTag);
  fillInBox.SetWidth(browseBox.Width());
  fillInBox.SetLeft(fillInStars.Left() + fillInStars.Width() + (fillInStars.Visible() ? 60 * r : -90 * r));
  fillInBox.SetTop(fillInStars.Top());
}

void WordCard::nsk() {
  SharedState& s = app.state;
  Form1& f1 = *app.Form1;
  WordPictureForm& card = *Window;
  const WordLevelLists& lists = app.Form4->WordLists;
  const float r = Ratio();
  const QString& word = s.CurrentWordCut;
  // 1-2.
  for (const word_card::PartDesign& part : word_card::kParts) {
    Image& stars = card.IconImage(part.star);
    ClearPicture(stars);
    stars.SetVisible(false);
    card.Label1(part.tagBox).SetCaption(QString());
  }
  // 3.
  const QString tag = ExamTag(lists, word);
  for (const word_card::PartDesign& part : word_card::kParts) card.Label1(part.tagBox).SetCaption(tag);
  // 4. The three images share the picture; a picture that cannot be read leaves them without one.
  for (int k = 1; k <= 3; ++k) f1.Label7(k).SetCaption(QString());
  if (const int level = FrequencyLevel(lists, word)) {
    const WordLevelDesign& design = kWordLevels[level - 1];
    const QString picture = app.Path(QLatin1String(design.cardPicture));
    for (int k = 1; k <= 3; ++k) {
      f1.Label7(k).SetCaption(QString::fromUtf16(design.caption));
      card.IconImage(word_card::kParts[k - 1].star).LoadPicture(picture);
    }
  }
  // 5.
  const float boxWidth = 15 * r + card.Label1(word_card::kParts[0].tagBox).Width();
  for (const word_card::PartDesign& part : word_card::kParts) {
    const Image& stars = card.IconImage(part.star);
    PictureBox& box = card.Picture7(part.tagBox);
    box.SetLeft(stars.Left() + stars.Width() + 60 * r);
    box.SetTop(stars.Top() - 15 * r);
    box.SetWidth(boxWidth);
  }
  // 6. Nothing is shown here: the press shows its own part's image and box.
  for (int k = 1; k <= 3; ++k) {
    const word_card::PartDesign& part = word_card::kParts[k - 1];
    if (f1.Label7(k).Caption().isEmpty()) card.IconImage(part.star).SetVisible(false);
    if (card.Label1(part.tagBox).Caption().isEmpty()) card.Picture7(part.tagBox).SetVisible(false);
  }
  // 7-8. Every box counts, whether its part is shown or not; the card never narrows here.
  for (const word_card::PartDesign& part : word_card::kParts) {
    const PictureBox& box = card.Picture7(part.tagBox);
    const float needed = box.Left() + box.Width() + 30 * r;
    if (needed > card.Width()) SetCardWidth(needed);
  }
}

}  // namespace sundrel
