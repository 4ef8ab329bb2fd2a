// Restoring the course position at start: the saved tree node, sentence and mode, the
// first lesson (or lesson 1 of the default book when the saved one is gone), and the
// entry into the saved mode.

#include <QFileInfo>
#include <QPixmap>

#include "app/app.h"
#include "app/logging.h"
#include "app/results_lessons.h"
#include "app/settings_slots.h"
#include "app/start_up.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

void SelectNode(TreeView& tree, int node) {
  if (node >= 1 && node <= tree.NodeCount()) tree.Nodes(node).SetSelected(true);
}

}  // namespace

// 24. Start count, saved tree node, sentence, mode, text-recall covering style and pass mark.
void StartUp::RestoreCoursePosition() {
  auto& s = app.state;
  RestoreField(46);
  s.StartCount += 1;
  RestoreField(45);
  RestoreField(47);
  RestoreField(0);
  s.LastLoadNode = s.NodeIndex;
  RestoreField(1);
  RestoreField(2);
  s.TabModeIndex = s.ModeIndex;
  s.VideoLayoutMark = s.ModeIndex;
  app.modes().MarkModeTab(s.ModeIndex);
  RestoreField(7);
  RestoreField(8);
}

// 26. The course tree with the saved node selected, the first lesson, the panel positions
// and the playback position; arms WinTimer.
void StartUp::OpenFirstLesson() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  TreeView& tree = *form.TreeView1;
  app.Form4.Get();  // its load reads the word lists and the word library before the course tree

  // B1. The tree's pictures, numbered as its nodes use them: 1 a book or sub-group, 2 a lesson,
  // 3 a root. A picture that cannot be read leaves its number with no picture.
  for (const char* picture : {"Bitmap\\TreeBook.png", "Bitmap\\TreeLesson.png", "Bitmap\\TreeCategory.png"})
    form.ImageList1.Add(QPixmap(app.Path(QString::fromLatin1(picture))));
  tree.SetImageList(&form.ImageList1);
  app.library().bkw();                    // B2
  app.library().TellMissingTitleLists();
  app.library().SelectBookFromNode();
  SelectNode(tree, s.NodeIndex);                 // B3
  tree.ColourAllNodes(RGB(255, 255, 255), RGB(0, 0, 0));  // B4
  tree.SetBackColor(RGB(255, 255, 255));                        // B5
  RestoreField(6);  // B6
  RestoreField(5);

  RestoreField(40);  // B7
  Form2& menus = app.Form2.Get();
  if (s.ShowLessonMode == 0) {
    menus.ShowTextMode(0).SetChecked(true);
    menus.ShowKeySen->SetEnabled(true);
    menus.SetSenColor->SetEnabled(s.TM25 == kKeySentenceHighlightOn);
  } else {
    menus.ShowTextMode(1).SetChecked(true);
    menus.ShowKeySen->SetEnabled(false);
    menus.SetSenColor->SetEnabled(false);
  }

  RestoreWholeNumber(105, s.VideoSizeIndex);  // B8: saved from CurrentVideoSize
  s.CurrentVideoSize = s.VideoSizeIndex;

  FallBackWhenLessonIsMissing();                                       // B9
  app.library().LoadData();                                              // B10
  if (s.CurrentBook == kNoteBook && s.ModeIndex != StudyMode::FullText) s.ViewMode = 1;  // B11

  RestoreField(3);  // B12
  RestoreField(4);

  ShowFreeSpellingPanel();                     // B13
  app.modes().SetVScroll();                      // B14
  form.WinTimer->setEnabled(true);             // B15
  app.wordCard().BringWordPictureFormToFront();  // B16
  app.wordCard().SetWordEnglishTextLabelFont(QStringLiteral("Times New Roman"));
  app.exercises().ScrollTextToCurrent();  // B17
  app.fullText().AllSen();
  RestoreField(32);  // B18
  if (s.ModeIndex == StudyMode::FreeSpelling) {            // B19
    form.WriteModePicture->SetVisible(true);
    form.WriteWordModePicture->SetVisible(false);
  } else if (s.ModeIndex == StudyMode::DictationTest) {
    form.WriteModePicture->SetVisible(false);
    form.WriteWordModePicture->SetVisible(true);
  }
  if (s.ModeIndex == StudyMode::SentenceFillIn) {  // B20
    app.media().VoiceSetPosition();
    app.media().VoicePlay();
    app.media().VoicePause();
  }
}

