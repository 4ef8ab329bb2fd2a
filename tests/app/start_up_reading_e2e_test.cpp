// The running program on a copy of the sample folder with the real players and no sound device,
// started again and again with the decoded copy of the lesson's recording missing (cold) and
// there from the start before (warm): every start reads the first sentence of the saved sentence
// study by itself, from its start to its end, as the engines' log tells ("plays from", "pauses
// at").
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/program_folder.h"

namespace sundrel {
namespace {

// The sample's first sentence of lesson 1, as its record times it.
constexpr int kStartMs = 490, kEndMs = 3080;
// However loaded the machine, a start gets this long to read the sentence.
constexpr int kReadingWaitMs = 60000;

struct Reading {
  QStringList log;     // the engines' lines about the lesson's recording
  int playsFrom = -1;  // where the first audible play started, in ms
  int pausesAt = -1;   // where the pause after it stood
};

// Starts the program with its cache in `cache`, waits for the first reading to end and ends it.
Reading StartAndReadFirstSentence(const testing::ProgramFolder& folder, const QString& cache) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* place : {"XDG_CACHE_HOME", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
    environment.insert(QString::fromLatin1(place), cache);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("SUNDREL_SOUND_OUTPUT"), QStringLiteral("none"));
  environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("sundrel.media.debug=true"));
  environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
  program.setProcessEnvironment(environment);
  program.setStandardOutputFile(QProcess::nullDevice());
  program.start(folder.ProgramPath(), {});
  Reading reading;
  if (!program.waitForStarted(10000)) return reading;
  const QRegularExpression line(QStringLiteral("^sundrel\\.media: (plays from|pauses at) (\\d+) ms: .*1\\.mp3$"));
  QByteArray pending;
  QElapsedTimer clock;
  clock.start();
  while (reading.pausesAt < 0 && clock.elapsed() < kReadingWaitMs && program.state() == QProcess::Running) {
    program.waitForReadyRead(100);
    pending += program.readAllStandardError();
    qsizetype end;
    while ((end = pending.indexOf('\n')) >= 0) {
      const QString text = QString::fromUtf8(pending.left(end));
      pending.remove(0, end + 1);
      if (!text.startsWith(QLatin1String("sundrel.media: "))) continue;
      reading.log << text;
      const auto match = line.match(text);
      if (!match.hasMatch()) continue;
      const int ms = match.captured(2).toInt();
      if (match.captured(1) == QLatin1String("plays from") && reading.playsFrom < 0) reading.playsFrom = ms;
      if (match.captured(1) == QLatin1String("pauses at") && reading.playsFrom >= 0) reading.pausesAt = ms;
    }
  }
  program.kill();
  program.waitForFinished(10000);
  return reading;
}

TEST(StartUpReadingEndToEnd, EveryStartReadsTheFirstSentenceWithAndWithoutTheDecodedCopy) {
  const testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample(true);
  ASSERT_TRUE(folder.CopyError().isEmpty()) << folder.CopyError().toStdString();
  QTemporaryDir cache;
  ASSERT_TRUE(cache.isValid());
  QDir copies(QDir(cache.path()).filePath(QStringLiteral("sundrel/decoded")));
  const bool warm[] = {false, true, true, false, true};
  for (size_t run = 0; run < std::size(warm); ++run) {
    SCOPED_TRACE("start " + std::to_string(run + 1) + (warm[run] ? ", warm" : ", cold"));
    if (!warm[run]) {
      ASSERT_TRUE(copies.removeRecursively());
    }
    ASSERT_EQ(!copies.isEmpty(QDir::Files), warm[run]) << "the decoded copy is there only for a warm start";
    const Reading reading = StartAndReadFirstSentence(folder, cache.path());
    ASSERT_GE(reading.pausesAt, 0) << "the first sentence was not read: " << reading.log.join('\n').toStdString();
    EXPECT_EQ(reading.playsFrom, kStartMs) << reading.log.join('\n').toStdString();
    EXPECT_GE(reading.pausesAt, kEndMs);
    EXPECT_LT(reading.pausesAt, kEndMs + 1000);
    EXPECT_EQ(reading.log.filter(QStringLiteral("positioned by playing")).size(), 0);
    EXPECT_FALSE(copies.isEmpty(QDir::Files)) << "the start made the decoded copy";
  }
}

}  // namespace
}  // namespace sundrel
