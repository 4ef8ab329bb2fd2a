#pragma once
// The course library: the course tree of books and lessons, opening a lesson from its
// file into sentence records, and writing it back.

#include <QString>

namespace sundrel {

class App;

class LessonLibrary {
 public:
  explicit LessonLibrary(App& app) : app(app) {}

  // ---- Course tree
  // Builds the whole tree once at start; a title list that cannot be read ends the
  // building there, as the original does, so later nodes keep their numbers only when
  // every earlier list is sound.
  void bkw();
  // Adds the lesson nodes of `BookName` from its title list; false when the list is
  // missing or malformed (no node is added then).
  bool AddLessonNodes();
  // `CurrentBook` and `LessonIndex` from `NodeIndex` and the tree's structure.
  void SelectBookFromNode();
  void DownLoadBook();
  void DownLoadNote();
  void LoadPickNode();
  void LoadNoteNode();
  void TreeView1_NodeClick(int node);

  // True when the tree node is a book node: a catalogue book, the notebook book or one
  // of the three self-built books.
  bool IsBookNode(int node) const;

  // ---- Lesson files
  void LoadData();
  void msx();
  void SaveData();

  // The lesson file of a book and lesson, or empty when the names cannot form a path.
  QString LessonPath(const QString& book, int lessonIndex) const;

  int NoteRootNode() const { return NoteRootNode_; }

  // The lesson last found on disk, put back when a chosen lesson's file is missing.
  QString LoadedBook;
  int LoadedLessonIndex = 0;
  int LoadedNodeIndex = 0;
  QString LessonText;
  QString FullLessonText;

  // The next lesson of the book at its first sentence, lesson 1 after the last one.
  void IntoNextLesson();

 private:
  bool dmn();
  App& app;
  int NoteRootNode_ = 0;
};

}  // namespace sundrel
