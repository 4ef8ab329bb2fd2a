#include "window/design/form1.h"

#include "app/app.h"
#include "window/design/form1_design.h"
#include "app/start_up.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

using design::Hidden;

// A hidden holder of state (a label whose caption is data, not display).
Label* HiddenLabel(QWidget* container, const QString& name) { return Hidden(new Label(container, name)); }

RichTextBox* HiddenRichText(QWidget* container, const QString& name) {
  return Hidden(new RichTextBox(container, name));
}

}  // namespace

Form1::Form1(App& app_) : Form("Form1"), app(app_) {
  SetCaption(QStringLiteral("Sundrel"));
  SetBackColor(RGB(236, 242, 248));
  CreateControls();
}

void Form1::CreateControls() {
  // Course tree: left column under the video preview area.
  TreeView1 = new TreeView(this, "TreeView1");
  TreeView1->Move(30, 1020, 2955, 9115 - 400 - 1020);
  TreeView1->SetFont(FontSpec{QStringLiteral("新宋体"), 9.0f});

  // Sentence study panel.
  SenModePicture = new DrawnPictureBox(this, "SenModePicture");  // draws its per-word labels
  SenModePicture->Move(design::kPanelLeft, design::kPanelTop, design::kPanelWidth, design::kPanelHeight);
  SenModePicture->SetBackColor(RGB(255, 255, 255));

  SenEnglishTextLabel = new Label(SenModePicture, "SenEnglishTextLabel");
  SenEnglishTextLabel->Move(645, 855, 120, 315);
  SenEnglishTextLabel->SetBackStyle(0);
  SenEnglishTextLabel->SetWordWrap(true);
  SenEnglishTextLabel->SetAutoSize(true);
  SenEnglishTextLabel->SetFont(design::kSentenceLineFont);
  // The line as one text, for its size and for the other panels; the panel shows the
  // sentence as word labels.
  SenEnglishTextLabel->SetVisible(false);

  SenChineseLabel = new Label(SenModePicture, "SenChineseLabel");
  SenChineseLabel->Move(405, 1545, 420, 210);
  SenChineseLabel->SetBackStyle(0);
  SenChineseLabel->SetWordWrap(true);
  SenChineseLabel->SetAutoSize(true);
  SenChineseLabel->SetFont(design::kSentenceChineseFont);

  ExitCommand = new CommandButton(this, "ExitCommand");
  ExitCommand->Move(11400, 0, 645, 315);
  ExitCommand->SetCaption(QStringLiteral("退出"));

  // Label array: the template and the elements the subsystems use.
  Label1.Add(0, this)->SetVisible(false);
  Label* lessonTitle = Label1.Add(elements::kSentenceStudyTitle, SenModePicture);
  lessonTitle->Move(390, 120, 6000, 300);
  lessonTitle->SetBackStyle(0);
  lessonTitle->SetFont(design::kTitleFont);
  // The names by which a tree node is known as a book, fixed with the design.
  Label* knownBooks = Label1.Add(elements::kKnownBookList, this);
  knownBooks->SetVisible(false);
  knownBooks->SetCaption(CourseCatalogue::KnownBookList());
  // The colours that cover hidden English and hidden Chinese, held as the back colours of two
  // labels that are never shown.
  for (const auto& [holder, colour] : {std::pair{elements::kEnglishCover, RGB(0, 0, 255)},
                                      std::pair{elements::kChineseCover, RGB(255, 0, 0)}}) {
    Label* cover = Label1.Add(holder, this);
    cover->SetVisible(false);
    cover->SetBackColor(colour);
  }

  SenCountLabel = HiddenLabel(this, "SenCountLabel");
  WordCountLabel = HiddenLabel(this, "WordCountLabel");
  WriteCountLabel = HiddenLabel(this, "WriteCountLabel");
  BookLessonCountLabel = HiddenLabel(this, "BookLessonCountLabel");

  SetRichTextBox = HiddenRichText(this, "SetRichTextBox");
  LessonRichTextBox = HiddenRichText(this, "LessonRichTextBox");
  BookListRichTextBox = HiddenRichText(this, "BookListRichTextBox");
  LessonResultsRichTextBox = HiddenRichText(this, "LessonResultsRichTextBox");
  RichTextBox1 = HiddenRichText(this, "RichTextBox1");

  CreateLibraryControls();
  CreateStatisticsControls();
  CreateStartUpControls();
  CreateSentenceControls();
  CreatePlaybackControls();
  CreatePanelClickControls();
  CreateVideoPanelControls();
  CreateTimers();
  CreateTabControls();
  CreateFrameControls();
  CreateTextPageControls();
  CreatePanelFrameControls();
  CreateNotebookPanelControls();
  CreateWordListControls();
  ConnectMenuOpeners();
  CreateWordLevelControls();
  Picture1 = Hidden(new PictureBox(this, "Picture1"));
  Picture1->Move(design::kPanelLeft, design::kPanelTop, design::kPanelWidth, 300);
  CreateDictationControls();
  CreateSpellingControls();
  CreateWordPanelControls();
  ConnectWordPanels();
  CreateFullTextPageControls();
  CreateFullTextClickControls();
  ConnectFullTextClicks();
  CreateExerciseControls();
  ConnectExercisePanels();
  ConnectTextRecall();

  connect(TreeView1, &TreeView::NodeClick, this, [this](int node) { app.library().TreeView1_NodeClick(node); });
  connect(ExitCommand, &Control::Click, this, [this](int) { app.startUp().ExitCommand_Click(); });
}

void Form1::Form_Load() { app.startUp().Form_Load(); }

}  // namespace sundrel
