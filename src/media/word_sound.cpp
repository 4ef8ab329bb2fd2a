// Word sounds: a word is heard from its own recording, Word\<c>\<word>.wav, on the engine's
// word player, and spoken by the English voice when it has none. The end of a word sound goes
// on with the study mode: the next reading in word browsing, the word loop in sentence
// identification, the sentence after the word in sentence fill-in.

#include <QFileInfo>

#include "app/app.h"
#include "app/platform.h"
#include "media/english_speech.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "platform/services/desktop_opener.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

const QString kWordFolder = QStringLiteral("Word");

}  // namespace

std::optional<QString> Playback::WordSoundPath(const QString& word) const {
  if (!DataRoot::IsSafeName(word)) return std::nullopt;
  return app.data.Under({kWordFolder, word.left(1), word + QStringLiteral(".wav")});
}

void Playback::WordSoundOpen() {
  auto& s = app.state;
  const QString word = app.wordCard().WordEnglishText();
  // 1-2. The recording on the chosen engine's word player.
  const std::optional<QString> path = WordSoundPath(word);
  if (path && QFileInfo::exists(*path)) {
    WordPlayerOpen(*path);
    return;
  }
  // 3.1 Speech in progress is cut off with the voice's window, except in the dictation test.
  if (s.ModeIndex != StudyMode::DictationTest && s.TsRead == 1) {
    if (Form7* voice = app.Form7.IfLoaded()) voice->TsPause();
    app.Form7.Unload();
  }
  // 3.2-3.3 The voice speaks the word; its own watch goes on with the mode.
  Form7& voice = app.Form7.Get();
  voice.SetTop(-8888);
  voice.Command1_Click();
}

void Playback::WordPlayerOpen(const QString& path) {
  if (BackupEngine()) {
    // Closing cuts off a sound still playing.
    MMControl3().close();
    MMControl3().open(path);
    MMControl3().play();
    return;
  }
  // Automatic start is on: opening plays.
  WindowsMediaPlayer2().open(path);
  WindowsMediaPlayer2().setPosition(0);
}

void Playback::PlayWordFile(const QString& path) { WordPlayerOpen(path); }

void Playback::SymbolSoundOpen(const QString& path) {
  symbolSound_ = path;
  WordPlayerOpen(path);
}

void Playback::WordSoundStop() {
  if (BackupEngine()) {
    MMControl3().stop();
    return;
  }
  WindowsMediaPlayer2().stop();
}

void Playback::WordSoundDir() {
  const QString word = app.wordCard().WordEnglishText();
  if (!DataRoot::IsSafeName(word)) return;
  const auto folder = app.data.Under({kWordFolder, word.left(1)});
  if (folder) app.platform.opener().openPath(*folder);
}

void Playback::SetUpWordLoop() {
  Timer* loop = app.Form1->Timer25[Form1::kByEarWordLoop];
  loop->setInterval(Form1::kByEarWordLoopAfterWordMs);
  if (app.Form2->CueWordPlay->Checked()) loop->setEnabled(true);
}

void Playback::MMControl3_Done() {
  auto& s = app.state;
  if (!symbolSound_.isEmpty() && MMControl3().source() == symbolSound_) return;
  // 1. Word browsing reads on.
  if (s.ModeIndex == StudyMode::WordBrowsing) app.Form1->Timer25[Form1::kNextWordReading]->setEnabled(true);
  // 2.
  app.stats().WordStudyAdd();
  // 3.
  if (s.ClickWordRead && s.ModeIndex == StudyMode::ByEar) SetUpWordLoop();
}

void Playback::WindowsMediaPlayer2_Done() {
  auto& s = app.state;
  if (!symbolSound_.isEmpty() && WindowsMediaPlayer2().source() == symbolSound_) return;
  if (s.ModeIndex == StudyMode::ByEar && s.ClickWordRead) SetUpWordLoop();
  if (s.ModeIndex == StudyMode::WordBrowsing) app.Form1->Timer25[Form1::kNextWordReading]->setEnabled(true);
  // Sentence fill-in reads the sentence after the word when asked to.
  if (s.ModeIndex == StudyMode::SentenceFillIn && app.Form2->ReadWordSen->Checked()) {
    s.NoteReadSen = true;
    app.modes().SenPlayCommand_Click();
  }
  app.stats().WordStudyAdd();
}

}  // namespace sundrel
