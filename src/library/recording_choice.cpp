/*
 * Maps a book and lesson number to a recording kind and file name; the first matching rule wins,
 * so the shared prefix outranks the course lists.
 */
#include "library/recording_choice.h"

#include "library/course_catalogue.h"
#include "media/video.h"

namespace sundrel {

namespace {


// The enclosing "$" signs force a whole-name match: "A1" is not found in "$A10$".
bool Listed(const QString& list, const QString& book) { return list.contains("$" + book + "$"); }

}  // namespace

VideoRules VideoRules::Catalogue() {
  return {CourseCatalogue::SharedVideoPrefix(), CourseCatalogue::VideoCourseList(),
          CourseCatalogue::FilmCourseList(), CourseCatalogue::MixedVideoBook(),
          CourseCatalogue::MixedVideoBound()};
}

RecordingChoice ChooseRecording(const QString& book, int lessonIndex, const VideoRules& rules) {
  using Kind = RecordingChoice::Kind;
  const QString n = QString::number(lessonIndex);
  // Every string starts with an empty one, so without the emptiness test an unset prefix would
  // claim all books.
  if (!rules.sharedVideoPrefix.isEmpty() && book.startsWith(rules.sharedVideoPrefix)) {
    // Lessons 1 to 3 give 1.wmv, lesson 4 gives 2.wmv.
    return {Kind::SharedVideo, QString::number((lessonIndex + 2) / 3) + ".wmv"};
  }
  if (CourseCatalogue::IsVideoEdition(book) || Listed(rules.videoCourseList, book) ||
      Listed(rules.filmCourseList, book)) {
    return {Kind::Video, n + ".wmv"};
  }
  if (!rules.mixedBook.isEmpty() && book == rules.mixedBook) {
    // The bound is exclusive: at 10, lesson 8 is video, lesson 10 audio.
    const bool video = lessonIndex % 2 == 0 && lessonIndex < rules.mixedBound;
    return {Kind::Mixed, n + (video ? ".wmv" : ".mp3")};
  }
  if (book == kNoteBook) return {Kind::Notebook, QString()};
  return {Kind::Audio, n + ".mp3"};
}

}  // namespace sundrel
