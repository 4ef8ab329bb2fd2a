// The running program under a real window manager: an X server of its own (Xvfb, 1920 x 1080 at
// 96 DPI) with openbox and a dock that keeps 40 pixels at the bottom of the screen. The pointer is
// driven as a user drives it (xdotool, through the X server's test extension) and the window is
// read back as the window system sees it (xwininfo, xprop); what the program saved is read from
// its settings file after its own exit button. Skipped where one of those programs is missing or the
// desktop does not start; under CI (CI=true) that fails instead, with its reason.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include <unistd.h>

#include "app/settings_record.h"
#include "support/listening_socket.h"
#include "support/machine_needs.h"
#include "support/program_folder.h"
#include "build_paths.h"

#ifdef SUNDREL_HAVE_XCB
#include <xcb/xcb.h>
#endif

// Rectangles and points in failure messages.
void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
void PrintTo(const QPoint& p, std::ostream* out) { *out << p.x() << "," << p.y(); }

namespace sundrel {
namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080, kDockHeight = 40;
constexpr int kTwipsPerPixel = 15;
// The settings file's fields of the window state and the normal window's place and size.
constexpr int kWindowsModeField = 5, kLeftField = 128;
const QString kSetFile = QStringLiteral("SETTING\\SetFile.dat");
// The main window's title, as a pattern for xdotool.
const QString kMainTitle = QStringLiteral("^Sundrel$");

// Every wait ends: a helper program gets this long, a condition on the screen this long.
constexpr int kCommandMs = 5000;
constexpr int kSettleMs = 5000;
// However loaded the machine, the program answers a click or ends within this long; how quickly it
// answers is judged against the same program's answer in the same run, not against this.
constexpr int kAnswerLimitMs = 15000;

// Polls `done` every 50 ms until it holds or `timeoutMs` has passed.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kSettleMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QThread::msleep(50);
  }
  return true;
}

// An X server with a window manager and a bottom dock, shared by the tests of this file.
class Desktop {
 public:
  // The programs the desktop needs that are not on this machine, empty when all are.
  static QStringList Missing() {
    QStringList missing;
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) missing << tool;
    }
#ifndef SUNDREL_HAVE_XCB
    missing << "the X client library (xcb)";
#endif
    return missing;
  }

  // Empty when the desktop is up; otherwise what failed.
  QString Start() {
    // The server picks a free display itself and writes its number once it accepts clients.
    server_.start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                   "-dpi", "96", "-nolisten", "tcp", "-noreset"});
    QByteArray number;
    WaitUntil(
        [&] {
          server_.waitForReadyRead(50);
          number += server_.readAllStandardOutput();
          return number.contains('\n') || server_.state() == QProcess::NotRunning;
        },
        10000);
    if (!number.contains('\n')) return QStringLiteral("Xvfb gave no display");
    display_ = ":" + QString::fromLatin1(number.trimmed());

    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("DISPLAY"), display_);
    // The window manager and the program keep their caches and settings in folders of the test.
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
      environment_.insert(QString::fromLatin1(folder), home_.path());
    manager_.setProcessEnvironment(environment_);
    manager_.setStandardOutputFile(QProcess::nullDevice());
    manager_.setStandardErrorFile(QProcess::nullDevice());
    manager_.start(QStringLiteral("openbox"), {"--sm-disable"});
    if (!WaitUntil([&] { return Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); }))
      return QStringLiteral("openbox did not start");
    if (!OpenDock()) return QStringLiteral("the dock could not be made");
    // A dock mapped while openbox is still starting may go unmanaged: it is mapped again until
    // the work area leaves room for it.
    const QString workArea = QStringLiteral("0, 0, %1, %2").arg(kScreenWidth).arg(kScreenHeight - kDockHeight);
    bool reserved = false;
    for (int attempt = 0; attempt < 5 && !reserved; ++attempt) {
      if (attempt > 0) MapDockAgain();
      reserved = WaitUntil([&] { return Run("xprop", {"-root", "_NET_WORKAREA"}).contains(workArea); }, 1500);
    }
    if (!reserved) return QStringLiteral("the work area did not leave room for the dock");
    // openbox places a new dock where it likes; asked again once it manages it, it moves it.
    const QString dockPlace = QStringLiteral("Absolute upper-left Y:  %1").arg(kScreenHeight - kDockHeight);
    if (!WaitUntil([&] {
          if (Run("xwininfo", {"-id", QString::number(dockWindow_)}).contains(dockPlace)) return true;
          MoveDock();
          return false;
        }))
      return QStringLiteral("the dock did not go to the bottom of the screen");
    return {};
  }

  ~Desktop() {
#ifdef SUNDREL_HAVE_XCB
    if (dock_) xcb_disconnect(dock_);
#endif
    for (QProcess* process : {&manager_, &server_}) {
      process->kill();
      process->waitForFinished(kCommandMs);
    }
  }

  const QProcessEnvironment& Environment() const { return environment_; }

  // Runs a helper program on the desktop and gives its standard output.
  QString Run(const char* program, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(QString::fromLatin1(program), arguments);
    if (!process.waitForFinished(kCommandMs)) {
      process.kill();
      process.waitForFinished(kCommandMs);
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
  }

  // Pointer actions in xdotool's command-chain form ("mousemove", "10", "20", "mousedown", "1", ...).
  void Pointer(const QStringList& chain) const { Run("xdotool", chain); }

 private:
  void MapDockAgain() {
#ifdef SUNDREL_HAVE_XCB
    xcb_unmap_window(dock_, dockWindow_);
    xcb_map_window(dock_, dockWindow_);
    xcb_flush(dock_);
#endif
  }

  void MoveDock() {
#ifdef SUNDREL_HAVE_XCB
    const uint32_t place[] = {0, kScreenHeight - kDockHeight};
    xcb_configure_window(dock_, dockWindow_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(dock_);
#endif
  }

  // A dock window over the bottom 40 pixels that reserves them, as a taskbar does.
  bool OpenDock() {
#ifdef SUNDREL_HAVE_XCB
    const QByteArray name = display_.toLatin1();
    dock_ = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(dock_)) return false;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(dock_)).data;
    const xcb_window_t window = dockWindow_ = xcb_generate_id(dock_);
    const uint32_t background[] = {screen->white_pixel};
    xcb_create_window(dock_, XCB_COPY_FROM_PARENT, window, screen->root, 0, kScreenHeight - kDockHeight,
                      kScreenWidth, kDockHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL, background);
    auto atom = [this](const char* atomName) {
      const auto cookie = xcb_intern_atom(dock_, 0, static_cast<uint16_t>(qstrlen(atomName)), atomName);
      std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(dock_, cookie, nullptr),
                                                                       &free);
      return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t dockType = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(dock_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &dockType);
    // Left, right, top, bottom, then the start and end of each along its edge.
    const uint32_t strut[12] = {0, 0, 0, kDockHeight, 0, 0, 0, 0, 0, 0, 0, kScreenWidth - 1};
    xcb_change_property(dock_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                        12, strut);
    xcb_change_property(dock_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                        strut);
    // Its place is its own (not one the window manager would choose): the program-given position
    // and size flags of the size hints, then their place and size.
    const uint32_t hints[18] = {1 | 2 | 4 | 8, 0, kScreenHeight - kDockHeight, kScreenWidth, kDockHeight};
    xcb_change_property(dock_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        18, hints);
    xcb_map_window(dock_, window);
    return xcb_flush(dock_) > 0;
#else
    return false;
#endif
  }

  QProcess server_, manager_;
  QTemporaryDir home_;
  QString display_;
  QProcessEnvironment environment_;
  uint32_t dockWindow_ = 0;
