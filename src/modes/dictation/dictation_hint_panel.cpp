// The hint panel of the dictation modes: its five labels with their placeholders, the widths of
// the panel and its rows, and where it opens under a word. The panel's captions are the whole hint
// state: a label that no longer shows its placeholder is a hint given.

#include "app/app.h"
#include "modes/dictation/dictation.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// A label's look by WinOrder (1: "微软雅黑" is installed, 0: it is not); sizes in points and tops in
// twips, both times DpiRatio.
struct HintStyle {
  // The members ending in 1 are taken when WinOrder is exactly 1, and those ending in 0 for every
  // other value.
  const char16_t* font1;
  const char16_t* font0;
  float size;
  float top1, top0;
  qint32 colour1, colour0;
  bool bold;
};

constexpr HintStyle kPlaceholder{u"微软雅黑", u"新宋体", 9, 75, 120, RGB(30, 30, 30), RGB(50, 50, 50), false};
// The reading label uses this style too, because its given caption is also Chinese.
constexpr HintStyle kChineseText{u"微软雅黑", u"Arial", 10.5f, 45, 90, RGB(20, 20, 20), RGB(30, 30, 30), false};
constexpr HintStyle kEnglishText{u"Arial", u"Arial", 12, 75, 75, RGB(30, 30, 30), RGB(30, 30, 30), false};
constexpr HintStyle kPronText{u"pron", u"pron", 9.75f, 90, 90, RGB(30, 30, 30), RGB(30, 30, 30), true};

// The tops of the rows at positions 1 to 5 of the hint order.
constexpr float kRowTops[] = {60, 480, 900, 1320, 1745};

// The number k names the kind of hint, from 1 for the meaning to 5 for the word. It doesn't follow
// the row order chosen by the user, so k stays the same when PlaceCueRows moves the rows. Any
// other k gives null.
Label* HintLabelOf(Form1& form, int k) {
  switch (k) {
    case 1: return form.CueChineseLabel;
    case 2: return form.CueFristLabel;
    case 3: return form.WordReadLabel;
    case 4: return form.CuePronLabel;
    case 5: return form.CueWordTextLabel;
    default: return nullptr;
  }
}

// For k = 2 the text is "(F2)". HintGiven compares captions with this exact text, so the labels
// must be reset with it and nothing else.
QString Placeholder(int k) { return QStringLiteral("(F%1)").arg(k); }

// With DpiRatio 1.5 and WinOrder 1, kChineseText gives a size of 15.75 points and a top of 67.5.
// The caption decides whether the hint counts as given; font and colour play no part in that.
void Style(App& app, int k, const HintStyle& style, const QString& caption) {
  Label* label = HintLabelOf(*app.Form1, k);
  if (!label) return;
  const float r = app.state.DpiRatio;
  const bool yahei = app.state.WinOrder == 1;
  label->SetFont(FontSpec{QString::fromUtf16(yahei ? style.font1 : style.font0), style.size * r, style.bold});
  label->SetTop((yahei ? style.top1 : style.top0) * r);
  label->SetForeColor(yahei ? style.colour1 : style.colour0);
  label->SetCaption(caption);
}

}  // namespace

Label* Dictation::HintLabel(int k) { return HintLabelOf(app.Form1.Get(), k); }

// An empty caption differs from the placeholder and so counts as given. A k outside 1 to 5 counts
// as not given.
bool Dictation::HintGiven(int k) {
  const Label* label = HintLabelOf(app.Form1.Get(), k);
  return label && label->Caption() != Placeholder(k);
}

// ---- The ten label procedures

void Dictation::SetCueChineseLabel() { Style(app, 1, kChineseText, app.wordCard().WordChineseText()); }
void Dictation::CueChineseLabelF1() { Style(app, 1, kPlaceholder, Placeholder(1)); }

// The caption is the first wnt letters: "apple" with wnt 2 shows "ap". A negative count would make
// left() return the whole word, hence the lower bound of 0; a count past the end simply gives the
// full word.
void Dictation::SetCueFristLabel() {
  Style(app, 2, kEnglishText, app.wordCard().WordEnglishText().left(std::max(app.state.wnt, 0)));
}
void Dictation::CueFristLabelF2() { Style(app, 2, kPlaceholder, Placeholder(2)); }

