// The press, hover and release of the label array Label1 (its clicks are label_commands.cpp): the
// word-browse headword's card, the timing panel's "开始点："/"结束点：", the drags of the sentence
// tip box and of the note, rename, statistics and import panels by their titles, the word-browse
// exam tag's tip, the tips that a hover keeps up or closes, and the window's edge strips. Every
// other index does nothing.

#include "app/app.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/timer.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using namespace elements;

// The panel that a title label carries, or -1. The title strips are labels across the panels'
// tops, where the panels' own background would otherwise be: they move their panels as it does.
int PanelOfTitle(int index) {
  if (index == kNoteTitle) return Number(kNotePanel);
  if (index == kStatisticsTitle) return Number(kStatisticsPanel);
  if (index == kImportNoticeTitle) return Number(kImportNotice);
  return index == kRenameTitle ? Number(kRenamePanel) : -1;
}

void Hide(Form1& f1, ElementIndex<elements::Picture7> tip) {
  if (PictureBox* box = f1.Picture7[tip]) box->SetVisible(false);
}

}  // namespace

void Commands::Label1_MouseDown(int index, float x, float y) {
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  // The word-browse headword: its card, which a pending hover hide no longer takes away.
  if (index == kWordBrowsingHeadword) {
    f1.Timer25[Form1::kHideWordCard]->setEnabled(false);
    s.WordEditMode = false;
    s.CurrentWord = s.ParsedBaseForm;
    WordLookup& words = app.words();
    words.FindCurrentWord();
    words.ShowWordCardOfCurrentWord();
  }
  if (index == kSentenceTipChinese || PanelOfTitle(index) >= 0) FloatingPanel_MouseDown(x, y);
  if (index == kTimingStartCaption || index == kTimingEndCaption) TimingLabel_MouseDown(index);
  if (index == kRightEdgeStrip || index == kBottomEdgeStrip) app.frame().DragSource_MouseDown(x, y);
}

void Commands::Label1_MouseMove(int index, int button, float x, float y) {
  auto& s = app.state;
  Form1& f1 = *app.Form1;
  // The word-browse exam tag's tip (the fill-in panel's tag has none).
  if (index == kWordBrowsingExamTagText) app.words().ShowExamTip();
  // The return hint stays up while the pointer is on it.
  if (index == kLessonEndHintText || index == kLessonEndHintLink) f1.Timer25[Form1::kHideEndHints]->setEnabled(false);
  // Moving onto a tip's own text closes it.
  if (index == kSegmentTipText) Hide(f1, kSegmentTip);
  if (index == kSentenceTipChinese) FloatingPanel_MouseMove(f1.Picture7(kSentenceTipBox), button, x, y);
  if (PanelOfTitle(index) >= 0) FloatingPanel_MouseMove(f1.Picture7(PanelOfTitle(index)), button, x, y);
  if (index == kRightEdgeStrip) app.frame().ResizeHandle_MouseMove(WindowFrame::ResizeHandle::RightEdge, button, x, y);
  if (index == kBottomEdgeStrip) app.frame().ResizeHandle_MouseMove(WindowFrame::ResizeHandle::BottomEdge, button, x, y);
  if (index == kFullTextTipText) Hide(f1, kFullTextTip);
  if (index == kListLevelText) {
    Hide(f1, kListLevelStrip);
    Hide(f1, kListExamTag);
  }
  if (index == kWordListBand && !s.MenuWordSen) Hide(f1, kSentenceTipBox);
}

void Commands::Label1_MouseUp(int index) {
  if (index == kRightEdgeStrip || index == kBottomEdgeStrip) app.frame().ResizeHandle_MouseUp();
}

}  // namespace sundrel
