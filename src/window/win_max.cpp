// The full re-layout of the main window for its current size: the skin along the edges, the title
// buttons, every study panel with its frame, scroll bars and bottom rows, and the sentence text
// block, in a fixed order in which later steps read what earlier ones set. Every statement is
// total: a control that does not exist leaves the statement out and the pass goes on.

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/dictation.h"
#include "modes/exercises.h"
#include "modes/full_text.h"
#include "modes/mode_control.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "window/form1.h"
#include "window/form1_design.h"
#include "window/form1_elements.h"
#include "window/window_frame.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// The deepest a tile array may grow: far past any screen, so that a runaway size cannot make
// controls without end.
constexpr int kMostTiles = 2000;

// Element i of a tile array: the one there, else a new copy of element 0. Nullptr when neither.
Image* Tile(ControlArray<Image>& tiles, int i) {
  if (!tiles.Exists(i)) tiles.Load(i);
  return tiles[i];
}

class LayoutPass {
 public:
  explicit LayoutPass(App& app_)
      : app(app_), f1(*app_.Form1), s(app_.state), r(s.DpiRatio), W(f1.Width()), H(f1.Height()) {}

  void Run() {
    Step1VideoSize();
    Step2EdgeTemplatesAndTitleStrip();
    Step3DividerEdgesAndCorners();
    Step4TitleButtons();
    Step5TextPages();
    Step6SentencePanels();
    Step7LeftColumn();
    Step8TextPageFramesAndVideoPanel();
    Step9SentenceTextBlock();
    Step10DictationPanels();
    Step11VideoBarsAndSettingsIcons();
    Step12FillInPanelAndScrolling();
    Step13ReverseAndOrderingPanels();
    Step14ClosingSteps();
  }

 private:
  void Step1VideoSize() { app.video().VideoSizeZoom(); }

  void Step2EdgeTemplatesAndTitleStrip() {
    if (Image* bottom = f1.Image5[0]) bottom->SetTop(H - bottom->Height());
    if (Image* right = f1.Image14[0]) right->SetLeft(W - right->Width());
    // The title strip.
    TileToTheRightEdge(f1.FaceImage);
    f1.Label1(elements::kRightEdgeStrip).ZOrder(0);
    f1.Image9(1).ZOrder(0);
  }

  void Step3DividerEdgesAndCorners() {
    PlaceDivider();
    // The side edges, one loop for both.
    for (int i = 1; i <= kMostTiles; ++i) {
      Image* left = Tile(f1.Image8, i);
      if (left) {
        left->SetTop(f1.Image8(i - 1).Top() + left->Height() - 60 * r);
        left->SetVisible(true);
      }
      if (Image* right = Tile(f1.Image14, i)) {
        right->SetLeft(W - right->Width());
        right->SetTop(f1.Image14(i - 1).Top() + right->Height() - 60 * r);
        right->ZOrder(0);
        right->SetVisible(true);
      }
      if (!left || !(left->Top() <= H)) break;
    }
    f1.Label1(elements::kRightEdgeStrip).ZOrder(0);
    f1.Image9(1).ZOrder(0);
    // The bottom edge; every element at the bottom, also those past this pass's last tile.
    TileToTheRightEdge(f1.Image5);
    f1.Label1(elements::kBottomEdgeStrip).ZOrder(0);
    const float bottomTop = H - f1.Image5(0).Height();
    for (Image* tile : f1.Image5.Elements())
      if (tile != f1.Image5[0]) tile->SetTop(bottomTop);
    // The corner pieces and the grip.
    Image& corner = f1.Image9(0);
    corner.SetTop(H - corner.Height());
    Image& grip = f1.Image9(1);
    grip.SetTop(H - corner.Height() + 30 * r);
    grip.SetLeft(W - grip.Width());
    grip.ZOrder(0);
    Image& topRight = f1.Image9(2);
    topRight.SetLeft(W - topRight.Width());
  }

  // Tiles from element 0 rightwards, each 60r over the one before, each in front of it, up to the
  // first tile that starts past the right edge.
  void TileToTheRightEdge(ControlArray<Image>& tiles) {
    for (int i = 1; i <= kMostTiles; ++i) {
      Image* tile = Tile(tiles, i);
      if (!tile) break;
      tile->SetLeft(tiles(i - 1).Left() + tile->Width() - 60 * r);
      tile->SetVisible(true);
      tile->ZOrder(0);
      if (!(tile->Left() <= W)) break;
    }
  }

