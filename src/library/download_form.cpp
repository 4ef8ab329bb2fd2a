/*
 * Fetches the mp3 of one lesson from up to two hosts in turn and starts playing it if that lesson
 * is still open. The caller names the lesson with ForLesson, shows the window and enables Timer1,
 * whose tick runs cmdStart_Click; that fixes book, code and target for the attempts that follow.
 * StartFrom launches a host's download, and Downloaded receives the outcome, leading to the second
 * host, the failure message, or playback plus a delayed CheckSize. A file that is missing or too
 * small at that check takes the same road as a failed download.
 */
#include "library/download_form.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "library/lesson_library.h"
#include "library/logging.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "platform/dialogs.h"
#include "platform/services/download_progress.h"
#include "platform/values.h"

namespace sundrel {

namespace {

const QString kIdle = QStringLiteral("空闲中");
const QString kBusy = QStringLiteral("下载中……");
const QString kProgressCaption = QStringLiteral("下载进度");
const QString kFailure = QStringLiteral("下载语音文件失败，请检查网络状态，或关闭本软件重新运行后再试。");
const QString kNoOnlineAudio = QStringLiteral(
    "当前课本没有可在线下载的语音文件，请点击右上角“更多”-“下载离线语音包”，安装后即可使用真人发音。");

}  // namespace

// Both bases end in "/" because StartFrom appends the address code directly; without it the code
// would run into the base.
LessonAudioHosts LessonAudioHosts::Fixed() {
  return {QStringLiteral("https://audio.sundrel.example/"), QStringLiteral("https://sundrel.example/download/")};
}

DownLoadForm::DownLoadForm(App& app_)
    : Form("DownLoadForm"), app(app_), Timer1(app_.timers, 300), Timer2(app_.timers, 1000), Timer3(app_.timers, 1000) {
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 240, 240));
  Move(0, 0, 5025, 1035);
  Shape1 = new Shape(this, "Shape1");
  Shape1->Move(0, 0, 5025, 1035);
  Shape1->SetBackStyle(1);
  Shape1->SetBackColor(RGB(240, 247, 255));
  Shape1->SetBorderColor(RGB(151, 151, 151));
  Label3 = CaptionLabelAt(this, "Label3", 855, 105, QStringLiteral("正在下载本课语音文件，请稍候..."));
  Label3->SetFontName(QStringLiteral("新宋体"));
  Label3->SetFontSize(9);
  Label3->SetFontBold(true);
  pb = new ProgressBar(this, "pb");
  pb->Move(240, 405, 4545, 225);
  pb->SetMin(0);
  pb->SetMax(100);
  lblProgress = CaptionLabelAt(this, "lblProgress", 2130, 720, QStringLiteral("进度0%"));
  cmdStart = new CommandButton(this, "cmdStart");
  cmdStart->Move(240, 1320, 1200, 375);
  cmdStart->SetCaption(QStringLiteral("开始下载"));
  cmdStop = new CommandButton(this, "cmdStop");
  cmdStop->Move(1560, 1320, 1200, 375);
  cmdStop->SetCaption(QStringLiteral("停止下载"));
  txtStatusText = new TextBox(this, "txtStatusText");
  txtStatusText->SetMultiLine(true);
  txtStatusText->Move(240, 1800, 4545, 900);
  Label1 = CaptionLabelAt(this, "Label1", 240, 2820, QStringLiteral("URL:"));
  txtURL = new TextBox(this, "txtURL");
  txtURL->Move(960, 2790, 3825, 315);
  Label2 = CaptionLabelAt(this, "Label2", 240, 3240, QStringLiteral("保存为:"));
  txtSaveAs = new TextBox(this, "txtSaveAs");
  txtSaveAs->Move(960, 3210, 3825, 315);
  // Single-shot and disabled, so nothing ticks until a step enables its timer: the opener for
  // Timer1, Downloaded for the other two.
  for (Timer* timer : {&Timer1, &Timer2, &Timer3}) {
    timer->setSingleShot(true);
    timer->setEnabled(false);
  }
  connect(&Timer1, &Timer::tick, this, [this] {
    Timer1.setEnabled(false);
    cmdStart_Click();
  });
  connect(&Timer2, &Timer::tick, this, [this] {
    Timer2.setEnabled(false);
    CheckSize(kFirstHostSmallestFile, true);
  });
  connect(&Timer3, &Timer::tick, this, [this] {
    Timer3.setEnabled(false);
    CheckSize(kSecondHostSmallestFile, false);
  });
  connect(cmdStart, &Control::Click, this, [this](int) { cmdStart_Click(); });
  connect(cmdStop, &Control::Click, this, [this](int) { cmdStop_Click(); });
}

