#pragma once
// Reading the generated sample program folder (SUNDREL_PROGRAM_DIR) in the tests of its content.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sundrel::sample {

// A book of the sample folder as the tests expect it.
struct ExpectedBook {
  QString name;
  int titles;         // entries of its title list (and of its results file)
  int lesson_files;   // lessons 1..lesson_files have a file, the next one has none
  int sentences;      // sentences of each lesson file (0: the lessons are empty, "*")
  bool timed;         // lessons have a recording and sentence times
  bool speakers;      // every sentence names its speaker
  bool video = false; // the recordings are videos, Sound\<book>\<n>.wmv
};

const std::vector<ExpectedBook>& ExpectedBooks();

// Path of a file of the program folder, named as the program names it ("SETTING\\lib.dll").
QString ProgramPath(const QString& rel);
// Path of a file of the source tree.
QString SourcePath(const QString& rel);

// The text of a rich-text data file, as the program's reader gives it.
std::optional<QString> DocumentText(const QString& rel);
// The text of a GBK plain-text file.
std::optional<QString> PlainText(const QString& rel);

// Pieces of `text` between separators: "^a^b^" -> {"a", "b"} (the text must begin and end with
// `sep`); nullopt when it does not.
std::optional<QStringList> Enclosed(const QString& text, QChar sep);

// The sentence records of a lesson text "*r1*r2*", or nullopt when it is not of that form.
std::optional<QStringList> LessonRecords(const QString& text);

// Lower-case headword -> phonetic and meaning, from the word library text.
struct LibraryEntry {
  QString headword;
  QString phonetic;
  QString meaning;
};
std::vector<LibraryEntry> LibraryEntries(const QString& text);

// The letters of the phonetic font: letter -> IPA symbol, from data/sample/pron_table.txt.
std::vector<std::pair<QChar, QChar>> PronTable();

}  // namespace sundrel::sample
