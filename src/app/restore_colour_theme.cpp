// Step 23 of the start-up: the page colour, which also names the colour theme ticked in the
// settings menu, and the English and Chinese fonts of the full-text page with their copies.

#include "app/app.h"
#include "app/start_up.h"
#include "menus/form2.h"
#include "menus/panel_fonts.h"
#include "platform/values.h"
#include "presentation/sentence_values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

// The themes by their exact page colour, in the order they are compared, with the shade the
// new-word list's label takes at start.
struct Theme {
  qint32 page;
  int item;  // of Form2.BackColorSet
  qint32 shade;
};
constexpr Theme kThemes[] = {
    {RGB(241, 245, 251), 1, RGB(237, 237, 237)},
    {RGB(255, 255, 255), 0, RGB(245, 245, 245)},
    {RGB(199, 237, 204), 2, RGB(227, 227, 227)},
};

}  // namespace

void StartUp::RestoreColourThemeAndFonts() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  Form2& m = app.Form2.Get();
  PictureBox* page = form.AllWordTextPicture;
  // 1. The leading number, made whole; a number that is no colour leaves the page's.
  RestoreField(87);
  const qint32 colour = page ? page->BackColor() : RGB(255, 255, 255);
  // 2.
  for (int box : {37, 35, 42, 61}) form.Picture7(box).SetBackColor(colour);
  // 3. A custom colour ticks no theme.
  const Theme* theme = nullptr;
  for (const Theme& t : kThemes) {
    if (t.page == colour) {
      theme = &t;
      break;
    }
  }
  if (theme) {
    m.BackColorSet(theme->item).SetChecked(true);
    form.Label1(elements::kWordListBand).SetBackColor(theme->shade);
    form.Picture7(elements::kListResetPanel).SetBackColor(form.Label1(elements::kWordListBand).BackColor());
  } else {
    form.Picture7(elements::kListResetPanel).SetBackColor(form.Label1(elements::kWordListBand).BackColor());
    for (int item : {1, 0, 2}) m.BackColorSet(item).SetChecked(false);
  }
  // 4, 5.
  m.SetPageColour(colour);
  // 6. The English size by the leading number; a size the label refuses leaves its own.
  DrawnLabel& english = form.AllWordTextLabel(0);
  RestoreField(88);
  // 7. The word card's layout follows the English size: its fonts now, its places when it is next
  // laid out, before it is first shown (nothing reads them before).
  app.wordCard().SetCardFonts();
  // 8 to 10. The Chinese size only from a text that is wholly a number.
  RestoreField(89);
  DrawnLabel& chinese = form.AllChineseLabel(0);
  RestoreField(90);
  RestoreField(91);
  // 11. The text view's rows and the new-word list's column templates (the list's rows copy them
  // when it is built); the free-spelling sentence follows the sentence font.
  DrawnLabel& row = form.EnglishTextLabel(0);
  DrawnTextBox& rowBox = form.Text2(0);
  row.SetFontSize(english.FontSize());
  rowBox.SetFontSize(english.FontSize());
  row.SetFontName(english.FontName());
  rowBox.SetFontName(english.FontName());
  DrawnLabel& listWord = form.WordEnglishLabel(0);
  listWord.SetFontName(english.FontName());
  listWord.SetFontSize(english.FontSize());
  form.WordPronLabel(0).SetFontSize(panel_fonts::Scaled(english.FontSize(), panel_fonts::kListPhoneticScale));
  DrawnLabel& listMeaning = form.WordChineseLabel(0);
  listMeaning.SetFontSize(panel_fonts::Scaled(english.FontSize(), panel_fonts::kListMeaningScale));
  listMeaning.SetFontName(chinese.FontName());
  DrawnLabel& chineseRow = form.ChineseTextLabel(0);
  chineseRow.SetFontSize(chinese.FontSize());
  chineseRow.SetFontName(chinese.FontName());
  const DrawnLabel& sentence = form.SenWordLabel(0);
  for (ControlProperties* masked : std::initializer_list<ControlProperties*>{form.WriteSenEnglishLabel, form.RichTextBox2}) {
    if (!masked) continue;
    masked->SetFontName(sentence.FontName());
    masked->SetFontSize(sentence.FontSize());
  }
  // 12. The Chinese row keeps its foot where a 210-twip line has it.
  chineseRow.SetTop(chineseRow.Top() - (chineseRow.Height() - 210 * s.DpiRatio));
}

}  // namespace sundrel
