#pragma once
// The course library: the course tree of books and lessons, opening a lesson from its file into
// sentence records and the controls of every page, and writing it back.

#include <QString>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>
#include <unordered_map>

#include "library/logging.h"
#include "platform/text_files.h"

namespace sundrel {

class App;
class DrawnLabel;

class LessonLibrary {
 public:
  explicit LessonLibrary(App& app) : app(app) {}

  // ---- Course tree
  // Builds the whole tree once at start: the catalogue, the notebook book, the self-built books.
  void bkw();
  // Adds the lesson nodes of `BookName` from its title list under `bookNode` (0: the node keyed
  // `BookName`); false when the list is missing, unreadable or malformed (no node is added then).
  bool AddLessonNodes(int bookNode = 0);
  // `CurrentBook` and `LessonIndex` from `NodeIndex` and the tree's structure.
  void SelectBookFromNode();
  void DownLoadBook();
  void DownLoadNote();
  void LoadPickNode();
  void LoadNoteNode();
  void TreeView1_NodeClick(int node);
  void TreeView1_MouseMove();
  void TreeColor();

  // True when the tree node is a book node: a catalogue book, the notebook book or one of the
  // three self-built books.
  bool IsBookNode(int node) const;
  // After the tree is built: the learner is told which catalogue books have their lessons in the
  // program folder but no title list there, so that none of their lessons can be shown.
  void TellMissingTitleLists();

  // ---- Lesson files
  // Loads the lesson of `CurrentBook`, `LessonIndex` and `NodeIndex` (runs the loader, twice with
  // the key-sentence view on).
  void LoadData();
  // LoadData right after an edit wrote the loaded lesson's file (WriteLoadedLesson): the page is
  // built from the text that write put in the file, unread, while the file is still as written;
  // otherwise the file is read as LoadData reads it.
  void ReloadEditedLesson();
  // The loader itself: reads the lesson file and recording and builds the pages, without the filter.
  void msx();
  // Writes the open lesson back to its file; false when nothing was written (no lesson loaded, the
  // selected node is not the loaded lesson's, or the file could not be replaced).
  bool SaveData();
  // Saves the open lesson after its records changed, or, should the file not be written, runs
  // `putBack` so that the records hold again what the file holds, and tells the learner `failure`
  // (no message when it is empty: the caller says it its own way). True when saved.
  bool SaveDataOrPutBack(const std::function<void()>& putBack, const QString& failure);
  // Record `sentence` (and, while filtered, exactly its own copy) becomes `record` and the lesson is
  // saved; on a failed save the record goes back and the learner is told `failure`, as above.
  bool SaveRecordOrPutBack(int sentence, const QString& record, const QString& failure);
  // Every record of the open lesson: the shown ones, or while the view is filtered the whole
  // lesson's copies in Label2 (the records SaveData writes).
  QStringList WholeLessonRecords();
  // Writes `records` as the loaded lesson's file (the lesson text follows); false, after the
  // message `failure`, when the file could not be written.
  bool WriteLessonRecords(const QStringList& records, const QString& failure) {
    return WriteEditedLesson(records, failure);
  }
  // The loaded sentence with the most pieces, over every sentence element created so far.
  void GetLonggestSen();
  // Loads elements 1 .. n of the fourteen per-word arrays of the single-sentence panels and the
  // caption bar (elements that exist stay as they are).
  void LoadWordLabels(int n);

  // ---- Own material
  // Imports the current sentence into notebook NoteBookIndex (appended to the notebook as it is on
  // disk); false, with a message, when the notebook could not be written.
  bool SetNote();
  // Opens lesson PickIndex of PickBook in full-text mode at its last sentence, just added, and
  // saves the settings (unless a batch is adding, which saves them once at its end).
  void OpenPick();
  bool BatchAdding = false;
  // "打开笔记本" of the import notice: notebook NoteBookIndex in full-text mode at its last
  // sentence, heard.
  void OpenNotebook();
  // Deletes the current sentence from the open notebook.
  bool ToDel();

