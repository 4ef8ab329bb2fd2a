#include "words/word_card.h"

#include <QCursor>
#include <algorithm>
#include <initializer_list>

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/caption_bar.h"
#include "media/video_form.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/units.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_library.h"
#include "words/word_lookup.h"
#include "words/token_pick.h"

namespace sundrel {

namespace {

using word_card::CharBox;

// The card's design, in twips at 96 DPI; the window scales it by the ratio when it loads.
constexpr float kDesignWidth = 4875, kDesignHeight = 1800;
constexpr float kHeadwordLeft = 165, kHeadwordTop = 90;
constexpr float kSeparatorLeft = 180;
constexpr float kPartLeft = 285;
// The template of one meaning character: it has no caption, so its width is the design's.
constexpr float kMeaningModelWidth = 195;
const FontSpec kHeadwordFont{QStringLiteral("Arial"), 12.0f, true};
const FontSpec kBracketFont{QStringLiteral("新宋体"), 9.75f, true};
const FontSpec kPronFont{QStringLiteral("pron"), 9.75f, true};
const FontSpec kMeaningFont{QStringLiteral("新宋体"), 9.0f};
const FontSpec kTagFont{QStringLiteral("新宋体"), 9.0f};
const FontSpec kEditorFont{QStringLiteral("Times New Roman"), 12.0f};
constexpr qint32 kTagColor = RGB(0, 102, 204);
constexpr qint32 kLineColor = RGB(214, 222, 232);
const QString kNoMeaning = QStringLiteral("暂无解释");

using word_card::kParts;
using word_card::PartDesign;

// The phonetic keypad: the blank key, then the digits "1" ... "9", "0", one key width apart.
constexpr int kBlankKey = 219, kFirstDigitKey = 209;
constexpr float kKeyWidth = 240, kKeyHeight = 285;

float Right(const Control& c) { return c.Left() + c.Width(); }
float Bottom(const Control& c) { return c.Top() + c.Height(); }

Label* TextLabel(Label* label, float left, float top, const FontSpec& font) {
  label->Move(left, top, 300, 255);
  label->SetBackStyle(0);
  label->SetFont(font);
  label->SetAutoSize(true);
  return label;
}

// A small box that holds one label, as the tag boxes and hint boxes do.
PictureBox* Box(PictureBox* box, float left, float top, float width, float height, qint32 back) {
  box->Move(left, top, width, height);
  box->SetBorderStyle(0);
  box->SetBackColor(back);
  return box;
}

template <typename C>
C* Hidden(C* control) {
  control->SetVisible(false);
  return control;
}

// The load step of the window on a screen that is not at 96 DPI: every place, size and font size
// times the ratio; an image that does not stretch gets its picture's own size back.
void ScaleForScreen(Form& form, float r) {
  if (r == 1.0f) return;
  form.Move(form.Left() * r, form.Top() * r, form.Width() * r, form.Height() * r);
  for (Control* c : form.Controls()) {
    c->Move(c->Left() * r, c->Top() * r, c->Width() * r, c->Height() * r);
    c->SetFontSize(c->FontSize() * r);
    if (auto* image = qobject_cast<Image*>(c); image && !image->Stretch()) {
      image->SetStretch(true);
      image->SetStretch(false);
    }
  }
}

}  // namespace

WordPictureForm::WordPictureForm(float ratio) : Form(QStringLiteral("WordPictureForm")) {
  Move(0, 0, kDesignWidth, kDesignHeight);
  SetTopMost(true);
  SetShowInTaskbar(false);
  // The card never takes the focus from the study panel when it is shown.
  setAttribute(Qt::WA_ShowWithoutActivating);
  WordPicture = new PictureBox(this, QStringLiteral("WordPicture"));
  WordPicture->Move(0, 0, kDesignWidth, kDesignHeight);
  WordPicture->SetBorderStyle(0);
  WordPicture->SetBackColor(RGB(255, 255, 255));
  PictureBox* face = WordPicture;

  Shape* border = ModeShape.Add(2, face);
  border->Move(0, 0, kDesignWidth, kDesignHeight);
  border->SetBorderColor(RGB(127, 157, 185));

  // Headword row.
  WordEnglishTextLabel =
      TextLabel(new Label(face, QStringLiteral("WordEnglishTextLabel")), kHeadwordLeft, kHeadwordTop, kHeadwordFont);
  IconImage.Add(25, face)->Move(kHeadwordLeft - 60, kHeadwordTop - 30, 600, 420);
  WordMoreImage = new Image(face, QStringLiteral("WordMoreImage"));
  WordMoreImage->Move(900, kHeadwordTop + 45, 240, 240);
  IconImage.Add(60, face)->Move(1200, kHeadwordTop + 90, 15, 165);
  PictureBox* tagBox = Box(Picture7.Add(64, face), 1500, kHeadwordTop + 75, 600, 240, RGB(255, 255, 255));
  TextLabel(Label1.Add(272, tagBox), 0, 0, kTagFont)->SetForeColor(kTagColor);

  // Phonetic row.
  TextLabel(Label1.Add(89, face), kHeadwordLeft, 510, kBracketFont)->SetCaption(QStringLiteral("["));
  WordPronTextLabel = TextLabel(new Label(face, QStringLiteral("WordPronTextLabel")), 300, 480, kPronFont);
  TextLabel(Label1.Add(90, face), 600, 510, kBracketFont)->SetCaption(QStringLiteral("]"));

  // Meaning: the hidden text and the template of its character labels, which keeps the design's
  // width and takes the line height of its font.
  WordChineseTextLabel =
      Hidden(TextLabel(new Label(face, QStringLiteral("WordChineseTextLabel")), kHeadwordLeft, 840, kMeaningFont));
  Label* model = Hidden(TextLabel(Label5.Add(0, face), kHeadwordLeft, 840, kMeaningFont));
  model->SetWidth(kMeaningModelWidth);
  model->SetWordWrap(true);
  model->SetToolTipText(QStringLiteral("点击修改"));

  // The phrase parts.
  for (const PartDesign& part : kParts) {
    TextLabel(Label1.Add(part.word, face), kPartLeft, 1200, kHeadwordFont);
    TextLabel(Label1.Add(part.phonetic, face), kPartLeft, 1500, kPronFont);
    TextLabel(Label1.Add(part.meaning, face), kPartLeft, 1800, kMeaningFont);
    Label* line = Hidden(Label1.Add(part.separator, face));
    line->Move(kSeparatorLeft, 1185, kDesignWidth - 360, 15);
    line->SetBackStyle(1);
    line->SetBackColor(kLineColor);
    IconImage.Add(part.speaker, face)->Move(1200, 1200, 240, 240);
    Hidden(IconImage.Add(part.star, face))->Move(1500, 1245, 15, 165);
    PictureBox* partTag = Hidden(Box(Picture7.Add(part.tagBox, face), 1800, 1230, 600, 240, RGB(255, 255, 255)));
    TextLabel(Label1.Add(part.tagBox, partTag), 0, 0, kTagFont)->SetForeColor(kTagColor);
  }

  // The inflection row: "（" hint, the word as written, "）".
  PictureBox* row = Box(Picture7.Add(47, face), kHeadwordLeft, 1200, 3000, 255, RGB(255, 255, 255));
  row->SetVisible(false);
  row->SetToolTipText(QStringLiteral("点击查看详细说明"));
  TextLabel(Label1.Add(168, row), 0, 0, kMeaningFont);
  TextLabel(Label1.Add(169, row), 600, 0, kMeaningFont)->SetForeColor(kTagColor);
  TextLabel(Label1.Add(170, row), 1200, 0, kMeaningFont)->SetCaption(QStringLiteral("）"));

  // Hover tips of the badges.
  PictureBox* levelTip = Hidden(Box(Picture7.Add(58, face), 900, 600, 1500, 285, RGB(255, 255, 225)));
  TextLabel(Label1.Add(254, levelTip), 45, 30, kTagFont);
  PictureBox* examTip = Hidden(Box(Picture7.Add(3, face), 900, 600, 1500, 285, RGB(255, 255, 225)));
  TextLabel(Label1.Add(3, examTip), 45, 30, kTagFont);

  // The in-place editors and the phonetic keypad.
  PictureBox* keypad = Hidden(Box(Picture7.Add(48, face), kHeadwordLeft, 735, 2700, 330, RGB(240, 247, 255)));
  for (int j = 0; j <= 10; ++j) {
    Label* key = Label1.Add(j == 0 ? kBlankKey : kFirstDigitKey + j - 1, keypad);
    key->Move(30 + j * kKeyWidth, 22, kKeyWidth, kKeyHeight);
    key->SetFont(kPronFont);
    key->SetAlignment(2);
    key->SetBorderStyle(1);
    key->SetBackColor(RGB(255, 255, 255));
    if (j > 0) key->SetCaption(QString::number(j % 10));
  }
  TextBox* pronEditor = Hidden(Text1.Add(4, face));
  pronEditor->Move(kHeadwordLeft, 480, 2400, 285);
  pronEditor->SetFont(kPronFont);
  TextBox* headwordEditor = Hidden(Text1.Add(5, face));
  headwordEditor->Move(kHeadwordLeft, kHeadwordTop, 2400, 375);
  headwordEditor->SetFont(kEditorFont);
  TextBox* meaningEditor = Hidden(Text1.Add(6, face));
  meaningEditor->SetMultiLine(true);
  meaningEditor->Move(kHeadwordLeft, 840, kDesignWidth - 2 * kHeadwordLeft, 600);
  meaningEditor->SetFont(kMeaningFont);
  for (int k : {4, 5, 6}) Text1(k).SetToolTipText(QStringLiteral("修改完成后请按回车或点击页面空白处确认"));
  WordPronTextLabel->SetToolTipText(QStringLiteral("点击查看音标教程"));

  // The hand over everything that reacts to a press; the text pointer over the meaning.
  for (Control* c : std::initializer_list<Control*>{WordMoreImage, WordPronTextLabel, &IconImage(25), &IconImage(60)})
    c->SetMousePointer(vbCustom);
  for (const PartDesign& part : kParts) {
    for (Control* c : std::initializer_list<Control*>{&Label1(part.word), &IconImage(part.speaker),
                                                        &IconImage(part.star), &Label1(part.tagBox)})
      c->SetMousePointer(vbCustom);
  }
  for (int k : {168, 169, 170, 272}) Label1(k).SetMousePointer(vbCustom);
  for (int k = kFirstDigitKey; k <= kBlankKey; ++k) Label1(k).SetMousePointer(vbCustom);
  model->SetMousePointer(vbIbeam);

  ScaleForScreen(*this, ratio);
}

WordCard::WordCard(App& app_)
    : Window([this] {
        auto card = std::make_unique<sundrel::WordPictureForm>(Ratio());
        // The card's own pictures: the more icon and the parts' speakers.
        card->WordMoreImage->LoadPicture(app.Path(QStringLiteral("Bitmap\\WordMore.gif")));
        for (const PartDesign& part : kParts)
          card->IconImage(part.speaker).LoadPicture(app.Path(QStringLiteral("Bitmap\\Read_0.gif")));
        ConnectMoreMenu(*card);
        ConnectCardEvents(*card);
        ConnectEditors(*card);
        return card;
      }),
      app(app_) {
  PointerPixels = [this] {
    // Qt gives logical pixels; the card counts the screen's own, 15 x DpiRatio twips each.
    const QPoint at = QCursor::pos();
    const double twipsPerPixel = kTwipsPerPixel * Ratio();
    return QPointF(PixelsToTwips(at.x()) / twipsPerPixel, PixelsToTwips(at.y()) / twipsPerPixel);
  };
}

float WordCard::Ratio() const { return app.state.DpiRatio; }

void WordCard::BringWordPictureFormToFront() { Window->raise(); }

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

void WordCard::HideWordPictureFormOver(const QWidget& panel) {
  WordPictureForm* card = Window.IfLoaded();
  if (!card || !card->isVisible() || !panel.isVisible()) return;
  const QRect covered(panel.mapToGlobal(QPoint(0, 0)), panel.size());
  if (card->frameGeometry().intersects(covered)) card->SetVisible(false);
}

QString WordCard::WordChineseText() const {
  WordPictureForm* card = Window.IfLoaded();
  return card ? card->WordChineseTextLabel->Caption() : QString();
}

Label& WordCard::LastMeaningLabel() {
  WordPictureForm& card = *Window;
  Label* last = card.Label5[MeaningCharCount];
  return last ? *last : card.Label5(0);
}

void WordCard::SetCardWidth(float width) {
  WordPictureForm& card = *Window;
  card.SetWidth(width);
  card.WordPicture->SetWidth(width);
  card.ModeShape(2).SetWidth(width);
}

void WordCard::SetCardHeight(float height) {
  WordPictureForm& card = *Window;
  card.SetHeight(height);
  card.WordPicture->SetHeight(height);
  card.ModeShape(2).SetHeight(height);
}

// ---- Layout pass

void WordCard::stb() {
  SetCardFonts();
  PlaceCardParts();
}

void WordCard::SetCardFonts() {
  WordPictureForm& card = *Window;
  const Form1* main = app.Form1.IfLoaded();
  const DrawnLabel* pageWord = main ? main->AllWordTextLabel[0] : nullptr;
  const float wordSize = pageWord ? pageWord->FontSize() : kHeadwordFont.size;
  const float meaningSize = word_card::MeaningSize(wordSize);
  Label& headword = *card.WordEnglishTextLabel;
  Label& model = card.Label5(0);
  // 1.
  headword.SetFontSize(wordSize);
  headword.SetFontName(QStringLiteral("Arial"));
  // 6.
  model.SetFontSize(meaningSize);
  card.WordChineseTextLabel->SetFontSize(meaningSize);
  // 7-10.
  for (const PartDesign& part : kParts) {
    card.Label1(part.word).SetFontSize(headword.FontSize());
    card.Label1(part.meaning).SetFontSize(model.FontSize());
  }
  // 11, 12, 14.
  card.Text1(5).SetFontSize(headword.FontSize());
  card.Text1(4).SetFontSize(card.WordPronTextLabel->FontSize());
  card.Text1(6).SetFontSize(model.FontSize());
}

void WordCard::PlaceCardParts() {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  Label& headword = *card.WordEnglishTextLabel;
  Label& pron = *card.WordPronTextLabel;
  Label& model = card.Label5(0);
  // 2.
  Image& more = *card.WordMoreImage;
  more.SetTop(headword.Top() + headword.Height() / 2 - more.Height() / 2 + 15 * r);
  // 3.
  pron.SetTop(Bottom(headword) + 60 * r);
  // 4.
  card.Label1(89).SetTop(pron.Top() + 30 * r);
  card.Label1(90).SetTop(pron.Top() + 30 * r);
  // 5.
  card.Label1(89).SetLeft(headword.Left());
  pron.SetLeft(Right(card.Label1(89)));
  card.Label1(90).SetLeft(Right(pron));
  // 6.
  model.SetTop(Bottom(pron) + 90 * r);
  // 7-10. Each part under the one before it; part 1 under the meaning as the last flow left it.
  const Label* above = &LastMeaningLabel();
  for (const PartDesign& part : kParts) {
    Label& word = card.Label1(part.word);
    Label& phonetic = card.Label1(part.phonetic);
    Label& meaning = card.Label1(part.meaning);
    Image& speaker = card.IconImage(part.speaker);
    word.SetTop(Bottom(*above) + 60 * r);
    card.Label1(part.separator).SetTop(word.Top() - 15 * r);
    card.Label1(part.separator).SetWidth(card.Width() - 360 * r);
    speaker.SetTop(word.Top() + word.Height() / 2 - speaker.Height() / 2 + 15 * r);
    card.IconImage(part.star).SetTop(speaker.Top() + 45 * r);
    phonetic.SetTop(Bottom(word) + 15 * r);
    meaning.SetTop(Bottom(phonetic) + 45 * r);
    above = &meaning;
  }
  // 11.
  card.Text1(5).Move(headword.Left(), headword.Top(), headword.Width(), headword.Height());
  // 12.
  TextBox& pronEditor = card.Text1(4);
  pronEditor.SetHeight(pron.Height());
  pronEditor.SetTop(pron.Top());
  pronEditor.SetLeft(card.Label1(89).Left());
  // 13.
  card.Picture7(48).SetTop(Bottom(pron));
  // 14.
  PlaceMeaningEditor();
}

void WordCard::PlaceMeaningEditor() {
  WordPictureForm& card = *Window;
  TextBox& editor = card.Text1(6);
  editor.SetWidth(card.Width() - editor.Left() - 45 * Ratio());
  // Before the first flow there are no character labels to span.
  const Label* first = card.Label5[1];
  if (!first) return;
  const float span = Bottom(LastMeaningLabel()) - first->Top();
  const float height = std::max(span, editor.WholeTextHeight());
  editor.SetHeight(height);
  editor.SetTop(first->Top() - (height - span) / 2);
  editor.SetLeft(first->Left());
}

// ---- Meaning flow

void WordCard::bmr() {
  WordPictureForm& card = *Window;
  // 1.
  stb();
  Label& model = card.Label5(0);
  const QString meaning = card.WordChineseTextLabel->Caption();
  // 2. The array's indexes end at 32767; characters beyond are not shown.
  MeaningCharCount = static_cast<int>(std::min<qsizetype>(meaning.size(), 32767));
  // 3.
  const int loaded = card.Label5.UBound();
  for (int i = 1; i <= loaded; ++i) {
    card.Label5(i).SetVisible(false);
    card.Label5(i).SetFontSize(model.FontSize());
  }
  // 4. New labels are copies of the template that size themselves to their one character.
  for (int i = loaded + 1; i <= MeaningCharCount; ++i) {
    if (!card.Label5.Load(i)) continue;
    Label& added = card.Label5(i);
    added.SetWordWrap(false);
    added.SetFontSize(model.FontSize());
    added.SetVisible(true);
  }
  // 5.
  std::vector<CharBox> chars(static_cast<size_t>(MeaningCharCount));
  for (int i = 1; i <= MeaningCharCount; ++i) {
    Label& c = card.Label5(i);
    c.SetFontSize(model.FontSize());
    c.SetCaption(meaning.mid(i - 1, 1));
    chars[static_cast<size_t>(i - 1)] = {c.Width(), c.Height(), 0, 0};
  }
  const CharBox line{model.Width(), model.Height(), model.Left(), model.Top()};
  word_card::FlowMeaning(chars, card.WordEnglishTextLabel->Left() + 30, line, app.words().MeaningWrapWidth);
  for (int i = 1; i <= MeaningCharCount; ++i) {
    Label& c = card.Label5(i);
    c.Move(chars[static_cast<size_t>(i - 1)].left, chars[static_cast<size_t>(i - 1)].top);
    c.SetVisible(true);
  }
}

// ---- The fill

void WordCard::PlaceHeadwordRow() {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  Label& headword = *card.WordEnglishTextLabel;
  Image& more = *card.WordMoreImage;
  Image& stars = card.IconImage(60);
  // 4.1-4.2
  more.SetLeft(Right(headword) + 30 * r);
  stars.SetLeft(Right(more) + 30 * r);
  // 4.3-4.4
  PlaceExamBadge();
  // 4.5
  Image& area = card.IconImage(25);
  area.SetWidth(Right(more) + 60 * r - area.Left());
  area.SetHeight(headword.Height());
}

void WordCard::PlaceExamBadge() {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  Image& stars = card.IconImage(60);
  PictureBox& badge = card.Picture7(elements::Number(elements::kWordBrowsingExamTag));
  badge.SetLeft(Right(stars) + (stars.Visible() ? 30 * r : -30 * r));
  stars.SetTop(card.WordMoreImage->Top() + 45 * r);
  badge.SetTop(stars.Top() - 15 * r);
}

void WordCard::PlacePronBracket() {
  WordPictureForm& card = *Window;
  card.Label1(90).SetLeft(Right(*card.WordPronTextLabel) + 30 * Ratio());
}

void WordCard::WordPictureSet() {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  // 1. The layout puts the speakers back where a press that was never released left them.
  partPressed_.fill(false);
  stb();
  // 2.
  for (int k : {58, 3}) card.Picture7(k).SetVisible(false);
  for (const PartDesign& part : kParts) card.Label1(part.separator).SetVisible(false);
  // 3. Twenty-five widths of the empty template, itself already scaled: the ratio counts twice.
  SetCardWidth(card.Label5(0).Width() * 25 * r);
  // 4.
  PlaceHeadwordRow();
  PlacePronBracket();
  // 5.
  if (card.Width() - 90 * r < Right(*card.WordMoreImage)) SetCardWidth(Right(*card.WordMoreImage) + 115 * r);
  // 6.
  SetCardHeight(Bottom(LastMeaningLabel()) + 120 * r);
  // 7.
  for (int k : {153, 156, 157, 158, 159, 160, 161, 162, 163, 168}) card.Label1(k).SetCaption(QString());
  card.IconImage(36).SetVisible(true);
  // 8.
  const word_card::PhraseSplit split = word_card::SplitPhrase(card.WordEnglishTextLabel->Caption(), WordCutChar);
  WordCutChar = split.cutChar;
  if (split.IsPhrase()) {
    WordCutPos1 = split.pos1;
    WordCutPos2 = split.pos2;
    for (int k = 0; k < split.parts.size(); ++k) FillPart(k, split.parts[k]);
    // Phrase sizing: the parts' rows and separators, then the meaning on one line (unless it is
    // wider than the main window) and the card widened to it and to the parts' meanings.
    ShowPhraseRows();
    SizePhrase(static_cast<int>(split.parts.size()));
    app.words().MeaningWrapWidth = app.Form1->Width();
    bmr();
    WidenForPhrase();
  } else {
    ShowSingleWord();
  }
  // 9.
  InflectionRow();
  // 10.
  BringWordPictureFormToFront();
  PlaceBesidePointer();
  // 11. The second pass brings the part rows under the meaning as it is now laid out.
  if (split.IsPhrase()) {
    bmr();
    SizePhrase(static_cast<int>(split.parts.size()));
    KeepOnScreen();
  }
  // 12. The badge follows the stars of the new word, not those of the word before.
  SetWordLevel();
  PlaceExamBadge();
  // 13.
  if (Form1* form = app.Form1.IfLoaded()) form->Timer25[Form1::kFitWordCard]->setEnabled(true);
}

void WordCard::FillPart(int part, const QString& text) {
  WordPictureForm& card = *Window;
  WordLookup& words = app.words();
  const PartDesign& design = kParts[part];
  Label& word = card.Label1(design.word);
  Label& phonetic = card.Label1(design.phonetic);
  Label& meaning = card.Label1(design.meaning);
  // 1.
  word.SetCaption(text);
  // 2-3. A straight search of the text, which part lookups never change.
  const QString& data = app.state.WordData;
  const WordEntry entry = EntryAt(data, FindEntryInText(data, text));
  words.WordPos = entry.pos;
  words.WordEndPos = entry.endPos;
  if (entry.Found()) {
    app.state.WordMid = entry.mid;
    phonetic.SetCaption(u'[' + entry.pron + u']');
    meaning.SetCaption(entry.meaning);
  } else {
    // 4.
    words.InflectWord = text;
    words.FindWinWord();
    if (words.WordPos > 0) {
      word.SetCaption(words.BaseWord);
      phonetic.SetCaption(u'[' + words.BasePron + u']');
      meaning.SetCaption(words.BaseChinese);
    } else {
      phonetic.SetCaption(QStringLiteral("[]"));
      meaning.SetCaption(kNoMeaning);
    }
  }
  // The part's icons after its word.
  const float r = Ratio();
  Image& speaker = card.IconImage(design.speaker);
  speaker.SetLeft(Right(word) + 45 * r);
  card.IconImage(design.star).SetLeft(Right(speaker) + 30 * r);
}

void WordCard::ShowPhraseRows() {
  WordPictureForm& card = *Window;
  card.Label1(153).SetVisible(true);
  for (int k : {34, 35, 36}) card.IconImage(k).SetVisible(true);
  card.Label1(156).SetVisible(true);
}

void WordCard::SizePhrase(int parts) {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  // With two parts the card's bottom edge cuts off part 3's speaker where the layout put it.
  SetCardHeight(Bottom(card.Label1(parts == 3 ? 163 : 160)) + 127 * r);
  card.Label1(239).SetVisible(true);
  card.Label1(262).SetVisible(true);
  card.Label1(263).SetVisible(parts == 3);
}

void WordCard::WidenForPhrase() {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  auto widen = [&](float measure) {
    if (card.Width() - 270 * r < measure) SetCardWidth(measure + 270 * r);
  };
  widen(Right(*card.WordMoreImage));
  widen(Right(LastMeaningLabel()));
  for (int k : {157, 160, 163}) widen(card.Label1(k).Width());
}

void WordCard::ShowSingleWord() {
  WordPictureForm& card = *Window;
  card.Label1(153).SetVisible(false);
  for (int k : {34, 35, 36}) card.IconImage(k).SetVisible(false);
  card.Label1(156).SetVisible(false);
}

void WordCard::InflectionRow() {
  WordPictureForm& card = *Window;
  const float r = Ratio();
  PictureBox& row = card.Picture7(47);
  QString written;
  if (const Form1* form = app.Form1.IfLoaded()) {
    if (const DrawnLabel* word = form->SenWordLabel[app.state.CurrentWriteIndex]) written = word->Caption();
  }
  const std::optional<QString> hint =
      word_card::InflectionHint(card.WordEnglishTextLabel->Caption(), written, card.WordChineseTextLabel->Caption(),
                                !card.Label1(153).Caption().isEmpty());
  if (!hint) {
    row.SetVisible(false);
    return;
  }
  row.SetVisible(true);
  // 1.
  Label& lead = card.Label1(168);
  Label& word = card.Label1(169);
  Label& close = card.Label1(170);
  lead.SetCaption(u'（' + *hint);
  word.SetCaption(written.toLower());
  // 2.
  card.IconImage(36).SetVisible(false);
  // 3.
  word.SetLeft(Right(lead));
  close.SetLeft(Right(word));
  row.SetWidth(Right(close));
  // 4.
  const float needed = row.Left() + row.Width() + 45 * r;
  if (needed > card.Width()) {
    SetCardWidth(needed);
    app.words().MeaningWrapWidth = row.Width();
    bmr();
  }
  // 5.
  row.SetTop(Bottom(LastMeaningLabel()) + 60 * r);
  SetCardHeight(Bottom(row) + 60 * r);
}

// ---- Placement and showing

word_card::Placement WordCard::PlacementNow() {
  WordPictureForm& card = *Window;
  word_card::Placement in;
  in.ratio = Ratio();
  const QPointF pointer = PointerPixels ? PointerPixels() : QPointF();
  in.pointerX = pointer.x();
  in.pointerY = pointer.y();
  WindowFrame& frame = app.frame();
  in.screenWidth = frame.ScreenWidth();
  in.screenHeight = frame.ScreenHeight();
  in.taskbar = frame.GetTaskbarHeight();
  in.cardWidth = card.Width();
  in.cardHeight = card.Height();
  return in;
}

void WordCard::PlaceBesidePointer() {
  const word_card::CardPlace at = word_card::PlaceBesidePointer(PlacementNow());
  Window->Move(at.left, at.top);
}

void WordCard::KeepOnScreen() {
  WordPictureForm& card = *Window;
  const word_card::CardPlace at = word_card::KeepInside(PlacementNow(), {card.Left(), card.Top()});
  card.Move(at.left, at.top);
}

void WordCard::ShowWordPicture() {
  WordPictureForm& card = *Window;
  const bool focusToMode = app.state.ModeIndex != StudyMode::Mini;
  // The focus goes to the mode's own control before the card shows: the note box it may leave
  // stores its note and closes the card then, and the focus moves at once (not once the press
  // that opens the card is over), so that closing would take away the card just shown.
  if (focusToMode) app.modes().SetFoc();
  // 1.
  if (app.state.ModeIndex == StudyMode::Video) {
    card.Show(*app.VideoForm);
  } else {
    card.Show(*app.Form1);
  }
  // 2. (The card opens without taking the focus; this keeps it where step 1 found it.)
  if (focusToMode) app.modes().SetFoc();
}

void WordCard::LookChinese() {
  SharedState& s = app.state;
  WordLookup& words = app.words();
  s.CurrentWord = s.ParsedBaseForm;
  words.FindCurrentWord();
  WordPictureSet();
  ShowWordPicture();
  words.SetWordNavEnabled();
}

void WordCard::VideoWord(int videoIndex) {
  SharedState& s = app.state;
  WordLookup& words = app.words();
  Form1& form = *app.Form1;
  // 1-2. Only word tokens carry the hand pointer.
  s.SenCurrentWord = videoIndex;
  const DrawnLabel* token = form.SenWordLabel[videoIndex];
  if (!token || token->MousePointer() != vbCustom) return;
  // 3.
  s.ParseTokenIndex = videoIndex;
  words.ParseSenWord();
  // 4.
  app.fullText().SetAllKeySen();
  if (s.CurrentBook != kNoteBook && s.ShiftDown) app.library().SetNote();
  // 5 to 7.
  PickAndReadToken(app, videoIndex);
  // 8. Over the video, then over the caption bar.
  WordPictureForm& card = *Window;
  card.Show(*app.VideoForm);
  card.Show(*app.Form15);
  // 9.
  words.SetWordNavEnabled();
}

// ---- Deferred sizing (Timer25 slot 33)

void WordCard::FitToContents() {
  WordPictureForm* loaded = Window.IfLoaded();
  if (!loaded) return;
  WordPictureForm& card = *loaded;
  const float r = Ratio();
  const Image& stars = card.IconImage(60);
  const float needed =
      stars.Left() + stars.Width() + 120 * r + card.Picture7(elements::Number(elements::kWordBrowsingExamTag)).Width();
  if (needed <= card.Width()) return;
  // 1.
  SetCardWidth(needed);
  // 2.
  app.words().MeaningWrapWidth = card.Width() - 90 * r;
  bmr();
  // 3.
  Label& last = LastMeaningLabel();
  const Label* first = card.Label5[1];
  PictureBox& row = card.Picture7(47);
  const QString headword = card.WordEnglishTextLabel->Caption();
  if (row.Visible()) {
    row.SetTop(Bottom(last) + 60 * r);
    SetCardHeight(Bottom(row) + 60 * r);
  } else if (first && MeaningCharCount > 0 && last.Top() > first->Top()) {
    SetCardHeight(Bottom(last) + 120 * r);
  } else if (!headword.contains(u' ') && !headword.contains(u'-')) {
    Label& pron = *card.WordPronTextLabel;
    pron.SetTop(pron.Top() + 30 * r);
    card.Label1(89).SetTop(pron.Top() + 30 * r);
    card.Label1(90).SetTop(pron.Top() + 30 * r);
    card.Label1(89).SetLeft(card.WordEnglishTextLabel->Left());
    for (Label* c : card.Label5.Elements()) c->SetTop(c->Top() + 45);
    SetCardHeight(Bottom(LastMeaningLabel()) + 180 * r);
    card.Text1(4).SetTop(pron.Top());
    PlaceMeaningEditor();
  }
  // 4.
  card.ModeShape(2).SetHeight(card.Height());
  KeepOnScreen();
}

}  // namespace sundrel
