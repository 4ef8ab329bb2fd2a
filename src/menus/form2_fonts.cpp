// The font items of the full-text, single-sentence and mini menus: the English or the Chinese
// font from the font dialog, preset from the menu's master, or the built-in fonts. The master
// carries the font on to the controls that copy it, some at a fixed scale, and the panels are
// laid out again. A font lives only in the controls; the settings file keeps the six masters.

#include <array>
#include <initializer_list>

#include "app/app.h"
#include "app/start_up.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "menus/panel_fonts.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {

using namespace panel_fonts;

namespace {

enum FontItem : int { kEnglishFont = 0, kChineseFont = 1, kBuiltInFonts = 3 };

constexpr int kScreenFontsWithHelp = 5;  // the dialog's flags: screen fonts (1) and a Help button (4)
constexpr float kChineseRowFoot = 210;   // the text-recall anchor's foot stays where a 210-twip row has it
constexpr float kChineseRowTop = -135;   // the anchor's built-in top
constexpr float kEnglishCheckTop = 735;  // free spelling's show-English check box after the restore

// The name and size the dialog gave back: the master's own after a cancel.
struct FontChoice {
  QString name;
  float size;
};

FontChoice AskFont(CommonDialog& dialog, const ControlProperties& master) {
  dialog.FontSize = master.FontSize();
  dialog.FontName = master.FontName();
  dialog.Flags = kScreenFontsWithHelp;
  dialog.ShowFont();
  return {dialog.FontName, dialog.FontSize};
}

// A size of 0 or below is refused by the control, which keeps its own.
void SetSize(ControlProperties* control, float size) {
  if (control) control->SetFontSize(size);
}
void SetName(ControlProperties* control, const QString& name) {
  if (control) control->SetFontName(name);
}
void GiveFont(ControlProperties* control, const QString& name, float size) {
  SetSize(control, size);
  SetName(control, name);
}
// "(if given)": an empty name from the dialog leaves the control's.
void SetGivenName(ControlProperties* control, const QString& name) {
  if (!name.isEmpty()) SetName(control, name);
}

using ControlList = std::initializer_list<ControlProperties*>;

// ---- Full text

void FullTextEnglishFont(Form1& f, const FontChoice& c) {
  DrawnLabel& master = f.AllWordTextLabel(0);
  // 1 to 6: the sizes, then the names.
  master.SetFontSize(c.size);
  f.WordChineseLabel(0).SetFontSize(Scaled(master.FontSize(), kListMeaningScale));
  for (ControlProperties* copy : ControlList{&f.EnglishTextLabel(0), &f.Text2(0), &f.WordEnglishLabel(0)})
    SetSize(copy, c.size);
  f.WordPronLabel(0).SetFontSize(Scaled(c.size, kListPhoneticScale));
  for (ControlProperties* named : ControlList{&master, &f.EnglishTextLabel(0), &f.Text2(0), &f.WordEnglishLabel(0)})
    SetGivenName(named, c.name);
  // 7.
  for (int i = 1; i <= f.AllWordTextLabel.UBound(); ++i) {
    SetSize(f.AllWordTextLabel[i], c.size);
    SetGivenName(f.AllWordTextLabel[i], c.name);
  }
  // The text-recall rows take the name as well: the reload gives them the template's size only,
  // and the restore renames them too.
  for (int i = 1; i <= f.AllChineseLabel.UBound(); ++i) {
    SetGivenName(f.EnglishTextLabel[i], c.name);
    SetGivenName(f.Text2[i], c.name);
  }
}

void FullTextChineseFont(Form1& f, const FontChoice& c, float r) {
  DrawnLabel& master = f.AllChineseLabel(0);
  DrawnLabel& anchor = f.ChineseTextLabel(0);
  // 1 to 3: the sizes, then the names.
  master.SetFontSize(c.size);
  f.WordChineseLabel(0).SetFontSize(Scaled(f.AllWordTextLabel(0).FontSize(), kListMeaningScale));
  anchor.SetFontSize(c.size);
  for (ControlProperties* named : ControlList{&master, &f.WordChineseLabel(0), &anchor}) SetGivenName(named, c.name);
  // 4.
  for (int i = 1; i <= f.AllChineseLabel.UBound(); ++i) {
    for (ControlProperties* line : ControlList{f.AllChineseLabel[i], f.ChineseTextLabel[i]}) {
      SetSize(line, c.size);
      SetGivenName(line, c.name);
    }
  }
  // The anchor's foot lands 210 r below where its top was.
  anchor.SetTop(anchor.Top() - (anchor.Height() - kChineseRowFoot * r));
}

void FullTextBuiltInFonts(Form1& f, float r) {
  for (ControlProperties* english : ControlList{&f.AllWordTextLabel(0), &f.EnglishTextLabel(0), &f.Text2(0),
                                            &f.WordEnglishLabel(0)})
    GiveFont(english, kEnglishFace, kEnglishPoints);
  for (ControlProperties* chinese : ControlList{&f.AllChineseLabel(0), &f.ChineseTextLabel(0), &f.WordChineseLabel(0)})
    GiveFont(chinese, kChineseFace, kChinesePoints);
  f.WordPronLabel(0).SetFontSize(kListPhoneticPoints);
  for (int i = 1; i <= f.AllWordTextLabel.UBound(); ++i) GiveFont(f.AllWordTextLabel[i], kEnglishFace, kEnglishPoints);
  for (int i = 1; i <= f.AllChineseLabel.UBound(); ++i) {
    GiveFont(f.AllChineseLabel[i], kChineseFace, kChinesePoints);
    GiveFont(f.ChineseTextLabel[i], kChineseFace, kChinesePoints);
    GiveFont(f.EnglishTextLabel[i], kEnglishFace, kEnglishPoints);
    GiveFont(f.Text2[i], kEnglishFace, kEnglishPoints);
  }
  f.ChineseTextLabel(0).SetTop(kChineseRowTop * r);
}

// ---- Single sentence

// The word labels of the seven panels that copy the sentence panel's words in size and name.
std::array<DrawnArray<DrawnLabel>*, 7> WordArrays(Form1& f) {
  return {&f.SenWordLabel, &f.BackLabel,    &f.ShowClickLabel,     &f.WriteWordLabel,
          &f.OrderLabel,   &f.ClickWordLabel, &f.CurrentWordSenLabel};
}

void SentenceEnglishFont(Form1& f, const FontChoice& c, float r, int fwl) {
  const auto arrays = WordArrays(f);
  // 1. Label4(0) is the template of free spelling's measuring labels.
  for (ControlProperties* box :
       ControlList{f.CurrentWordWriteText, f.WriteWordText, &f.Label1(elements::kTypedTextMeasure),
                   &f.Label1(elements::kOneLetterMeasure), &f.Label1(elements::kEnglishLineReference),
                   &f.Label4(0)})
    GiveFont(box, c.name, c.size);
  // 2.
  for (auto* array : arrays) (*array)(0).SetFontSize(c.size);
  // 3.
  for (ControlProperties* spelling : ControlList{f.WriteSenEnglishLabel, f.RichTextBox2, f.WriteText})
    GiveFont(spelling, c.name, c.size);
  // 4.
  for (auto* array : arrays) SetGivenName(&(*array)(0), c.name);
  SetGivenName(&f.RecordWordLabel(0), c.name);
  // 5.
  PlaceWordTemplates(f, r, fwl);
  // 6. The follow-read labels get their size from ndm.
  for (int i = 1; i <= f.SenWordLabel.UBound(); ++i) {
    for (auto* array : arrays) SetSize((*array)[i], c.size);
    for (auto* array : arrays) SetGivenName((*array)[i], c.name);
    SetGivenName(f.RecordWordLabel[i], c.name);
  }
  // 7.
  f.Label1(elements::kWordBrowsingHeadword).SetFontName(c.name);
}

// Steps 2 to 4 of the Chinese item and 8 to 10 of the restore: the measuring labels, the Chinese
// lines of free spelling and identification, then the masks through the start-up's copy.
void CopySentenceChinese(App& app, Form1& f, const Label& chinese) {
  for (int measure : {53, 57, 60, 76}) SetSize(&f.Label1(measure), chinese.FontSize());
  for (int measure : {53, 57, 60, 76}) SetName(&f.Label1(measure), chinese.FontName());
  for (ControlProperties* line : ControlList{f.WriteSenChineseLabel, f.ClickWordChineseLabel})
    GiveFont(line, chinese.FontName(), chinese.FontSize());
  app.startUp().setfonts();
}

void SentenceBuiltInFonts(Form1& f, float r, int fwl) {
  // 1 to 3.
  GiveFont(f.CurrentWordWriteText, kSentenceFace, kSentencePoints);
  GiveFont(f.WriteWordText, kSentenceFace, kSentencePoints);
  const auto arrays = WordArrays(f);
  DrawnLabel& words = f.SenWordLabel(0);
  for (auto* array : arrays) (*array)(0).SetFontSize(kSentencePoints);
  f.RecordWordLabel(0).SetFontSize(Scaled(words.FontSize(), kFollowReadScale));
  for (auto* array : arrays) (*array)(0).SetFontName(kSentenceFace);
  f.RecordWordLabel(0).SetFontName(kSentenceFace);
  // 4. The other panels' templates are aligned as well, as the English item and the start-up do.
  PlaceWordTemplates(f, r, fwl);
  // 5.
  for (ControlProperties* measure : ControlList{&f.Label1(elements::kTypedTextMeasure),
                                                &f.Label1(elements::kOneLetterMeasure),
                                                &f.Label1(elements::kEnglishLineReference), &f.Label4(0)})
    GiveFont(measure, kSentenceFace, words.FontSize());
  // 6.
  for (int i = 1; i <= f.SenWordLabel.UBound(); ++i) {
    for (auto* array : arrays) GiveFont((*array)[i], kSentenceFace, kSentencePoints);
    GiveFont(f.RecordWordLabel[i], kSentenceFace, kSentencePoints);
  }
}

}  // namespace