#ifdef SUNDREL_HAVE_XCB
  xcb_connection_t* dock_ = nullptr;
#endif
};

// The program started on a copy of the sample folder, and its main window as the X server has it.
class RunningProgram {
 public:
  explicit RunningProgram(const Desktop& desktop)
      : desktop_(desktop), folder_(std::make_shared<testing::ProgramFolder>(testing::ProgramFolder::CopyOfSample(true))) {}
  // A second copy of the program on the folder of `first`.
  RunningProgram(const Desktop& desktop, const RunningProgram& first) : desktop_(desktop), folder_(first.folder_) {}

  ~RunningProgram() {
    process_.kill();
    process_.waitForFinished(kCommandMs);
  }

  // The copy of the sample folder the program runs on, the program's process id and its main
  // window's id.
  testing::ProgramFolder& Folder() { return *folder_; }
  QString Pid() const { return QString::number(process_.processId()); }
  const QString& Window() const { return window_; }

  // Empty when the main window is shown (or the window named by `window`, a pattern of its title,
  // before any main window); otherwise what failed. `adjust` changes the program's environment.
  QString Start(const std::function<void(QProcessEnvironment&)>& adjust = {},
                const QString& window = kMainTitle) {
    QProcessEnvironment environment = desktop_.Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache_.path());
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
      environment.remove(QString::fromLatin1(scaling));
    if (adjust) adjust(environment);
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    if (!terminalMade_) return QStringLiteral("no file for the terminal's output");
    if (!folder_->CopyError().isEmpty()) return "the sample folder was not copied: " + folder_->CopyError();
    process_.setStandardErrorFile(terminal_.fileName());
    process_.start(folder_->ProgramPath(), {});
    if (!process_.waitForStarted(kCommandMs)) return "the program did not start: " + process_.errorString();
    const QString pid = QString::number(process_.processId());
    // The program's shown windows with that title that the window manager manages (it has given
    // them a WM_STATE). Every window the program makes carries its process id, the native child
    // windows of a video lesson's page among them (the preview's picture first); "--all" has the
    // window be the program's and have the title, where without it one will do, and a child
    // window, which the window manager never manages, is passed over.
    const auto shown = [&](const QString& title) {
      QStringList managed;
      for (const QString& found : desktop_.Run("xdotool", {"search", "--all", "--onlyvisible", "--pid", pid, "--name", title})
                                      .split('\n', Qt::SkipEmptyParts))
        if (desktop_.Run("xprop", {"-id", found, "WM_STATE"}).contains("window state:")) managed << found;
      return managed;
    };
    // However long a loaded machine takes to start the program, the window is waited for until it
    // is mapped, or the program has ended; the test's own time limit ends a start that hangs.
    bool mainInstead = false;
    WaitUntil(
        [&] {
          const QStringList found = shown(window);
          if (!found.isEmpty()) window_ = found.first();
          mainInstead = found.isEmpty() && window != kMainTitle && !shown(kMainTitle).isEmpty();
          return !found.isEmpty() || mainInstead || process_.state() == QProcess::NotRunning;
        },
        std::numeric_limits<int>::max());
    if (mainInstead) return QStringLiteral("the main window was shown instead");
    if (window_.isEmpty())
      return QStringLiteral("the program ended before its window was shown: ") + QString::fromLocal8Bit(TerminalOutput());
    return {};
  }

  // Whether the program has made the decoded copy of a lesson's recording (the first lesson's, at
  // the start): the first copy of a run loads the decoder's libraries, and until then a thread of
  // the program may hold the others up while it maps them.
  bool HasDecodedCopy() const {
    return !QDir(cache_.filePath(QStringLiteral("sundrel/decoded"))).entryList({QStringLiteral("*.wav")}, QDir::Files).isEmpty();
  }

  // Waits until the program has started its players and the first lesson's recording is ready.
  bool Settled() const {
    return WaitUntil([this] { return TerminalOutput().contains("No sound device") && HasDecodedCopy(); }, 30000);
  }

  // A field of the saved settings, once the program has ended.
  QString SavedField(int field) const {
    return SettingsRecord(folder_->ReadText(kSetFile)).Field(field).value_or(QStringLiteral("<missing>"));
  }

  // Every file of the program folder with its bytes: what a second copy must leave as it was.
  std::map<QString, QByteArray> FolderFiles() const {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder_->Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      QFile f(file);
      files[file] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    }
    return files;
  }
  bool FolderHas(const QString& relative) const { return folder_->Exists(relative); }

  // Answers the shown window (a notice) with the Enter key and waits for the program to end
  // (however long a loaded machine takes; the test's own time limit ends one that never does).
  bool AnswerAndWaitForTheEnd() {
    Activate();
    desktop_.Run("xdotool", {"key", "--clearmodifiers", "Return"});
    return process_.waitForFinished(-1);
  }
  // Ends the program as a kill would (nothing is saved, its lock stays behind).
  void Kill() {
    process_.kill();
    process_.waitForFinished(kCommandMs);
  }

  // Whether the program has ended by itself, with exit code 0.
  bool EndedCleanly() const {
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
  }

  // The main window's place and size on the screen, in pixels.
  QRect Geometry() const {
    const QString info = desktop_.Run("xwininfo", {"-id", window_});
    auto value = [&info](const char* name) {
      const QRegularExpression line(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
      return line.match(info).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
  }

  // Waits until the window stands at `expected` and gives where it stands.
  QRect GeometryOnceAt(const QRect& expected) const {
    QRect now;
    WaitUntil([&] { return (now = Geometry()) == expected; });
    return now;
  }
  // Waits until the window no longer stands at `old` and has kept still for a moment.
  QRect GeometryOnceChangedFrom(const QRect& old) const {
    QRect now = old, before;
    WaitUntil([&] {
      before = now;
      now = Geometry();
      return now != old && now == before;
    });
    return now;
  }

  // The window's ICCCM state ("Normal", "Iconic") and the window manager's own states.
  QString WmState() const {
    const QRegularExpression state(QStringLiteral("window state: (\\w+)"));
    return state.match(desktop_.Run("xprop", {"-id", window_, "WM_STATE"})).captured(1);
  }
  QString NetWmState() const { return desktop_.Run("xprop", {"-id", window_, "_NET_WM_STATE"}); }

  // A point of the window, in pixels from its top left corner, on the screen.
  QStringList At(const QRect& window, int x, int y) const {
    return {"mousemove", QString::number(window.x() + x), QString::number(window.y() + y)};
  }

  // Where the pointer stands on the screen.
  QPoint PointerPosition() const {
    const QString where = desktop_.Run("xdotool", {"getmouselocation", "--shell"});
    auto value = [&where](const char* name) {
      return QRegularExpression(QString::fromLatin1(name) + QStringLiteral("=(-?\\d+)")).match(where).captured(1).toInt();
    };
    return {value("X"), value("Y")};
  }

  // Waits until the window has kept still for a moment and gives where it stands.
  QRect SettledGeometry() const {
    QRect now = Geometry(), before;
    WaitUntil([&] {
      before = now;
      QThread::msleep(100);
      now = Geometry();
      return now == before;
    });
    return now;
  }

  // The moment the window manager had taken a drag over: the pointer and the window then.
  struct Taken {
    QPoint pointer;
    QRect window;
  };

  // A drag with the left button from `from` (in the window) to `to` (on the screen) that the
  // window is to follow. The pointer's first moves hand the drag to the window manager; it takes
  // it over a little later, so the pointer creeps on until the window follows, and from there the
  // window follows the pointer exactly. Nothing when it never follows.
  std::optional<Taken> FollowedDrag(const QRect& window, QPoint from, QPoint to) const {
    desktop_.Pointer(At(window, from.x(), from.y()) + QStringList{"sleep", "0.1", "mousedown", "1", "sleep", "0.2"});
    const QPoint step((to.x() > window.x() + from.x()) - (to.x() < window.x() + from.x()),
                      (to.y() > window.y() + from.y()) - (to.y() < window.y() + from.y()));
    std::optional<Taken> taken;
    WaitUntil([&] {
      desktop_.Pointer({"mousemove_relative", "--", QString::number(2 * step.x()), QString::number(2 * step.y())});
      if (SettledGeometry() == window) return false;
      taken = Taken{PointerPosition(), SettledGeometry()};
      return true;
    });
    if (taken) {
      desktop_.Pointer({"mousemove", QString::number(to.x()), QString::number(to.y())});
      WaitUntil([&] { return SettledGeometry() != taken->window; });
    }
    desktop_.Pointer({"mouseup", "1", "sleep", "0.2"});
    return taken;
  }

  // A press with `button` at `from`, a move by `by` and the release, which the window is not to
  // follow.
  void UnfollowedDrag(const QRect& window, QPoint from, QPoint by, int button) const {
    const QString b = QString::number(button);
    desktop_.Pointer(At(window, from.x(), from.y()) + QStringList{"sleep", "0.1", "mousedown", b, "sleep", "0.2"});
    desktop_.Pointer({"mousemove_relative", "--", "4", "4", "sleep", "0.2", "mousemove_relative", "--",
                      QString::number(by.x() - 4), QString::number(by.y() - 4), "sleep", "0.5", "mouseup", b,
                      "sleep", "0.3"});
  }

  // Moves the pointer to `at`, then clicks there; the clock starts at the press.
  QElapsedTimer TimedClick(const QRect& window, QPoint at) const {
    desktop_.Pointer(At(window, at.x(), at.y()) + QStringList{"sleep", "0.1"});
    QElapsedTimer clock;
    clock.start();
    desktop_.Pointer({"click", "1"});
    return clock;
  }

  void Click(const QRect& window, QPoint at, int repeat = 1) const {
    desktop_.Pointer(At(window, at.x(), at.y()) + QStringList{"sleep", "0.1", "click", "--repeat", QString::number(repeat),
                                                              "--delay", "80", "1", "sleep", "0.2"});
  }
  void Activate() const { desktop_.Run("xdotool", {"windowactivate", window_}); }
  void PlaceFromOutside(const QRect& place) const {
    desktop_.Run("xdotool", {"windowmove", window_, QString::number(place.x()), QString::number(place.y()),
                             "windowsize", window_, QString::number(place.width()), QString::number(place.height())});
  }

  // Ends with the exit button and gives the saved fields 5 and 128 to 131; nothing when the
  // program did not end.
  std::optional<QStringList> ExitAndReadSaved(const QRect& window) {
    Click(window, ExitButton(window));
    if (!process_.waitForFinished(kAnswerLimitMs)) return std::nullopt;
    const SettingsRecord record(folder_->ReadText(kSetFile));
    QStringList saved;
    saved << record.Field(kWindowsModeField).value_or("<missing>");
    for (int k = kLeftField; k < kLeftField + 4; ++k) saved << record.Field(k).value_or("<missing>");
    return saved;
  }

  // Presses the exit button and gives the milliseconds from the press to the process's end;
  // nothing when it did not end.
  std::optional<qint64> ExitTime(const QRect& window) {
    const QElapsedTimer clock = TimedClick(window, ExitButton(window));
    if (!process_.waitForFinished(kAnswerLimitMs)) return std::nullopt;
    return clock.elapsed();
  }

  // Clicks at `at` and gives the milliseconds from the press until `answered` holds (polled as
  // WaitUntil polls); nothing when it has not within the generous limit.
  std::optional<qint64> AnswerTime(const QRect& window, QPoint at, const std::function<bool()>& answered) const {
    const QElapsedTimer clock = TimedClick(window, at);
    if (!WaitUntil(answered, kAnswerLimitMs)) return std::nullopt;
    return clock.elapsed();
  }

  // Whether the program runs a thread of that name.
  bool HasThread(const char* name) const {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(process_.processId()));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
      if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name) return true;
    }
    return false;
  }

  // The title buttons at the top right: exit 43 pixels wide, the maximise (or restore) button
  // and the minimise button 31 pixels each left of it, all 21 pixels high.
  static QPoint ExitButton(const QRect& window) { return {window.width() - 21, 10}; }
  static QPoint MaxButton(const QRect& window) { return {window.width() - 43 - 15, 10}; }
  static QPoint MiniButton(const QRect& window) { return {window.width() - 43 - 31 - 15, 10}; }
  // A point of the title strip away from the buttons and the title icon.
  static QPoint TitleStrip(const QRect& window) { return {window.width() / 2, 8}; }
  // The grip at the bottom right corner, 25 x 31 pixels.
  static QPoint Grip(const QRect& window) { return {window.width() - 8, window.height() - 10}; }

  // What the program wrote to the terminal (its standard error) so far.
  QByteArray TerminalOutput() const {
    QFile file(terminal_.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
  }

 private:
  const Desktop& desktop_;
  std::shared_ptr<testing::ProgramFolder> folder_;
  QTemporaryDir cache_;  // its own, so that every start makes its copies anew
  QTemporaryFile terminal_{QDir::tempPath() + QStringLiteral("/sundrel-terminal-XXXXXX")};
  bool terminalMade_ = terminal_.open();
  QProcess process_;
  QString window_;
};