// The saved lesson's file must exist; otherwise lesson 1 of the default book opens, with
// its node selected. The default book's lessons follow its node in the tree, so lesson 1 is
// the node after the book's.
void StartUp::FallBackWhenLessonIsMissing() {
  auto& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;
  const QString path = app.library().LessonPath(s.CurrentBook, s.LessonIndex);
  if (!path.isEmpty() && QFileInfo::exists(path)) return;
  qCDebug(lcApp) << "FallBackWhenLessonIsMissing: lesson file missing:" << s.CurrentBook << s.LessonIndex << path;
  const int bookNode = tree.NodeIndex(CourseCatalogue::DefaultBook());
  unfoundPlace_ = UnfoundPlace{settings_.Field(0).value_or(QString()), settings_.Field(1).value_or(QString()),
                               bookNode + 1};
  s.NodeIndex = bookNode + 1;
  s.LessonIndex = 1;
  s.CurrentBook = CourseCatalogue::DefaultBook();
  if (bookNode > 0) SelectNode(tree, s.NodeIndex);
}

// The free-spelling panel: the English masked or shown, the Chinese shown or replaced by
// the placeholder.
void StartUp::ShowFreeSpellingPanel() {
  Dictation& dictation = app.dictation();
  dictation.SetSpellingEnglishSwitch(app.state.WriteEnglishCheck == 0 ? 0 : 1);
  dictation.SetSpellingChineseSwitch(app.state.WriteChineseCheck == 0 ? 0 : 1);
}

// 27 and 31, and again on the first-view tick: the first full-text row's speaker icon,
// horn and sentence number beside its first token.
void StartUp::PlaceFirstFullTextRow() { app.fullText().PlaceFirstRowHead(); }

// 29. The dictation mode of the panel variant, the book's lesson count, the record engine
// and the entry into the saved mode.
void StartUp::EnterSavedMode() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  s.ParseTokenIndex = 1;  // D1
  app.dictation().ApplyWriteMode();
  form.BookLessonCountLabel->SetCaption(QStringLiteral("0"));  // D2
  CountBookLessons();                                          // D3, D4
  RestoreField(49);                                            // D5
  if (s.ModeIndex == StudyMode::DictationTest) {               // D6
    s.ParseTokenIndex = s.CurrentBlankIndex;
    app.words().ParseSenWord();
    s.CurrentWord = s.ParsedBaseForm;
  }
  app.dictation().SetModeCommand();                        // D7
  app.Form1->SetFocusTimer->setEnabled(true);                // D8
  if (s.ModeIndex == StudyMode::SentenceFillIn) app.Form1->Timer11->setEnabled(true);  // D9
}

// The book's results file lists one entry per lesson; a missing file counts 0.
void StartUp::CountBookLessons() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const auto path = DataRoot::Under(app.data.Folder(), {"SETTING", "Results", s.CurrentBook + ".dat"});
  if (!path || !form.LessonResultsRichTextBox->LoadFile(*path)) {
    qCDebug(lcApp) << "CountBookLessons: results file missing or unreadable for" << s.CurrentBook;
    // Without a results file the book's lessons are counted from the tree, as the lesson
    // loader counts them.
    app.library().ReadResultsFile();
    return;
  }
  s.LessonResultsData = form.LessonResultsRichTextBox->Text();
  const double count = LessonView(form).bookLessonCount() + ResultsLessonCount(s.LessonResultsData);
  LessonView(form).setBookLessonCount(count);
}

}  // namespace sundrel