void Dictation::SetWordReadLabel() { Style(app, 3, kChineseText, QStringLiteral("复读")); }
void Dictation::WordReadLabelF3() { Style(app, 3, kPlaceholder, Placeholder(3)); }

// Without a phonetic label on the word card the caption becomes empty, which still counts as a
// hint given, so the sequential hint moves on to the next row.
void Dictation::SetCuePronLabel() {
  const Label* pron = app.wordCard().Window->WordPronTextLabel;
  Style(app, 4, kPronText, pron ? pron->Caption() : QString());
}
void Dictation::CuePronLabelF4() { Style(app, 4, kPlaceholder, Placeholder(4)); }

void Dictation::SetCueWordTextLabel() {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  Style(app, 5, kEnglishText, app.wordCard().WordEnglishText());
  // The word's level picture and exam tag after it.
  Image& level = form.IconImage(elements::kHintRowLevelIcon);
  // The caption has to be set before this point, since the picture is placed from the label's
  // right edge and the tag from the picture's. With DpiRatio 1, a label at 100 that is 600 wide
  // puts the picture at 820.
  level.SetLeft(form.CueWordTextLabel->Left() + form.CueWordTextLabel->Width() + 120 * r);
  level.SetVisible(true);
  PictureBox& tag = form.Picture7(elements::kHintRowExamTag);
  tag.SetLeft(level.Left() + level.Width() + 90 * r);
  tag.SetVisible(true);
  app.wordCard().SetWordLevel();
}

void Dictation::CueWordTextLabelF5() {
  auto& form = app.Form1.Get();
  Style(app, 5, kPlaceholder, Placeholder(5));
  form.IconImage(elements::kHintRowLevelIcon).SetVisible(false);
  form.Picture7(elements::kHintRowExamTag).SetVisible(false);
}

// ---- The panel

void Dictation::SetCueStart() {
  // After these five calls no hint counts as given, and the level picture and exam tag are hidden
  // with the word.
  CueChineseLabelF1();
  CueFristLabelF2();
  WordReadLabelF3();
  CuePronLabelF4();
  CueWordTextLabelF5();
}

// Both widths come from the panel, so the panel must have its width first. At DpiRatio 1 a panel
// of 1935 gives rows of 1397.
void Dictation::SetOrderWidth() {
  auto& form = app.Form1.Get();
  const float panel = form.WordCuePicture->Width();
  for (int k = 1; k <= 5; ++k) {
    form.CueOrderPicture(k).SetWidth(panel - 538 * app.state.DpiRatio);
    form.WordCueImage(k).SetWidth(panel);
  }
}

// Widens the panel to hold the hints now showing and never narrows it; ResetCuePanel brings it
// back to its starting width. Call it after the captions are set, and KeepCuePanelInside after it,
// as the right edge may have moved.
void Dictation::SetCueWidth() {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  PictureBox& panel = *form.WordCuePicture;
  const float rowLeft = form.CueOrderPicture(1).Left();
  // The row grows to the text's right edge, then the panel grows if the row no longer fits. With
  // DpiRatio 1, rowLeft 60, a panel of 1935 and a right edge of 2000, the row becomes 2000 and the
  // panel 60 + 2000 + 15 = 2075.
  auto fit = [&](PictureBox& row, float right) {
    if (right > row.Width()) row.SetWidth(right);
    if (panel.Width() - rowLeft < row.Width()) panel.SetWidth(rowLeft + row.Width() + 15 * r);
  };
  // 1. Meaning, letters, phonetic: the reading label is never measured.
  for (int k : {1, 2, 4}) {
    const Label* label = HintLabelOf(form, k);
    fit(form.CueOrderPicture(k), label->Left() + label->Width() + 185 * r);
  }
  // 2. The word row ends with the exam tag.
  const PictureBox& tag = form.Picture7(elements::kHintRowExamTag);
  fit(form.CueOrderPicture(5), tag.Left() + tag.Width() + 60 * r);
  // 3.
  form.Shape1->SetWidth(panel.Width());
  form.ModeShape(elements::kHintPanelInnerFrame).SetWidth(panel.Width() - 45 * r);
  // All rows end equally wide, set by the widest one through the panel: 2075 - 60 - 15 gives 2000
  // again.
  for (int k = 1; k <= 5; ++k) {
    form.WordCueImage(k).SetWidth(panel.Width());
    form.CueOrderPicture(k).SetWidth(panel.Width() - rowLeft - 15 * r);
  }
}

