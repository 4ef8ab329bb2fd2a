#include "library/course_catalogue.h"

namespace sundrel {

namespace {

CatalogueEntry Book(const QString& name) { return {CatalogueEntry::Kind::Book, name, name, {}}; }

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
  };
  return categories;
}

const QString& CourseCatalogue::KnownBookList() {
  static const QString list = Enclosed({"入门英语第一册", "日常口语", "情景英语第一册视频版", "我的笔记本"});
  return list;
}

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

int CourseCatalogue::MixedVideoBound() { return 0; }

const QString& CourseCatalogue::DefaultBook() {
  static const QString book = "入门英语第一册";
  return book;
}

const std::vector<AudioPackRow>& CourseCatalogue::BookAudioPacks() {
  static const std::vector<AudioPackRow> rows = {{"入门英语第一册", "rumen1"}, {"日常口语", "kouyu"}};
  return rows;
}

const std::vector<AudioPackRow>& CourseCatalogue::NoteAudioPacks() {
  static const std::vector<AudioPackRow> rows = {{"入门英语第一册", "rumen1"}, {"日常口语", "kouyu"}};
  return rows;
}

}  // namespace sundrel
