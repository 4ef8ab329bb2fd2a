#pragma once
// The lesson file and the sentence record: the rules by which the program reads
// and changes a lesson's text, with no controls involved.
//
// LessonFile: "*" followed by every SentenceRecord, each followed by "*"
// ("*r1*r2*...*rN*"); the empty lesson is "*". On disk Book\<book>\<n>.dat, a
// rich-text document whose plain text is exactly the lesson text.
//
// SentenceRecord: fields separated by "#", counted from 1; field k is the text
// between the (k-1)-th and the k-th "#". 1 English (word tokens), 2 Chinese,
// 3 start and 4 end in seconds ("0" = none), 5 note, 6 dictation done flag "1",
// 12 speaker, 13 ordering score. A KeySentence ends with "@#"; a Notebook copy
// carries "#<book>~<lesson>#" after its last field.
//
// WordToken: field 1 is pieces separated by "^" (it begins and ends with "^"); a
// piece holding "$" is a word token of seven parts: surface form, base form, the
// NewWordMark "◆" or empty, and four empty parts carried along unchanged.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

#include "platform/text_files.h"

namespace sundrel {

class DataRoot;

namespace lesson {

inline constexpr QChar kRecordSeparator = u'*';
inline constexpr QChar kFieldSeparator = u'#';
inline constexpr QChar kPieceSeparator = u'^';
inline constexpr QChar kPartSeparator = u'$';
inline constexpr QChar kSourceSeparator = u'~';
inline constexpr QStringView kEmptyLesson = u"*";
inline constexpr QStringView kKeyMark = u"@#";
inline constexpr QStringView kNoRecording = u"#0#0#";
inline constexpr QStringView kNewWordMark = u"◆";
inline constexpr int kWordTokenParts = 7;

// ---- LessonFile -----------------------------------------------------------

// The number of "*" in the text minus 1 (never below 0).
int SentenceCount(QStringView lessonText);

// Record i is the text between the i-th and the (i+1)-th "*"; anything before
// the first or after the last "*" belongs to no record.
QStringList SplitRecords(QStringView lessonText);

// "*" followed by every record and "*" (the empty list gives "*").
QString JoinRecords(const QStringList& records);

// The number of new words of a lesson: the number of "◆" in its text.
int NewWordCount(QStringView lessonText);

// Book\<book>\<lessonIndex>.dat under the program folder; nullopt when the book
// name is not a safe folder name or the index is below 1.
std::optional<QString> LessonFilePath(const DataRoot& root, const QString& book, int lessonIndex);

// The lesson text of a file (rich text or plain text); nullopt when it is missing
// or unreadable. `whole`, when given, tells whether the file read whole (a damaged
// file, cut short or no text, gives only what could be read of it).
std::optional<QString> ReadLessonFile(const QString& path, bool* whole = nullptr);

// Replaces the file atomically with a rich-text document whose text is
// `lessonText`. A file there that does not read whole is first kept beside it, under
// DamagedOriginalPath; when that cannot be done the file is not replaced. False when
// nothing was written; `written`, when given, receives the new file's stamp (WriteFileAtomic).
bool SaveLessonFile(const QString& path, const QString& lessonText, std::optional<FileStamp>* written = nullptr);

// Where the original of a damaged lesson file is kept: beside it, "3.dat" as
// "3 (损坏的原文件).dat", or with a number (from 2) when that name is taken.
QString DamagedOriginalPath(const QString& path, int n = 1);

// The load-time clean-up of a lesson text, in this order: "^？^" to "^?^", "^。^" to "^.^",
// "￥" to "＄" and a separator of three blanks "^   ^" to "^, ^".
QString NormalisedLessonText(QString text);

// A record as the loader places it: one that holds no run of seven "#" and lacks some of its
// seventeen fields (fewer than sixteen "#") gets thirteen "#" appended, so that fields 5 to 17 of
// records from older files exist.
QString CompletedRecord(const QString& record);

// ---- LessonTitleList and ResultsFile --------------------------------------

// The titles of a lesson title list "^t1^t2^...^": nullopt when the text is empty, a lone "^", or
// does not end with "^" (the first character is taken for the opening "^" and not looked at).
// Line breaks and blanks after the last "^" (a list saved as plain text by an editor) are
// passed over first.
std::optional<QStringList> ParseTitleList(const QString& text);

// The entries of a results file (and of a title list, which has the same form): the text's first
// character taken as the opening "^", then entries each ended by "^". A text that lacks its final
// "^" ends its last entry at its end, so that no lesson of it is lost. Each entry as (start,
// length) in the text, and as text.
std::vector<std::pair<qsizetype, qsizetype>> ResultsEntrySpans(QStringView text);
QStringList ResultsEntries(const QString& text);

// ---- SentenceRecord -------------------------------------------------------

// p1..pn: the 1-based positions of the first n "#" of the record, each found by
// searching after the one before; 0 for a "#" that is not there (and for all
// after it).
std::vector<qsizetype> SeparatorPositions(QStringView record, int n);

// Field k (from 1); nullopt when the record has fewer than k "#".
std::optional<QString> Field(QStringView record, int k);

// The record with field k replaced by `content` (made safe with SafeFieldText);
// every other field and any marks at the end unchanged. A record with fewer than
// k "#" is returned unchanged.
QString ReplaceField(QStringView record, int k, QStringView content);

// The note writers' step: fields 5 and 6 replaced together by the note and the
// done flag. A record with fewer than six "#" is returned unchanged.
QString WriteNote(QStringView record, QStringView note, QStringView doneFlag);

// Typed text made fit for a field: the record's separators "*", "#" and "~"
// become their full-width forms "＊", "＃", "～", so typed text can never split a
// record or a field or fake a notebook source.
QString SafeFieldText(QStringView typed);

// As SafeFieldText, and also "^" and "$" (the separators inside the English
// field) become "＾" and "＄": for a word typed into a word token.
QString SafeWordText(QStringView typed);

bool IsKeySentence(QStringView record);
// Appends "@#" unless the record already ends with it.
QString SetKeyMark(QStringView record);
// Removes the "@#" at the end, if there is one.
QString ClearKeyMark(QStringView record);

// Start and end are both "0": the sentence has no recording.
bool HasNoRecording(QStringView record);

// The source of a notebook copy.
struct NotebookSource {
  QString book;    // between the "#" and the "~" of the record's last "#<book>~<lesson>#"
  QString lesson;  // between that "~" and the closing "#" (before an optional "@#")
  bool operator==(const NotebookSource&) const = default;
};
std::optional<NotebookSource> FindNotebookSource(QStringView record);

// The copy of `record` that a notebook keeps: record, "#", book, "~", lesson, "#";
// for a key sentence its "@#" is taken off and the copy ends with "#@#" instead.
QString NotebookCopy(QStringView record, QStringView book, int lessonIndex);

// ---- WordToken ------------------------------------------------------------

// The pieces of field 1: the texts between its "^"s (the text before the first
// and after the last "^" is no piece). Two word tokens in a row leave an empty
// piece between them.
QStringList Pieces(QStringView englishField);
// The same pieces as views into `englishField`.
std::vector<QStringView> PieceViews(QStringView englishField);

// A piece that holds "$" is a word token; any other piece is separator text.
bool IsWordToken(QStringView piece);

// The word tokens of field 1, in order.
QStringList Words(QStringView englishField);

// The seven parts of a word token. Missing parts are empty; anything after the
// sixth "$" stays in part 7.
std::array<QString, kWordTokenParts> WordTokenParts(QStringView piece);

// A word's displayed text: its piece up to the first "$".
QString DisplayedWord(QStringView piece);
// The shown text of a piece: a word token's displayed text, separator text as it is.
QStringView ShownText(QStringView piece);

// Part 3 holds the new-word mark.
bool IsNewWord(QStringView piece);

// "^" surface "$" base "$$$$$^", or with the new-word mark "^" surface "$" base "$◆$$$$^".
// Surface and base are made safe with SafeWordText.
QString MakeWordToken(QStringView surface, QStringView base, bool newWord = false);

}  // namespace lesson
}  // namespace sundrel
