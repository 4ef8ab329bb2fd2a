// Word sounds on the fake platform: a word with a recording plays on the engine's word player,
// one without is spoken; the end of a word goes on with the study mode once per sound.
#include <QPointer>
#include <gtest/gtest.h>

#include "media/english_speech.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/media/fake_speech_voice.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "platform/values.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::StudySession;
using testing::TimedLesson;

using Call = PlayerCall;

// The cast is unchecked: it holds only because the session runs on the fake platform, whose
// players are of this type.
FakeMediaPlayer& Fake(MediaPlayer& player) { return static_cast<FakeMediaPlayer&>(player); }
FakeSpeechVoice& VoiceOf(Form7& window) { return static_cast<FakeSpeechVoice&>(*window.Voice); }

// Each word gets a file in a folder named after its first letter, such as Word/a/apple.wav. Four
// bytes are enough, because the tests set the length of a sound on the fake player and not through
// the file.
std::unique_ptr<ProgramFolder> FolderWithWords(const QStringList& words) {
  auto folder = std::make_unique<ProgramFolder>();
  for (const QString& word : words) folder->WriteBytes("Word/" + word.left(1) + "/" + word + ".wav", "RIFF");
  return folder;
}

// WordSoundPath gives no path for an empty word or for one holding two dots in a row, a slash, a
// backslash or a colon, so a word cannot lead out of its letter's folder. "a..b" is refused as
// well, although it has no separator.
TEST(WordSoundPathTest, AWordNamesOneFileOfItsLettersFolderAndNothingElse) {
  StudySession session({}, 2, false, FolderWithWords({"apple"}));
  const QString folder = session.folder->Path();
  struct Case {
    const char* word;
    const char* path;  // under the program folder; nullptr: no file
  };
  const Case cases[] = {
      {"apple", "/Word/a/apple.wav"}, {"Apple", "/Word/A/Apple.wav"}, {"", nullptr},
      {"..", nullptr},                {"a..b", nullptr},            {"../../etc/passwd", nullptr},
      {"a/b", nullptr},               {"a\\b", nullptr},            {"c:x", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const auto path = session.app.media().WordSoundPath(QString::fromUtf8(c.word));
    if (c.path) {
      ASSERT_TRUE(path.has_value());
      // The letter case is ignored, so "Apple" may come back with either spelling of folder and
      // file.
      EXPECT_TRUE(path->compare(folder + QString::fromUtf8(c.path), Qt::CaseInsensitive) == 0) << path->toStdString();
    } else {
      EXPECT_FALSE(path.has_value()) << path.value_or(QString()).toStdString();
    }
  }
}

TEST(WordSoundOpenTest, ARecordedWordPlaysOnTheEnginesWordPlayerAndAnyOtherIsSpoken) {
  struct Case {
    const char* word;
    bool backup;
    bool played;
  };
  // Only "apple" has a file. The empty word and "../apple" have no path at all and take the same
  // way as "pear", which merely lacks a recording.
  const Case cases[] = {{"apple", false, true}, {"apple", true, true}, {"pear", false, false},
                        {"pear", true, false},  {"", false, false},    {"../apple", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.word << (c.backup ? " backup" : " default"));
    StudySession session(TimedLesson(2), 2, c.backup, FolderWithWords({"apple"}));
    Playback& media = session.app.media();
    FakeMediaPlayer& word = Fake(c.backup ? media.MMControl3() : media.WindowsMediaPlayer2());
    // Calls made while the session opened are dropped, so the lists below hold only what
    // WordSoundOpen did.
    word.clearCalls();
    session.state().CurrentWord = QString::fromUtf8(c.word);

    media.WordSoundOpen();
    const QString path = session.folder->FilePath(QStringLiteral("Word/a/apple.wav"));
    if (c.played) {
      // The backup player is first emptied by opening nothing, then opened and told to play. The
      // default player gets the file and a position of 0, with no call to play.
      const QList<Call> expected = c.backup ? QList<Call>{Call::Open({}), Call::Open(path), Call::Play()}
                                            : QList<Call>{Call::Open(path), Call::SetPosition(0)};
      EXPECT_EQ(word.calls(), expected);
      EXPECT_FALSE(session.app.Form7.IsLoaded()) << "no voice for a recorded word";
    } else {
      EXPECT_TRUE(word.calls().isEmpty());
      // This stops the test before the window is used below. The window is loaded only when a word
      // has to be spoken.
      ASSERT_TRUE(session.app.Form7.IsLoaded());
      // The empty word is handed to the voice too: the list then holds one empty entry and is not
      // itself empty.
      EXPECT_EQ(VoiceOf(*session.app.Form7).spoken(), QStringList{QString::fromUtf8(c.word)});
      EXPECT_TRUE(session.app.Form7->Timer1->enabled()) << "the word watch runs";
    }
  }
}

TEST(WordSoundOpenTest, AWordSpokenDuringSpeechCutsItOffExceptInTheDictationTest) {
  for (const StudyMode mode : {StudyMode::DictationTest, StudyMode::SentenceStudy, StudyMode::ByEar}) {
    SCOPED_TRACE(mode);
    StudySession session(TimedLesson(2), mode);
    SharedState& s = session.state();
    Form7& speaking = session.app.Form7.Get();
    // The speech lasts 5000 ms, so it is still going on when the word arrives after 200.
    VoiceOf(speaking).setSpeechTime(5000);
    speaking.Command2_Click();  // a sentence being spoken
    session.Advance(200);
    ASSERT_EQ(s.TsRead, 1);
    // A QPointer turns null when its window is destroyed. A plain pointer could still equal the
    // new window if that were created at the same address.
    QPointer<Form7> before(&speaking);

    s.CurrentWord = QStringLiteral("pear");
    session.app.media().WordSoundOpen();
    Form7* now = session.app.Form7.IfLoaded();
    ASSERT_NE(now, nullptr);
    const bool keptOn = mode == StudyMode::DictationTest;
    // In the dictation test the same window goes on; in the other two modes the old one is dropped
    // and another loaded in its place.
    EXPECT_EQ(now == before.data(), keptOn);
    if (keptOn) {
      EXPECT_EQ(VoiceOf(*now).spoken(), (QStringList{session.form().SenEnglishTextLabel->Caption(), "pear"}))
          << "the word waits behind the sentence";
      EXPECT_FALSE(VoiceOf(*now).paused());
    } else {
      // The list holds the word alone because it belongs to the new voice; what the old one had
      // spoken went with it.
      EXPECT_EQ(VoiceOf(*now).spoken(), QStringList{"pear"}) << "a fresh voice speaks the word at once";
    }
  }
}

// What follows the end of a word, whichever way it was heard.
TEST(WordEndTest, TheEndOfAWordGoesOnWithTheStudyMode) {
  enum class Source { Voice, DefaultPlayer, BackupPlayer };
  struct Case {
    Source source;
    int mode;
    bool readWordSen;   // "读词后朗读句子"
    bool clickWordRead;
    bool cueWordPlay;   // "循环复读单词"
    bool nextReading;   // slot 11 started
    bool sentenceRead;  // the sentence played after the word
    int loopInterval;   // slot 29's interval, 0 untouched
    bool loop;          // slot 29 started
  };
  // Three things can follow: the next reading in mode 6, the sentence in mode 9 and the loop in
  // mode 8. In mode 9 the backup player does not go on to the sentence. In mode 8 a clicked word
  // sets the interval to 700 even when the loop option is off, and only the option starts the
  // timer. In mode 2 nothing follows, with all the options on.
  const Case cases[] = {
      {Source::Voice, 6, false, false, false, true, false, 0, false},
      {Source::DefaultPlayer, 6, false, false, false, true, false, 0, false},
      {Source::BackupPlayer, 6, false, false, false, true, false, 0, false},
      {Source::Voice, 9, true, false, false, false, true, 0, false},
      {Source::DefaultPlayer, 9, true, false, false, false, true, 0, false},
      {Source::BackupPlayer, 9, true, false, false, false, false, 0, false},
      {Source::Voice, 9, false, false, false, false, false, 0, false},
      {Source::Voice, 8, false, true, true, false, false, 700, true},
      {Source::DefaultPlayer, 8, false, true, true, false, false, 700, true},
      {Source::DefaultPlayer, 8, false, true, false, false, false, 700, false},
      {Source::BackupPlayer, 8, false, true, false, false, false, 700, false},
      {Source::Voice, 8, false, false, true, false, false, 0, false},
      {Source::DefaultPlayer, 2, true, true, true, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "source " << int(c.source) << " mode " << c.mode);
    StudySession session(TimedLesson(2), c.mode, c.source == Source::BackupPlayer, FolderWithWords({"apple"}));
    SharedState& s = session.state();
    Form1& form = session.form();
    Form2& menus = session.app.Form2.Get();
    menus.ReadWordSen->SetChecked(c.readWordSen);
    menus.CueWordPlay->SetChecked(c.cueWordPlay);
    s.ClickWordRead = c.clickWordRead;
    // The word decides the source: "pear" has no recording and is spoken, while "apple" goes to
    // the word player of the engine chosen for the session.
    s.CurrentWord = QString::fromLatin1(c.source == Source::Voice ? "pear" : "apple");
    // Word browsing cues its sentence a moment after the mode opens (Timer19): that is over
    // before the word is read.
    session.Advance(100);
    // The interval is noted before the word is read, because a 0 in the table means that it must
    // still have this value afterwards.
    const int loopIntervalBefore = form.Timer25[Form1::kByEarWordLoop]->interval();
    FakeMediaPlayer& sentence = session.Player();
    // Whatever the opening cue played is forgotten, so a play call found later belongs to the
    // word's end.
    sentence.clearCalls();
    Playback& media = session.app.media();
    // Every source sounds for 400 ms, which falls between the two checks: at 300 the word is still
    // sounding, at 600 it has ended.
    Fake(media.WindowsMediaPlayer2()).setDurationMs(400);
    Fake(media.MMControl3()).setDurationMs(400);

    // The voice window is loaded in advance only for the spoken rows, since the speech time has to
    // be set before the word starts.
    if (c.source == Source::Voice) VoiceOf(session.app.Form7.Get()).setSpeechTime(400);
    const QString readingsBefore = form.Label1(elements::kWordReadingsTotal).Caption();
    media.WordSoundOpen();
    session.Advance(300);
    EXPECT_FALSE(form.Timer25[Form1::kNextWordReading]->enabled()) << "nothing before the word has ended";
    session.Advance(300);
    if (c.source != Source::Voice) {
      EXPECT_EQ(Val(form.Label1(elements::kWordReadingsTotal).Caption()), Val(readingsBefore) + 1)
          << "every ended word sound counts once";
    }
    EXPECT_EQ(form.Timer25[Form1::kNextWordReading]->enabled(), c.nextReading);
    EXPECT_EQ(sentence.count(Call::Kind::Play) > 0, c.sentenceRead);
    // The interval is checked apart from whether the timer runs, because one can change without
    // the other.
    EXPECT_EQ(form.Timer25[Form1::kByEarWordLoop]->interval(), c.loopInterval ? c.loopInterval : loopIntervalBefore);
    EXPECT_EQ(form.Timer25[Form1::kByEarWordLoop]->enabled(), c.loop);
    if (c.sentenceRead) {
      // Reading the sentence after a word counts as asked for, and this flag is what records it.
      EXPECT_TRUE(s.NoteReadSen);
    }
  }
}

// The first word starts at 0 and is replaced at 500; the second starts then and ends at 1500. The
// checks fall at 600, with the second still sounding, and at 1600, just after its end.
TEST(WordEndTest, AWordReplacedWhileItSoundsEndsOnce) {
  for (const bool backup : {false, true}) {
    SCOPED_TRACE(backup ? "backup" : "default");
    StudySession session(TimedLesson(2), StudyMode::WordBrowsing, backup, FolderWithWords({"apple", "april"}));
    Form1& form = session.form();
    Playback& media = session.app.media();
    FakeMediaPlayer& word = Fake(backup ? media.MMControl3() : media.WindowsMediaPlayer2());
    word.setDurationMs(1000);
    int nextReadings = 0;
    // Ticks are counted as well as the timer's state, because a timer that had fired twice could
    // look the same at the end as one that fired once.
    QObject::connect(form.Timer25[Form1::kNextWordReading], &Timer::tick, [&] { ++nextReadings; });
    session.state().WordReadCount = 1;  // each word read once: no second reading follows its end

    session.state().CurrentWord = QStringLiteral("apple");
    media.WordSoundOpen();
    session.Advance(500);
    session.state().CurrentWord = QStringLiteral("april");
    media.WordSoundOpen();  // the first word is cut off: that is no end of a word
    session.Advance(100);
    EXPECT_FALSE(form.Timer25[Form1::kNextWordReading]->enabled());
    session.Advance(1000);
    EXPECT_TRUE(form.Timer25[Form1::kNextWordReading]->enabled()) << "the second word has ended";
    // The long wait gives a late end of the first word, or a further reading, time to show up as a
    // second tick.
    session.Advance(5000);
    EXPECT_EQ(nextReadings, 1);
  }
}

TEST(WordSoundDirTest, OpensTheFolderOfTheWordsLetterOnly) {
  struct Case {
    const char* word;
    bool opens;
  };
  // The words that name no sound file open no folder either, although "a/../.." begins with a
  // letter whose folder exists.
  const Case cases[] = {{"apple", true}, {"..", false}, {"a/../..", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    StudySession session({}, 2, false, FolderWithWords({"apple"}));
    session.state().CurrentWord = QString::fromUtf8(c.word);
    session.app.media().WordSoundDir();
    // The fake opener only records what it is asked to open, so no file manager appears.
    const QList<QUrl>& opened = session.platform.fakeOpener.opened;
    // The count is settled first, since the entry read below exists only if something was opened.
    ASSERT_EQ(opened.size(), c.opens ? 1 : 0);
    if (c.opens) {
      EXPECT_EQ(opened[0], QUrl::fromLocalFile(session.folder->FilePath(QStringLiteral("Word/a"))));
    }
  }
}

}  // namespace
}  // namespace sundrel
