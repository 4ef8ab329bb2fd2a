#include "media/video_crop.h"

#include "library/course_catalogue.h"

namespace sundrel {

namespace {

constexpr int kTitlePrefixLength = 8;

// The video editions are made to the host window's shape, with no border to cut away: the
// window shows them whole at start-up and at every size step.
constexpr PlayerCrop kVideoEditionCrop{0, 0, 2310, 2955};

bool Names(const StepCropRow& row, const QString& book) {
  if (book.isEmpty()) return false;
  if (row.key == StepCropRow::Key::VideoEdition) return CourseCatalogue::IsVideoEdition(book);
  return book.left(kTitlePrefixLength) == row.title;
}

}  // namespace

PlayerCrop StartupCropFor(const std::vector<StartupCropRow>& rows, const QString& book, int lessonIndex) {
  using Key = StartupCropRow::Key;
  const auto names = [&](const StartupCropRow& row) {
    switch (row.key) {
      case Key::VideoEdition: return CourseCatalogue::IsVideoEdition(book);
      case Key::LaterLessons: return book == row.title && lessonIndex > 1;
      case Key::FirstLesson: return book == row.title && lessonIndex == 1;
      case Key::Title: return book == row.title;
    }
    return false;
  };
  for (const Key key : {Key::VideoEdition, Key::LaterLessons, Key::FirstLesson, Key::Title}) {
    for (const StartupCropRow& row : rows)
      if (row.key == key && names(row)) return row.crop;
  }
  return kStartupCrop;
}

const StepCropRow& StepCropFor(const std::vector<StepCropRow>& rows, const QString& book, const QString& noteBook) {
  for (const StepCropRow::Key key : {StepCropRow::Key::VideoEdition, StepCropRow::Key::TitlePrefix}) {
    for (const StepCropRow& row : rows)
      if (row.key == key && (Names(row, book) || Names(row, noteBook))) return row;
  }
  return kDefaultStepCrop;
}

const std::vector<StartupCropRow>& StartupCropTable() {
  static const std::vector<StartupCropRow> rows = [] {
    std::vector<StartupCropRow> table{{StartupCropRow::Key::VideoEdition, QString(), kVideoEditionCrop}};
    // The book of audio lessons with videos among them opens on an audio lesson, in the default
    // crop, and takes the video editions' crop from lesson 2 on.
    const QString& mixed = CourseCatalogue::MixedVideoBook();
    if (!mixed.isEmpty()) {
      table.push_back({StartupCropRow::Key::LaterLessons, mixed, kVideoEditionCrop});
      table.push_back({StartupCropRow::Key::FirstLesson, mixed, kStartupCrop});
    }
    return table;
  }();
  return rows;
}

const std::vector<StepCropRow>& StepCropTable() {
  // No margin and no shift: the player takes the preview's size at the window's corner.
  static const std::vector<StepCropRow> rows{{StepCropRow::Key::VideoEdition, QString(), false, {}}};
  return rows;
}

}  // namespace sundrel
