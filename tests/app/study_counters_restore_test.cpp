// The study figures across runs: today's counters continue on the day of the last save and
// start at zero on any other, the first day of use and the days of use, the study logs, and the
// save that writes them back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/settings_fields.h"
#include "app/start_up.h"
#include "stats/statistics.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using namespace elements;
using testing::ProgramFolder;

// Each run reads these files at its start and writes them at its exit or when SetDat is called, so
// what one run hands to the next goes through them alone.
const QString kSetFile = QStringLiteral("SETTING\\SetFile.dat");
const QString kStudyLog = QStringLiteral("SETTING\\StudyData.dat");
const QString kWordLog = QStringLiteral("SETTING\\WordData.dat");

using Values = std::array<QString, SettingsRecord::kFieldCount>;

// The sample folder with the study fields of the settings record replaced.
ProgramFolder FolderWith(const std::map<int, QString>& fields) {
  // The record is built from the defaults and not from the sample's own settings file: a field
  // missing from the map has its default value, whatever the sample holds.
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Values values = DefaultSettingsValues();
  for (const auto& [k, text] : fields) values[k] = text;
  folder.WriteRtf(kSetFile, SettingsRecord::Build(values));
  return folder;
}

// Opens the file anew at each call and so sees the last save; call it after Exit() or SetDat, as
// changes in the running program are not in it before.
QString SavedField(const ProgramFolder& folder, int k) {
  return SettingsRecord(folder.ReadText(kSetFile)).Field(k).value_or("<missing>");
}