// The saved fields as the window stands: WindowsMode, then the place and size in twips.
QStringList Saved(const char* windowsMode, const QRect& window) {
  QStringList saved{QString::fromLatin1(windowsMode)};
  for (int pixels : {window.x(), window.y(), window.width(), window.height()})
    saved << QString::number(pixels * kTwipsPerPixel);
  return saved;
}

const QRect kWorkArea(0, 0, kScreenWidth, kScreenHeight - kDockHeight);
// The first normal window: 14700 x 10200 twips, centred above the dock.
const QRect kFirstNormal(7050 / kTwipsPerPixel, 2700 / kTwipsPerPixel, 14700 / kTwipsPerPixel, 10200 / kTwipsPerPixel);
// The smallest window outside mini mode: 12780 x 8700 twips.
const QSize kMinimum(12780 / kTwipsPerPixel, 8700 / kTwipsPerPixel);

class WindowManagerEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    missing_ = Desktop::Missing();
    if (!missing_.isEmpty()) return;
    desktop_ = new Desktop;
    failure_ = desktop_->Start();
  }
  static void TearDownTestSuite() {
    delete desktop_;
    desktop_ = nullptr;
  }
  void SetUp() override {
    if (!DesktopUp()) return;
    program_ = std::make_unique<RunningProgram>(*desktop_);
    const QString failure = program_->Start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  }
  void TearDown() override { program_.reset(); }

  // Whether the desktop is up; otherwise the running test is skipped with the reason (failed under CI).
  static bool DesktopUp() {
    if (!missing_.isEmpty()) {
      testing::NotOnThisMachine("not on this machine: " + missing_.join(", ").toStdString());
    } else if (!failure_.isEmpty()) {
      testing::NotOnThisMachine("no desktop: " + failure_.toStdString());
    }
    return missing_.isEmpty() && failure_.isEmpty();
  }

  static inline QStringList missing_;
  static inline QString failure_;
  static inline Desktop* desktop_ = nullptr;
  std::unique_ptr<RunningProgram> program_;
};

