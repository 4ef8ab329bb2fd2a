#pragma once
// Which recording a lesson opens: the lesson's MP3, or a video for the catalogue's video books, or,
// in the notebook book, none (each notebook sentence opens its source lesson's recording).

#include <QString>

namespace sundrel {

// The catalogue rules that mark video books.
struct VideoRules {
  QString sharedVideoPrefix;  // series of three lessons per video; empty for none
  QString videoCourseList;    // named video courses, each enclosed in "$"
  QString filmCourseList;     // film courses, each enclosed in "$"
  QString mixedBook;          // even lessons below mixedBound are videos; empty for none
  int mixedBound = 0;

  // The rules of the built-in catalogue.
  static VideoRules Catalogue();
};

struct RecordingChoice {
  enum class Kind {
    SharedVideo,  // n.wmv, n = the lesson number divided by 3, rounded up
    Video,        // <lesson>.wmv
    Mixed,        // <lesson>.wmv or <lesson>.mp3 in the book with video and audio lessons
    Notebook,     // nothing opened
    Audio,        // <lesson>.mp3
  };
  Kind kind = Kind::Audio;
  QString file;  // file name under Sound\<book>\; empty for the notebook book
  bool IsVideo() const { return file.endsWith(QStringLiteral(".wmv")); }
};

RecordingChoice ChooseRecording(const QString& book, int lessonIndex, const VideoRules& rules);

}  // namespace sundrel