// A run of the program on a folder on a chosen day.
struct ProgramRun {
  ProgramRun(const ProgramFolder& folder, QDate today) {
    // The day must be set before App starts, because the start compares it with the saved day and
    // counts the days of use from it.
    platform.todayDate = today;
    app = std::make_unique<App>(folder.Path(), platform);
    app->Start();
  }
  void Exit() {
    app->Form1->ExitCommand->Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QString Caption(ElementIndex<elements::Label1> element) { return app->Form1->Label1(element).Caption(); }
  SharedState& state() { return app->state; }

  // Must stay ahead of app: members are destroyed in reverse order, so App goes first and the
  // platform it was given outlives it.
  FakePlatform platform;
  std::unique_ptr<App> app;
};

const QDate kToday(2024, 6, 7);

// Field 78 is a total, 80 to 85 are the figures of one day and 86 is the first day of use. Fields
// 84 and 85 are seconds: 3661 is 01:01:01 and 75 is 00:01:15. Field 79, the day of the save, is
// left out because the tests that need it add their own.
const std::map<int, QString> kSavedFigures = {
    {78, "120"}, {80, "3"}, {81, "17"}, {82, "5"}, {83, "9"}, {84, "3661"}, {85, "75"}, {86, "2024-6-1"}};

TEST(StudyCountersRestoreTest, TheDayOfTheLastSaveContinuesTodaysFigures) {
  auto fields = kSavedFigures;
  fields[79] = "2024-6-7";
  ProgramFolder folder = FolderWith(fields);
  folder.WritePlain(kStudyLog, "*31*32*");
  ProgramRun run(folder, kToday);
  SharedState& s = run.state();
  EXPECT_EQ(run.Caption(kSavedDate), "2024-6-7");
  EXPECT_EQ(run.Caption(kWordReadingsTotal), "120");
  EXPECT_EQ(run.Caption(kNewSentencesToday), "3");
  EXPECT_EQ(run.Caption(kSentenceReadingsToday), "17");
  EXPECT_EQ(run.Caption(kNewWordsToday), "5");
  EXPECT_EQ(run.Caption(kWordReadingsToday), "9");
  EXPECT_EQ(s.TodayStudyTime, 3661);
  EXPECT_EQ(s.TodaySpokenTime, 75);
  // Both ends count: from 2024-6-1 to 2024-6-7 is six days, plus the first one.
  EXPECT_EQ(s.StudyDate, 7);
  // Today's cells go on from there.
  run.app->stats().mbw();
  run.app->stats().mbl();
  EXPECT_EQ(run.Caption(kStudyTimeToday), "01:01:02");
  EXPECT_EQ(run.Caption(kReadAloudTimeToday), "00:01:16");
  // Node 4 and sentence 1 make the key 41, which *31*32* does not hold. It therefore counts as new
  // today (3 to 4) and in the total (2 to 3), besides being one more reading (17 to 18).
  s.NodeIndex = 4;
  s.SavedSenIndex = 1;
  run.app->stats().SenStudyAdd();
  EXPECT_EQ(run.Caption(kNewSentencesToday), "4");
  EXPECT_EQ(run.Caption(kSentenceReadingsToday), "18");
  EXPECT_EQ(run.Caption(kNewSentencesTotal), "3");
  run.Exit();

  const struct {
    int field;
    const char* saved;
  } saved[] = {{78, "120"}, {79, "2024-6-7"}, {80, "4"},  {81, "18"},
               {82, "5"},   {83, "9"},        {84, "3662"}, {85, "76"}, {86, "2024-6-1"}};
  for (const auto& c : saved) EXPECT_EQ(SavedField(folder, c.field), c.saved) << "field " << c.field;
  EXPECT_EQ(folder.ReadBytes(kStudyLog), "*31*32*41*");
}

TEST(StudyCountersRestoreTest, AnyOtherDayStartsTodaysFiguresAtZeroAndKeepsTheTotals) {
  // The saved day is compared as text: 2024-6-07 and 2024-06-07 name the same date as 2024-6-7 and
  // still count as another day. A later day, an empty field and a text that is no date are treated
  // the same way.
  const char* otherDays[] = {"2024-6-6", "2024-6-8", "2024-6-07", "2024-06-07", "", "今天"};
  for (const char* day : otherDays) {
    SCOPED_TRACE(day);
    auto fields = kSavedFigures;
    fields[79] = QString::fromUtf8(day);
    ProgramFolder folder = FolderWith(fields);
    folder.WritePlain(kStudyLog, "*31*32*");
    ProgramRun run(folder, kToday);
    // The read-aloud cell shows a plain 0 here; its form with hours, minutes and seconds appears
    // once a second is counted, as the test above shows.
    for (auto element : {kNewSentencesToday, kSentenceReadingsToday, kNewWordsToday, kWordReadingsToday,
                         kReadAloudTimeToday}) {
      EXPECT_EQ(run.Caption(element), "0") << Number(element);
    }
    EXPECT_EQ(run.state().TodayStudyTime, 0);
    EXPECT_EQ(run.state().TodaySpokenTime, 0);
    EXPECT_EQ(run.Caption(kWordReadingsTotal), "120") << "totals kept";
    EXPECT_EQ(run.Caption(kNewSentencesTotal), "2");
    run.Exit();
    EXPECT_EQ(SavedField(folder, 79), "2024-6-7") << "saved under this run's day";
    // The zeros replace the old day's figures in the record, so a later start cannot bring them
    // back.
    for (int k : {80, 81, 82, 83, 84, 85}) EXPECT_EQ(SavedField(folder, k), "0") << "field " << k;
  }
}

TEST(StudyCountersRestoreTest, TheFirstDayOfUseIsFixedByTheFirstSaveAndTheDaysCountFromOne) {
  struct Case {
    const char* field86;
    int studyDate;
    const char* saved;
  };
  // The number is the distance in days plus one. From 2023-6-7 to 2024-6-7 is 366 days, as 29
  // February 2024 lies between, which gives 367. A first day in the future or one that cannot be
  // read as a date counts as day 1, yet its text is saved unchanged.
  const Case cases[] = {
      {"0", 1, "2024-6-7"},         // not yet set: today
      {"2024-6-7", 1, "2024-6-7"},
      {"2024-6-6", 2, "2024-6-6"},
      {"2023-6-7", 367, "2023-6-7"},
      {"2024-6-20", 1, "2024-6-20"},  // after today (the clock was set back)
      {"", 1, "2024-6-7"},            // never saved empty
      {"7.6.2024", 1, "7.6.2024"},    // no date: kept as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field86);
    ProgramFolder folder = FolderWith({{86, QString::fromUtf8(c.field86)}});
    ProgramRun run(folder, kToday);
    EXPECT_EQ(run.state().StudyDate, c.studyDate);
    run.Exit();
    EXPECT_EQ(SavedField(folder, 86), c.saved);
  }
}

TEST(StudyCountersRestoreTest, TwoDaysAfterTheFirstRunIsTheThirdDayOfUse) {
  ProgramFolder folder = FolderWith({{86, "0"}});
  {
    ProgramRun run(folder, kToday);
    EXPECT_EQ(run.state().StudyDate, 1);
    run.Exit();
  }
  {
    ProgramRun run(folder, kToday.addDays(2));
    EXPECT_EQ(run.state().StudyDate, 3);
    // In memory the date is held with slashes, while its field is saved with dashes; the slash is
    // the sign that ends a field in the record.
    EXPECT_EQ(run.state().FristDay.text(), "2024/6/7");
    run.Exit();
  }
  EXPECT_EQ(SavedField(folder, 86), "2024-6-7");
  EXPECT_EQ(SavedField(folder, 79), "2024-6-9");
}

TEST(StudyCountersRestoreTest, NoStudyFieldIsSavedEmpty) {
  auto fields = kSavedFigures;
  fields[79] = "2024-6-7";
  fields[85] = "";  // nothing read aloud on that day
  ProgramFolder folder = FolderWith(fields);
  ProgramRun run(folder, kToday);
  EXPECT_EQ(run.state().TodaySpokenTime, 0);
  // Values that went missing during the run keep the text their fields were read with.
  run.app->Form1->Label1(kNewSentencesToday).SetCaption(QString());
  run.app->Form1->Label1(kWordReadingsTotal).SetCaption(QString());
  run.state().FristDay = Loose();
  run.app->startUp().SetDat();
  const struct {
    int field;
    const char* saved;
  } saved[] = {{85, "0"}, {80, "3"}, {78, "120"}, {86, "2024-6-1"}, {81, "17"}};
  for (const auto& c : saved) EXPECT_EQ(SavedField(folder, c.field), c.saved) << "field " << c.field;
}

TEST(StudyCountersRestoreTest, AMissingOrEmptyLogIsTheLogWithNoEntries) {
  struct Case {
    const char* name;
    bool present;
  };
  for (const Case& c : {Case{"missing", false}, Case{"empty", true}}) {
    SCOPED_TRACE(c.name);
    // The folder lives outside the inner block, so the first run is over and its logs are on disk
    // before the second run starts on them.
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    for (const QString& log : {kStudyLog, kWordLog}) {
      if (c.present)
        folder.WritePlain(log, "");
      else
        folder.Remove(log);
    }
    {
      ProgramRun run(folder, kToday);
      EXPECT_EQ(run.Caption(kNewSentencesTotal), "0");
      EXPECT_EQ(run.Caption(kNewWordsTotal), "0");
      // The key is the node's digits followed directly by the sentence's, with no sign between: 12
      // and 3 give 123. Added to an empty log this makes *123*.
      run.state().NodeIndex = 12;
      run.state().SavedSenIndex = 3;
      run.app->stats().SenStudyAdd();
      run.state().CurrentWord = QStringLiteral("hello");
      run.app->stats().WordStudyAdd();
      run.Exit();
    }
    EXPECT_EQ(folder.ReadBytes(kStudyLog), "*123*");
    EXPECT_EQ(folder.ReadBytes(kWordLog), "*hello*");
    // The next run finds the keys again.
    ProgramRun run(folder, kToday);
    EXPECT_EQ(run.Caption(kNewSentencesTotal), "1");
    EXPECT_EQ(run.Caption(kNewWordsTotal), "1");
    run.state().NodeIndex = 1;
    run.state().SavedSenIndex = 23;  // the same key as node 12, sentence 3
    run.app->stats().SenStudyAdd();
    // The word is already in the log read at this start, so studying it again leaves the total at
    // 1.
    run.state().CurrentWord = QStringLiteral("hello");
    run.app->stats().WordStudyAdd();
    EXPECT_EQ(run.Caption(kNewSentencesTotal), "1");
    EXPECT_EQ(run.Caption(kNewWordsTotal), "1");
    EXPECT_EQ(run.state().StudyLogData, "*123*");
  }
}

}  // namespace
}  // namespace sundrel
