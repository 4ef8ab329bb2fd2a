/*
 * Builds the program's object graph and takes it from a program folder to a shown main window. The
 * constructor gives each form holder a factory bound to this App and makes the subsystems at once,
 * so they reach one another and the shared state through the App that owns them. Start then runs
 * in a fixed order: prepare the main window's design, settle the folder lock, and only then let
 * the window load and show. A caller can begin the lock before the App exists with
 * TakeFolderLockAhead and pass it to Start, or call Start without one and have it made there.
 */
#include "app/app.h"

#include <QDir>

#include "app/notice_title.h"
#include "app/platform.h"
#include "app/start_up.h"
#include "authoring/form10.h"
#include "authoring/form12.h"
#include "authoring/form6.h"
#include "authoring/form8.h"
#include "authoring/form9.h"
#include "library/download_form.h"
#include "library/lesson_library.h"
#include "media/caption_bar.h"
#include "media/chinese_speech.h"
#include "media/english_speech.h"
#include "media/playback.h"
#include "media/video_form.h"
#include "media/video.h"
#include "media/form17.h"
#include "recorder/audio_recorder.h"
#include "platform/dialogs.h"
#include "platform/folder_use.h"
#include "platform/user_store.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "stats/statistics.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_lookup.h"
#include "authoring/form13.h"
#include "authoring/form14.h"
#include "tutorials/form11.h"
#include "tutorials/form19.h"
#include "tutorials/form3.h"
#include "tutorials/form5.h"

namespace sundrel {

// The subsystems are made in this order, each once the ones before it exist: a constructor may
// reach an earlier subsystem through the App, never a later one.
App::App(const QString& programFolder, Platform& platform_)
    : platform(platform_),
      data(programFolder),
      timers(platform_.clock()),
      Form1([this] { return std::make_unique<sundrel::Form1>(*this); }),
      Form2([this] { return std::make_unique<sundrel::Form2>(*this); }),
      Form4([this] { return std::make_unique<sundrel::Form4>(*this); }),
      Form8([this] { return std::make_unique<sundrel::Form8>(*this); }),
      Form10([this] { return std::make_unique<sundrel::Form10>(*this); }),
      Form11([this] { return std::make_unique<sundrel::Form11>(*this); }),
      Form15([this] { return std::make_unique<sundrel::Form15>(*this); }),
      Form7([this] { return std::make_unique<sundrel::Form7>(*this); }),
      Form16([this] { return std::make_unique<sundrel::Form16>(*this); }),
      VideoForm([this] { return std::make_unique<sundrel::VideoForm>(*this); }),
      AudioRecorder([this] { return std::make_unique<sundrel::AudioRecorder>(*this); }),
      Form17([this] { return std::make_unique<sundrel::Form17>(*this); }),
      Form9([this] { return std::make_unique<sundrel::Form9>(*this); }),
      DownLoadForm([this] { return std::make_unique<sundrel::DownLoadForm>(*this); }),
      Form6([this] { return std::make_unique<sundrel::Form6>(*this); }),
      Form12([this] { return std::make_unique<sundrel::Form12>(*this); }),
      Form13([this] { return std::make_unique<sundrel::Form13>(*this); }),
      Form14([this] { return std::make_unique<sundrel::Form14>(*this); }),
      Form3([this] { return std::make_unique<sundrel::Form3>(*this); }),
      Form5([this] { return std::make_unique<sundrel::Form5>(*this); }),
      Form19([this] { return std::make_unique<sundrel::Form19>(*this); }),
      startUp_(std::make_unique<StartUp>(*this)),
      library_(std::make_unique<LessonLibrary>(*this)),
      presentation_(std::make_unique<CurrentSentence>(*this)),
      modes_(std::make_unique<ModeControl>(*this)),
      media_(std::make_unique<Playback>(*this)),
      fullText_(std::make_unique<FullText>(*this)),
      words_(std::make_unique<WordLookup>(*this)),
      dictation_(std::make_unique<Dictation>(*this)),
      exercises_(std::make_unique<Exercises>(*this)),
      wordCard_(std::make_unique<WordCard>(*this)),
      video_(std::make_unique<Video>(*this)),
      frame_(std::make_unique<WindowFrame>(*this)),
      commands_(std::make_unique<Commands>(*this)),
      stats_(std::make_unique<Statistics>(*this)) {}

// Destroying the unique_ptr members needs their complete types, which the includes above supply.
// Members go in reverse order, so a subsystem is destroyed before the earlier ones it may refer
// to.
App::~App() = default;

// The default store is made on the first call, unless SetUserStore has supplied one by then.
UserStore& App::userStore() {
  if (!userStore_) userStore_ = std::make_unique<UserStore>();
  return *userStore_;
}

// Takes ownership and destroys the store held before, so a reference got earlier from userStore()
// is no longer valid. After a null store, the next userStore() call makes a default one.
void App::SetUserStore(std::unique_ptr<UserStore> store) { userStore_ = std::move(store); }

// The lock lies beside the settings, which a second copy would write over.
QString FolderLockFile(const DataRoot& data) { return data.Path(u"SETTING") + QStringLiteral("/.sundrel.lock"); }

std::unique_ptr<FolderLock> TakeFolderLockAhead(const QString& programFolder) {
  const DataRoot data(programFolder);
  auto lock = std::make_unique<FolderLock>(FolderLockFile(data));
  // The folder list is worked out here and moved into the callback, because `data` ends with this
  // function while the lock and its callback live on.
  lock->TakeAhead([folders = SaveLeftoverFolders(data)] { RemoveSaveLeftoversIn(folders); });
  return lock;
}

bool App::Start() { return Start(std::make_unique<FolderLock>(FolderLockFile(data))); }

// Needs a non-null lock. Only the outcome InUse stops the start and returns false; with every
// other outcome the window is loaded and shown.
bool App::Start(std::unique_ptr<FolderLock> lock) {
  // Held by the App so that the lock object outlives this call.
  folderLock_ = std::move(lock);
  // The main window's design is built while the lock begun ahead is written through to the disk;
  // its load handler, which reads and writes the folder, waits for the lock.
  Form1.Prepare();
  const FolderLock::Outcome outcome = folderLock_->Take();
  // Recorded before Get(), so the value is settled by the time the load handler runs.
  saveLeftoversRemovedAhead_ = folderLock_->RanWhenHeld();
  if (outcome == FolderLock::Outcome::InUse) {
    // The prepared window is dropped before the message appears, and this path returns before
    // Get(), so the load handler never touches a folder another copy is using.
    Form1.DropPrepared();
    MsgBox(FolderInUseNotice(data.Folder()), vbInformation, kNoticeTitle);
    return false;
  }
  Form1.Get();  // the load handler runs here
  Form1->Show();
  return true;
}

// The folder is shown with the platform's own separators: on Windows D:/study reads D:\study,
// elsewhere it stays as it is.
QString FolderInUseNotice(const QString& folder) {
  return QStringLiteral("本程序已经在使用这个程序文件夹：\n%1\n请使用已经打开的窗口。两个同时运行时，"
                        "退出时各自保存的学习记录和设置会互相覆盖，所以这次不再启动。")
      .arg(QDir::toNativeSeparators(folder));
}

}  // namespace sundrel