TEST_F(WindowManagerEndToEnd, TitleButtonsAndDoubleClicksSwitchTheStatesAndTheExitSavesTheNormalWindow) {
  RunningProgram& p = *program_;
  // The sample's first start: a normal window of the default size, centred above the dock.
  QRect window = p.GeometryOnceAt(kFirstNormal);
  ASSERT_EQ(window, kFirstNormal);

  // Minimised by its own button, the window manager has it iconic; brought back, it is as it was.
  p.Click(window, RunningProgram::MiniButton(window));
  EXPECT_TRUE(WaitUntil([&] { return p.WmState() == "Iconic"; })) << p.WmState().toStdString();
  p.Activate();
  EXPECT_TRUE(WaitUntil([&] { return p.WmState() == "Normal"; })) << p.WmState().toStdString();
  EXPECT_EQ(p.GeometryOnceAt(kFirstNormal), kFirstNormal);

  // Maximised: the work area from the screen's corner, as a window of its own size, not one the
  // window manager maximised.
  p.Click(window, RunningProgram::MaxButton(window));
  window = p.GeometryOnceAt(kWorkArea);
  EXPECT_EQ(window, kWorkArea);
  EXPECT_FALSE(p.NetWmState().contains("MAXIMIZED")) << p.NetWmState().toStdString();
  // While maximised the title strip does not move the window.
  p.UnfollowedDrag(window, RunningProgram::TitleStrip(window), {150, 100}, 1);
  EXPECT_EQ(p.Geometry(), kWorkArea);

  // The restore button (in the maximise button's place) gives the saved normal window back.
  p.Click(window, RunningProgram::MaxButton(window));
  window = p.GeometryOnceAt(kFirstNormal);
  EXPECT_EQ(window, kFirstNormal);

  // A double-click on the title strip maximises, a second one restores.
  p.Click(window, RunningProgram::TitleStrip(window), 2);
  window = p.GeometryOnceAt(kWorkArea);
  EXPECT_EQ(window, kWorkArea);
  p.Click(window, RunningProgram::TitleStrip(window), 2);
  window = p.GeometryOnceAt(kFirstNormal);
  EXPECT_EQ(window, kFirstNormal);

  const auto saved = p.ExitAndReadSaved(window);
  ASSERT_TRUE(saved) << "the exit button did not end the program";
  EXPECT_EQ(*saved, Saved("0", kFirstNormal));
}

// The exit ends the process at once once the windows have closed: the speech engine, which starts
// in its own thread once the window shows, ends with it instead of holding the end up.
TEST_F(WindowManagerEndToEnd, TheExitButtonEndsTheProcessPromptly) {
  // A speech thread that held the end up would add its whole 1.5 s wait. The windows' own closing
  // takes a few hundred milliseconds, longer on a loaded machine: it is judged against how quickly
  // the same program answers a click just before, plus a margin below that wait.
  constexpr qint64 kAnswerTimes = 2, kPromptMarginMs = 1000;
  RunningProgram& p = *program_;
  const QRect window = p.GeometryOnceAt(kFirstNormal);
  ASSERT_EQ(window, kFirstNormal);
  ASSERT_TRUE(WaitUntil([&] { return p.HasThread("speech"); })) << "the speech engine did not start";
  ASSERT_TRUE(p.Settled()) << p.TerminalOutput().toStdString();
  QThread::msleep(500);  // its engine has started as well
  const auto answer = p.AnswerTime(window, RunningProgram::MiniButton(window), [&] { return p.WmState() == "Iconic"; });
  ASSERT_TRUE(answer) << "the minimise button was not answered";
  p.Activate();
  ASSERT_TRUE(WaitUntil([&] { return p.WmState() == "Normal"; })) << p.WmState().toStdString();
  const auto ms = p.ExitTime(window);
  ASSERT_TRUE(ms) << "the exit button did not end the program";
  EXPECT_LT(*ms, kAnswerTimes * *answer + kPromptMarginMs)
      << "from the press to the end of the process; a click was answered in " << *answer << " ms";
  // The start opened a lesson: the audio libraries' complaints about a missing sound card stay
  // off the terminal, which says at most once that playback is silent.
  const QByteArray terminal = p.TerminalOutput();
  EXPECT_FALSE(terminal.contains("ALSA lib")) << terminal.toStdString();
  EXPECT_FALSE(terminal.contains("AL lib")) << terminal.toStdString();
  EXPECT_LE(terminal.count("No sound device"), 1) << terminal.toStdString();
}

