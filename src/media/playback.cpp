// The sentence player: opening the lesson recording, positioning it at the sentence's start,
// starting and pausing it and reading its position, on whichever engine is chosen.

#include "media/playback.h"

#include "app/app.h"
#include "app/desktop_open.h"
#include "app/platform.h"
#include "app/settings_slots.h"
#include "library/lesson_file.h"
#include "media/chinese_speech.h"
#include "media/english_speech.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "platform/media/wave_capture.h"
#include "platform/services/desktop_opener.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

const QString kSelfBuiltMark = QStringLiteral("自建");

}  // namespace

Playback::Playback(App& app_) : MMControl1([this] { return app.platform.makeCapture(); }), app(app_) {}

Playback::~Playback() = default;

bool Playback::BackupEngine() const {
  const OptionButton* option = app.Form1->Option3;
  return option && option->Value();
}

MediaPlayer& Playback::WindowsMediaPlayer1() {
  if (!windowsMediaPlayer1_) {
    windowsMediaPlayer1_ = app.platform.makePlayer(PositionUnit::Seconds);
    windowsMediaPlayer1_->setOpensAfterPaints(true);
    RestWatchWhilePaused(*windowsMediaPlayer1_);
  }
  return *windowsMediaPlayer1_;
}

MediaPlayer& Playback::WindowsMediaPlayer2() {
  if (!windowsMediaPlayer2_) {
    windowsMediaPlayer2_ = app.platform.makePlayer(PositionUnit::Seconds);
    windowsMediaPlayer2_->setAutoStart(true);  // a word sound starts on opening
    windowsMediaPlayer2_->setOpensAfterPaints(true);
    // The end of the file, once per sound: opening the next word's file also stops the player,
    // and that stop is no end of a word.
    QObject::connect(windowsMediaPlayer2_.get(), &MediaPlayer::finished, windowsMediaPlayer2_.get(),
                     [this] { WindowsMediaPlayer2_Done(); });
  }
  return *windowsMediaPlayer2_;
}

MediaPlayer& Playback::MMControl2() {
  if (!mmControl2_) {
    mmControl2_ = app.platform.makePlayer(PositionUnit::Milliseconds);
    mmControl2_->setOpensAfterPaints(true);
    RestWatchWhilePaused(*mmControl2_);
  }
  return *mmControl2_;
}

void Playback::RestWatchWhilePaused(MediaPlayer& player) {
  // The player's state as it stands when the signal arrives, so that a late report holds nothing.
  // A recording that has ended is still watched: the watch ends a sentence that runs past it.
  QObject::connect(&player, &MediaPlayer::stateChanged, &player, [this, &player] {
    Form1* form = app.Form1.IfLoaded();
    if (!form || !form->ReadTimer) return;
    const MediaPlayer* sentencePlayer = BackupEngine() ? mmControl2_.get() : windowsMediaPlayer1_.get();
    if (&player != sentencePlayer) return;
    form->ReadTimer->setHeld(player.state() == PlayState::Paused && player.status() != MediaStatus::Ended);
  });
}

MediaPlayer& Playback::MMControl3() {
  if (!mmControl3_) {
    mmControl3_ = app.platform.makePlayer(PositionUnit::Milliseconds);
    mmControl3_->setOpensAfterPaints(true);
    QObject::connect(mmControl3_.get(), &MediaPlayer::finished, mmControl3_.get(), [this] { MMControl3_Done(); });
  }
  return *mmControl3_;
}

MediaPlayer& Playback::SentencePlayer() { return BackupEngine() ? MMControl2() : WindowsMediaPlayer1(); }

bool Playback::IsUntimedRecord(QStringView record) {
  // The start and end are read as numbers: a Chinese line "0" before a start of 0 does
  // not make a timed sentence untimed, and times written "0.0" are no times either.
  const auto start = lesson::Field(record, 3);
  const auto end = lesson::Field(record, 4);
  return start && end && Val(*start) == 0 && Val(*end) == 0;
}

void Playback::VoiceOpen() {
  const QString& path = app.state.GetCurrentPath;
  if (BackupEngine()) {
    MMControl2().open(path);
    return;
  }
  MediaPlayer& player = WindowsMediaPlayer1();
  player.open(path);
  player.setRate(app.Form2->AllSpeedSet(0).Checked() ? 1.0 : 0.5);
}

