// Study-mode switching: ModeSelect, the tab click, sck and the tab marks.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {


// The panel of a window mode (1..11), nullptr for any other value.
PictureBox* ModePanel(Form1& form, StudyMode mode) {
  switch (mode) {
    case StudyMode::FullText: return form.AllWordModePicture;
    case StudyMode::SentenceStudy: return form.SenModePicture;
    case StudyMode::TextRecall: return form.TextModePicture;
    case StudyMode::DictationTest: return form.WriteWordModePicture;
    case StudyMode::Video: return form.VideoModePicture;
    case StudyMode::WordBrowsing: return form.VoiceModePicture;
    case StudyMode::FreeSpelling: return form.WriteModePicture;
    case StudyMode::ByEar: return form.ClickWordModePicture;
    case StudyMode::SentenceFillIn: return form.CurrentWordModePicture;
    case StudyMode::WordOrdering: return form.OrderModePicture;
    case StudyMode::ReverseDictation: return form.BackModePicture;
    default: return nullptr;
  }
}

bool IsWindowMode(StudyMode mode) { return mode >= StudyMode::FullText && mode <= StudyMode::ReverseDictation; }

}  // namespace

bool ModeControl::DefaultEngine() const { return !app.media().BackupEngine(); }

bool ModeControl::IsVideoLesson(const QString& book, int lesson) const {
  return ChooseRecording(book, lesson, videoRules).IsVideo();
}

void ModeControl::ShowModePanel(StudyMode mode) {
  Form1& form = *app.Form1;
  for (int m = ModeNumber(StudyMode::FullText); m <= ModeNumber(StudyMode::ReverseDictation); ++m) {
    if (PictureBox* panel = ModePanel(form, ModeFromNumber(m))) panel->SetVisible(ModeFromNumber(m) == mode);
  }
}

void ModeControl::ShowVideoForm() { app.VideoForm->Show(*app.Form1); }

void ModeControl::HideVideoForm() {
  if (sundrel::VideoForm* window = app.VideoForm.IfLoaded()) window->Hide();
}

void ModeControl::MarkModeTab(StudyMode mode) {
  Form1& form = *app.Form1;
  if (!form.TabImage.Exists(ModeNumber(mode))) return;  // mini mode has no tab
  const float r = app.state.DpiRatio;
  const float left = form.TabImage(ModeNumber(mode)).Left();
  form.IconImage(elements::kModeTabMark).SetLeft(left);
  form.ModeShape(elements::kSelectedTabOuter).SetLeft(left - 30 * r);
  form.ModeShape(elements::kSelectedTabInner).SetLeft(form.ModeShape(elements::kSelectedTabOuter).Left() + 15 * r);
}