  // The divider beside the left column, stacked down from element 0's place as it stood, its last
  // tile moved up to end 400r above the bottom. The strip is laid anew on every pass; tiles a
  // longer strip needed before are hidden.
  void PlaceDivider() {
    ControlArray<Image>& strip = f1.Image6;
    const float end = H - 400 * r;
    int last = 0;
    for (int i = 1; i <= kMostTiles; ++i) {
      Image* tile = Tile(strip, i);
      if (!tile) break;
      last = i;
      tile->SetTop(strip(i - 1).Top() + tile->Height());
      tile->SetVisible(true);
      if (!(end - tile->Height() >= static_cast<float>(strip(i - 1).Top() + tile->Height()))) break;
    }
    if (Image* tile = strip[last]; tile && last > 0) tile->SetTop(end - tile->Height());
    const float left = f1.Picture6->Left() + f1.Picture6->Width() - 225 * r;
    strip(0).SetLeft(left);
    strip(0).SetTop(f1.AllWordModePicture->Top());
    for (Image* tile : strip.Elements()) {
      tile->SetLeft(left);
      if (tile->Index() > last) tile->SetVisible(false);
    }
    f1.Label1(elements::kDividerStrip).ZOrder(0);
  }

  void Step4TitleButtons() {
    f1.ExitCommand->SetLeft(W - f1.ExitCommand->Width());
    f1.MaxCommand->SetLeft(f1.ExitCommand->Left() - f1.MaxCommand->Width());
    f1.NormalCommand->SetLeft(f1.MaxCommand->Left());
    f1.MiniCommand->SetLeft(f1.MaxCommand->Left() - f1.MiniCommand->Width());
  }

  void Step5TextPages() {
    PictureBox& page = *f1.TextModePicture;
    PictureBox& area = *f1.TextPicture;
    page.SetHeight(H - 400 * r - page.Top());
    page.SetWidth(W - 90 * r - page.Left());
    area.SetHeight(page.Height() - 560 * r - area.Top());
    area.SetWidth(page.Width() - 150 * r);
    f1.AllWordTextPicture->SetHeight(area.Height());
    f1.AllWordTextPicture->SetWidth(area.Width());
    if (f1.MainPicture) {
      // The text-recall sheet goes back to its top.
      f1.MainPicture->SetWidth(area.Width() - 300 * r);
      f1.MainPicture->SetTop(0);
      f1.AllWordMainPicture->SetWidth(f1.MainPicture->Width());
    }
    app.fullText().SetWordTop();
    if (f1.MainPicture)
      app.library().ChineseWrapWidth = f1.MainPicture->Width() - f1.EnglishTextLabel(0).Left() - 60 * r;

    // The scroll bars: the text-recall page's, the full-text page's beside it.
    Image& track = *f1.VScrollImage;
    track.SetLeft(area.Width() - track.Width());
    f1.IconImage(9).SetLeft(track.Left());
    Image& fullTextEnd = f1.IconImage(10);
    fullTextEnd.SetLeft(track.Left());
    fullTextEnd.SetTop(area.Height() - fullTextEnd.Height() - 15 * r);
    f1.IconImage(12).SetLeft(track.Left());
    f1.IconImage(11).SetLeft(track.Left());
    f1.IconImage(11).SetTop(fullTextEnd.Top());
    f1.UpCommand->SetLeft(15 * r + track.Left());
    f1.DownCommand->SetLeft(15 * r + track.Left());
    f1.DownCommand->SetTop(area.Height() - f1.DownCommand->Height());
    if (f1.MoveImage) {
      f1.MoveImage->SetLeft(15 * r + track.Left());
      f1.MoveImage->SetTop(255 * r);
    }
    f1.AllWordVScrollImage->SetLeft(track.Left());
    f1.AllWordUpCommand->SetLeft(f1.UpCommand->Left());
    f1.AllWordDownCommand->SetLeft(f1.DownCommand->Left());
    f1.AllWordDownCommand->SetTop(f1.DownCommand->Top());
    if (f1.MoveImage) {
      f1.AllWordMoveImage->SetLeft(f1.MoveImage->Left());
      f1.AllWordMoveImage->SetTop(f1.MoveImage->Top());
    }

    // The bottom rows: the lesson buttons, the labels and their icons, the reset button.
    // (Elements are reached through pointers: two stand-ins of one array cannot be held at once.)
    CommandButton* previous = f1.Command12[24];
    CommandButton* next = f1.Command12[25];
    if (previous) previous->SetTop(page.Height() - 465 * r);
    if (previous && next) next->SetTop(previous->Top());
    if (next) next->SetLeft(page.Width() - next->Width() - 350 * r);
    if (previous && next) previous->SetLeft(next->Left() - previous->Width() - 45 * r);
    // The full-text page's show-Chinese switch is not part of this window yet; its row stands
    // where its caption would: 360r above the page's bottom.
    const float rowTop = page.Height() - 360 * r;
    f1.Picture7(8).SetTop(rowTop - 45 * r);
    f1.Label1(8).SetTop(rowTop);
    f1.IconImage(4).SetTop(f1.Label1(8).Top() - 45 * r);
    if (next) {
      f1.ResetCommand->SetTop(next->Top());
      f1.ResetCommand->SetLeft(next->Left());
    }
  }

