#pragma once
// The lesson-audio download window, DownLoadForm: a small borderless window that fetches the open
// lesson's missing recording Sound\<book>\<lesson>.mp3 from the first of two download hosts, checks
// the file's size a second later, falls back to the second host, and plays the lesson once the file
// is there. The lesson loader opens it (LessonLibrary::OpenDownLoadForm).
//
// The book, lesson, address code and target are fixed when the first host is asked, so a lesson
// opened meanwhile changes nothing of a running download; stopping is not failing (no second host
// after a stop); a book without an address code downloads nothing.

#include <QString>
#include <memory>

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/ranges.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "platform/timer.h"

namespace sundrel {

class App;
class CFileDownload;

// The two download hosts, the one place that names them. A lesson's address on either is the base,
// the book's address code, "/", the lesson number and ".mp3". Only https bases serve in the program
// (the download refuses plain http except to the loopback address, where tests run their server).
struct LessonAudioHosts {
  QString first;   // the file host
  QString second;  // the program's own download host, path "/download/"
  static LessonAudioHosts Fixed();
};

// The smallest files that count as a recording, from the first and from the second host.
inline constexpr qint64 kFirstHostSmallestFile = 10000;
inline constexpr qint64 kSecondHostSmallestFile = 30000;
// The largest body the window accepts.
inline constexpr qint64 kLessonAudioSizeCap = 200 * 1024 * 1024;

class DownLoadForm : public Form {
  Q_OBJECT

 public:
  explicit DownLoadForm(App& app);
  ~DownLoadForm() override;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // The lesson whose recording the window fetches: the one the loader found without it (else the
  // open lesson when the first host is asked).
  void ForLesson(const QString& book, int lesson);
  // Download from the first host (the click handler of cmdStart), from the second, the failure
  // message, and the stop (the click handler of cmdStop).
  void cmdStart_Click();
  void SecDownLoad();
  void LoadSetup();
  void cmdStop_Click();
  void m_oFileDownload_OnProgress(qint64 lProgress, qint64 lMaxProgress, int lStatusCode, const QString& sStatusText);

  App& app;
  LessonAudioHosts hosts = LessonAudioHosts::Fixed();

  Shape* Shape1 = nullptr;
  Label* Label3 = nullptr;  // "正在下载本课语音文件，请稍候..."
  ProgressBar* pb = nullptr;
  Label* lblProgress = nullptr;
  // Below the window's visible area.
  CommandButton* cmdStart = nullptr;
  CommandButton* cmdStop = nullptr;
  TextBox* txtStatusText = nullptr;
  Label* Label1 = nullptr;  // "URL:"
  TextBox* txtURL = nullptr;
  Label* Label2 = nullptr;  // "保存为:"
  TextBox* txtSaveAs = nullptr;
  // 300 ms after the window is shown: the first host. 1000 ms after each success: its size check.
  Timer Timer1;
  Timer Timer2;
  Timer Timer3;

  std::unique_ptr<CFileDownload> m_oFileDownload;

 private:
  // Steps 1 to 3 of a host; false when the download could not start.
  bool StartFrom(int host);
  // Steps 4 and 5 once the download of `host` has ended.
  void Downloaded(int host, bool ok);
  void ShowIdle();
  // The size check a second after a success: done, the next host, or the failure message.
  void CheckSize(qint64 smallest, bool secondFollows);

  QString openedBook_;
  int openedLesson_ = 0;
  QString book_;
  int lesson_ = 0;
  QString code_;
  QString target_;
  int host_ = 0;
};

}  // namespace sundrel