TEST_F(WindowManagerEndToEnd, PointerDragsMoveAndResizeTheWindowAndTheSavedPlaceIsWhereItStands) {
  RunningProgram& p = *program_;
  QRect window = p.GeometryOnceAt(kFirstNormal);
  ASSERT_EQ(window, kFirstNormal);

  // The title strip with the left button moves the window with the pointer.
  QPoint to = window.topLeft() + RunningProgram::TitleStrip(window) + QPoint(-200, 120);
  auto taken = p.FollowedDrag(window, RunningProgram::TitleStrip(window), to);
  ASSERT_TRUE(taken) << "the window did not follow the title strip";
  window = p.SettledGeometry();
  EXPECT_EQ(window, taken->window.translated(to - taken->pointer));

  // The right button does not move it.
  const QRect beforeRight = window;
  p.UnfollowedDrag(window, RunningProgram::TitleStrip(window), {150, -80}, 3);
  EXPECT_EQ(p.SettledGeometry(), beforeRight);

  // The grip resizes it; inwards it stops at the smallest window.
  to = window.topLeft() + RunningProgram::Grip(window) + QPoint(120, 60);
  taken = p.FollowedDrag(window, RunningProgram::Grip(window), to);
  ASSERT_TRUE(taken) << "the window did not follow the grip";
  window = p.SettledGeometry();
  const QPoint grown = to - taken->pointer;
  EXPECT_EQ(window, QRect(beforeRight.topLeft(), taken->window.size() + QSize(grown.x(), grown.y())));
  const QRect larger = window;
  to = window.topLeft() + RunningProgram::Grip(window) - QPoint(400, 300);
  ASSERT_TRUE(p.FollowedDrag(window, RunningProgram::Grip(window), to)) << "the window did not follow the grip";
  window = p.SettledGeometry();
  EXPECT_EQ(window, QRect(larger.topLeft(), kMinimum));

  // Dragged just past the screen's right edge, the window manager holds it at the edge: the saved
  // place is the one it stands at, not the one the pointer asked for.
  const QRect small = window;
  to = RunningProgram::TitleStrip(small) + QPoint(kScreenWidth - small.width() + 6, small.y());
  taken = p.FollowedDrag(window, RunningProgram::TitleStrip(window), to);
  ASSERT_TRUE(taken) << "the window did not follow the title strip";
  window = p.SettledGeometry();
  const QRect asked = taken->window.translated(to - taken->pointer);
  ASSERT_GT(asked.right(), kScreenWidth - 1);
  EXPECT_EQ(window, QRect(QPoint(kScreenWidth - small.width(), asked.y()), small.size()));

  // A restore after maximising comes back to that place and size.
  const QRect normal = window;
  p.Click(window, RunningProgram::MaxButton(window));
  window = p.GeometryOnceAt(kWorkArea);
  ASSERT_EQ(window, kWorkArea);
  p.Click(window, RunningProgram::MaxButton(window));
  window = p.GeometryOnceAt(normal);
  EXPECT_EQ(window, normal);

  // A place and a size the window manager gives by itself (here at another program's request)
  // are kept as well.
  const QRect placed(600, 200, 1000, 700);
  p.PlaceFromOutside(placed);
  window = p.GeometryOnceAt(placed);
  ASSERT_EQ(window, placed);

  const auto saved = p.ExitAndReadSaved(window);
  ASSERT_TRUE(saved) << "the exit button did not end the program";
  EXPECT_EQ(*saved, Saved("0", placed));
}

// A quick resize by the grip, which the window manager leads and whose release it takes: the
// pointer's way on to the title buttons does not size the window again, maximising fills the work
// area, the restore brings the resized window back and the exit saves that place and size.
TEST_F(WindowManagerEndToEnd, AfterAQuickResizeByTheGripTheWindowKeepsItsSizeThroughMaximiseAndRestore) {
  RunningProgram& p = *program_;
  QRect window = p.GeometryOnceAt(kFirstNormal);
  ASSERT_EQ(window, kFirstNormal);
  const QPoint grip = RunningProgram::Grip(window);
  QStringList drag = p.At(window, grip.x(), grip.y()) + QStringList{"sleep", "0.2", "mousedown", "1", "sleep", "0.3"};
  for (int step = 0; step < 20; ++step) drag << "mousemove_relative" << "--" << "7" << "3" << "sleep" << "0.05";
  drag << "sleep" << "0.5" << "mouseup" << "1" << "sleep" << "0.5";
  desktop_->Pointer(drag);
  const QRect resized = p.SettledGeometry();
  ASSERT_GT(resized.width(), kFirstNormal.width()) << "the window did not follow the grip";
  ASSERT_GT(resized.height(), kFirstNormal.height());
  desktop_->Pointer(p.At(resized, resized.width() / 2, resized.height() / 3) + QStringList{"sleep", "0.5"});
  EXPECT_EQ(p.SettledGeometry(), resized) << "the pointer's way after the resize sized the window";

  p.Click(resized, RunningProgram::MaxButton(resized));
  window = p.GeometryOnceAt(kWorkArea);
  EXPECT_EQ(window, kWorkArea);
  p.Click(window, RunningProgram::MaxButton(window));
  window = p.GeometryOnceAt(resized);
  EXPECT_EQ(window, resized);

  const auto saved = p.ExitAndReadSaved(window);
  ASSERT_TRUE(saved) << "the exit button did not end the program";
  EXPECT_EQ(*saved, Saved("0", resized));
}

// Two copies on one program folder: each would write at its exit what it read at its start, so the
// second says so and ends without writing anything; a copy that was killed leaves its lock behind,
// and the next start takes it over.
TEST_F(WindowManagerEndToEnd, ASecondCopyOnTheFolderSaysSoAndEndsAndAKilledCopysLockDoesNotBlock) {
  RunningProgram& first = *program_;
  ASSERT_EQ(first.GeometryOnceAt(kFirstNormal), kFirstNormal);
  const auto before = first.FolderFiles();
  ASSERT_TRUE(first.FolderHas(QStringLiteral("SETTING/.sundrel.lock")));

  RunningProgram second(*desktop_, first);
  const QString shown = second.Start({}, QStringLiteral("^提示$"));
  ASSERT_TRUE(shown.isEmpty()) << "the second copy showed no notice: " << shown.toStdString();
  ASSERT_TRUE(second.AnswerAndWaitForTheEnd()) << "the second copy did not end after its notice";
  EXPECT_TRUE(second.EndedCleanly());
  EXPECT_EQ(first.FolderFiles(), before) << "the second copy wrote into the folder";

  // The first copy is killed: its lock stays, and the next start opens the program all the same.
  first.Kill();
  ASSERT_TRUE(first.FolderHas(QStringLiteral("SETTING/.sundrel.lock")));
  RunningProgram third(*desktop_, first);
  const QString started = third.Start();
  ASSERT_TRUE(started.isEmpty()) << started.toStdString();
  const QRect window = third.GeometryOnceAt(kFirstNormal);
  ASSERT_EQ(window, kFirstNormal);
  ASSERT_TRUE(third.ExitAndReadSaved(window)) << "the exit button did not end the program";
  EXPECT_TRUE(third.EndedCleanly());
  EXPECT_FALSE(first.FolderHas(QStringLiteral("SETTING/.sundrel.lock"))) << "a clean end lets the folder go";
}