namespace panel_fonts {

void PlaceWordTemplates(Form1& form, float ratio, int fwl) {
  DrawnLabel& words = form.SenWordLabel(0);
  words.SetLeft(fwl * ratio - words.Width());
  for (DrawnLabel* label : {&form.BackLabel(0), &form.ShowClickLabel(0), &form.WriteWordLabel(0), &form.OrderLabel(0),
                            &form.ClickWordLabel(0), &form.CurrentWordSenLabel(0)}) {
    label->SetLeft(words.Left());
  }
}

}  // namespace panel_fonts

void Form2::ConnectFontMenus() {
  AllFontSize.Connect(&MenuItem::Click, this, [this](int index) { AllFontSize_Click(index); });
  SenSize.Connect(&MenuItem::Click, this, [this](int index) { SenSize_Click(index); });
  MiniSize.Connect(&MenuItem::Click, this, [this](int index) { MiniSize_Click(index); });
}

void Form2::AllFontSize_Click(int index) {
  Form1& f = app.Form1.Get();
  const float r = app.state.DpiRatio;
  switch (index) {
    case kEnglishFont: FullTextEnglishFont(f, AskFont(f.CommonDialog1, f.AllWordTextLabel(0))); break;
    case kChineseFont: FullTextChineseFont(f, AskFont(f.CommonDialog1, f.AllChineseLabel(0)), r); break;
    case kBuiltInFonts: FullTextBuiltInFonts(f, r); break;
    default: return;  // the separator
  }
  // The word card's headword follows the full-text English, as at start.
  app.wordCard().stb();
  app.library().LoadData();
}

