// The full re-layout of the main window for its current size: the skin along the edges, the title
// buttons, every study panel with its frame, scroll bars and bottom rows, and the sentence text
// block, in a fixed order in which later steps read what earlier ones set. Every statement is
// total: a control that does not exist leaves the statement out and the pass goes on.

#include <optional>

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/caption_bar.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "window/frame/sentence_counters.h"
#include "window/frame/window_frame.h"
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
      // The last tile goes straight to its place at the end: laid under the one before first, it
      // was painted there and at the end on every pass.
      const float under = strip(i - 1).Top() + tile->Height();
      const bool lastTile = !(end - tile->Height() >= under);
      tile->SetTop(lastTile ? end - tile->Height() : under);
      tile->SetVisible(true);
      if (lastTile) break;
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
      app.library().TextRowWidth = f1.MainPicture->Width() - f1.EnglishTextLabel(0).Left() - 60 * r;

    // The scroll bars: the text-recall page's, the full-text page's beside it.
    Image& track = *f1.VScrollImage;
    track.SetLeft(area.Width() - track.Width());
    f1.IconImage(elements::kFullTextBarTopEnd).SetLeft(track.Left());
    Image& fullTextEnd = f1.IconImage(elements::kFullTextBarBottomEnd);
    fullTextEnd.SetLeft(track.Left());
    fullTextEnd.SetTop(area.Height() - fullTextEnd.Height() - 15 * r);
    f1.IconImage(elements::kRecallBarTopEnd).SetLeft(track.Left());
    f1.IconImage(elements::kRecallBarBottomEnd).SetLeft(track.Left());
    f1.IconImage(elements::kRecallBarBottomEnd).SetTop(fullTextEnd.Top());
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
    CommandButton* previous = f1.Command12[elements::kPreviousLessonButton];
    CommandButton* next = f1.Command12[elements::kNextLessonButton];
    if (previous) previous->SetTop(page.Height() - 465 * r);
    if (previous && next) next->SetTop(previous->Top());
    if (next) next->SetLeft(page.Width() - next->Width() - 350 * r);
    if (previous && next) previous->SetLeft(next->Left() - previous->Width() - 45 * r);
    // The bottom row: the full-text page's show-Chinese switch and its hint, the text-recall
    // page's hint.
    Label& chineseSwitch = *f1.AllChineseCheckLabel;
    chineseSwitch.SetTop(page.Height() - 360 * r);
    f1.Picture7(elements::kEnglishOnlyHint).SetTop(chineseSwitch.Top() - 45 * r);
    f1.Label1(elements::kRecallHint).SetTop(chineseSwitch.Top());
    f1.IconImage(elements::kRecallHintIcon).SetTop(f1.Label1(elements::kRecallHint).Top() - 45 * r);
    f1.AllChineseCheckImage->SetTop(chineseSwitch.Top());
    if (next) {
      f1.ResetCommand->SetTop(next->Top());
      f1.ResetCommand->SetLeft(next->Left());
    }
    // The text-recall panel's settings button where the full-text page's previous-lesson button stands.
    if (previous && f1.OptionCommand) {
      f1.OptionCommand->SetLeft(previous->Left());
      f1.OptionCommand->SetTop(previous->Top());
    }
  }

  void Step6SentencePanels() {
    PictureBox& panel = *f1.SenModePicture;
    panel.SetWidth(W - 90 * r - panel.Left());
    panel.SetHeight(H - 400 * r - panel.Top());
    Shape& frame = f1.ModeShape(elements::kSentenceTextArea);
    frame.SetWidth(panel.Width() - 45 * r);
    frame.SetHeight(panel.Height() - 960 * r);
    // The full-text page takes the text-recall page's size.
    f1.AllWordModePicture->SetWidth(f1.TextModePicture->Width());
    f1.AllWordModePicture->SetHeight(f1.TextModePicture->Height());

    SizeLikeSentencePanel(*f1.ClickWordModePicture, elements::kByEarTextArea);
    SizeLikeSentencePanel(*f1.OrderModePicture, elements::kOrderingTextArea);
    PlaceSentenceCounters(f1, r);
    SizeLikeSentencePanel(*f1.VoiceModePicture, elements::kWordBrowsingTextArea);
    Label& currentWord = f1.Label1(elements::kCurrentWordCaption);
    currentWord.SetTop(f1.VoiceModePicture->Height() - 365 * r);
    f1.Label1(elements::kWordBrowsingOriginTag).SetTop(currentWord.Top());
    f1.IconImage(elements::kWordBrowsingHintIcon).SetTop(currentWord.Top() - 45 * r);
    Label& hint = f1.Label1(elements::kSentenceHint);
    hint.SetTop(panel.Height() - 370 * r);
    f1.Label1(elements::kByEarInstruction).SetTop(hint.Top());
    Image& hintIcon = f1.IconImage(elements::kSentenceHintIcon);
    hintIcon.SetTop(hint.Top() - 45 * r);
    f1.IconImage(elements::kByEarHintIcon).SetTop(hintIcon.Top());
    f1.IconImage(elements::kFreeSpellingHintIcon).SetTop(hintIcon.Top());
    f1.Label1(elements::kFreeSpellingHint).SetTop(hint.Top());
    SizeLikeSentencePanel(*f1.WriteModePicture, elements::kFreeSpellingTextArea);
    f1.Picture7(elements::kFreeSpellingEdgeBox).SetLeft(f1.ModeShape(elements::kFreeSpellingTextArea).Width());
    f1.SenNoteText->SetWidth(panel.Width() - f1.SenChineseLabel->Left() - 300 * r);
    f1.SenNoteText->SetHeight(panel.Height() - 2800 * r);

    // The status line.
    Label& version = f1.Label1(elements::kVersionLabel);
    version.SetTop(H - 290 * r);
    if (f1.mailLabel) f1.mailLabel->SetTop(version.Top());

    f1.SenChineseCheckImage->SetTop(15 * r + hintIcon.Top());
    f1.SenChineseCheckImage->SetLeft(ShowChineseSwitchLeft(f1, r));
    f1.SenShowChineseLabel->SetTop(f1.SenChineseCheckImage->Top());
    f1.SenShowChineseLabel->SetLeft(310 * r + f1.SenChineseCheckImage->Left());
  }

  // A panel of the sentence panel's size, its frame of the sentence panel's frame's size.
  void SizeLikeSentencePanel(PictureBox& panel, elements::ModeShape frameIndex) {
    panel.SetWidth(f1.SenModePicture->Width());
    panel.SetHeight(f1.SenModePicture->Height());
    Shape& frame = f1.ModeShape(frameIndex);
    frame.SetWidth(f1.ModeShape(elements::kSentenceTextArea).Width());
    frame.SetHeight(f1.ModeShape(elements::kSentenceTextArea).Height());
  }

  void Step7LeftColumn() {
    app.modes().SetVideoLayout();
    app.modes().SetNoteTreeView();
  }

  void Step8TextPageFramesAndVideoPanel() {
    Shape& recallFrame = f1.ModeShape(elements::kRecallPageFrame);
    recallFrame.SetWidth(30 * r + f1.TextPicture->Width());
    recallFrame.SetHeight(30 * r + f1.TextPicture->Height());
    app.frame().PlaceModeTabIcon();
    Shape& fullTextFrame = f1.ModeShape(elements::kFullTextPageFrame);
    fullTextFrame.SetWidth(recallFrame.Width());
    fullTextFrame.SetHeight(recallFrame.Height());
    // The video panel keeps 60r on the right, not the other panels' 90r.
    DrawnPictureBox& video = *f1.VideoModePicture;
    video.SetHeight(f1.SenModePicture->Height());
    video.SetWidth(W - 60 * r - video.Left());
    f1.Picture8->SetWidth(video.Width() - 120 * r);
    f1.Picture9->SetLeft(static_cast<float>(CentredOffset(f1.Picture8->Width(), f1.Picture9->Width())));
    f1.Label1(elements::kVideoRule).SetWidth(f1.Picture8->Width());
  }

  void Step9SentenceTextBlock() {
    app.presentation().ReflowSenWords();
    Label& english = *f1.SenEnglishTextLabel;
    Label& chinese = *f1.SenChineseLabel;
    // The wrap width follows the text area, or the video area while the video plays full screen.
    const bool fullScreen = app.Form2->AllScreen->Caption() != QStringLiteral("全屏播放");
    s.SenTextWidth = (fullScreen ? f1.Picture8->Width() : f1.TextPicture->Width()) - 800 * r;
    FitOrWrap(english, s.SenTextWidth, f1.Label1(elements::kEnglishLineReference), r);
    f1.VoiceEnglishTextLabel->SetWidth(english.Width());
    f1.VoiceEnglishTextLabel->SetHeight(english.Height());
    s.WriteLineWidth = f1.TextPicture->Width() - 760 * r;
    app.dictation().SplitWriteSentence();
    // The Chinese line under the current sentence's last word label, in every mode; with no word
    // label of the sentence it keeps its place.
    if (s.SenWordCount >= 1) {
      if (const DrawnLabel* lastWord = f1.SenWordLabel[s.SenWordCount])
        chinese.SetTop(lastWord->Top() + lastWord->Height() + 135 * r);
    }
    app.fullText().SetEnglishModeForTheWindow();
    FitOrWrap(chinese, s.SenTextWidth, f1.Label1(elements::kChineseLineReference), r);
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

  // ---- The second half: the panels' own rows, bubbles, icons and bars, and the other parts of
  // the program laying out their contents for the new size.

  void Step10DictationPanels() {
    // The word-by-word panel's Chinese line takes the wrap width.
    f1.VoiceChineseTextLabel->SetWidth(s.SenTextWidth);
    // Free spelling: the Chinese line under the English one, the rich-text twin over the English.
    Label& spellingEnglish = *f1.WriteSenEnglishLabel;
    Label& spellingChinese = *f1.WriteSenChineseLabel;
    spellingChinese.SetTop(spellingEnglish.Top() + spellingEnglish.Height() + 125 * r);
    f1.RichTextBox2->SetTop(spellingEnglish.Top());
    f1.RichTextBox2->SetLeft(spellingEnglish.Left());
    // The sentence panel's note box down to its button row.
    PictureBox& panel = *f1.SenModePicture;
    f1.SenNoteText->SetHeight(panel.Height() - f1.SenNoteText->Top() - design::kAboveButtonRowRise * r);
    // The sentence panel's Chinese line copied into the dictation and identification panels.
    const Label& chinese = *f1.SenChineseLabel;
    for (Label* copy : {f1.WriteWordChineseLabel, f1.ClickWordChineseLabel}) {
      copy->SetCaption(chinese.Caption());
      copy->SetWidth(chinese.Width());
      copy->SetHeight(chinese.Height());
      copy->SetTop(chinese.Top() + (copy == f1.WriteWordChineseLabel ? 30 * r : 0));
    }
    spellingChinese.SetHeight(chinese.Height());
    spellingChinese.SetWidth(chinese.Width());
    // Free spelling's rows below its Chinese line, each centred on one line of text.
    f1.Label1(elements::kDictationChineseCaption).SetTop(spellingChinese.Top());
    Image& chineseCheck = *f1.ChineseCheckImage;
    chineseCheck.SetTop(f1.Label1(elements::kChineseLineReference).Height() / 2 - chineseCheck.Height() / 2 +
                        spellingChinese.Top() - 15 * r);
    TextBox& typing = *f1.WriteText;
    app.dictation().PlaceTypingBox(spellingChinese.Top() + spellingChinese.Height() + 110 * r);
    Label& spelling = f1.Label1(elements::kSpellingCaption);
    spelling.SetTop(f1.Label1(elements::kEnglishLineReference).Height() / 2 - spelling.Height() / 2 + typing.Top());
    f1.Label1(elements::kAnswerMark).SetTop(spelling.Top() - 15 * r);
    // The text-recall page's lines covered again as its setting says.
    app.modes().ResetCommand_Click();
    // Fill-in dictation: its panel and frame, the hint row with its "更多", the progress strip.
    SizeLikeSentencePanel(*f1.WriteWordModePicture, elements::kDictationTextArea);
    f1.IconImage(elements::kDictationHintIcon).SetTop(f1.IconImage(elements::kByEarHintIcon).Top());
    Label& keyHints = f1.Label1(elements::kDictationKeyHints);
    keyHints.SetTop(f1.Label1(elements::kByEarInstruction).Top());
    for (int more : {74, 85, 155}) f1.Label1(more).SetTop(keyHints.Top());
    f1.Picture7(elements::kDictationProgressStrip).SetTop(H - 910 * r);
    app.dictation().PlaceDictationProgress();
  }

  void Step11VideoBarsAndSettingsIcons() {
    // The video area above the control bar, the backup engine's display centred in it, the bar
    // 45r above the panel's bottom.
    DrawnPictureBox& video = *f1.VideoModePicture;
    PictureBox& area = *f1.Picture8;
    PictureBox& bar = *f1.Picture4;
    SetIfNotNegative(area, &PictureBox::SetHeight, video.Height() - bar.Height() - 520 * r);
    f1.Picture9->SetTop(static_cast<float>(CentredOffset(area.Height(), f1.Picture9->Height())) + 60 * r);
    bar.SetTop(video.Height() - bar.Height() - 45 * r);
    // The settings icons in one column at the single-sentence panels' right edge; the video
    // panel's 60r further right.
    Image* column = f1.Image10[2];
    if (column) {
      column->SetLeft(f1.SenModePicture->Width() - 595 * r);
      for (int icon : {3, 5, 1, 0, 9})
        if (Image* other = f1.Image10[icon]) other->SetLeft(column->Left());
      if (Image* videoIcon = f1.Image10[8]) videoIcon->SetLeft(column->Left() + 60 * r);
    }
    // The counters of the bottom rows on the sentence-identification panel's row.
    Label& row = f1.Label1(elements::kRecallCounter);
    row.SetTop(f1.ClickWordModePicture->Height() - 360 * r);
    for (auto counter : {elements::kSentenceCounter, elements::kReverseCounter, elements::kFreeSpellingCounter})
      f1.Label1(counter).SetTop(row.Top());
  }

  void Step12FillInPanelAndScrolling() {
    // The word fill-in panel, its frame and cover, its counter on the bottom row, its icons.
    PictureBox& panel = *f1.CurrentWordModePicture;
    SizeLikeSentencePanel(panel, elements::kFillInTextArea);
    Shape& frame = f1.ModeShape(elements::kFillInTextArea);
    PictureBox& cover = f1.Picture7(elements::kFillInCover);
    cover.SetWidth(frame.Width() - 60 * r);
    cover.SetHeight(frame.Height() - 60 * r);
    Label& counter = f1.Label1(elements::kFillInWordCounter);
    counter.SetTop(f1.Label1(elements::kRecallCounter).Top());
    counter.SetLeft(panel.Width() - counter.Width() - 315 * r);
    if (Image* icon = f1.Image10[7]; icon && f1.Image10[3]) icon->SetLeft(f1.Image10(3).Left());
    f1.IconImage(elements::kFillInHintIcon).SetTop(f1.IconImage(elements::kSentenceHintIcon).Top());
    f1.Label1(elements::kFillInKeyHints).SetTop(f1.Label1(elements::kSentenceHint).Top());
    // The hints, then the bubbles and the fill-in box over the current word.
    app.words().SetCue();
    bool anyHint = false;
    for (int k = 0; k <= 3; ++k) anyHint = anyHint || !f1.CurrentWordTextLabel(k).Caption().isEmpty();
    PictureBox& done = f1.Picture7(elements::kFillInWordDoneBubble);
    if (!anyHint) {
      done.SetTop(f1.SenChineseLabel->Top());
      f1.Picture7(elements::kFillInReturnTip).SetTop(done.Top());
    } else {
      const Label& meaning = f1.CurrentWordTextLabel(1);
      done.SetTop(meaning.Top() + meaning.Height() + 165 * r);
      f1.Picture7(elements::kFillInReturnTip).SetTop(done.Top());
      // The box takes the word's place; a word narrower than one letter gets one letter's width.
      if (const DrawnLabel* word = f1.SenWordLabel[s.CurrentWriteIndex]) {
        TextBox& box = *f1.CurrentWordWriteText;
        box.SetLeft(word->Left());
        box.SetTop(word->Top());
        box.SetWidth(word->Width());
        const float narrowest = f1.Label1(elements::kOneLetterMeasure).Width();
        if (box.Width() < narrowest) box.SetWidth(narrowest);
        box.SetHeight(word->Height());
      }
      if (const DrawnLine* from = f1.WriteWordLine[s.CurrentWriteIndex]) {
        if (DrawnLine* to = f1.CurrentWordSenLine[s.CurrentWriteIndex]) {
          to->SetX1(from->X1());
          to->SetY1(from->Y1());
          to->SetX2(from->X2());
          to->SetY2(from->Y2());
        }
      }
    }
    app.modes().SetVScroll();
    app.exercises().ScrollTextToCurrent();
    app.fullText().AllSen();
    app.modes().SetFoc();
    app.video().SetPos();
    // The backup engine's video frame parked at the top right.
    PictureBox& backupVideo = *f1.Picture13;
    backupVideo.SetLeft(W - backupVideo.Width() - 700 * r);
    backupVideo.SetTop(2175 * r);
  }

  void Step13ReverseAndOrderingPanels() {
    // Free spelling: the show-English switch and its caption centred on one English line.
    Image& englishCheck = *f1.EnglishCheckImage;
    englishCheck.SetTop(640 * r + (f1.Label1(elements::kEnglishLineReference).Height() / 2 - englishCheck.Height() / 2));
    f1.Label1(elements::kEnglishCaption).SetTop(englishCheck.Top());
    // The preview's backdrop 15 twips taller than the preview.
    f1.Label1(elements::kPreviewBackdrop).SetHeight(f1.Picture6->Height() + 15);
    // The ordering and reverse-dictation panels' hint rows; reverse dictation's size and frame.
    f1.IconImage(elements::kOrderingHintIcon).SetTop(f1.IconImage(elements::kSentenceHintIcon).Top());
    f1.Label1(elements::kOrderingInstruction).SetTop(f1.Label1(elements::kSentenceHint).Top());
    SizeLikeSentencePanel(*f1.BackModePicture, elements::kReverseTextArea);
    f1.IconImage(elements::kReverseHintIcon).SetTop(f1.IconImage(elements::kSentenceHintIcon).Top());
    Label& reverseHint = f1.Label1(elements::kReverseTypingHint);
    reverseHint.SetTop(f1.Label1(elements::kSentenceHint).Top());
    if (Image* icon = f1.Image10[6]; icon && f1.Image10[2]) icon->SetLeft(f1.Image10(2).Left());
    // The dictation and ordering counters on the sentence panel's counter row (placed across with
    // the other counters).
    for (auto counter : {elements::kFillInCounter, elements::kOrderingCounter})
      f1.Label1(counter).SetTop(f1.Label1(elements::kSentenceCounter).Top());
    f1.SetFocusTimer->setEnabled(true);
    app.video().SetVideoFormPos();
    app.video().SetNoteVideo();
    app.dictation().SetModeCommand();
    f1.Image14(0).ZOrder(0);
    f1.Label1(elements::kRightEdgeStrip).ZOrder(0);
    f1.Image9(1).ZOrder(0);
    // Free spelling's typing box down to its button row.
    TextBox& typing = *f1.WriteText;
    SetIfNotNegative(typing, &TextBox::SetWidth, s.WriteLineWidth - 60 * r);
    SetIfNotNegative(typing, &TextBox::SetHeight, f1.WriteModePicture->Height() - typing.Top() - design::kAboveButtonRowRise * r);
    f1.Label1(elements::kReverseHelpLink).SetTop(reverseHint.Top());
    Label& dividerStrip = f1.Label1(elements::kDividerStrip);
    SetIfNotNegative(dividerStrip, &Label::SetHeight, H - dividerStrip.Top() - 405 * r);
    // Reverse dictation's hint panel starts at its typing box, 180r inside the window at most.
    if (s.ModeIndex == StudyMode::ReverseDictation) {
      PictureBox& hints = *f1.WordCuePicture;
      const PictureBox& input = f1.Picture7(elements::kReverseTypingArea);
      hints.SetLeft(input.Left() + f1.BackText->Left() + f1.BackModePicture->Left() - 15);
      hints.SetTop(input.Top() + 1515 * r);
      if (static_cast<float>(W - 180 * r) < static_cast<float>(hints.Left() + hints.Width()))
        hints.SetLeft(W - hints.Width() - 180 * r);
    }
    // The pointer mark under the pointed word, the slot marker on the next slot; a word or slot
    // that was never made leaves its mark where it is.
    if (const DrawnLabel* word = f1.BackLabel[s.BackPointIndex]) {
      PictureBox& mark = f1.Picture7(elements::kReversePointerMark);
      mark.SetLeft(word->Left() + word->Width() / 2 - 30 * r);
      mark.SetTop(word->Top() + word->Height() + 15 * r);
    }
    if (const DrawnLabel* slot = f1.OrderLabel[s.OrderSlotIndex]) {
      Label& marker = f1.Label1(elements::kSlotMarker);
      marker.SetLeft(slot->Left() + slot->Width() / 2 - 60 * r);
      marker.SetTop(slot->Top() + slot->Height() / 2 - 60 * r);
    }
    // The video panel's end-of-lesson hint; the masks under the ordering word bank.
    f1.Picture7(elements::kVideoLessonEndHint).SetTop(H - 550 * r);
    if (const DrawnLabel* lastBankWord = f1.ShowClickLabel[s.SenBlankCount]) {
      const float maskTop = lastBankWord->Top() + lastBankWord->Height() + 150 * r;
      f1.Label1(elements::kOrderingChinese).SetTop(maskTop);
      f1.Label1(elements::kOrderingMask).SetTop(maskTop);
    }
    app.presentation().SetChineseLabel();
    // Reverse dictation's input area under its Chinese line; the subtitle tip.
    const Label& reverseChinese = f1.Label1(elements::kReverseChinese);
    f1.Picture7(elements::kReverseTypingArea).SetTop(reverseChinese.Top() + reverseChinese.Height() + 45 * r);
    f1.Picture7(elements::kVideoSubtitleTip).SetTop(H - 565 * r);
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
    // The first sentence's speaker icon centred on its first row, 15r higher; the text-recall
    // page's first speaker and the sentence number beside it.
    app.fullText().PlaceFirstRowHead();
    // The word-by-word counter at the word fill-in counter's place.
    Label& wordCounter = f1.Label1(elements::kWordBrowsingCounter);
    wordCounter.SetTop(f1.Label1(elements::kFillInWordCounter).Top());
    wordCounter.SetLeft(f1.Label1(elements::kFillInWordCounter).Left());
    // The new-word list as wide as the page, its separators 90r narrower.
    PictureBox& list = *f1.WordListPicture;
    Label& rightEdge = f1.Label1(elements::kWordListRightEdge);
    rightEdge.SetLeft(f1.AllWordMainPicture->Width());
    list.SetWidth(rightEdge.Left() + 30 * r);
    DrawnLabel& headerLine = f1.WordLineLabel(0);
    SetIfNotNegative(headerLine, &DrawnLabel::SetWidth, list.Width() - 90 * r);
    f1.Label1(elements::kWordListBand).SetWidth(list.Width());
    f1.Label1(elements::kWordListCaptions).SetWidth(headerLine.Width());
    // Separators kept from a longer list before are resized too.
    if (s.NewWordRowCount > 0) {
      for (DrawnLabel* separator : f1.WordLineLabel.Elements())
        if (separator->Index() >= 1) SetIfNotNegative(*separator, &DrawnLabel::SetWidth, list.Width() - 90 * r);
    }
    app.fullText().SetWordTop();
    // The completion bubbles of fill-in dictation and free spelling.
    const Label& chinese = *f1.SenChineseLabel;
    f1.Picture7(elements::kDictationDoneBubble).SetTop(chinese.Top() + chinese.Height() + 180 * r);
    f1.Picture7(elements::kSentenceRightBubble)
        .SetTop(f1.WriteText->Top() + f1.WriteSenEnglishLabel->Height() + 140 * r);
    // The end-of-lesson and first-sentence notices at the sentence panel's left edge.
    for (auto notice : {elements::kLessonEndHint, elements::kFirstSentenceNotice})
      AtWindowLeft(f1.Picture7(notice), f1.SenModePicture->Left());
    app.frame().SetOptionPicture();
    // The video control bar centred in its panel, then the video window and caption bar.
    PictureBox& bar = *f1.Picture4;
    bar.SetLeft(static_cast<float>(CentredOffset(f1.VideoModePicture->Width(), bar.Width())));
    app.modes().SetMovieSize();
    if (s.ModeIndex == StudyMode::Video) {
      s.VideoLayoutMark = StudyMode::Video;
      // The caption bar stays with the window that holds it when the video placement showed it.
      if (Form15& captions = *app.Form15; !captions.isVisible()) captions.Show(f1);
    }
    if (s.CurrentBook == kNoteBook) app.modes().SetNoteTreeView();
    // The full-text panel's hint row.
    f1.IconImage(elements::kFullTextHintIcon).SetTop(f1.IconImage(elements::kSentenceHintIcon).Top());
    Label& fullTextHint = f1.Label1(elements::kFullTextHint);
    fullTextHint.SetTop(f1.Label1(elements::kSentenceHint).Top());
    f1.Label1(elements::kFullTextHelpLink).SetTop(fullTextHint.Top());
    // The ordering score box under the bubble while it shows, else under the word bank's mask.
    PictureBox& score = f1.Picture7(elements::kOrderingResults);
    const PictureBox& bubble = f1.Picture7(elements::kOrderingBubble);
    if (!bubble.Visible()) {
      const Label& mask = f1.Label1(elements::kOrderingChinese);
      score.SetTop(mask.Top() + mask.Height() + 135 * r);
    } else {
      score.SetTop(bubble.Top() + bubble.Height() + 60 * r);
    }
    app.dictation().SetUseNum();
  }

  // A window x taken into the control's container (the control may lie in a panel).
  void AtWindowLeft(Control& control, float windowLeft) {
    float offset = 0;
    for (const QWidget* up = control.parentWidget(); up && up != &f1; up = up->parentWidget()) {
      if (const auto* container = dynamic_cast<const Control*>(up)) offset += container->Left();
    }
    control.SetLeft(windowLeft - offset);
  }

  // A size that cannot be negative is not set when it would be.
  template <typename C, typename Setter>
  static void SetIfNotNegative(C& control, Setter set, float value) {
    if (value >= 0) (control.*set)(value);
  }

  App& app;
  Form1& f1;
  SharedState& s;
  const float r;
  const float W;
  const float H;
};

}  // namespace

void WindowFrame::WinMax() {
  // In video mode the pass hides the media-player window with the preview's placement and shows it
  // again over the video area: it stays on the screen meanwhile.
  std::optional<Form::VisibilityHold> videoStays;
  if (sundrel::VideoForm* video = app.VideoForm.IfLoaded()) videoStays.emplace(*video);
  LayoutPass(app).Run();
}

}  // namespace sundrel