DownLoadForm::~DownLoadForm() = default;

// Each load makes a fresh download object, since Form_Unload destroys the previous one; the size
// cap and body check must therefore be set again here.
void DownLoadForm::Form_Load() {
  m_oFileDownload = std::make_unique<CFileDownload>(app.platform.makeDownload());
  m_oFileDownload->download().setSizeCap(kLessonAudioSizeCap);
  m_oFileDownload->download().setBodyCheck(LooksLikeMp3);
  connect(m_oFileDownload.get(), &CFileDownload::OnProgress, this, &DownLoadForm::m_oFileDownload_OnProgress);
  // host_ is read when Finished arrives, not when the connection is made, so this one connection
  // serves both hosts.
  connect(m_oFileDownload.get(), &CFileDownload::Finished, this, [this](bool ok) { Downloaded(host_, ok); });
  CenterOnScreen();
  ShowIdle();
}

// A download still running ends here: its partial file is dropped, and nothing of it comes back.
void DownLoadForm::Form_Unload(int& cancel) {
  (void)cancel;
  // Stopped before the download object goes, so that no pending tick starts a download or a size
  // check for an unloaded window.
  for (Timer* timer : {&Timer1, &Timer2, &Timer3}) timer->setEnabled(false);
  m_oFileDownload.reset();
}

// The enabled state of cmdStart doubles as the "nothing running" flag:
// LessonLibrary::OpenDownLoadForm unloads the window when it finds the button disabled.
void DownLoadForm::ShowIdle() {
  cmdStart->SetEnabled(true);
  cmdStop->SetEnabled(false);
  SetCaption(kIdle);
  lblProgress->SetCaption(kProgressCaption);
}

void DownLoadForm::ForLesson(const QString& book, int lesson) {
  openedBook_ = book;
  openedLesson_ = lesson;
}

void DownLoadForm::cmdStart_Click() {
  auto& s = app.state;
  // The lesson, its address code and its target, fixed for both hosts.
  book_ = openedLesson_ > 0 ? openedBook_ : s.CurrentBook;
  // Book and lesson are chosen by the same test, so a lesson number is not paired with another
  // source's book.
  lesson_ = openedLesson_ > 0 ? openedLesson_ : s.LessonIndex;
  const auto code = app.library().BookAudioPackCode(book_);
  const auto target = app.data.Under({"Sound", book_, QString::number(lesson_) + QStringLiteral(".mp3")});
  // A lesson number below 1 occurs when a book itself is selected, as SelectBookFromNode then sets
  // LessonIndex to 0.
  if (!code || !target || lesson_ < 1) {
    qCDebug(lcLibrary) << "DownLoadForm: no address for" << book_ << lesson_;
    Hide();
    ShowIdle();
    MsgBox(kNoOnlineAudio, vbInformation, kNoticeTitle);
    return;
  }
  code_ = *code;
  target_ = *target;
  QDir().mkpath(QFileInfo(target_).path());
  // A start that is refused is reported to Downloaded as a failure, so it moves on to the second
  // host like a download that broke off.
  if (!StartFrom(1)) Downloaded(1, false);
}

