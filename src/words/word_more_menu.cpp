// The word card's more menu and its in-place editors: the word popup menu prepared for the card's
// word and the current sentence, the editors opened over the headword, phonetic and meaning, and
// the explanation of an exam-level tag.

#include <iterator>

#include "app/app.h"
#include "app/notice_title.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr int kInflectionRow = 47;
constexpr int kPronKeypad = 48;
constexpr int kPronEditor = 4, kHeadwordEditor = 5, kMeaningEditor = 6;
constexpr int kHeadwordRow = 25;  // IconImage: the hover frame of the headword row
constexpr int kExamTag = 272;
constexpr int kLeftButton = 1;

struct LevelMessage {
  const char16_t* tag;
  const char16_t* message;
};
constexpr LevelMessage kLevelMessages[] = {
    {u"(初中)", u"当前单词为初中英语词汇（词汇量1500左右）"},
    {u"(高中)", u"当前单词为高中英语词汇（词汇量3500左右）"},
    {u"(四级)", u"当前单词为大学英语四级词汇（词汇量4500左右）"},
    {u"(六级)", u"当前单词为大学英语六级词汇（词汇量6000左右）"},
    {u"(雅思)", u"当前单词为雅思词汇（词汇量7000-8000）"},
    {u"(托福)", u"当前单词为托福词汇（词汇量8000-10000）"},
    {u"(GRE)", u"当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）"},
};

QString LookUpCaption(const QString& word) { return QStringLiteral("查询") + u'“' + word + u'”'; }

// Opens an editor over what it edits, with its whole text selected.
void OpenEditor(TextBox& editor, qsizetype length) {
  editor.SetVisible(true);
  editor.SetFocus();
  editor.SetSelStart(0);
  editor.SetSelLength(static_cast<int>(length));
}

}  // namespace

QString ExamLevelMessage(const QString& tag) {
  for (const LevelMessage& level : kLevelMessages) {
    if (tag == QString::fromUtf16(level.tag)) return QString::fromUtf16(level.message);
  }
  return {};
}

void WordLookup::msl() {
  const QString message = ExamLevelMessage(app.state.CurrentWordLevel);
  if (!message.isEmpty()) MsgBox(message, vbInformation, kNoticeTitle);
}

void WordLookup::WordMoreSet() {
  SharedState& s = app.state;
  Form1& f1 = *app.Form1;
  Form2& menus = *app.Form2;
  WordPictureForm& card = *app.wordCard().Window;
  // 1. The full-text page keeps the key-sentence mark in every mode: the sentence's first token
  // is opaque while the sentence is key.
  const bool key = f1.AllWordTextLabel(s.PrevEndToken + 1).BackStyle() != 0;
  menus.WordSetSen->SetCaption(key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句"));
  // 2. A new word is drawn in another colour than its array's template.
  const bool fullText = s.ModeIndex == StudyMode::FullText;
  DrawnArray<DrawnLabel>& labels = fullText ? f1.AllWordTextLabel : f1.SenWordLabel;
  const int index = fullText ? s.AllCurrentWord : s.CurrentWriteIndex;
  const bool plain = labels(index).ForeColor() == labels(0).ForeColor();
  menus.AddKeyWord->SetCaption(plain ? QStringLiteral("将该单词设为生词") : QStringLiteral("取消该单词为生词"));
  // 3.
  const QString written = f1.SenWordLabel(s.CurrentWriteIndex).Caption();
  const bool phrase = written.contains(u'-') || written.contains(u' ');
  menus.CutThisWord->SetVisible(phrase);
  // 4.
  menus.WebFindWord(0).SetCaption(LookUpCaption(card.WordEnglishTextLabel->Caption()));
  menus.WebFindWord(1).SetCaption(LookUpCaption(written));
  for (int part = 0; part < static_cast<int>(std::size(word_card::kParts)); ++part)
    menus.WebFindWord(part + 2).SetCaption(LookUpCaption(card.Label1(word_card::kParts[part].word).Caption()));
  for (int k = 1; k <= 4; ++k) menus.WebFindWord(k).SetVisible(false);
  // 5. The card's fill leaves the third part's headword empty for a phrase of two parts.
  if (phrase) {
    menus.WebFindWord(2).SetVisible(true);
    menus.WebFindWord(3).SetVisible(true);
    if (!card.Label1(word_card::kParts[2].word).Caption().isEmpty()) menus.WebFindWord(4).SetVisible(true);
  }
  // 6.
  if (card.Picture7(kInflectionRow).Visible()) menus.WebFindWord(1).SetVisible(true);
  // 7.
  menus.WordMenu->Popup();
}

void WordCard::ConnectMoreMenu(WordPictureForm& card) {
  QObject::connect(card.WordMoreImage, &Control::Click, &card, [this](int) { HeadwordMenu_Click(); });
  card.IconImage.Connect(&Control::Click, &card, [this](int index) {
    if (index == kHeadwordRow) HeadwordMenu_Click();
  });
  // Held for 300 ms the icon goes to word fill-in with the card's word; the release ends the hold.
  QObject::connect(card.WordMoreImage, &Control::MouseDown, &card, [this](int, int button, int, float, float) {
    app.state.ViewMode = 1;
    if (button == kLeftButton) app.Form1->Timer25[Form1::kCardWordToFillIn]->setEnabled(true);
  });
  QObject::connect(card.WordMoreImage, &Control::MouseUp, &card,
                   [this](int, int, int, float, float) { HeldPressUp(Form1::kCardWordToFillIn); });
  card.Label1.Connect(&Control::MouseUp, &card, [this, &card](int index, int, int, float, float) {
    if (index != kExamTag) return;
    app.state.CurrentWordLevel = card.Label1(kExamTag).Caption();
    app.words().msl();
  });
}

void WordLookup::EditWordEnglish() {
  WordPictureForm& card = *app.wordCard().Window;
  const QString headword = card.WordEnglishTextLabel->Caption();
  TextBox& editor = card.Text1(kHeadwordEditor);
  editor.SetText(headword);
  OpenEditor(editor, headword.size());
}

void WordLookup::EditWordPron() {
  WordPictureForm& card = *app.wordCard().Window;
  const QString phonetic = card.WordPronTextLabel->Caption();
  TextBox& editor = card.Text1(kPronEditor);
  editor.SetText(phonetic);
  OpenEditor(editor, phonetic.size());
  card.Picture7(kPronKeypad).SetVisible(true);
}

void WordLookup::EditWordChinese() {
  WordCard& wordCard = app.wordCard();
  WordPictureForm& card = *wordCard.Window;
  TextBox& editor = card.Text1(kMeaningEditor);
  wordCard.PlaceMeaningEditor();
  OpenEditor(editor, card.WordChineseTextLabel->Caption().size());
}

}  // namespace sundrel