void Dictation::ResetCuePanel() {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  // This width comes first because SetOrderWidth and both frames are measured from it.
  form.WordCuePicture->SetWidth(1935 * r);
  SetOrderWidth();
  form.Shape1->SetWidth(form.WordCuePicture->Width());
  form.ModeShape(elements::kHintPanelInnerFrame).SetWidth(form.WordCuePicture->Width() - 45 * r);
  SetCueStart();
}

void Dictation::OpenCuePanel(int index) {
  auto& s = app.state;
  // The index is needed by MoveCuePanelUnderWord below, and the panel gets its starting width
  // before it is placed, because KeepCuePanelInside tests the right edge. It is shown only once it
  // is in place.
  s.HintWordIndex = index;
  s.CueStep = 0;
  s.wnt = 0;
  ResetCuePanel();
  MoveCuePanelUnderWord();
  KeepCuePanelInside();
  app.Form1->WordCuePicture->SetVisible(true);
  PlaceTipBubbles();
}

void Dictation::MoveCuePanelUnderWord() {
  auto& form = app.Form1.Get();
  PictureBox& panel = *form.WordCuePicture;
  // When no label exists at this index the panel stays where it was.
  if (const DrawnLabel* word = form.ClickWordLabel[app.state.HintWordIndex]) {
    panel.SetLeft(form.BackModePicture->Left() + word->Left());
    panel.SetTop(word->Top() + word->Height() + 1045 * app.state.DpiRatio);
  }
}

// Places the panel again without touching its captions, so hints already given stay. It isn't
// shown while the done bubble is visible.
void Dictation::PlaceCuePanel() {
  auto& form = app.Form1.Get();
  MoveCuePanelUnderWord();
  KeepCuePanelInside();
  if (!form.Picture7(elements::kDictationDoneBubble).Visible()) form.WordCuePicture->SetVisible(true);
  PlaceTipBubbles();
}

void Dictation::KeepCuePanelInside() {
  auto& form = app.Form1.Get();
  PictureBox& panel = *form.WordCuePicture;
  const float inside = form.Width() - 180 * app.state.DpiRatio;
  // With DpiRatio 1, a form 12000 wide and a panel of 2000 at 10500, the right edge 12500 passes
  // 11820, so the panel moves to 9820.
  if (panel.Left() + panel.Width() > inside) panel.SetLeft(form.Width() - panel.Width() - 180 * app.state.DpiRatio);
}

void Dictation::PlaceCueRows() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const int positions[] = {s.ah1.toInt(), s.ah2.toInt(), s.ah3.toInt(), s.ah4.toInt(), s.ah5.toInt()};
  for (int k = 1; k <= 5; ++k) {
    const int position = positions[k - 1];
    // In order 2 the meaning has position 4 and its row goes to 1320, while the reading has
    // position 1 and goes to 60. A position outside 1 to 5 leaves its row where it is.
    if (position >= 1 && position <= 5) form.CueOrderPicture(k).SetTop(kRowTops[position - 1] * s.DpiRatio);
  }
}

// ---- Clicks on the labels

void Dictation::CueFristLabel_Click() {
  // A click goes back to one letter, however many were showing, while the hint row adds one letter
  // each time.
  app.state.wnt = 1;
  SetCueFristLabel();
}

void Dictation::WordReadLabel_Click() {
  SetWordReadLabel();
  app.words().ReadWord();
}

void Dictation::CuePronLabel_Click() { SetCuePronLabel(); }
void Dictation::CueWordTextLabel_Click() { SetCueWordTextLabel(); }

}  // namespace sundrel
