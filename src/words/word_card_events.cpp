// The word card's own window events: dragging by the background, the headword area's press and
// hold, the phrase parts' press, hold and release (their levels, their audio and their dictionary
// entries), the hover hints of the level icons and the exam tag, the level explanation skl, the
// word-forms help and the phonetic chart. The more icon and the exam tag's release are in
// word_more_menu.cpp, the editors in word_card_editing.cpp.

#include "app/app.h"
#include "app/notice_title.h"
#include "media/playback.h"
#include "platform/dialogs.h"
#include "tutorials/form11.h"
#include "tutorials/form19.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_levels.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using word_card::kParts;

constexpr int kLeftButton = 1;
constexpr int kHeadwordArea = 25;  // IconImage: the headword's press area
constexpr int kHeadwordStars = 60;  // IconImage 60 to 63: the headword's and the parts' stars
constexpr int kExamTag = 272;
constexpr int kLevelTip = 58, kExamTip = 3;  // Picture7: the hint boxes, with Label1(254) and Label1(3)
constexpr int kLevelTipText = 254, kExamTipText = 3;
constexpr int kHeadwordTagBox = 64;
constexpr int kInflectionLead = 168, kInflectionWord = 169;
constexpr float kPressedShift = 15;        // the speaker's pressed look, plain twips

const QString kLevelMessage = QStringLiteral(
    "软件根据权威英语词典的高频词汇和分级方法，科学选取英语常用词汇14000余个，按词频分级排列为五级，其中五星级、"
    "四星级、三星级高频和中频词（共3000余个）需重点记忆。");

// The part whose word label or speaker icon this is, from 0; -1 for any other element.
int PartOfWord(int label) {
  for (int k = 0; k < 3; ++k) {
    if (kParts[k].word == label) return k;
  }
  return -1;
}
int PartOfSpeaker(int icon) {
  for (int k = 0; k < 3; ++k) {
    if (kParts[k].speaker == icon) return k;
  }
  return -1;
}

}  // namespace

void WordCard::ConnectCardEvents(WordPictureForm& card) {
  // The background fills the window and follows its size; a new size ends both hovers.
  QObject::connect(&card, &Form::Resize, &card, [this, &card] {
    card.WordPicture->Move(0, 0, card.Width(), card.Height());
    LevelTipPlaced = false;
    ExamTipShown = false;
  });
  const auto press = [this](int, int, int, float x, float y) {
    pressX_ = x;
    pressY_ = y;
  };
  QObject::connect(&card, &Control::MouseDown, &card, press);
  QObject::connect(card.WordPicture, &Control::MouseDown, &card, press);
  QObject::connect(&card, &Control::MouseMove, &card,
                   [this](int, int button, int, float x, float y) { Drag(button, x, y); });
  QObject::connect(card.WordPicture, &Control::MouseMove, &card,
                   [this](int, int button, int, float x, float y) { WordPicture_MouseMove(button, x, y); });

  card.IconImage.Connect(&Control::MouseDown, &card, [this](int index, int button, int, float, float) {
    if (index == kHeadwordArea) return HeadwordArea_MouseDown(button);
    if (const int part = PartOfSpeaker(index); part >= 0) PartPress(part, button);
  });
  card.IconImage.Connect(&Control::MouseUp, &card, [this](int index, int, int, float, float) {
    if (index == kHeadwordArea) return HeldPressUp(Form1::kCardWordToBrowsing);
    if (const int part = PartOfSpeaker(index); part >= 0) PartRelease(part, true);
  });
  card.IconImage.Connect(&Control::MouseMove, &card, [this](int index, int, int, float, float) {
    if (index >= kHeadwordStars && index <= kHeadwordStars + 3) LevelHint(index - kHeadwordStars);
  });
  card.IconImage.Connect(&Control::Click, &card, [this](int index) {
    if (index >= kHeadwordStars && index <= kHeadwordStars + 3) skl();
  });
  card.Label1.Connect(&Control::MouseDown, &card, [this](int index, int button, int, float, float) {
    if (const int part = PartOfWord(index); part >= 0) PartPress(part, button);
  });
  card.Label1.Connect(&Control::MouseUp, &card, [this](int index, int, int, float, float) {
    if (const int part = PartOfWord(index); part >= 0) return PartRelease(part, false);
    if (index == kInflectionLead || index == kInflectionWord) WordFormsHelp();
  });
  card.Label1.Connect(&Control::MouseMove, &card, [this](int index, int, int, float, float) {
    if (index == kExamTag) ExamHint();
  });
  // The phonetic opens the chart; the card stays.
  QObject::connect(card.WordPronTextLabel, &Control::Click, &card, [this](int) { app.Form19->Show(*app.Form1); });
  // A click on the meaning edits it.
  card.Label5.Connect(&Control::Click, &card, [this](int) {
    app.state.WordEditMode = true;
    app.words().EditWordChinese();
  });
}

void WordCard::Drag(int button, float x, float y) {
  if (button != kLeftButton) return;
  WordPictureForm& card = *Window;
  card.Move(card.Left() - pressX_ + x, card.Top() - pressY_ + y);
}

