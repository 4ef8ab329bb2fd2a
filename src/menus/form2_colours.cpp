// The colour items: the three background themes and a custom page colour, the two cover colours,
// the key-sentence and new-word highlight colours with the new-word highlight switch, and the
// colour that marks the current word. The colours live in controls of the main window and in its
// variables; the settings file keeps them and every lesson reload paints the pages with them.
// The dialog items end silently at a cancelled dialog: nothing of theirs is applied.

#include <optional>

#include "app/app.h"
#include "app/notice_title.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

struct Theme {
  qint32 page;
  qint32 band;  // the new-word list's band and its reset panel
  qint32 englishCover;
  qint32 chineseCover;
};
// BackColorSet(0) to (2).
constexpr Theme kThemes[] = {
    {RGB(255, 255, 255), RGB(245, 245, 245), RGB(240, 240, 240), RGB(235, 235, 235)},  // "默认"
    {RGB(241, 245, 251), RGB(238, 238, 238), RGB(230, 230, 230), RGB(225, 225, 225)},  // "护眼色（浅灰）"
    {RGB(199, 237, 204), RGB(227, 227, 227), RGB(220, 220, 220), RGB(215, 215, 215)},  // "护眼色（标准）"
};
constexpr int kCustomPageColour = 4;

// A chosen pure black is stored as RGB(1,1,1) where black would read as no colour (the covers,
// the new-word colour); the plain colour of new words while their highlight is off looks black
// but differs from the ordinary words' colour.
constexpr qint32 kNearBlack = RGB(1, 1, 1);
constexpr qint32 kPlainNewWord = RGB(2, 2, 2);
qint32 NotBlack(qint32 colour) { return colour == 0 ? kNearBlack : colour; }

enum NewWordItem : int { kHowToMark = 0, kHighlightSwitch = 2, kHighlightColour = 3 };

// The colour dialog's choice; nullopt when it was cancelled.
std::optional<qint32> AskColour(CommonDialog& dialog) {
  if (!dialog.ShowColor()) return std::nullopt;
  return dialog.Color;
}

}  // namespace

void Form2::ConnectColourMenus() {
  BackColorSet.Connect(&MenuItem::Click, this, [this](int index) { BackColorSet_Click(index); });
  FaceColor.Connect(&MenuItem::Click, this, [this](int index) { FaceColor_Click(index); });
  connect(SetSenColor, &MenuItem::Click, this, [this](int) { SetSenColor_Click(); });
  connect(WordToolColor, &MenuItem::Click, this, [this](int) { WordToolColor_Click(); });
  nlf.Connect(&MenuItem::Click, this, [this](int index) { nlf_Click(index); });
}

void Form2::BackColorSet_Click(int index) {
  Form1& f = app.Form1.Get();
  if (index == kCustomPageColour) {
    // 1 to 3. The band, the covers and the masks keep the theme applied before.
    const auto colour = AskColour(f.CommonDialog1);
    if (!colour) return;
    SetPageColour(*colour);
    app.library().LoadData();
    // 4. No item is ticked; the last theme item stays as it was.
    for (int item : {1, 0, 2}) BackColorSet(item).SetChecked(false);
    return;
  }
  if (index < 0 || index >= static_cast<int>(std::size(kThemes))) return;  // the separator
  const Theme& theme = kThemes[index];
  // 1 to 9, the marks around the steps as the group's own click moves them.
  ChooseIn(BackColorSet, index, [&] {
    Label& band = f.Label1(elements::kWordListBand);
    band.SetBackColor(theme.band);
    f.Picture7(elements::kListResetPanel).SetBackColor(band.BackColor());
    SetPageColour(theme.page);
    f.Label1(elements::kEnglishCover).SetBackColor(theme.englishCover);
    f.Label1(elements::kChineseCover).SetBackColor(theme.chineseCover);
    ApplyChineseCover();
    app.library().LoadData();
  });
}

