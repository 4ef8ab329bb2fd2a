/*
 * Holds the course catalogue as fixed data, mostly function-local statics built on first use and
 * returned by reference, so those references last until the program ends. Book lists are single
 * strings searched as text, while the tree and the audio packs are tables. Book names are written
 * out separately in each, so a new book must be added wherever it should be known.
 */
#include "library/course_catalogue.h"

namespace sundrel {

namespace {

CatalogueEntry Book(const QString& name) { return {CatalogueEntry::Kind::Book, name, name, {}}; }

// Every name gets its own pair of signs: A and B become "$A$$B$", so a search for "$A$" matches a
// whole name.
QString Enclosed(const QStringList& names) {
  QString text;
  for (const QString& n : names) text += "$" + n + "$";
  return text;
}

}  // namespace

const std::vector<CatalogueCategory>& CourseCatalogue::Categories() {
  static const std::vector<CatalogueCategory> categories = {
      {"基础教材", {Book("入门英语第一册")}},
      {"口语听力", {Book("日常口语"), Book("情景英语第一册视频版")}},
      {"阅读与看图", {Book("英语短文"), Book("看图学英语")}},
  };
  return categories;
}

const QString& CourseCatalogue::KnownBookList() {
  // The notebook's name must stay spelled as in kNoteBook.
  static const QString list = Enclosed({"入门英语第一册", "日常口语", "情景英语第一册视频版", "我的笔记本", "英语短文", "看图学英语"});
  return list;
}

// While the list is empty, no book name is found in it.
const QString& CourseCatalogue::VideoCourseList() {
  static const QString list;
  return list;
}

const QString& CourseCatalogue::FilmCourseList() {
  static const QString list;
  return list;
}

const QString& CourseCatalogue::SharedVideoPrefix() {
  static const QString prefix;
  return prefix;
}

const QString& CourseCatalogue::MixedVideoBook() {
  static const QString book;
  return book;
}

// With a bound of 0, no lesson numbered from 1 up lies below it.
int CourseCatalogue::MixedVideoBound() { return 0; }

const QString& CourseCatalogue::DefaultBook() {
  static const QString book = "入门英语第一册";
  return book;
}

const QString& CourseCatalogue::ArticleBookList() {
  static const QString list = Enclosed({"英语短文", "看图学英语", "看图学英语第二册"}) + "\n";
  return list;
}

bool CourseCatalogue::IsArticleBook(const QString& book) { return ArticleBookList().contains(book); }

// The ending includes 册: "情景英语第一册视频版" passes, but a title with only 视频版 after another character
// does not.
bool CourseCatalogue::IsVideoEdition(const QString& book) { return book.endsWith(QStringLiteral("册视频版")); }

const QStringList& CourseCatalogue::PictureEveryLessonBooks() {
  static const QStringList books = {"看图学英语", "看图学英语第二册"};
  return books;
}

const QString& CourseCatalogue::PictureEvenLessonBook() {
  static const QString book = "英语短文";
  return book;
}

const std::vector<AudioPackRow>& CourseCatalogue::BookAudioPacks() {
  static const std::vector<AudioPackRow> rows = {{"入门英语第一册", "rumen1"}, {"日常口语", "kouyu"}};
  return rows;
}

// Has the same rows as BookAudioPacks() but is a separate table, so a change to one does not reach
// the other.
const std::vector<AudioPackRow>& CourseCatalogue::NoteAudioPacks() {
  static const std::vector<AudioPackRow> rows = {{"入门英语第一册", "rumen1"}, {"日常口语", "kouyu"}};
  return rows;
}

}  // namespace sundrel