void Form2::SenSize_Click(int index) {
  auto& s = app.state;
  Form1& f = app.Form1.Get();
  const float r = s.DpiRatio;
  Label* chinese = f.SenChineseLabel;
  if (!chinese) return;
  switch (index) {
    case kEnglishFont:
      SentenceEnglishFont(f, AskFont(f.CommonDialog1, f.SenWordLabel(0)), r, s.fwl);
      ndm();
      break;
    case kChineseFont: {
      // 1 to 5. The dictation line takes the name as well, as the restore and the start-up give it.
      const FontChoice c = AskFont(f.CommonDialog1, *chinese);
      GiveFont(chinese, c.name, c.size);
      CopySentenceChinese(app, f, *chinese);
      SetName(f.VoiceChineseTextLabel, chinese->FontName());
      GiveFont(f.WriteWordChineseLabel, chinese->FontName(), chinese->FontSize());
      // 6, 7.
      ndm();
      SetSize(f.SenNoteText, Scaled(chinese->FontSize(), kNoteScale));
      break;
    }
    case kBuiltInFonts:
      // 1 to 6.
      SentenceBuiltInFonts(f, r, s.fwl);
      // 7 to 11.
      GiveFont(chinese, kChineseFace, kChinesePoints);
      CopySentenceChinese(app, f, *chinese);
      for (ControlProperties* line : ControlList{f.VoiceChineseTextLabel, f.WriteWordChineseLabel})
        GiveFont(line, chinese->FontName(), chinese->FontSize());
      // 12, 13.
      ndm();
      SetSize(f.SenNoteText, Scaled(chinese->FontSize(), kNoteScale));
      // 14.
      for (ControlProperties* spelling : ControlList{f.WriteSenEnglishLabel, f.RichTextBox2, f.WriteText})
        GiveFont(spelling, kSentenceFace, kSpellingPoints);
      break;
    default: return;  // the separator
  }
  app.library().LoadData();
  // 16.
  if (index == kBuiltInFonts && f.EnglishCheckImage) f.EnglishCheckImage->SetTop(kEnglishCheckTop * r);
}

void Form2::MiniSize_Click(int index) {
  Form1& f = app.Form1.Get();
  DrawnLabel& english = f.MiniEnglishTextLabel(0);
  Label* chinese = f.MiniChineseTextLabel;
  switch (index) {
    case kEnglishFont: {
      const FontChoice c = AskFont(f.CommonDialog1, english);
      GiveFont(&english, c.name, c.size);
      break;
    }
    case kChineseFont: {
      if (!chinese) return;
      const FontChoice c = AskFont(f.CommonDialog1, *chinese);
      GiveFont(chinese, c.name, c.size);
      break;
    }
    case kBuiltInFonts:
      GiveFont(&english, kEnglishFace, kEnglishPoints);
      GiveFont(chinese, kChineseFace, kChinesePoints);
      break;
    default: return;  // the separator
  }
  // The mini strip's measuring line follows its Chinese line.
  if (index != kEnglishFont && chinese)
    GiveFont(&f.Label1(elements::kMiniChineseLineReference), chinese->FontName(), chinese->FontSize());
  app.library().LoadData();
  app.frame().SetMiniMode();
}

}  // namespace sundrel