void ModeControl::ModeSelect() {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  const bool video = IsVideoLesson(s.CurrentBook, s.LessonIndex);

  // 1, 2. The dictation variant, and video mode only with a video lesson.
  app.dictation().ApplyWriteMode();
  if (s.ModeIndex == StudyMode::Video && !video) {
    s.ModeIndex = StudyMode::FullText;
    MarkModeTab(StudyMode::FullText);
  }

  // 3. The mode's panel with what goes before and after the switch.
  const StudyMode mode = s.ModeIndex;
  if (IsWindowMode(mode)) {
    if (mode == StudyMode::DictationTest && !form.Picture7(elements::kDictationDoneBubble).Visible() &&
        !form.WordStepHeld) {
      form.Timer20->setEnabled(true);  // the automatic hints of dictation practice
    }
    if (mode == StudyMode::WordBrowsing) app.library().SetCurrentNext();
    if (mode == StudyMode::FreeSpelling) {
      s.SpellMismatchPos = 1;
      s.SpellLetterCount = 0;
      s.SpellChecked = false;
      RichTextBox& copy = *form.RichTextBox2;
      copy.SetSelLength(form.SenEnglishTextLabel->Caption().size());
      copy.SetSelFontName(s.WriteEnglishCheck == 1 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
      copy.SetSelColor(RGB(0, 0, 0));
      copy.SetSelUnderline(false);
      copy.SetSelStart(0);
    }
    if (mode == StudyMode::SentenceFillIn) {
      app.library().SetCurrentNext();
      const DrawnLine& from = form.WriteWordLine(s.CurrentWriteIndex);
      DrawnLine& to = form.CurrentWordSenLine(s.CurrentWriteIndex);
      to.SetX1(from.X1());
      to.SetY1(from.Y1());
      to.SetX2(from.X2());
      to.SetY2(from.Y2());
    }
    ShowModePanel(mode);
    if (mode == StudyMode::FullText || mode == StudyMode::TextRecall) {
      app.fullText().LayOutWhatWasLeft();
      // The text pages show Chinese by the text-style menu, not by the switch; the full-text
      // page steps through lessons where the text-recall page has its reset button.
      const bool fullText = mode == StudyMode::FullText;
      form.AllChineseCheckImage->SetVisible(false);
      form.AllChineseCheckLabel->SetVisible(false);
      for (auto step : {elements::kPreviousLessonButton, elements::kNextLessonButton}) {
        if (CommandButton* button = form.Command12[step]) button->SetVisible(fullText);
      }
      form.ResetCommand->SetVisible(!fullText);
    }
    if (DefaultEngine()) {
      if (mode == StudyMode::Video) {
        ShowVideoForm();
      } else {
        HideVideoForm();
      }
    }
  }
  // A-B repeat back at rest in every mode; the points stay the stretch until the sentence changes.
  form.ABReadCommand->SetCaption(QStringLiteral("A-B"));
  s.ABPressCount = 0;
  form.Picture7(elements::kAbRepeatHint).SetVisible(false);

  // 4. The word card and the hint panel.
  app.wordCard().HideWordPictureForm();
  form.WordCuePicture->SetVisible(false);

  // 5. The backup engine's video: in video mode inside the video area, elsewhere in the floating
  // frame.
  if (!DefaultEngine() && video) {
    app.media().PlaceBackupVideo(mode);
  } else {
    form.Picture13->SetVisible(false);
  }

  // 6, 7. The media-player window, in every mode but mini mode for a video lesson.
  if (DefaultEngine()) {
    if (mode == StudyMode::Mini || !video) {
      HideVideoForm();
    } else {
      ShowVideoForm();
    }
  }

  // 8. The repeat timers and the hint state; the first-word and first-sentence notices.
  app.media().CloseTimer();
  s.wnp = 0;
  s.wnt = 0;
  for (auto notice : elements::kFirstNotices) form.Picture7(notice).SetVisible(false);

  // 9. The hint panel back to its width, its outline and its placeholders.
  app.dictation().ResetCuePanel();

  // 10.
  form.Picture7(elements::kLessonEndHint).SetVisible(false);

  // 11. The head of the full-text page's first sentence.
  app.fullText().PlaceFirstRowHead();

  // 12. The dictation progress in test mode.
  PictureBox& progress = form.Picture7(elements::kDictationProgressStrip);
  const bool testing = (mode == StudyMode::ReverseDictation && app.Form2->BackTestSet(1).Checked()) ||
                       (mode == StudyMode::DictationTest && s.WriteTestMode == 1);
  progress.SetVisible(testing);
  if (testing) {
    const bool done = s.S4 == "1";
    form.Picture7(elements::kReverseDoneBanner).SetVisible(done);
    form.Picture7(elements::kDictationDoneBanner).SetVisible(done);
  }

  // 13. Course tree and video preview.
  if (s.CurrentBook == kNoteBook) {
    if (s.ViewMode == 1) SetNoteTreeView();
  } else {
    SetVideoLayout();
  }

  // 14, 15.
  for (int tip : {26, 43, 49}) form.Picture7(tip).SetVisible(false);
  app.dictation().SplitWriteSentence();

  // 16. The video tab, or the window's drag image in its place.
  form.TabImage(ModeNumber(StudyMode::Video)).SetVisible(video);
  form.Label1(44).SetVisible(video);
  form.IconImage(elements::kTitleDragImage).SetVisible(!video);

  // 17.
  SetMovieSize();
  form.ModeShape(elements::kByEarWordFrame).SetVisible(false);
  app.video().CloseVideo();

  // 18, 19. The word panels read the level of the word they show.
  if (mode == StudyMode::WordBrowsing || mode == StudyMode::SentenceFillIn) {
    s.ParsedBaseForm = form.Label1(elements::kWordBrowsingHeadword).Caption();
    app.wordCard().SetWordLevel();
  }
  if (mode == StudyMode::WordBrowsing) {
    // The panel's layout fits the dictionary box to the panel once the box stands in place.
    app.words().SetCnTop();
  }
}

void ModeControl::TabImage_Click(StudyMode mode) {
  SharedState& s = app.state;
  Form1& form = *app.Form1;

  // 1 to 5.
  s.ModeIndex = mode;
  s.TabModeIndex = s.ModeIndex;
  s.NoteReadSen = s.ModeIndex != StudyMode::SentenceFillIn;
  MarkModeTab(mode);
  ModeSelect();
  SetFoc();

  // 6. Nothing of the old mode plays or repeats on.
  s.CurrentReadCount = 0;
  for (Timer* timer : {form.Timer3, form.Timer4, form.Timer5, form.Timer6, form.Timer7, form.Timer9,
                       form.Timer10, form.Timer12}) {
    timer->setEnabled(false);
  }
  form.VideoReadCommand->SetVisible(true);
  form.VideoPauseCommand->SetVisible(false);
  form.ReadTimer->setEnabled(false);
  app.video().VideoTimer.setEnabled(false);
  app.media().VoicePause();

  // 7. Dictation: the hints act on the blank being typed.
  if (s.ModeIndex == StudyMode::DictationTest) {
    app.dictation().SetCueStart();
    s.ParseTokenIndex = s.CurrentBlankIndex;
    app.words().ParseSenWord();
    s.CurrentWord = s.ParsedBaseForm;
  }
  // 8, 9. The word panels take the current full-text word.
  if (mode == StudyMode::SentenceFillIn) {
    s.ski = false;
    form.Picture7(elements::kFillInReturnTip).SetVisible(false);
    app.words().IntoWordMode();
  }
  if (mode == StudyMode::WordBrowsing) {
    form.Picture7(elements::kWordBrowsingReturnTip).SetVisible(false);
    s.ski = false;
    app.words().IntoRecord();
  }

  // 10, 11. The two note boxes carry the same note.
  if (mode == StudyMode::FullText) form.AllNoteText->SetText(form.SenNoteText->Text());
  if (mode == StudyMode::SentenceStudy) form.SenNoteText->SetText(form.AllNoteText->Text());
  form.NoneNotePicture->SetVisible(s.SenChineseCheck == 1 && form.SenNoteText->Text().isEmpty());

  // 12 to 14.
  sck();
  if (mode == StudyMode::FreeSpelling) {
    const float height = form.WriteModePicture->Height() - form.WriteText->Top() - design::kAboveButtonRowRise * s.DpiRatio;
    if (height >= 0) form.WriteText->SetHeight(height);
  }
  SetFoc();
}

void ModeControl::sck() {
  SharedState& s = app.state;
  if (DefaultEngine() && s.ModeIndex == StudyMode::Video) ShowVideoForm();
  SetMovieSize();
  if (s.ModeIndex != StudyMode::Video && s.VideoLayoutMark == StudyMode::Video) {
    app.frame().WinMax();
    s.VideoLayoutMark = StudyMode::None;
  }
  if (s.CurrentBook == kNoteBook) {
    app.video().SetNoteVideo();
    SetNoteTreeView();
  }
}

}  // namespace sundrel