// How quickly the program answers three clicks on its first window, each from the press until the
// window manager shows the answer: the minimise button (the window is iconic), the maximise button
// (it fills the work area), and the minimise button again right after another lesson was chosen in
// the course tree (the first book's second, node 4). Nothing for a click not answered at all.
struct ClickAnswers {
  std::optional<qint64> minimise, maximise, minimiseAfterAnotherLesson;
};

ClickAnswers AnswerThreeClicks(RunningProgram& p) {
  // The sample's course tree at the first start: its first book open, its first lesson chosen,
  // its second lesson a row below.
  const QPoint kSecondLessonInTheTree(125, 138);
  auto iconic = [&p] { return p.WmState() == "Iconic"; };
  auto normal = [&p] { return p.WmState() == "Normal"; };
  ClickAnswers answers;
  answers.minimise = p.AnswerTime(kFirstNormal, RunningProgram::MiniButton(kFirstNormal), iconic);
  p.Activate();
  EXPECT_TRUE(WaitUntil(normal)) << p.WmState().toStdString();
  answers.maximise =
      p.AnswerTime(kFirstNormal, RunningProgram::MaxButton(kFirstNormal), [&p] { return p.Geometry() == kWorkArea; });
  p.Click(kWorkArea, RunningProgram::MaxButton(kWorkArea));
  EXPECT_EQ(p.GeometryOnceAt(kFirstNormal), kFirstNormal);
  p.Click(kFirstNormal, kSecondLessonInTheTree);
  answers.minimiseAfterAnotherLesson = p.AnswerTime(kFirstNormal, RunningProgram::MiniButton(kFirstNormal), iconic);
  p.Activate();
  EXPECT_TRUE(WaitUntil(normal)) << p.WmState().toStdString();
  return answers;
}

// The program on a machine where opening a sound output blocks for good: a JACK server answers
// (a socket of the test's), PulseAudio has none, and JACK's client library is a stand-in whose
// client opening never returns, as the real one's does when a process killed inside it left the
// lock of JACK's metadata database taken. The program's sound output may wait; its window may not.
class WindowManagerBlockedSound : public WindowManagerEndToEnd {
 protected:
  void SetUp() override {
    if (!DesktopUp()) return;
    const QString server = QStringLiteral("sundrel-test-%1").arg(QCoreApplication::applicationPid());
    jackServer_ = std::make_unique<testing::ListeningSocket>(
        QStringLiteral("/dev/shm/jack_%1_%2_0").arg(server).arg(::getuid()).toLocal8Bit());
    ASSERT_TRUE(jackServer_->Listening()) << "no socket for the stand-in JACK server";
    blocked_ = [this, server](QProcessEnvironment& environment) {
      environment.remove(QStringLiteral("SUNDREL_SOUND_OUTPUT"));
      environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"), server);
      environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/dev/null/no-server"));
      environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SUNDREL_BLOCKING_JACK));
      environment.insert(QStringLiteral("BLOCKING_JACK_MARK"), mark_);
      // The sanitizer build's runtime is loaded after the stand-in.
      const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
      environment.insert(QStringLiteral("ASAN_OPTIONS"),
                         (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    };
    mark_ = QDir(marks_.path()).filePath(QStringLiteral("opened"));
  }
  void TearDown() override {
    program_.reset();
    jackServer_.reset();
  }

  // The program's environment with the blocked sound output.
  std::function<void(QProcessEnvironment&)> blocked_;
  std::unique_ptr<testing::ListeningSocket> jackServer_;
  QTemporaryDir marks_;
  QString mark_;
};

// Each click is answered about as quickly as the same click with the sound not blocked, measured on
// the same desktop in the same run (first, by the program started without the stand-in): a window
// that waited for the stuck output would not answer at all, or only after the program's wait for
// the output (2 s).
TEST_F(WindowManagerBlockedSound, TheWindowAnswersClicksAsQuicklyAsUnblockedTheLessonChangesAndTheProgramEndsCleanly) {
  constexpr int kOpenLessonNodeField = 0;
  // A few times the unblocked answer, and a little more for the machine's own unevenness.
  constexpr qint64 kAnswerTimes = 3, kAnswerMarginMs = 500;
  ClickAnswers unblocked;
  {
    RunningProgram p(*desktop_);
    const QString failure = p.Start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_EQ(p.GeometryOnceAt(kFirstNormal), kFirstNormal);
    // The same moment as with the blocked output below: the players have started.
    ASSERT_TRUE(p.Settled()) << p.TerminalOutput().toStdString();
    unblocked = AnswerThreeClicks(p);
    ASSERT_TRUE(p.ExitTime(kFirstNormal)) << "the exit button did not end the program";
  }

  program_ = std::make_unique<RunningProgram>(*desktop_);
  RunningProgram& p = *program_;
  const QString failure = p.Start(blocked_);
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  ASSERT_EQ(p.GeometryOnceAt(kFirstNormal), kFirstNormal);
  // The start-up's lesson opens its sound output, and that opening hangs in JACK's library.
  ASSERT_TRUE(WaitUntil([&] { return QFile::exists(mark_); }, 30000)) << "the sound output was never opened";
  // Past the wait for it the program plays silently and says so, once.
  ASSERT_TRUE(WaitUntil([&] { return p.TerminalOutput().contains("No sound device"); }, 30000))
      << p.TerminalOutput().toStdString();
  ASSERT_TRUE(p.Settled()) << "the first lesson's recording was not made ready";
  // Another lesson opens without waiting for the stuck output, and the window still answers after it.
  const ClickAnswers stuck = AnswerThreeClicks(p);
  const std::pair<const char*, std::optional<qint64> ClickAnswers::*> clicks[] = {
      {"the minimise button", &ClickAnswers::minimise},
      {"the maximise button", &ClickAnswers::maximise},
      {"the minimise button after another lesson", &ClickAnswers::minimiseAfterAnotherLesson}};
  for (const auto& [click, answer] : clicks) {
    SCOPED_TRACE(click);
    ASSERT_TRUE(unblocked.*answer) << "not answered with the sound not blocked";
    ASSERT_TRUE(stuck.*answer) << "not answered with the sound output stuck";
    EXPECT_LE(*(stuck.*answer), kAnswerTimes * *(unblocked.*answer) + kAnswerMarginMs)
        << "answered in " << *(stuck.*answer) << " ms, with the sound not blocked in " << *(unblocked.*answer) << " ms";
  }

  // The exit button ends the process, by itself and with success, though a thread of it still
  // waits in JACK's library; the lesson it saved is the one chosen.
  const auto ms = p.ExitTime(kFirstNormal);
  ASSERT_TRUE(ms) << "the exit button did not end the program";
  EXPECT_TRUE(p.EndedCleanly()) << p.TerminalOutput().toStdString();
  EXPECT_EQ(p.SavedField(kOpenLessonNodeField), QStringLiteral("4")) << "the node of the second lesson";
  EXPECT_EQ(p.TerminalOutput().count("No sound device"), 1) << p.TerminalOutput().toStdString();
}

