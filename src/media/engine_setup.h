#pragma once
// The automatic volume of the default engine's sentence player: some courses' recordings are
// louder than others, so the player is turned down for them. The lists belong to the course
// catalogue; the rule reads them in a fixed order, the first matching row winning.

#include <QString>
#include <QStringList>

namespace sundrel {

struct VolumeLists {
  QStringList listA;               // played at 50
  QStringList listB;               // played at 70, as are the catalogue's video editions
  QString quietCourse;             // its even lessons below 73 are played at 30

  // The lists of the built-in catalogue.
  static const VolumeLists& Catalogue();
};

// The sentence volume for `book` (titles compared exactly) and its lesson `lesson`.
int AutomaticSentenceVolume(const VolumeLists& lists, const QString& book, int lesson);

// The word player's volume under automatic volume, whatever the course.
inline constexpr int kAutomaticWordVolume = 70;

}  // namespace sundrel