  void Step6SentencePanels() {
    PictureBox& panel = *f1.SenModePicture;
    panel.SetWidth(W - 90 * r - panel.Left());
    panel.SetHeight(H - 400 * r - panel.Top());
    Shape& frame = f1.ModeShape(3);
    frame.SetWidth(panel.Width() - 45 * r);
    frame.SetHeight(panel.Height() - 960 * r);
    // The full-text page takes the text-recall page's size.
    f1.AllWordModePicture->SetWidth(f1.TextModePicture->Width());
    f1.AllWordModePicture->SetHeight(f1.TextModePicture->Height());

    SizeLikeSentencePanel(*f1.ClickWordModePicture, 8);
    SizeLikeSentencePanel(*f1.OrderModePicture, 10);
    Label& counter = f1.Label1(elements::kSentenceCounter);
    counter.SetLeft(panel.Width() - counter.Width() - 330 * r);
    f1.Label1(83).SetLeft(counter.Left());
    f1.Label1(43).SetLeft(counter.Left());
    SizeLikeSentencePanel(*f1.VoiceModePicture, 4);
    Label& currentWord = f1.Label1(11);
    currentWord.SetTop(f1.VoiceModePicture->Height() - 365 * r);
    f1.Label1(150).SetTop(currentWord.Top());
    f1.IconImage(2).SetTop(currentWord.Top() - 45 * r);
    Label& hint = f1.Label1(38);
    hint.SetTop(panel.Height() - 370 * r);
    f1.Label1(41).SetTop(hint.Top());
    Image& hintIcon = f1.IconImage(1);
    hintIcon.SetTop(hint.Top() - 45 * r);
    f1.IconImage(0).SetTop(hintIcon.Top());
    f1.IconImage(5).SetTop(hintIcon.Top());
    f1.Label1(14).SetTop(hint.Top());
    SizeLikeSentencePanel(*f1.WriteModePicture, 7);
    f1.Label1(10).SetLeft(counter.Left());
    f1.Picture7(13).SetLeft(f1.ModeShape(7).Width());
    f1.SenNoteText->SetWidth(panel.Width() - f1.SenChineseLabel->Left() - 300 * r);
    f1.SenNoteText->SetHeight(panel.Height() - 2800 * r);

    // The status line.
    Label& version = f1.Label1(elements::kVersionLabel);
    version.SetTop(H - 290 * r);
    if (f1.mailLabel) f1.mailLabel->SetTop(version.Top());

    f1.SenChineseCheckImage->SetTop(15 * r + hintIcon.Top());
    f1.SenChineseCheckImage->SetLeft(panel.Width() - 1200 * r);
    f1.SenShowChineseLabel->SetTop(f1.SenChineseCheckImage->Top());
    f1.SenShowChineseLabel->SetLeft(310 * r + f1.SenChineseCheckImage->Left());
  }

  // A panel of the sentence panel's size, its frame of the sentence panel's frame's size.
  void SizeLikeSentencePanel(PictureBox& panel, int frameIndex) {
    panel.SetWidth(f1.SenModePicture->Width());
    panel.SetHeight(f1.SenModePicture->Height());
    Shape& frame = f1.ModeShape(frameIndex);
    frame.SetWidth(f1.ModeShape(3).Width());
    frame.SetHeight(f1.ModeShape(3).Height());
  }

  void Step7LeftColumn() {
    app.modes().SetVideoLayout();
    app.modes().SetNoteTreeView();
  }

  void Step8TextPageFramesAndVideoPanel() {
    Shape& recallFrame = f1.ModeShape(9);
    recallFrame.SetWidth(30 * r + f1.TextPicture->Width());
    recallFrame.SetHeight(30 * r + f1.TextPicture->Height());
    app.frame().PlaceModeTabIcon();
    Shape& fullTextFrame = f1.ModeShape(6);
    fullTextFrame.SetWidth(recallFrame.Width());
    fullTextFrame.SetHeight(recallFrame.Height());
    // The video panel keeps 60r on the right, not the other panels' 90r.
    DrawnPictureBox& video = *f1.VideoModePicture;
    video.SetHeight(f1.SenModePicture->Height());
    video.SetWidth(W - 60 * r - video.Left());
    f1.Picture8->SetWidth(video.Width() - 120 * r);
    f1.Picture9->SetLeft(static_cast<float>(CentredOffset(f1.Picture8->Width(), f1.Picture9->Width())));
    f1.Label1(50).SetWidth(f1.Picture8->Width());
  }

