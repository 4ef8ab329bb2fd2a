#pragma once
// The lesson player's crop inside the media-player host window, by book. The player is made
// larger than the window and shifted up and left, so that the window shows a cut-out of its
// picture; how much is cut depends on how the book's videos were made.
//
//   StartupCropTable  where the player stands at start-up (tly), by book and lesson.
//   StepCropTable     the player's margin over the preview and its offsets at each size step
//                     (VideoSizeZoom), by the current book or the notebook sentence's own book.
//
// Both tables are catalogue data; a book no row names takes the default row.

#include <QString>
#include <array>
#include <vector>

namespace sundrel {

// Twips inside the host window.
struct PlayerCrop {
  float left, top, height, width;
  bool operator==(const PlayerCrop&) const = default;
};

struct StartupCropRow {
  // How the row names its book, in the order rows are tried: a title with the video-edition
  // ending; the title in a lesson above 1; the title in lesson 1; the title in any lesson.
  enum class Key { VideoEdition, LaterLessons, FirstLesson, Title };
  Key key;
  QString title;     // unused for VideoEdition
  PlayerCrop crop;   // × DpiRatio
};

// The default start-up row.
inline constexpr PlayerCrop kStartupCrop{-30, 0, 2350, 3120};

// The crop row for `book` in lesson `lessonIndex`, the default row when none names it.
PlayerCrop StartupCropFor(const std::vector<StartupCropRow>& rows, const QString& book, int lessonIndex);

// The player at one size step: added to the preview's height and width, and its place.
struct StepCrop {
  float margin, playerLeft, playerTop;
  bool operator==(const StepCrop&) const = default;
};

struct StepCropRow {
  // A title with the video-edition ending (tried first), or the first eight characters of a
  // title equal to `title`.
  enum class Key { VideoEdition, TitlePrefix };
  Key key;
  QString title;  // unused for VideoEdition
  bool scaled;    // the numbers are multiplied by DpiRatio
  std::array<StepCrop, 4> steps;
};

// The default step row, × DpiRatio.
inline const StepCropRow kDefaultStepCrop{
    StepCropRow::Key::TitlePrefix, QString(), true, {{{330, -15, -150}, {530, -30, -245}, {865, -30, -405}, {1245, -45, -580}}}};

// The first row that names the current book or the notebook sentence's own book; the default row
// when none does.
const StepCropRow& StepCropFor(const std::vector<StepCropRow>& rows, const QString& book, const QString& noteBook);

// The catalogue's rows.
const std::vector<StartupCropRow>& StartupCropTable();
const std::vector<StepCropRow>& StepCropTable();

}  // namespace sundrel