// ---- Windows that follow the main window, and the main window's place on smaller screens

// The program started from the sample's settings with some fields changed (by number) before it
// starts.
class WindowManagerFromSettings : public WindowManagerEndToEnd {
 protected:
  void SetUp() override { DesktopUp(); }

  // Empty when the main window shows; otherwise what failed.
  QString StartWith(const std::map<int, QString>& fields,
                    const std::function<void(QProcessEnvironment&)>& adjust = {}) {
    program_ = std::make_unique<RunningProgram>(*desktop_);
    testing::ProgramFolder& folder = program_->Folder();
    const SettingsRecord record(folder.ReadText(kSetFile));
    std::array<QString, SettingsRecord::kFieldCount> values;
    for (int k = 0; k < SettingsRecord::kFieldCount; ++k) values[k] = record.Field(k).value_or(QString());
    for (const auto& [field, value] : fields) values[field] = value;
    folder.WriteRtf(kSetFile, SettingsRecord::Build(values));
    return program_->Start(adjust);
  }

  // The program's windows that stand in front of the main window as its followers (the video
  // window, the caption bar over it) and are on the screen.
  int ShownFollowers() const {
    int shown = 0;
    for (const QString& window : desktop_->Run("xdotool", {"search", "--pid", program_->Pid()}).split('\n', Qt::SkipEmptyParts)) {
      if (window == program_->Window()) continue;
      if (!desktop_->Run("xprop", {"-id", window, "WM_TRANSIENT_FOR"}).contains("window id")) continue;
      if (desktop_->Run("xwininfo", {"-id", window}).contains("IsViewable")) ++shown;
    }
    return shown;
  }

  // The window the window system has `window` stand in front of as its follower; empty for none.
  QString Owner(const QString& window) const {
    const QRegularExpression owner(QStringLiteral("window id # (0x[0-9a-f]+)"));
    const QString id = owner.match(desktop_->Run("xprop", {"-id", window, "WM_TRANSIENT_FOR"})).captured(1);
    return id.isEmpty() ? QString() : QString::number(id.toULongLong(nullptr, 16));
  }
  // The program's shown window that follows `owner`; empty for none.
  QString FollowerOf(const QString& owner) const {
    for (const QString& window : desktop_->Run("xdotool", {"search", "--onlyvisible", "--pid", program_->Pid()})
                                     .split('\n', Qt::SkipEmptyParts))
      if (Owner(window) == owner) return window;
    return {};
  }
  // The program's shown windows, frontmost first: the top-level windows of the screen in their
  // order, each either the program's window itself or the window manager's frame around one.
  QStringList Stacking() const {
    const QStringList own =
        desktop_->Run("xdotool", {"search", "--onlyvisible", "--pid", program_->Pid()}).split('\n', Qt::SkipEmptyParts);
    const QRegularExpression line(QStringLiteral("^\\s+(0x[0-9a-f]+)\\s"), QRegularExpression::MultilineOption);
    auto children = [&](const QStringList& of) {
      QStringList ids;
      for (auto it = line.globalMatch(desktop_->Run("xwininfo", QStringList{"-children"} + of)); it.hasNext();)
        ids << QString::number(it.next().captured(1).toULongLong(nullptr, 16));
      return ids;
    };
    QStringList order;
    for (const QString& top : children({"-root"})) {
      if (own.contains(top)) {
        order << top;
        continue;
      }
      for (const QString& inner : children({"-id", top}))
        if (own.contains(inner)) order << inner;
    }
    return order;
  }
  // The place of a window on the screen.
  QRect PlaceOf(const QString& window) const {
    const QString shell = desktop_->Run("xdotool", {"getwindowgeometry", "--shell", window});
    auto value = [&shell](const char* name) {
      return QRegularExpression(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(name)), QRegularExpression::MultilineOption)
          .match(shell)
          .captured(1)
          .toInt();
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
  }
};

// However long a loaded machine takes to open a lesson or to change its windows, they are waited
// for: each wait ends as soon as what it waits for holds.
constexpr int kLoadedMs = 120000;

// Minimised by its own button and brought back by the window manager, five times over: the window
// comes back each time, with the followers its lesson shows (none for a text lesson, the preview
// for a video lesson, the video and its caption bar in video mode), and stays back. openbox
// minimises a window's followers with it, and once minimised a follower that the program showed
// again took the main window back down with it.
TEST_F(WindowManagerFromSettings, TheWindowComesBackFromMinimisedEveryTimeWithWhatFollowsIt) {
  constexpr int kOpenLessonNodeField = 0, kStudyModeField = 2;
  struct Lesson {
    const char* what;
    const char* node;
    const char* mode;
    int followers;
  };
  // The sample's course tree: node 3 its first text lesson, node 11 its video edition's first.
  const Lesson lessons[] = {
      {"a text lesson in sentence study", "3", "2", 0},
      {"a video lesson in sentence study", "11", "2", 1},
      {"a video lesson in video mode", "11", "5", 2},
  };
  for (const Lesson& lesson : lessons) {
    SCOPED_TRACE(lesson.what);
    ASSERT_TRUE(StartWith({{kOpenLessonNodeField, lesson.node}, {kStudyModeField, lesson.mode}}).isEmpty());
    RunningProgram& p = *program_;
    ASSERT_TRUE(WaitUntil([&] { return p.Geometry() == kFirstNormal; }, kLoadedMs))
        << "stands at " << ::testing::PrintToString(p.Geometry());
    const QRect window = kFirstNormal;
    ASSERT_TRUE(WaitUntil([&] { return ShownFollowers() == lesson.followers; }, kLoadedMs)) << ShownFollowers();
    for (int round = 1; round <= 5; ++round) {
      SCOPED_TRACE(round);
      p.Click(window, RunningProgram::MiniButton(window));
      ASSERT_TRUE(WaitUntil([&] { return p.WmState() == "Iconic"; }, kLoadedMs)) << p.WmState().toStdString();
      p.Activate();
      // Back, with its followers shown again, and still back once they are.
      EXPECT_TRUE(WaitUntil([&] { return p.WmState() == "Normal" && ShownFollowers() == lesson.followers; }, kLoadedMs))
          << p.WmState().toStdString() << ", followers shown: " << ShownFollowers();
      ASSERT_EQ(p.WmState(), "Normal");
    }
    EXPECT_TRUE(WaitUntil([&] { return p.Geometry() == kFirstNormal; }, kLoadedMs));
    ASSERT_TRUE(p.ExitAndReadSaved(window)) << "the exit button did not end the program";
  }
}