  // A new title for a lesson of the open book (a notebook's rename, the course edit of a
  // self-built lesson), carried to every place that keeps it. `list` is the title list's file with
  // its text before and as it is to be written, `results` the results file's text as it is to be
  // written; either nullopt when that file is not written. The list is written first and put back
  // should the results file then fail, so that the two never name the lesson differently. Then the
  // course tree's node `node`, the title labels and the open book's results as loaded
  // (LessonResultsData and its box, from which a later finished mark writes the file again) take
  // the title. On a failure nothing has changed.
  struct TitleListEdit {
    QString path, before, after;
  };
  enum class RetitleFailure { None, TitleList, Results };
  RetitleFailure RetitleLesson(int node, const QString& title, const std::optional<TitleListEdit>& list,
                               const std::optional<QString>& results);
  // Deletes the current sentence from the loaded lesson's own file, counting the whole lesson also
  // while the view is filtered; the emptied lesson's file is removed and the first lesson of the
  // tree opens. Shows `message` when done; false, with a message, when the file could not be
  // written or removed.
  bool DeleteCurrentSentence(const QString& message);

  // Delete the current sentence from the open lesson ("删除句子") and from an open self-built
  // lesson ("删除当前句子"); refused while the key-sentence filter is on.
  bool SenDel();
  bool PickDel();
  // Merge the current sentence with the previous and with the next one; the merged record is
  // composed from both records as they stand when the merge runs. Refused while the filter is on;
  // a lesson that could not be written is reported and stays as it is on disk.
  bool LastSaveAdd();
  bool NextSaveAdd();
  // Stores Form9's start and end (Text3, Text4) as fields 3 and 4 of the current record and saves
  // the lesson; a failed save is reported and the record keeps what the file holds.
  bool SavePickSound();
  // The edits of the lesson text that no command reaches: the new-word mark on the first token
  // whose base form is `selected` (Text4's double click), the page mark before the current
  // sentence, and the clean-up of a blank first piece. Each saves the loaded lesson's file.
  void Text4_DblClick(const QString& selected);
  void EnterLine();
  void vct();

  // The lesson file of a book and lesson, or empty when the names cannot form a path.
  QString LessonPath(const QString& book, int lessonIndex) const;

  // ---- Lesson navigation
  // Enables the word panels' next-lesson commands at the lesson's end (comes with navigation).

  // ---- Lesson-audio download
  // Opens the download window for the lesson's missing recording; a download still running for
  // an earlier lesson is stopped first.
  void OpenDownLoadForm();
  // The address code of a book's recordings on the download hosts; none for a book the table
  // does not name.
  static std::optional<QString> BookAudioPackCode(const QString& book);
  // The next lesson of the current book; after the last lesson the results file lists, lesson 1.
  void IntoNextLesson();
  // Opens lesson `LessonIndex` (already raised) of the book, or lesson 1 past the book's last.
  void msr();
  // The previous lesson; at lesson 1 the user is told so and nothing is reloaded.
  void IntoBackLesson();
  // The captions of the end-of-lesson buttons and hints from "自动跳转下一课".
  void CommandCaption();
  // The end and first-word buttons of the word panels from the new-word steps.
  void SetCurrentNext();
  // The notice "当前已是第1句", hidden again a second later.
  void SetFristCue();

  int NoteRootNode() const { return NoteRootNode_; }

  // The lesson text after the load-time clean-up, and as read from the file.
  QString LessonText;
  QString FullLessonText;
  int LessonTextLength = 0;
  // The lesson last found on disk, put back when a chosen lesson's file is missing.
  QString LoadedBook;
  int LoadedLessonIndex = 0;
  int LoadedNodeIndex = 0;
  // Width (twips) at which a Chinese line of the full-text page wraps.
  float TextRowWidth = 0;
  // The lesson-end test of continuous play: played through once the position minus
  // LessonSpanStart exceeds LessonEndSpan (engine units).
  double LessonEndSpan = 0;
  double LessonSpanStart = 0;
  // Sets both from the open lesson's last timed sentence and the current S1, in the units of
  // the engine in use; the loader and both engine switches call it.
  void SetLessonEnd();
  // The widest speaker label of the lesson (twips).
  float CharLabelMaxWidth = 0;
  // The loaded sentence with the most "^" in its English field, and that number.
  int LongestSenIndex = 0;
  int LongestSenLabels = 0;