// The masks draw their marks in the Chinese cover colour; the text-recall rows and their click
// areas are opaque on it.
void Form2::ApplyChineseCover() {
  Form1& f = app.Form1.Get();
  const qint32 cover = f.Label1(elements::kChineseCover).BackColor();
  for (int mask : {114, 151, 115, 117, 119, 121, 122}) f.Label1(mask).SetForeColor(cover);
  for (int i = 0; i <= f.ChineseTextLabel.UBound(); ++i) {
    for (DrawnLabel* row : {f.ChinesePointLabel[i], f.ChineseTextLabel[i]}) {
      if (!row) continue;
      row->SetBackStyle(1);
      row->SetBackColor(cover);
    }
  }
}

void Form2::FaceColor_Click(int index) {
  Form1& f = app.Form1.Get();
  if (index != 0 && index != 1) return;
  const auto colour = AskColour(f.CommonDialog1);
  if (!colour) return;
  if (index == 0) {
    f.Label1(elements::kEnglishCover).SetBackColor(NotBlack(*colour));
  } else {
    f.Label1(elements::kChineseCover).SetBackColor(NotBlack(*colour));
    ApplyChineseCover();
  }
  app.library().LoadData();
}

// No reload: the key-sentence tokens on the page take the colour at once, black as chosen.
void Form2::SetSenColor_Click() {
  auto& s = app.state;
  Form1& f = app.Form1.Get();
  const auto colour = AskColour(f.CommonDialog1);
  if (!colour) return;
  for (int i = 1; i <= s.AllWordCount; ++i) {
    DrawnLabel* token = f.AllWordTextLabel[i];
    if (token && token->BackStyle() == 1) token->SetBackColor(*colour);
  }
  s.SenColor = *colour;
  DrawnLabel& model = f.AllWordTextLabel(0);
  model.SetBackStyle(1);
  model.SetBackColor(s.SenColor);
  model.SetBackStyle(0);
}

void Form2::WordToolColor_Click() {
  auto& s = app.state;
  Form1& f = app.Form1.Get();
  app.media().VoicePause();
  const auto colour = AskColour(f.CommonDialog1);
  if (!colour) return;
  s.ToolColor = *colour;
  if (DrawnLabel* word = f.RecordWordLabel[s.CurrentWriteIndex]) word->SetForeColor(s.ToolColor);
}

void Form2::nlf_Click(int index) {
  auto& s = app.state;
  switch (index) {
    case kHowToMark:
      MsgBox(QStringLiteral("添加生词方法：鼠标右键点击句中单词，在弹出的查词窗口中点击文本图标并选择“将当前单词设为生词”，"
                            "取消生词请重复该操作（快捷键：Ctrl+鼠标右键点击单词）。"),
             vbInformation, kNoticeTitle);
      return;
    case kHighlightSwitch:
      if (nlf(kHighlightSwitch).Checked()) {
        nlf(kHighlightSwitch).SetChecked(false);
        PaintNewWords(kPlainNewWord);
        s.LastWordColor = s.WordColor;
        s.WordColor = kPlainNewWord;
      } else {
        nlf(kHighlightSwitch).SetChecked(true);
        s.WordColor = s.LastWordColor;
        PaintNewWords(s.WordColor);
      }
      return;
    case kHighlightColour: {
      // The switch and the saved colour stay as they are.
      const auto colour = AskColour(app.Form1->CommonDialog1);
      if (!colour) return;
      s.WordColor = NotBlack(*colour);
      PaintNewWords(s.WordColor);
      return;
    }
    default: return;  // the separator
  }
}

// New words are found by their colour: every token whose text colour differs from its template's.
void Form2::PaintNewWords(qint32 colour) {
  const auto& s = app.state;
  Form1& f = app.Form1.Get();
  const qint32 pagePlain = f.AllWordTextLabel(0).ForeColor();
  for (int i = 1; i <= s.AllWordCount; ++i) {
    DrawnLabel* token = f.AllWordTextLabel[i];
    if (token && token->ForeColor() != pagePlain) token->SetForeColor(colour);
  }
  const qint32 sentencePlain = f.SenWordLabel(0).ForeColor();
  for (int i = 1; i <= f.SenWordLabel.UBound(); ++i) {
    DrawnLabel* word = f.SenWordLabel[i];
    if (word && word->ForeColor() != sentencePlain) word->SetForeColor(colour);
  }
}

}  // namespace sundrel