  void Step9SentenceTextBlock() {
    app.presentation().ReflowSenWords();
    Label& english = *f1.SenEnglishTextLabel;
    Label& chinese = *f1.SenChineseLabel;
    // The wrap width follows the text area, or the video area while the video plays full screen.
    const bool fullScreen = app.Form2->AllScreen->Caption() != QStringLiteral("全屏播放");
    s.SenWrapWidth = (fullScreen ? f1.Picture8->Width() : f1.TextPicture->Width()) - 800 * r;
    FitOrWrap(english, s.SenWrapWidth, f1.Label1(elements::kEnglishLineReference), r);
    f1.VoiceEnglishTextLabel->SetWidth(english.Width());
    f1.VoiceEnglishTextLabel->SetHeight(english.Height());
    s.WriteWrapWidth = f1.TextPicture->Width() - 760 * r;
    app.dictation().SplitWriteSentence();
    // The Chinese line under the current sentence's last word label, in every mode; with no word
    // label of the sentence it keeps its place.
    if (s.SenWordCount >= 1) {
      if (const DrawnLabel* lastWord = f1.SenWordLabel[s.SenWordCount])
        chinese.SetTop(lastWord->Top() + lastWord->Height() + 135 * r);
    }
    app.fullText().SetEnglishMode();
    FitOrWrap(chinese, s.SenWrapWidth, f1.Label1(elements::kChineseLineReference), r);
    f1.VoiceChineseTextLabel->SetWidth(chinese.Width());
    f1.VoiceChineseTextLabel->SetHeight(chinese.Height());
    // The note box and its companions under the Chinese line.
    f1.SenNoteText->SetTop(chinese.Top() + chinese.Height() + 155 * r);
    f1.NoneNotePicture->SetTop(f1.SenNoteText->Top());
    Label& noteCaption = f1.Label1(elements::kNoteCaption);
    noteCaption.SetTop(f1.SenNoteText->Top());
    f1.SenNoteCheckImage->SetTop(noteCaption.Top());
    app.words().SetCnTop();
  }

  // The second half of the pass. So far it brings the panels' own contents in line where other
  // parts of the program already lay them out.
  void Step10DictationPanels() {
    PictureBox& panel = *f1.SenModePicture;
    SizeLikeSentencePanel(*f1.WriteWordModePicture, 5);
    f1.SenNoteText->SetHeight(panel.Height() - f1.SenNoteText->Top() - 690 * r);
  }

  // The segment bar and the video window follow the video panel's new size.
  void Step11VideoBarsAndSettingsIcons() {
    app.video().SetPos();
    app.video().SetVideoFormPos();
  }

  void Step12FillInPanelAndScrolling() {
    SizeLikeSentencePanel(*f1.CurrentWordModePicture, 0);
    // The fill-in panel's current word takes the dictation underline's place.
    if (const DrawnLine* from = f1.WriteWordLine[s.CurrentWriteIndex]) {
      if (DrawnLine* to = f1.CurrentWordSenLine[s.CurrentWriteIndex]) {
        to->SetX1(from->X1());
        to->SetX2(from->X2());
        to->SetY1(from->Y1());
        to->SetY2(from->Y2());
      }
    }
    app.words().SetCue();
    app.modes().SetVScroll();
    app.exercises().ScrollTextToCurrent();
    app.fullText().AllSen();
  }

  void Step13ReverseAndOrderingPanels() {
    SizeLikeSentencePanel(*f1.BackModePicture, 13);
    // The Chinese lines and masks, the ordering panel's under the word bank.
    app.presentation().SetChineseLabel();
    // The button rows of the single-sentence panels stay at their panels' bottom.
    for (PictureBox* panel : {f1.SenModePicture, static_cast<PictureBox*>(f1.VoiceModePicture), f1.WriteModePicture,
                              f1.ClickWordModePicture, f1.OrderModePicture, f1.WriteWordModePicture,
                              f1.CurrentWordModePicture, f1.BackModePicture}) {
      for (CommandButton* button : panel->findChildren<CommandButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->property(design::kButtonRowProperty).toBool())
          button->SetTop(panel->Height() - design::kButtonRowRise * r);
      }
    }
  }

  void Step14ClosingSteps() {
    app.fullText().SetWordTop();
    app.frame().SetOptionPicture();
  }

  App& app;
  Form1& f1;
  SharedState& s;
  const float r;
  const float W;
  const float H;
};

}  // namespace

void WindowFrame::WinMax() { LayoutPass(app).Run(); }

}  // namespace sundrel
