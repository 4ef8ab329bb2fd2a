#pragma once
// The built-in course catalogue: the categories, sub-groups and books of the course
// tree in their fixed order, the names by which a tree node is known as a book, the
// lists that mark video books and the download codes of the lesson recordings.
//
// The order is part of the meaning of saved data: tree node numbers are saved in the
// settings file and begin every study-log key, so rows are only ever appended.

#include <QString>
#include <QStringList>
#include <vector>

namespace sundrel {

// The book that holds the ten notebooks: its name in the tree, in the settings and as the data
// folder Book\<name>.
inline const QString kNoteBook = QStringLiteral("我的笔记本");

struct CatalogueEntry {
  enum class Kind { Book, SubGroup };
  Kind kind = Kind::Book;
  QString key;      // book name, or the sub-group's fixed key
  QString caption;  // shown text (the book name for books)
  std::vector<CatalogueEntry> entries;  // sub-group contents
};

struct CatalogueCategory {
  QString caption;
  std::vector<CatalogueEntry> entries;
};

struct AudioPackRow {
  QString book;
  QString code;
};

class CourseCatalogue {
 public:
  static const std::vector<CatalogueCategory>& Categories();

  // Every catalogue book and "我的笔记本", each enclosed in "$".
  static const QString& KnownBookList();
  // Video courses named by the catalogue, each enclosed in "$".
  static const QString& VideoCourseList();
  // Film courses (searched as a substring list), each enclosed in "$".
  static const QString& FilmCourseList();

  // The name prefix of a series whose lessons share one video per three lessons (none: empty).
  static const QString& SharedVideoPrefix();
  // The book whose even-numbered lessons below MixedVideoBound are videos (none: empty).
  static const QString& MixedVideoBook();
  static int MixedVideoBound();

  // The book that opens when the saved lesson cannot be found.
  static const QString& DefaultBook();

  // The article-style books, each enclosed in "$", groups ending in a line break: a book is
  // article-style when its name occurs anywhere in this text. With the Chinese lines off their
  // lessons flow as running text.
  static const QString& ArticleBookList();
  static bool IsArticleBook(const QString& book);
  // A video edition: a title with the ending "册视频版" that the catalogue's video editions share.
  static bool IsVideoEdition(const QString& book);
  // The picture layout: the two books that use it on every lesson (their new-word list goes under
  // the lowest picture), and the book that uses it on its even-numbered lessons only.
  static const QStringList& PictureEveryLessonBooks();
  static const QString& PictureEvenLessonBook();

  static const std::vector<AudioPackRow>& BookAudioPacks();
  static const std::vector<AudioPackRow>& NoteAudioPacks();
};

}  // namespace sundrel