  // Reads the book's results file into List3 and counts its lessons; without a results
  // file the book's lessons in the tree are counted.
  void ReadResultsFile();

 private:
  // Adds every node of the tree in its fixed order and opens the roots; bkw's body.
  bool dmn();
  // The loader's stages, in order.
  void ShowMissingLesson();
  void OpenRecording();
  void BuildLessonPage();
  // What the page build knows before its sentences: whether new words are highlighted.
  // The tokens' captions are kept once for each text, so that the tokens of a word share it.
  struct PageBuild {
    bool highlightNewWords = false;
    struct ViewHash {
      size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };
    std::unordered_map<QStringView, QString, ViewHash> captions;  // keys are views of their values
    const QString& Caption(QStringView text);
  };
  void BuildSentence(int i, const QString& record, int& k, PageBuild& build);
  // Token k of the page ready for its piece: made, or reset.
  DrawnLabel& TakeToken(int k);
  void ClosingSteps();
  // Own material: the filter refusal, writing an edited record list as the loaded lesson's file
  // (reported with `failure` when it cannot be, and only then taken as the lesson text), the merge
  // of sentence `earlier` and the one after it, and LessonText saved as the loaded lesson (the
  // selected node's book and lesson in force, the lesson box showing it, the file written only
  // while the loaded lesson is the one selected).
  bool RefusedWhileFiltered();
  bool WriteEditedLesson(const QStringList& records, const QString& failure);
  bool MergeSentences(int earlier, bool withNext);
  bool SaveLessonText();
  // The one writer of a lesson file: `text` replaces the loaded lesson's own file whole; false
  // when no lesson is loaded or the file could not be written.
  bool WriteLoadedLesson(const QString& text);
  // The selected node's book and lesson in force, full-text mode, and the node selected in the
  // tree: the step of opening an own lesson before it is loaded.
  void SelectInFullText();
  // The closing steps of opening an own lesson at its end: the last sentence current and heard,
  // the focus, the settings saved (unless a batch adds), the full-text tab marked, scrolled.
  void ShowLastSentence();

  // Tells the learner, once a run for each file, that the lesson file did not read whole.
  void TellDamagedLesson(const QString& book, int lessonIndex);

  // The text the last write of the loaded lesson's file wrote, with that file's path and stamp
  // as the write left it. ReloadEditedLesson's open takes the text from here when it opens that
  // file and the file's stamp is still the same: the writer's document reads back to exactly its
  // text (rtf::WriteDocument), so reading back the bytes just written would give it again. Every
  // open forgets it; every other open reads the file.
  struct WrittenLesson {
    QString path;
    QString text;
    FileStamp stamp;
  };
  std::optional<WrittenLesson> written_;
  bool reloadingEdit_ = false;
  // For the open of `path`: the text ReloadEditedLesson may take instead of reading the file.
  std::optional<QString> TakeWrittenLesson(const QString& path);

  App& app;
  int NoteRootNode_ = 0;
  QSet<QString> toldDamaged_;
  // The catalogue books whose lessons lie in their folder but whose title list was not found.
  QStringList booksWithoutTitleList_;
};

// The notice of a lesson file that did not read whole; `relative` names it as Book\<book>\<n>.dat.
QString DamagedLessonNotice(const QString& relative, int lessonIndex);
// The notice of catalogue books whose title lists were not found (each named with its list).
QString MissingTitleListsNotice(const QStringList& books);

}  // namespace sundrel
