#include "words/word_card.h"

#include "app/app.h"
#include "window/form1.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// The card's design, in twips.
constexpr float kCardWidth = 5400, kCardHeight = 1800;
constexpr float kMargin = 300;
constexpr float kHeadwordTop = 150, kPronTop = 690, kMeaningTop = 1140;
constexpr float kIconSize = 240;
const FontSpec kHeadwordFont{QStringLiteral("Arial"), 15.75f, true};
const FontSpec kPronFont{QStringLiteral("pron"), 12.0f};
const FontSpec kMeaningFont{QStringLiteral("微软雅黑"), 10.5f};

Label* AutoLabel(Label* label, float left, float top, const FontSpec& font) {
  label->Move(left, top, 300, 300);
  label->SetFont(font);
  label->SetBackStyle(0);
  label->SetAutoSize(true);
  return label;
}

}  // namespace

WordPictureForm::WordPictureForm() : Form(QStringLiteral("WordPictureForm")) {
  Move(0, 0, kCardWidth, kCardHeight);
  SetBackColor(RGB(255, 255, 255));
  SetTopMost(true);
  SetShowInTaskbar(false);
  WordEnglishTextLabel = AutoLabel(new Label(this, QStringLiteral("WordEnglishTextLabel")), kMargin, kHeadwordTop, kHeadwordFont);
  WordMoreImage = new Image(this, QStringLiteral("WordMoreImage"));
  WordMoreImage->Move(kMargin, kHeadwordTop + 60, kIconSize, kIconSize);
  IconImage.Add(60, this)->Move(kMargin, kHeadwordTop + 105, kIconSize, kIconSize);
  Picture7.Add(64, this)->Move(kMargin, kHeadwordTop + 60, 900, kIconSize);
  Picture7(64).SetVisible(false);
  Image* frame = IconImage.Add(25, this);
  frame->Move(kMargin - 60, kHeadwordTop - 30, 600, 420);
  frame->SetVisible(false);
  WordPronTextLabel = AutoLabel(new Label(this, QStringLiteral("WordPronTextLabel")), kMargin, kPronTop, kPronFont);
  Label* bracket = AutoLabel(Label1.Add(90, this), kMargin, kPronTop, kMeaningFont);
  bracket->SetCaption(QStringLiteral("]"));
  WordChineseTextLabel = AutoLabel(new Label(this, QStringLiteral("WordChineseTextLabel")), kMargin, kMeaningTop, kMeaningFont);
  WordChineseTextLabel->SetVisible(false);
  // One meaning character wide: 24 of them make the meaning's line.
  Label* model = AutoLabel(Label5.Add(0, this), kMargin, kMeaningTop, kMeaningFont);
  model->SetAutoSize(false);
  model->Move(kMargin, kMeaningTop, 195, 300);
  model->SetVisible(false);
  Label* meaning = AutoLabel(Label5.Add(1, this), kMargin, kMeaningTop, kMeaningFont);
  meaning->SetWordWrap(true);
  Text1.Add(6, this)->Move(kMargin, kMeaningTop, kCardWidth - 2 * kMargin, 600);
  Text1(6).SetVisible(false);
}

WordCard::WordCard(App& app_) : Window([] { return std::make_unique<sundrel::WordPictureForm>(); }), app(app_) {}

QString WordCard::WordEnglishText() const {
  // A card that was never filled reads the current word.
  WordPictureForm* card = Window.IfLoaded();
  if (!card || card->WordEnglishTextLabel->Caption().isEmpty()) return app.state.CurrentWord;
  return card->WordEnglishTextLabel->Caption();
}

void WordCard::SetWordEnglishTextLabelFont(const QString& name) { Window->WordEnglishTextLabel->SetFontName(name); }

void WordCard::HideWordPictureForm() {
  if (WordPictureForm* card = Window.IfLoaded()) card->SetVisible(false);
}

QString WordCard::WordChineseText() const {
  WordPictureForm* card = Window.IfLoaded();
  return card ? card->WordChineseTextLabel->Caption() : QString();
}

void WordCard::WordPictureSet() {
  Window->Label1(90).SetVisible(true);
  PlaceHeadwordRow();
  PlacePronBracket();
  if (Form1* form = app.Form1.IfLoaded()) form->Timer25[Form1::kFitWordCard]->setEnabled(true);
}

void WordCard::PlaceHeadwordRow() {
  WordPictureForm& card = *Window;
  const float r = app.state.DpiRatio;
  Label& headword = *card.WordEnglishTextLabel;
  card.WordMoreImage->SetLeft(headword.Left() + headword.Width() + 30 * r);
  Image& level = card.IconImage(60);
  level.SetLeft(card.WordMoreImage->Left() + card.WordMoreImage->Width() + 30 * r);
  card.Picture7(64).SetLeft(level.Left() + level.Width() + 30 * r);
  level.SetTop(card.WordMoreImage->Top() + 45 * r);
  Image& frame = card.IconImage(25);
  frame.SetWidth(card.WordMoreImage->Left() + card.WordMoreImage->Width() + 60 * r - frame.Left());
  frame.SetHeight(headword.Height());
}

void WordCard::PlacePronBracket() {
  WordPictureForm& card = *Window;
  card.Label1(90).SetLeft(card.WordPronTextLabel->Left() + card.WordPronTextLabel->Width() + 30 * app.state.DpiRatio);
}

void WordCard::ShowWordPicture() {
  WordPictureForm& card = *Window;
  FitToContents();
  card.SetVisible(true);
  card.raise();
}

void WordCard::bmr() {
  WordPictureForm& card = *Window;
  Label& meaning = card.Label5(1);
  meaning.SetWidth(app.words().MeaningWrapWidth);
  meaning.SetCaption(card.WordChineseTextLabel->Caption());
  meaning.SetVisible(true);
  LastMeaningLabel = 1;
}

void WordCard::FitToContents() {
  WordPictureForm* card = Window.IfLoaded();
  if (!card) return;
  float right = 0, bottom = 0;
  for (Control* c : {static_cast<Control*>(card->WordEnglishTextLabel), static_cast<Control*>(card->WordMoreImage),
                     static_cast<Control*>(&card->Label1(90)), static_cast<Control*>(&card->Label5(LastMeaningLabel))}) {
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  card->SetWidth(std::max(kCardWidth, right + kMargin));
  card->SetHeight(std::max(kCardHeight, bottom + kMargin));
}

}  // namespace sundrel