void WordCard::WordPicture_MouseMove(int button, float x, float y) {
  WordPictureForm& card = *Window;
  card.Picture7(kLevelTip).SetVisible(false);
  card.Picture7(kExamTip).SetVisible(false);
  LevelTipPlaced = false;
  ExamTipShown = false;
  Drag(button, x, y);
  app.Form1->Timer25[Form1::kHideWordCard]->setEnabled(false);
  for (const word_card::PartDesign& part : kParts) {
    card.IconImage(part.star).SetVisible(false);
    card.Picture7(part.tagBox).SetVisible(false);
  }
}

void WordCard::HeadwordArea_MouseDown(int button) {
  app.state.ViewMode = 1;
  if (button == kLeftButton) app.Form1->Timer25[Form1::kCardWordToBrowsing]->setEnabled(true);
}

void WordCard::HeldPressUp(int holdSlot) {
  Form1& f1 = *app.Form1;
  f1.Timer25[holdSlot]->setEnabled(false);
  f1.Timer25[Form1::kHideWordCard]->setEnabled(false);
  app.state.WordEditMode = false;
  app.state.ViewMode = 1;
}

void WordCard::HeadwordMenu_Click() {
  app.Form1->Picture7(elements::kWordBrowsingReturnTip).SetVisible(false);
  app.words().WordMoreSet();
}

void WordCard::PartPress(int part, int button) {
  SharedState& s = app.state;
  WordPictureForm& card = *Window;
  const word_card::PartDesign& design = kParts[part];
  // 1-2.
  s.CurrentWordCut = card.Label1(design.word).Caption();
  nsk();
  // 3. A press whose release never came (a hold hid the card) does not push the icon further.
  Image& speaker = card.IconImage(design.speaker);
  if (!partPressed_[part]) speaker.Move(speaker.Left() + kPressedShift, speaker.Top() + kPressedShift);
  partPressed_[part] = true;
  // 4-5.
  s.ViewMode = 1;
  if (button == kLeftButton) app.Form1->Timer25[Form1::kCardWordToBrowsing]->setEnabled(true);
  // 6.
  card.IconImage(design.star).SetVisible(true);
  card.Picture7(design.tagBox).SetVisible(true);
}

void WordCard::PartRelease(int part, bool onSpeaker) {
  SharedState& s = app.state;
  WordPictureForm& card = *Window;
  const word_card::PartDesign& design = kParts[part];
  const auto back = [&] {
    Image& speaker = card.IconImage(design.speaker);
    if (partPressed_[part]) speaker.Move(speaker.Left() - kPressedShift, speaker.Top() - kPressedShift);
    partPressed_[part] = false;
  };
  const auto entry = [&] { s.CurrentDic = card.Label1(design.word).Caption(); };
  if (onSpeaker) {
    back();
    entry();
    HeldPressUp(Form1::kCardWordToBrowsing);
    app.words().FindDic();
    PartRead(part);
    return;
  }
  HeldPressUp(Form1::kCardWordToBrowsing);
  PartRead(part);
  back();
  entry();
  app.words().FindDic();
}

void WordCard::LevelHint(int j) {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  const Image& icon = card.IconImage(kHeadwordStars + j);
  PictureBox& box = card.Picture7(kLevelTip);
  // 1.
  if (j == 0) {
    ExamTipShown = false;
    card.Picture7(kExamTip).SetVisible(false);
  }
  // 2.
  box.SetVisible(true);
  box.SetTop(icon.Top() + icon.Height() + 30 * r);
  card.Label1(kLevelTipText).SetCaption(app.Form1->Label7(j).Caption());
  // 3. Only the headword's hint is kept inside the card.
  if (j != 0) {
    box.SetLeft(icon.Left());
    return;
  }
  if (LevelTipPlaced) return;
  box.SetLeft(icon.Left());
  if (box.Left() + box.Width() > card.Width() - 30 * r) box.SetLeft(card.Width() - box.Width() - 30 * r);
  LevelTipPlaced = true;
}

void WordCard::ExamHint() {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  // 1.
  LevelTipPlaced = false;
  // 2.
  if (!ExamTipShown) {
    PictureBox& box = card.Picture7(kExamTip);
    Label& text = card.Label1(kExamTipText);
    const QString tag = card.Label1(kExamTag).Caption();
    box.SetVisible(true);
    text.SetCaption(ExamVocabularyText(tag));
    box.SetWidth(text.Width() + 90 * r);
    const PictureBox& tagBox = card.Picture7(kHeadwordTagBox);
    box.SetTop(tagBox.Top() + tagBox.Height());
    card.Picture7(kLevelTip).SetVisible(false);
    box.SetLeft(card.Width() - box.Width() - 30 * r);
  }
  // 3.
  ExamTipShown = true;
}

void WordCard::skl() {
  HideWordPictureForm();
  app.media().VoicePause();
  MsgBox(kLevelMessage, vbInformation, kNoticeTitle);
}

void WordCard::WordFormsHelp() {
  WordPictureForm& card = *Window;
  app.Form11->Open(QStringLiteral("单词词形变化说明"), QStringLiteral("\\SETTING\\word.rtf"), card);
  HideWordPictureForm();
}

}  // namespace sundrel
