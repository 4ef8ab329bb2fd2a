// The program reaches Qt's media, speech and network libraries only through its module: the
// executable does not link them (their loading would come before its first line), the module
// does, and the module's entries are found by name.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <QStringList>

#include "platform/backends.h"
#include "platform/ports/player_port.h"
#include "platform/ports/sound_effect_port.h"
#include "build_paths.h"

namespace sundrel {
namespace {

// The libraries a built file names as needed (readelf's dynamic section).
QStringList NeededLibraries(const QString& file) {
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), QStringLiteral("--wide"), file});
  // Each failure ends as an empty list, whether readelf cannot be started, takes more than 30
  // seconds or exits with an error. A caller has to rule out an empty list before it reads meaning
  // into a library's absence.
  if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0) return {};
  QStringList needed;
  for (const QString& line : QString::fromLocal8Bit(readelf.readAllStandardOutput()).split(u'\n')) {
    if (!line.contains(QLatin1String("(NEEDED)"))) continue;
    // The name stands in brackets, so for "[libQt6Core.so.6]" the slice begins one past the
    // opening bracket and is close - open - 1 characters long, giving "libQt6Core.so.6".
    const qsizetype open = line.indexOf(u'['), close = line.indexOf(u']');
    if (open >= 0 && close > open) needed << line.mid(open + 1, close - open - 1);
  }
  return needed;
}

// The order counts, since the test below picks entries 0 and 2 by index. The names stop at ".so"
// because they are matched as prefixes.
const QStringList kModuleOnly = {QStringLiteral("libQt6Multimedia.so"), QStringLiteral("libQt6MultimediaWidgets.so"),
                                 QStringLiteral("libQt6TextToSpeech.so"), QStringLiteral("libQt6Network.so")};

// A prefix match lets "libQt6Multimedia.so" find "libQt6Multimedia.so.6" but not
// "libQt6MultimediaWidgets.so.6", which differs before the dot.
bool NamesOneOf(const QStringList& needed, const QString& library) {
  return std::any_of(needed.begin(), needed.end(), [&](const QString& n) { return n.startsWith(library); });
}

TEST(BackendsTest, OnlyTheModuleLinksQtsMediaSpeechAndNetworkLibraries) {
  const QStringList program = NeededLibraries(QStringLiteral(SUNDREL_PROGRAM_DIR "/sundrel"));
  const QStringList module = NeededLibraries(QStringLiteral(SUNDREL_PROGRAM_DIR "/sundrel-backends.so"));
  // Both lists must hold something before the checks for absence, which an empty list would pass.
  ASSERT_FALSE(program.isEmpty()) << "readelf read the program";
  ASSERT_FALSE(module.isEmpty()) << "the module lies beside the program";
  EXPECT_TRUE(NamesOneOf(program, QStringLiteral("libQt6Widgets.so"))) << program.join(u' ').toStdString();
  for (const QString& library : kModuleOnly) {
    EXPECT_FALSE(NamesOneOf(program, library)) << library.toStdString();
  }
  for (const QString& library : {kModuleOnly[0], kModuleOnly[2]}) {
    EXPECT_TRUE(NamesOneOf(module, library)) << library.toStdString();
  }
}

TEST(BackendsTest, EntriesAreFoundByNameAndAMissingOneMakesNothing) {
  ASSERT_TRUE(LoadBackends());
  EXPECT_TRUE(LoadBackends()) << "a second load is the first";
  for (const char* entry : {"sundrel_make_media_player", "sundrel_make_video_widget", "sundrel_has_sound_outputs",
                            "sundrel_make_sound_effect"}) {
    EXPECT_NE(BackendSymbol(entry), nullptr) << entry;
  }
  // An unknown name gives null from the lookup, and MakeBackend hands that on as a null result
  // instead of calling it.
  EXPECT_EQ(BackendSymbol("sundrel_no_such_entry"), nullptr);
  EXPECT_EQ(MakeBackend<SoundEffectPort>("sundrel_no_such_entry"), nullptr);
  EXPECT_NE(MakeBackend<SoundEffectPort>("sundrel_make_sound_effect"), nullptr);
}

}  // namespace
}  // namespace sundrel