void Playback::VoiceSetPosition() {
  const double start = app.state.S1.number();
  if (BackupEngine()) {
    // The start point of the next play, in whole milliseconds.
    MMControl2().setPosition(RoundToInt32(start));
    return;
  }
  WindowsMediaPlayer1().setPosition(start);
}

void Playback::VoicePlay() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1. A sentence of a self-built book without recording times is spoken, not played.
  const QString record = s.f >= 1 ? LessonView(form).record(s.f) : QString();
  const bool spoken = IsUntimedRecord(record) &&
                      (s.NoteCurrentBook.contains(kSelfBuiltMark) || s.CurrentBook.contains(kSelfBuiltMark));
  if (spoken) {
    // 2. Not while a timing or batch-add dialog is open or a notebook reloads.
    if (s.InputLoad == 0) SpeakSentence();
  } else {
    // 3. The engine's play, and the read-aloud time counts while it plays.
    SentencePlayer().play();
    form.Timer25[Form1::kReadAloudSecond]->setEnabled(true);
  }
  // 4. A Chinese read-aloud still pending from the previous reading does not run on into
  // this one.
  if (s.TM14 == kChineseReadAloudOn) {
    if (Form16* chinese = app.Form16.IfLoaded()) {
      chinese->Timer4->setEnabled(false);
      chinese->Timer1->setEnabled(false);
    }
  }
  // 5.
  form.ABReadCommand->SetEnabled(true);
}

void Playback::SpeakSentence() {
  auto& s = app.state;
  // Speech in progress is cut off: the window goes with its voice.
  if (s.TsRead == 1) {
    if (Form7* voice = app.Form7.IfLoaded()) voice->TsPause();
    app.Form7.Unload();
  }
  Form7& voice = app.Form7.Get();
  voice.SetTop(-8888);
  if (s.ModeIndex == StudyMode::SentenceFillIn) {
    if (app.Form2->ReadWordSen->Checked() && s.PickReadSen) voice.Command2_Click();
  } else if (s.ModeIndex == StudyMode::WordBrowsing) {
    if (s.PickReadSen) voice.Command2_Click();
  } else {
    voice.Command2_Click();
  }
}

void Playback::VoicePause() {
  auto& form = app.Form1.Get();
  // The backup engine's "stop" leaves the position where it is, as a pause does.
  SentencePlayer().pause();
  CloseTimer();
  form.Timer25[Form1::kReadAloudSecond]->setEnabled(false);
  // An A-B loop that is set keeps its button usable.
  if (form.ABReadCommand->Caption() != kAbLoopCaption) form.ABReadCommand->SetEnabled(false);
}

void Playback::VoiceGetPosition() {
  auto& s = app.state;
  const MediaPlayer& player = SentencePlayer();
  if (player.status() == MediaStatus::NoMedia || player.status() == MediaStatus::Invalid) return;
  if (BackupEngine()) {
    s.GetCurrentPosition = RoundToInt32(player.position());
  } else {
    s.GetCurrentPosition = player.position();
  }
}

void Playback::VoiceClose() {
  if (BackupEngine()) {
    MMControl2().close();
    return;
  }
  WindowsMediaPlayer1().close();
}

void Playback::CloseTimer() {
  auto& form = app.Form1.Get();
  for (Timer* timer : {form.Timer3, form.Timer4, form.Timer5, form.Timer6, form.Timer7, form.Timer9, form.Timer10,
                       form.Timer12, form.Timer25[Form1::kNextWordReading], form.Timer25[Form1::kWordSentenceRepeat]})
    timer->setEnabled(false);
}

void Playback::SenSoundDir() { OpenSoundFolder(app.state.PickBook); }

bool Playback::OpenSoundFolder(const QString& book) {
  // The book's name becomes one folder name under Sound\, never a path of its own; only a folder
  // that exists is handed to the opener, as a local file address.
  const auto folder = app.data.Under({QStringLiteral("Sound"), book});
  if (!folder || !QFileInfo(*folder).isDir()) return false;
  // A desktop that cannot open it names the folder instead (OpenFolder).
  OpenFolder(app, *folder);
  return true;
}

}  // namespace sundrel
