#pragma once
// What the area files of the main window's design (form1_<area>.cpp) share: the design colours and
// fonts, the place of the study panels and the helpers that make a panel and its button row.
// Places are design values in twips at 96 pixels per inch.

#include <QString>
#include <QWidget>

#include "platform/controls/buttons.h"
#include "platform/controls/control.h"
#include "platform/controls/control_array.h"
#include "platform/controls/drawn_array.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"

namespace sundrel::design {

constexpr qint32 kPageColor = RGB(255, 255, 255);
constexpr qint32 kUnderlineColor = RGB(192, 192, 192);
// The marks that point at where the learner's next word goes: reverse dictation's pointer under the
// pointed word, word ordering's marker on the next slot.
constexpr qint32 kPointerMarkColour = RGB(230, 80, 60);

// The English of the text pages' rows; the sentence panels show the English of the current
// sentence as word labels in the word font and measure it in the line font.
inline const FontSpec kEnglishFont{QStringLiteral("Times New Roman"), 14.25f};
inline const FontSpec kSentenceLineFont{QStringLiteral("Times New Roman"), 18.0f};
inline const FontSpec kSentenceWordFont{QStringLiteral("Arial"), 18.0f};
inline const FontSpec kTextChineseFont{QStringLiteral("新宋体"), 10.5f};
inline const FontSpec kSentenceChineseFont{QStringLiteral("微软雅黑"), 14.0f};
inline const FontSpec kSmallFont{QStringLiteral("微软雅黑"), 9.0f};
inline const FontSpec kTitleFont{QStringLiteral("微软雅黑"), 10.5f};

// Every single-sentence panel stands where the sentence panel stands, with its size.
constexpr float kPanelLeft = 3045, kPanelTop = 1020, kPanelWidth = 8985, kPanelHeight = 7065;

// The row of buttons of a single-sentence panel: inside the panel's frame, at its bottom (the frames
// end 525 above the panels' bottom, the row 60 above that); its top is kButtonRowRise above the
// panel's bottom. The layout pass keeps the row there as the panel grows; the row's buttons carry
// kButtonRowProperty. The boxes that reach down towards the row (the sentence note, the free-spelling
// box, the dictionary entry) end kAboveButtonRowRise above the panel's bottom, clear of the row.
constexpr float kButtonRowRise = 840, kButtonWidth = 1000, kButtonHeight = 255;
constexpr float kAboveButtonRowRise = kButtonRowRise + 60;
// How far a row that starts at its panel's left edge stands in from it, inside the frame.
constexpr float kButtonRowInset = 60;
inline constexpr char kButtonRowProperty[] = "buttonRow";

inline float ButtonRowTop(const Control& panel) { return panel.Height() - kButtonRowRise; }

// The floating panels, which the learner drags by their background (or a title strip): the timing,
// note, notebook-notice, statistics, sentence-tip and rename panels of Picture7. The commands drag
// them; the video's cut-out keeps them in front of the picture.
bool IsMovablePanel(int index);

// A control made hidden, for holders of state and panels their mode shows later.
template <typename T>
T* Hidden(T* control) {
  control->SetVisible(false);
  return control;
}

// How a per-word label's back colour shows. The exercise panels that cover a word paint it as a
// block of the cover colour, text and back alike, so their labels are opaque; the panels that hide
// a word draw its text in the colour of the text area under it, so theirs are transparent.
enum class WordBack { Transparent, Opaque };

// A per-word label template: hidden, sized to its text, transparent unless `back` says otherwise
// (an opaque one starts in the page colour until its sentence gives it its own).
inline DrawnLabel* WordTemplate(DrawnArray<DrawnLabel>& labels, QWidget* panel, const FontSpec& font,
                                WordBack back = WordBack::Transparent) {
  DrawnLabel* label = Hidden(labels.Add(0, panel));
  label->Move(135, 675, 180, 360);
  label->SetBackStyle(back == WordBack::Opaque ? 1 : 0);
  if (back == WordBack::Opaque) label->SetBackColor(kPageColor);
  label->SetAutoSize(true);
  label->SetFont(font);
  return label;
}

// A panel with the page colour, hidden unless `visible`.
inline PictureBox* Panel(QWidget* container, const QString& name, float left, float top, float width,
                         float height, bool visible = false) {
  auto* panel = new PictureBox(container, name);
  panel->Move(left, top, width, height);
  panel->SetBackColor(kPageColor);
  panel->SetVisible(visible);
  return panel;
}

// A caption label of an array element, as wide as its caption; nullptr (and nothing made) when the
// element exists already.
template <typename Index>
Label* CaptionLabel(ControlArray<Label, Index>& labels, IndexOf<Index> index, QWidget* container, const QString& caption,
                    float left = 60, float top = 60) {
  Label* label = labels.Add(index, container);
  if (!label) return nullptr;
  label->Move(left, top, 3000, 255);
  label->SetBackStyle(0);
  label->SetAutoSize(true);
  label->SetCaption(caption);
  return label;
}

// The same in `font`.
template <typename Index>
Label* CaptionLabel(ControlArray<Label, Index>& labels, IndexOf<Index> index, QWidget* container, const QString& caption,
                    float left, float top, const FontSpec& font) {
  Label* label = CaptionLabel(labels, index, container, caption, left, top);
  if (label) label->SetFont(font);
  return label;
}

// A bubble or notice: a hidden picture box in the bubble colour with a border, to hold one caption
// label of Label1; nullptr (and nothing made) when the element exists already.
template <typename Index>
PictureBox* Bubble(ControlArray<PictureBox, Index>& pictures, IndexOf<Index> index, QWidget* container, float left,
                   float top, float width) {
  PictureBox* bubble = pictures.Add(index, container);
  if (!bubble) return nullptr;
  bubble->Move(left, top, width, 375);
  bubble->SetBackColor(RGB(255, 255, 225));
  bubble->SetBorderStyle(1);
  bubble->SetVisible(false);
  return bubble;
}

// A hover tip: a low bubble holding one line of Label1 text in the small font, sized to its text;
// the tip's handler places it and sets its width from the text's. The text's label, or nullptr
// (and nothing made) when the tip exists already.
template <typename PictureIndex, typename LabelIndex>
Label* HoverTip(ControlArray<PictureBox, PictureIndex>& pictures, IndexOf<PictureIndex> tip, QWidget* container,
                ControlArray<Label, LabelIndex>& labels, IndexOf<LabelIndex> text, float left, float top, float width) {
  PictureBox* box = Bubble(pictures, tip, container, left, top, width);
  if (!box) return nullptr;
  box->SetHeight(285);
  Label* label = labels.Add(text, box);
  if (!label) return nullptr;
  label->Move(60, 15, width - 175, 240);
  label->SetBackStyle(0);
  label->SetFont(kSmallFont);
  label->SetAutoSize(true);
  return label;
}

// A frame: a bordered box in `colour` with its caption at its top left.
inline PictureBox* Frame(PictureBox* frame, float left, float top, float width, float height, const QString& caption,
                         qint32 colour) {
  frame->Move(left, top, width, height);
  frame->SetBorderStyle(1);
  frame->SetBackColor(colour);
  auto* label = new Label(frame, QStringLiteral("FrameCaption"));
  label->Move(120, 30, 1500, 240);
  label->SetBackStyle(0);
  label->SetCaption(caption);
  label->SetFont(kSmallFont);
  return frame;
}

// A button of a row at `top`, `left` from its container's left edge; a row button's size unless
// given another.
template <typename Button>
Button* RowButton(Button* button, float left, float top, const QString& caption, float width = kButtonWidth,
                  float height = kButtonHeight) {
  button->Move(left, top, width, height);
  button->SetCaption(caption);
  return button;
}

// A button of a panel's bottom row.
template <typename Button>
Button* PanelButton(Button* button, const Control& panel, float left, const QString& caption) {
  button->setProperty(kButtonRowProperty, true);
  return RowButton(button, left, ButtonRowTop(panel), caption);
}

// A twin (first-sentence notice button, end-of-lesson button) lies exactly over its button.
template <typename Button>
Button* Over(Button* twin, const Control& button, const QString& caption) {
  twin->Move(button.Left(), button.Top(), button.Width(), button.Height());
  twin->setProperty(kButtonRowProperty, button.property(kButtonRowProperty));
  twin->SetCaption(caption);
  twin->SetVisible(false);
  return twin;
}

}  // namespace sundrel::design