// Reuses the code_, lesson_ and target_ set by cmdStart_Click, which must have run first. A
// refusal here ends in LoadSetup, so the two hosts are not tried in a circle.
void DownLoadForm::SecDownLoad() {
  if (!StartFrom(2)) Downloaded(2, false);
}

bool DownLoadForm::StartFrom(int host) {
  if (!m_oFileDownload) return false;
  // 1.
  pb->SetValue(0);
  cmdStart->SetEnabled(false);
  cmdStop->SetEnabled(true);
  SetCaption(kBusy);
  // 2.
  host_ = host;
  // With code "abc" and lesson 3, "abc/3.mp3" follows the chosen base; any host number other than
  // 1 selects the second base.
  const QString source = (host == 1 ? hosts.first : hosts.second) + code_ + QStringLiteral("/") +
                         QString::number(lesson_) + QStringLiteral(".mp3");
  txtURL->SetText(source);
  txtSaveAs->SetText(QDir::toNativeSeparators(target_));
  // 3. The download runs on; Finished brings steps 4 and 5.
  return m_oFileDownload->StartDownloading(source, target_);
}

void DownLoadForm::Downloaded(int host, bool ok) {
  // 5 (first, so that the next host's download starts from the idle window).
  Hide();
  ShowIdle();
  // 4.
  if (!ok) {
    if (host == 1) SecDownLoad();
    else LoadSetup();
    return;
  }
  (host == 1 ? Timer2 : Timer3).setEnabled(true);
  // The lesson plays at once, when it is still the one open.
  auto& s = app.state;
  // Both parts must match, since different books share lesson numbers. Returning here skips only
  // playback; the size check is already scheduled.
  if (s.CurrentBook != book_ || s.LessonIndex != lesson_) return;
  s.GetCurrentPath = target_;
  app.media().VoiceOpen();
  app.modes().SenPlayCommand_Click();
}

// The limit is inclusive: with 10000 as the smallest size, a file of 10000 bytes passes and one of
// 9999 is removed. A missing file skips the removal but still goes on to the next host or the
// message.
void DownLoadForm::CheckSize(qint64 smallest, bool secondFollows) {
  const QFileInfo file(target_);
  if (file.isFile() && file.size() >= smallest) return;
  // A failed removal is only logged, and the fallback goes ahead regardless.
  if (file.exists() && !QFile::remove(target_)) qCDebug(lcLibrary) << "DownLoadForm: could not remove" << target_;
  if (secondFollows) SecDownLoad();
  else LoadSetup();
}

void DownLoadForm::LoadSetup() { MsgBox(kFailure, vbInformation, kNoticeTitle); }

// The buttons return to idle even when there is no download object, which is why only the abort
// depends on the pointer.
void DownLoadForm::cmdStop_Click() {
  ShowIdle();
  if (m_oFileDownload) m_oFileDownload->AbortDownloading();
}

void DownLoadForm::m_oFileDownload_OnProgress(qint64 lProgress, qint64 lMaxProgress, int lStatusCode,
                                             const QString& sStatusText) {
  (void)lStatusCode;
  // Multiplying first keeps the fraction: 50 of 200 gives 5000 / 200 = 25, while dividing first
  // would give 0. An unknown or zero total counts as 0%, which avoids a division by zero.
  const qint64 percent = lMaxProgress > 0 ? lProgress * 100 / lMaxProgress : 0;
  // A value outside 0 to 100, such as 120 when more arrives than was announced, leaves the bar
  // where it stands, though the label below still shows it.
  if (percent >= 0 && percent <= 100) pb->SetValue(static_cast<float>(percent));
  lblProgress->SetCaption(QStringLiteral("已下载") + QString::number(percent) + QStringLiteral("%"));
  txtStatusText->SetText(txtStatusText->Text() + sStatusText + QStringLiteral("\r\n"));
  // Puts the caret after the line just appended, because setting the whole text does not by itself
  // place it at the end.
  txtStatusText->SetSelStart(static_cast<int>(txtStatusText->Text().size()));
}

}  // namespace sundrel