// The window opens wholly inside the work area, whatever the saved settings and Qt's scaling: a
// normal window the work area holds is moved in, one it does not hold is maximised. The size the
// learner left is saved again unchanged; so is the place, unless the window was moved in, when the
// place it then stands at is saved.
TEST_F(WindowManagerFromSettings, TheWindowOpensInsideTheWorkAreaFromASettingsFileOfALargerScreenAndUnderScaling) {
  struct Opening {
    const char* what;
    const char* scale;   // QT_SCALE_FACTOR, none when empty
    QStringList places;  // TM19 to TM22 as saved, in twips; "0" for a fresh folder
    QStringList kept;    // WindowsMode and TM19 to TM22 saved at the exit
    QRect expected;      // where the window stands, in the screen's pixels
  };
  const QStringList fresh{"0", "0", "0", "0"};
  const QStringList larger{"39000", "22500", "18015", "12105"};
  const Opening openings[] = {
      // 980 x 680 logical pixels are 1960 x 1360 here: more than the screen. The default size is
      // kept; the place is worked out once the window opens normal.
      {"a fresh folder at twice the size", "2", fresh, {"1", "0", "0", "14700", "10200"}, kWorkArea},
      // Centred: 278, 76 logical pixels.
      {"a fresh folder at 1.25 times the size", "1.25", fresh, {"0", "4170", "1140", "14700", "10200"},
       {347, 95, 1225, 850}},
      // A 1201 x 807 window at 2600, 1500 of a larger screen: moved in at the bottom right, where
      // it then stands; its size is kept.
      {"the place of a larger screen", "", larger, {"0", "10785", "3495", "18015", "12105"},
       {kScreenWidth - 1201, kScreenHeight - kDockHeight - 807, 1201, 807}},
      // At 1.5 times the same size is 1802 x 1211 pixels, taller than the work area.
      {"the size of a larger screen at 1.5 times the size", "1.5", larger, QStringList{"1"} + larger, kWorkArea},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.what);
    std::map<int, QString> fields{{kWindowsModeField, "0"}};
    for (int k = 0; k < 4; ++k) fields[kLeftField + k] = opening.places[k];
    const QString scale = QString::fromLatin1(opening.scale);
    ASSERT_TRUE(StartWith(fields, [&](QProcessEnvironment& environment) {
                  if (!scale.isEmpty()) environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
                }).isEmpty());
    RunningProgram& p = *program_;
    // Qt's scaled places may round a pixel either way.
    const QRect& expected = opening.expected;
    auto near = [&expected](const QRect& r) {
      return std::abs(r.x() - expected.x()) <= 1 && std::abs(r.y() - expected.y()) <= 1 &&
             std::abs(r.right() - expected.right()) <= 1 && std::abs(r.bottom() - expected.bottom()) <= 1;
    };
    QRect window;
    EXPECT_TRUE(WaitUntil([&] { return near(window = p.Geometry()); }, kLoadedMs))
        << "the window stands at " << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
    // The exit button is within reach, and what the learner left is saved again.
    const auto saved = p.ExitAndReadSaved(window);
    ASSERT_TRUE(saved) << "the exit button did not end the program";
    EXPECT_EQ(*saved, opening.kept);
  }
}

// In video mode the caption bar stands in front of the video and the video in front of the main
// window: in the window, maximised, in full screen and back. openbox lost the bar's place in front
// of the video once the video had been hidden for a moment, and a main window covering the whole
// screen then covered the bar.
TEST_F(WindowManagerFromSettings, TheCaptionBarStaysInFrontOfTheVideoMaximisedAndInFullScreen) {
  constexpr int kOpenLessonNodeField = 0, kStudyModeField = 2;
  ASSERT_TRUE(StartWith({{kOpenLessonNodeField, "11"}, {kStudyModeField, "5"}}).isEmpty());
  RunningProgram& p = *program_;
  const QString main = p.Window();
  QString video, bar;
  ASSERT_TRUE(WaitUntil([&] { return !(video = FollowerOf(main)).isEmpty() && !(bar = FollowerOf(video)).isEmpty(); },
                        kLoadedMs));
  auto inFront = [&] {
    const QStringList order = Stacking();
    return order.contains(bar) && order.contains(video) && order.contains(main) &&
           order.indexOf(bar) < order.indexOf(video) && order.indexOf(video) < order.indexOf(main);
  };
  auto order = [&] { return Stacking().join(' ').toStdString() + " (bar " + bar.toStdString() + ", video " +
                            video.toStdString() + ", main " + main.toStdString() + ")"; };
  ASSERT_TRUE(WaitUntil([&] { return p.Geometry() == kFirstNormal; }, kLoadedMs));
  QRect window = kFirstNormal;
  EXPECT_TRUE(WaitUntil(inFront, kLoadedMs)) << "in the window: " << order();

  p.Click(window, RunningProgram::MaxButton(window));
  ASSERT_TRUE(WaitUntil([&] { return (window = p.Geometry()) == kWorkArea; }, kLoadedMs));
  EXPECT_TRUE(WaitUntil(inFront, kLoadedMs)) << "maximised: " << order();

  // A double click on the picture: full screen, over the dock too.
  const QRect screen(0, 0, kScreenWidth, kScreenHeight);
  const QRect picture = PlaceOf(video);
  p.Click(screen, picture.center() - QPoint(0, picture.height() / 4), 2);
  ASSERT_TRUE(WaitUntil([&] { return (window = p.Geometry()) == screen; }, kLoadedMs));
  EXPECT_TRUE(WaitUntil(inFront, kLoadedMs)) << "in full screen: " << order();

  // Again: back to the maximised window.
  p.Click(screen, PlaceOf(video).center() - QPoint(0, picture.height() / 4), 2);
  ASSERT_TRUE(WaitUntil([&] { return (window = p.Geometry()) == kWorkArea; }, kLoadedMs));
  EXPECT_TRUE(WaitUntil(inFront, kLoadedMs)) << "maximised again: " << order();
  ASSERT_TRUE(p.ExitAndReadSaved(window)) << "the exit button did not end the program";
}

}  // namespace
}  // namespace sundrel
