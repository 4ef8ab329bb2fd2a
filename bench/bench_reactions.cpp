// What a learner feels: the time from a click or a key to the pixels it changes, measured from
// outside on the built program running on a copy of the sample program folder.
//
//   taskset -c 2-7 build/bench/bench_reactions [--samples N] [--only TEXT] [--desktop none|openbox]
//                                              [--shots FOLDER] [--trace] [--program FILE]
//   taskset -c 2-7 build/bench/bench_reactions --panel-anchor [--samples N] [--desktop none|openbox]
//
// The bench starts its own X server (Xvfb, 1920x1080, a free display it picks itself), once with
// no window manager and once with openbox, and on each the program (SUNDREL_SOUND_OUTPUT=none) and
// a minimal Qt window (support/reaction_anchor_window.cpp) beside it. It sends each input through
// the X server's test extension (XTEST) and watches every window of the process it went to with
// the damage extension: "first" is the first drawing after the input, "last" the last one before
// the windows stay unchanged for kQuietMs, both from the moment the input was sent. For each
// reaction it prints the median of the first and of the last drawing and the largest last of its
// samples (20 by default), and the minimal window's answer to the same kind of input (a key or a
// click that changes a label's text, a click that opens a menu of as many plain entries as the
// settings menu, closed again with Escape, the window laid over the work area and back), measured
// in the same rounds, as its anchor; every anchor's figures follow the table. The limits it marks: a median last drawing under one frame at
// 60 Hz (16.7 ms) and under twice its anchor, and the largest under 50 ms. --only times only the
// reactions whose name holds TEXT (the others' inputs are still sent, untimed); --shots leaves a
// screenshot after each reaction of the first round in FOLDER, to see where an input went; --trace
// prints every drawing of each timed reaction (when, which window, which rectangle); --program
// runs another build of the program (an earlier one, to compare) on the copied folder.
// --panel-anchor times, instead of the program, the minimal window switching between two panels
// of what the sentence-study panel holds (its yardstick mode), beside the same window's label
// change: how long a tab switch takes that draws what the program's does, with nothing else.
//
// The reactions, in the order of a round: every tab of the study modes; a letter typed in the
// dictation box, the reverse-dictation box, the free-spelling box (the dictation menu's variants),
// the fill-in box and word browsing's spelling box (each letter is taken back with Backspace,
// untimed); next and previous sentence (Page Down, Page Up) in sentence study; a word clicked in
// the sentence (the word card shows); an edit of the card's meaning committed with Enter (a letter
// added in one round and taken away in the next, so the library ends as it was); the settings
// menu opened from its icon, maximise and restore (each after Pause, untimed: the sentence the
// steps before started may still be playing, and its end disables the A-B button, a drawing that
// is no part of the window's reaction); the sentence fonts set back to the built-in ones
// from the full-text menu (timed from the Enter on "恢复默认"); mini mode entered and left. After
// the rounds come full screen and back in the sample's video lesson, paused, each chosen in the
// picture's menu with the keys (a double click on the picture would also start the picture, whose
// drawing never rests). A paused picture draws nothing of its own (watched for seconds): what its
// window draws after the Enter is the paused frame shown again at its new size, the reaction's
// own drawing. The places clicked are those of the sample folder's first view (places::);
// a reaction that draws nothing within kNoAnswerMs is counted as missing, so a place that moved
// shows as "no drawing" rather than as a time.
//
// This is a bench, not a test: nothing of it runs in the test suite. It needs Xvfb, openbox (for
// the second desktop), ImageMagick's import (for --shots) and the X test and damage libraries it
// is built with.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "build_paths.h"
#include "support/precision_helpers.h"
#include "support/program_folder.h"

// The X headers come last: their macros (None, Bool, KeyPress, ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
// A reaction's last drawing is the one after which its windows stay unchanged this long.
constexpr int kQuietMs = 150;
// Between the steps of a round, the windows must have rested this long (hover looks, the
// previous step); before a timed input longer than the program's longest short timer (the focus
// timer, 500 ms), so that none of the previous step's own timers draws into the next reaction.
constexpr int kRestMs = 250;
constexpr int kRestBeforeTimedMs = 600;
constexpr int kRestAfterMoveMs = 60;
// However loaded the machine, a reaction draws within this long or is counted as missing.
constexpr int kNoAnswerMs = 3000;
constexpr double kFrameMs = 1000.0 / 60;
// The widest drawing of a blinking caret (Qt redraws a few pixels either side of it).
constexpr int kCaretWidth = 12;
constexpr double kLargestLimitMs = 50;
// The minimal window stands right of the program's first view.
constexpr int kAnchorX = 1500, kAnchorY = 60, kAnchorWidth = 360, kAnchorHeight = 220;

double MsSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The children running, ended by a signal that ends the bench too (Ctrl+C).
std::vector<pid_t>& RunningChildren() {
  static std::vector<pid_t> children;
  return children;
}

// A child process started with its own environment; ended (TERM, then KILL) when it goes.
class Child {
 public:
  Child() = default;
  Child(const std::vector<std::string>& command, const std::map<std::string, std::string>& changes) {
    std::map<std::string, std::string> variables;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const auto equals = entry.find('=');
      if (equals != std::string::npos) variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
      if (value.empty()) {
        variables.erase(name);
      } else {
        variables[name] = value;
      }
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
    std::vector<char*> envp, argv;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid_ > 0) RunningChildren().push_back(pid_);
  }
  Child(Child&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
  Child& operator=(Child&& other) noexcept {
    End();
    pid_ = other.pid_;
    other.pid_ = -1;
    return *this;
  }
  ~Child() { End(); }

  pid_t Pid() const { return pid_; }
  bool Running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  void End() {
    if (pid_ <= 0) return;
    auto& running = RunningChildren();
    running.erase(std::remove(running.begin(), running.end(), pid_), running.end());
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 50 && ::waitpid(pid_, nullptr, WNOHANG) == 0; ++i) Sleep(20);
    if (::waitpid(pid_, nullptr, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// An X server of the bench's own: Xvfb picks a free display and writes its number once it
// accepts clients.
class Server {
 public:
  bool Start() {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    server_ = Child({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                     std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24", "-dpi", "96",
                     "-nolisten", "tcp", "-noreset"},
                    {});
    ::close(fds[1]);
    std::string number;
    pollfd reader{fds[0], POLLIN, 0};
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
      if (::poll(&reader, 1, 100) > 0) {
        char buffer[32];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
      }
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos) return false;
    display_ = ":" + number.substr(0, number.find('\n'));
    return true;
  }
  const std::string& Name() const { return display_; }

 private:
  Child server_;
  std::string display_;
};

// Which process a drawing belongs to.
enum class Owner { Program, Anchor };

// A window's place and size on the screen.
struct Rect {
  int x, y, width, height;
};

// A reaction's two times, from the input to the first and the last drawing.
struct Sample {
  double first = 0, last = 0;
};

// The bench's connection to the X server: the windows it watches, the inputs it sends.
class Screen {
 public:
  explicit Screen(const std::string& display) {
    display_ = XOpenDisplay(display.c_str());
    if (!display_) return;
    int error = 0;
    int major = 0, minor = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error) ||
        !XTestQueryExtension(display_, &error, &error, &major, &minor)) {
      XCloseDisplay(display_);
      display_ = nullptr;
      return;
    }
    // A window may go between finding it and asking about it (a menu closed, a window made
    // anew): such a request's error is no fault of the bench's.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    root_ = DefaultRootWindow(display_);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Every client's resources share the bits above this mask (the same for every client of a
    // server; Xlib keeps it as the display's fourth private field): a window's client is its base.
    clientMask_ = ~static_cast<unsigned long>(reinterpret_cast<_XPrivDisplay>(display_)->private4);
  }
  ~Screen() {
    if (display_) XCloseDisplay(display_);
  }
  bool Open() const { return display_ != nullptr; }
  // With `on`, every drawing of a timed reaction is printed (when, which window, where).
  void Trace(bool on) { trace_ = on; }

  // The shown top-level window of process `pid` titled `title`, none before `timeoutMs`.
  std::optional<Window> WaitForWindow(pid_t pid, const std::string& title, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
      Drain();
      std::vector<Window> found;
      Walk(root_, 0, [&](Window w) {
        if (PidOf(w) == pid && TitleOf(w) == title && Viewable(w)) found.push_back(w);
      });
      if (!found.empty()) {
        return *std::max_element(found.begin(), found.end(), [this](Window a, Window b) {
          const Rect ra = Place(a), rb = Place(b);
          return ra.width * ra.height < rb.width * rb.height;
        });
      }
      Sleep(50);
    }
    return std::nullopt;
  }

  // Watches every window of the client that made `window`, and those it makes later.
  void Watch(Window window, Owner owner) {
    owners_[window & clientMask_] = owner;
    Walk(root_, 0, [&](Window w) { Track(w); });
  }

  // The window's place on the screen.
  Rect Place(Window window) {
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    return {x, y, attributes.width, attributes.height};
  }

  // The program's shown top-level windows other than `except`, largest first.
  std::vector<Window> OtherWindows(Window except) {
    std::vector<Window> found;
    const unsigned long base = except & clientMask_;
    Walk(root_, 0, [&](Window w) {
      if (w != except && (w & clientMask_) == base && Viewable(w)) found.push_back(w);
    });
    return found;
  }

  // Waits until the watched windows of `owner` have not drawn for `restMs` (at most `capMs`);
  // false when they never rested.
  bool Rest(Owner owner, int restMs = kRestMs, int capMs = 2000) {
    const auto start = Clock::now();
    auto quietSince = Clock::now();
    while (MsSince(start, Clock::now()) < capMs) {
      const int left = restMs - static_cast<int>(MsSince(quietSince, Clock::now()));
      if (left <= 0) return true;
      if (WaitForDamage(left, owner)) quietSince = Clock::now();
    }
    return false;
  }

  // Sends `input` and times the drawing of `owner`'s windows that follows it. A `prelude` (the
  // first click of a double click) is sent just before, untimed.
  std::optional<Sample> Time(Owner owner, const std::function<void()>& input,
                             const std::function<void()>& prelude = {}) {
    if (prelude) {
      prelude();
      XFlush(display_);
      Sleep(60);
    }
    Drain();
    const auto sent = Clock::now();
    sent_ = sent;
    timing_ = true;
    input();
    XFlush(display_);
    std::optional<Clock::time_point> first, last;
    while (true) {
      const auto now = Clock::now();
      // Drawing that never rests (a playing picture) ends the sample at kNoAnswerMs.
      if (MsSince(sent, now) > kNoAnswerMs) break;
      const double waited = MsSince(last ? *last : sent, now);
      const int left = static_cast<int>((last ? kQuietMs : kNoAnswerMs) - waited);
      if (left <= 0) break;
      if (WaitForDamage(left, owner)) {
        last = Clock::now();
        if (!first) first = last;
      }
    }
    timing_ = false;
    if (!first) return std::nullopt;
    return Sample{MsSince(sent, *first), MsSince(sent, *last)};
  }

  // Inputs. A click is a press and a release at once; the pointer is moved there first.
  void MoveTo(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
  }
  void Click(unsigned button = 1) {
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
  }
  void Key(KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
  }
  void Flush() { XFlush(display_); }

  // Gives `window` the keyboard, as the window manager does on a click (or, with none, as the
  // program itself does when it activates its window).
  void Activate(Window window, bool managed) {
    if (managed) {
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = window;
      event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
      event.xclient.format = 32;
      event.xclient.data.l[0] = 2;  // from a pager: openbox grants it
      event.xclient.data.l[1] = CurrentTime;
      XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
      // Not raised: the windows that follow the main window (the video's) stay in front of it.
      XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    }
    XFlush(display_);
  }

  bool WindowManagerRuns() {
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display_, root_, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                          &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    return found;
  }

 private:
  // Every window under `parent` down to the level of a window manager's frame's client.
  void Walk(Window parent, int depth, const std::function<void(Window)>& visit) {
    Window rootReturn = 0, parentReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, parent, &rootReturn, &parentReturn, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
      visit(children[i]);
      if (depth < 2) Walk(children[i], depth + 1, visit);
    }
    if (children) XFree(children);
  }

  void Track(Window window) {
    const auto owner = owners_.find(window & clientMask_);
    if (owner == owners_.end() || damages_.count(window)) return;
    // A window of the same client under this one is drawn into it: its damage is this one's.
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) return;
    if (children) XFree(children);
    if (parent != root_ && (parent & clientMask_) == (window & clientMask_)) return;
    damages_[window] = {XDamageCreate(display_, window, XDamageReportRawRectangles), owner->second};
  }

  pid_t PidOf(Window window) {
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        count == 1 && data) {
      pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid;
  }
  std::string TitleOf(Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(display_, window, &name) && name) title = name;
    if (name) XFree(name);
    return title;
  }
  bool Viewable(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
  }

  // Handles what came; true when a watched window of `owner` drew.
  bool Handle(const XEvent& event, Owner owner) {
    if (event.type == CreateNotify) {
      Track(event.xcreatewindow.window);
    } else if (event.type == ReparentNotify || event.type == MapNotify) {
      Track(event.type == MapNotify ? event.xmap.window : event.xreparent.window);
    } else if (event.type == damageEvent_ + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      const auto found = damages_.find(damage.drawable);
      // A text box's caret blinks every half second on its own: a drawing that narrow is no
      // reaction's (a letter typed redraws the box's line).
      if (damage.area.width <= kCaretWidth) return false;
      const bool ours = found != damages_.end() && found->second.owner == owner;
      if (ours && trace_ && timing_) {
        std::fprintf(stderr, "    %7.1f ms  window 0x%lx  %dx%d+%d+%d\n", MsSince(sent_, Clock::now()), damage.drawable,
                     damage.area.width, damage.area.height, damage.area.x, damage.area.y);
      }
      return ours;
    }
    return false;
  }
  // Waits up to `ms` for a drawing of `owner`; true when one came.
  bool WaitForDamage(int ms, Owner owner) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (true) {
      bool drew = false;
      while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        drew = Handle(event, owner) || drew;
      }
      if (drew) return true;
      const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
      if (left <= 0) return false;
      pollfd reader{ConnectionNumber(display_), POLLIN, 0};
      ::poll(&reader, 1, left);
    }
  }
  void Drain() {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event, Owner::Program);
    }
  }

  struct Watched {
    Damage damage;
    Owner owner;
  };
  Display* display_ = nullptr;
  bool trace_ = false, timing_ = false;
  Clock::time_point sent_;
  Window root_ = 0;
  int damageEvent_ = 0;
  unsigned long clientMask_ = 0;
  std::map<unsigned long, Owner> owners_;
  std::map<Window, Watched> damages_;
};

// The kinds of input the minimal window answers, the anchors of the program's reactions.
enum class Anchor { Key, Click, Menu, Maximise, Restore };
const char* AnchorName(Anchor anchor) {
  switch (anchor) {
    case Anchor::Key: return "key -> label";
    case Anchor::Click: return "click -> label";
    case Anchor::Menu: return "click -> menu";
    case Anchor::Maximise: return "maximise";
    case Anchor::Restore: return "restore";
  }
  return "";
}

struct Reaction {
  std::string name;
  Anchor anchor;
  std::vector<Sample> samples;
  int missing = 0;
};

// Places in the program's window (pixels from its top-left corner) at the sample folder's first
// view: a 980 x 680 window, the first lesson of the first book, sentence study.
namespace places {
struct Point {
  int x, y;
};
struct Tab {
  const char* caption;
  int x;
};
// The tab strip, in place order; each tab's centre (its left in twips / 15 plus half its width).
constexpr int kTabY = 40;
constexpr Tab kTabs[] = {{"全文浏览", 45},  {"课文回想", 122}, {"句子学习", 197}, {"单词排序", 274},
                         {"听辨句子", 349}, {"单词浏览", 425}, {"句子填空", 499}, {"听写练习", 573}};
constexpr int kFullText = 0, kSentenceStudy = 2, kWordBrowsing = 5, kFillIn = 6, kDictation = 7;
constexpr Point kWordName{386, 126};          // "name" in "Hello! My name is Li Ming."
constexpr Point kSentencePanel{600, 400};     // an empty place of the sentence panel
constexpr Point kSettingsIcon{948, 80};       // the panel's settings icon
constexpr Point kMiniLabel{934, 38};          // "迷你模式"
constexpr Point kVideoBookArrow{33, 218};     // the course tree's video book, folded
constexpr Point kVideoLesson{128, 238};       // its first lesson, once unfolded
constexpr Point kVideoPicture{620, 300};      // the video's picture in the video lesson
constexpr int kVideoTabX = 646;               // the video tab, shown in a video lesson
constexpr int kFullScreenItem = 4;            // "全屏播放" in the picture's menu, in Down presses
constexpr Point kCardMeaning{53, 57};         // the meaning on the word card, from the card's corner
constexpr int kMaxButtonFromRight = 58;       // the maximise button, from the window's right edge
constexpr int kTitleButtonY = 10;
constexpr int kMiniCloseFromRight = 18;       // the mini strip's close button, from its right edge
constexpr int kMiniCloseY = 12;
// The dictation menu's variants, counted in Down presses from the menu's top.
constexpr int kWordOrderDictation = 1, kReverseDictation = 2, kFreeSpelling = 3;
// The full-text menu down to the sentence fonts' "恢复默认": "字体设置" is its 10th item.
constexpr int kFontSettingsItem = 10;
}  // namespace places

// `text` padded with blanks to `columns` columns of a terminal, a Chinese character taking two.
std::string Padded(const std::string& text, int columns) {
  int width = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    width += length >= 3 ? 2 : 1;
    i += static_cast<size_t>(length);
  }
  return text + std::string(static_cast<size_t>(std::max(0, columns - width)), ' ');
}

class Bench {
 public:
  Bench(Screen& screen, pid_t program, Window anchor, bool managed, std::string only, std::string shots,
        std::string display, bool trace)
      : screen_(screen), program_(program), anchor_(anchor), managed_(managed), trace_(trace), only_(std::move(only)),
        shots_(std::move(shots)), display_(std::move(display)) {
    screen_.Trace(trace);
    origin_ = screen_.Place(Main());
  }

  void Round(int round) {
    using namespace places;
    ProgramFirst();
    // Every tab, each from the one left of it (the first from dictation, where a round ends).
    for (const Tab& tab : kTabs) TimedClick(std::string("tab: ") + tab.caption, Anchor::Click, {tab.x, kTabY});
    // The typing boxes: dictation's three variants, fill-in, word browsing's spelling box.
    TypeAndTakeBack("letter: dictation", XK_h);
    DictationVariant(kReverseDictation);
    TypeAndTakeBack("letter: reverse dictation", XK_h);
    DictationVariant(kFreeSpelling);
    TypeAndTakeBack("letter: free spelling", XK_h);
    DictationVariant(kWordOrderDictation);
    Click({kTabs[kFillIn].x, kTabY});
    TypeAndTakeBack("letter: fill-in", XK_n);
    Click({kTabs[kWordBrowsing].x, kTabY});
    TypeAndTakeBack("letter: word browsing", XK_n);

    Click({kTabs[kSentenceStudy].x, kTabY});
    TimedKey("next sentence", Anchor::Key, XK_Next);
    TimedKey("previous sentence", Anchor::Key, XK_Prior);
    TimedClick("word click -> word card", Anchor::Click, kWordName);
    EditCardMeaning(round);
    Click(kSentencePanel);  // the card goes
    // The sentence the steps before started may still be playing: its end disables the A-B
    // button, a drawing of its own that must not fall into the window's reactions. Pause stops it.
    Key(XK_Pause);
    TimedClick("settings menu opened", Anchor::Menu, kSettingsIcon);
    Key(XK_Escape);
    TimedClick("maximise", Anchor::Maximise, {origin_.width - kMaxButtonFromRight, kTitleButtonY});
    const Rect maximised = screen_.Place(Main());
    Key(XK_Pause);
    TimedClick("restore", Anchor::Restore,
               {maximised.x - origin_.x + maximised.width - kMaxButtonFromRight, maximised.y - origin_.y + kTitleButtonY});

    Click({kTabs[kFullText].x, kTabY});
    Click(kSettingsIcon);
    for (int i = 0; i < kFontSettingsItem; ++i) Key(XK_Down);
    Key(XK_Right);  // "全文模式字体设置"
    Key(XK_Down);   // "单句模式字体设置"
    Key(XK_Right);  // "英文字体"
    Key(XK_Down);
    Key(XK_Down);   // "恢复默认", past the separator
    Shot("font menu");
    TimedKey("font: built-in sentence fonts", Anchor::Key, XK_Return);

    Click({kTabs[kSentenceStudy].x, kTabY});
    TimedClick("mini mode entered", Anchor::Maximise, kMiniLabel);
    // The strip is a window of its own (the program makes its window anew to keep it on top).
    const Rect strip = screen_.Place(Main());
    TimedClick("mini mode left", Anchor::Restore,
               {strip.x - origin_.x + strip.width - kMiniCloseFromRight, strip.y - origin_.y + kMiniCloseY});
    Click({kTabs[kDictation].x, kTabY});
    AnchorRound();
  }

  // The sample's video lesson, paused, in and out of full screen `count` times through the
  // picture's menu ("全屏播放", chosen with the keys; the time runs from the Enter key). A double
  // click on the picture would also pause or resume the playing picture, whose drawing never rests.
  void FullScreenVideo(int count) {
    using namespace places;
    ProgramFirst();
    Click(kVideoBookArrow);
    Click(kVideoLesson);
    // The first open of the lesson decodes its sound first.
    screen_.Rest(Owner::Program, 1500, 15000);
    Click({kVideoTabX, kTabY});
    screen_.Rest(Owner::Program, 1000, 8000);
    for (int i = 0; i < count; ++i) {
      ProgramFirst();
      for (const char* name : {"full-screen video entered", "full-screen video left"}) {
        // A picture that goes on drawing plays: Pause stops it (it also plays at a lesson's end,
        // when the lesson moves on by itself).
        for (int attempt = 0; attempt < 3 && !screen_.Rest(Owner::Program, 700, 1500); ++attempt) {
          screen_.Key(XK_Pause);
          screen_.Flush();
        }
        Shot(std::string(name) + " before");
        MoveTo(kVideoPicture);
        screen_.Click(3);
        screen_.Flush();
        screen_.Rest(Owner::Program);
        for (int down = 0; down < kFullScreenItem; ++down) Key(XK_Down);
        TimedKey(name, std::string(name).find("left") == std::string::npos ? Anchor::Maximise : Anchor::Restore,
                 XK_Return);
      }
      AnchorRound();
    }
  }

  void Print(const char* desktop) const {
    std::printf("\n%s (medians and the largest of each reaction's samples, ms from the input):\n", desktop);
    std::printf("  %-34s %7s %7s %8s   %-15s %7s %7s  %s\n", "reaction", "first", "last", "largest", "anchor", "first",
                "last", "limits");
    for (const Reaction& r : reactions_) {
      const auto anchor = anchors_.find(r.anchor);
      std::printf("  %s", Padded(r.name, 34).c_str());
      if (r.samples.empty()) {
        std::printf(" no drawing (%d inputs)\n", r.missing);
        continue;
      }
      const auto [first, last, largest] = Figures(r);
      std::printf(" %7.1f %7.1f %8.1f", first, last, largest);
      double anchorLast = 0;
      if (anchor != anchors_.end() && !anchor->second.samples.empty()) {
        const auto [aFirst, aLast, aLargest] = Figures(anchor->second);
        anchorLast = aLast;
        std::printf("   %-15s %7.1f %7.1f", AnchorName(r.anchor), aFirst, aLast);
      } else {
        std::printf("   %-15s %7s %7s", AnchorName(r.anchor), "-", "-");
      }
      std::string over;
      if (last >= kFrameMs) over += " median>=16.7";
      if (anchorLast > 0 && last >= 2 * anchorLast) over += " median>=2x-anchor";
      if (largest >= kLargestLimitMs) over += " largest>=50";
      std::printf("  %s", over.empty() ? "ok" : ("OVER:" + over).c_str());
      if (r.missing > 0) std::printf(" (%d without drawing)", r.missing);
      std::printf("\n");
    }
    // Every anchor, also those no reaction is judged against (the label's change beside a menu's
    // opening).
    std::printf("  anchors (first / last):");
    for (const auto& [kind, a] : anchors_) {
      if (a.samples.empty()) continue;
      const auto [aFirst, aLast, aLargest] = Figures(a);
      std::printf("  %s %.1f / %.1f", AnchorName(kind), aFirst, aLast);
    }
    std::printf("\n");
  }

 private:
  struct Triple {
    double first, last, largest;
  };
  static Triple Figures(const Reaction& r) {
    std::vector<double> firsts, lasts;
    for (const Sample& s : r.samples) {
      firsts.push_back(s.first);
      lasts.push_back(s.last);
    }
    return {sundrel::bench::Median(firsts), sundrel::bench::Median(lasts), *std::max_element(lasts.begin(), lasts.end())};
  }

  Reaction& Find(std::vector<Reaction>& list, const std::string& name, Anchor anchor) {
    for (Reaction& r : list) {
      if (r.name == name) return r;
    }
    list.push_back({name, anchor, {}, 0});
    return list.back();
  }
  void Record(Reaction& r, const std::optional<Sample>& sample) {
    if (sample) {
      r.samples.push_back(*sample);
    } else {
      ++r.missing;
    }
  }
  bool Wanted(const std::string& name) const { return only_.empty() || name.find(only_) != std::string::npos; }

  // The pointer at `at`; a timed input rests longer after it (kRestBeforeTimedMs).
  void MoveTo(places::Point at) {
    screen_.MoveTo(origin_.x + at.x, origin_.y + at.y);
    screen_.Rest(Owner::Program, kRestAfterMoveMs);
  }
  void Click(places::Point at) {
    MoveTo(at);
    screen_.Click();
    screen_.Flush();
    screen_.Rest(Owner::Program, kRestMs, 5000);
  }
  void Key(KeySym key) {
    screen_.Key(key);
    screen_.Flush();
    screen_.Rest(Owner::Program);
  }
  void TimedClick(const std::string& name, Anchor anchor, places::Point at) {
    if (!Wanted(name)) return Click(at);
    MoveTo(at);
    screen_.Rest(Owner::Program, kRestBeforeTimedMs, 5000);
    if (trace_) std::fprintf(stderr, "  %s\n", name.c_str());
    Record(Find(reactions_, name, anchor), screen_.Time(Owner::Program, [this] { screen_.Click(); }));
    screen_.Rest(Owner::Program, kRestMs, 5000);
    Shot(name);
  }
  // With --shots, the screen after each reaction of the first round, to see where a click went.
  void Shot(const std::string& name) {
    if (shots_.empty() || shot_.count(name)) return;
    shot_[name] = true;
    std::string file = name;
    for (char& c : file) {
      if (c == ' ' || c == ':' || c == '>' || c == '/') c = '_';
    }
    Child grab({"import", "-window", "root", shots_ + "/" + file + ".png"}, {{"DISPLAY", display_}});
    while (grab.Running()) Sleep(20);
  }
  void TimedDoubleClick(const std::string& name, Anchor anchor, places::Point at) {
    MoveTo(at);
    if (!Wanted(name)) {
      screen_.Click();
      screen_.Flush();
      Sleep(60);
      screen_.Click();
      screen_.Flush();
    } else {
      screen_.Rest(Owner::Program, kRestBeforeTimedMs, 5000);
      if (trace_) std::fprintf(stderr, "  %s\n", name.c_str());
      Record(Find(reactions_, name, anchor),
             screen_.Time(Owner::Program, [this] { screen_.Click(); }, [this] { screen_.Click(); }));
    }
    screen_.Rest(Owner::Program, 500, 5000);
    Shot(name);
  }
  void TimedKey(const std::string& name, Anchor anchor, KeySym key) {
    if (!Wanted(name)) return Key(key);
    screen_.Rest(Owner::Program, kRestBeforeTimedMs, 5000);
    if (trace_) std::fprintf(stderr, "  %s\n", name.c_str());
    Record(Find(reactions_, name, anchor), screen_.Time(Owner::Program, [this, key] { screen_.Key(key); }));
    screen_.Rest(Owner::Program, kRestMs, 5000);
    Shot(name);
  }
  void TypeAndTakeBack(const std::string& name, KeySym letter) {
    TimedKey(name, Anchor::Key, letter);
    Key(XK_BackSpace);
  }
  void DictationVariant(int downs) {
    Click(places::kSettingsIcon);
    for (int i = 0; i < downs; ++i) Key(XK_Down);
    Key(XK_Return);
  }
  // The card's meaning editor: a letter added in one round, taken away in the next.
  void EditCardMeaning(int round) {
    const std::vector<Window> others = screen_.OtherWindows(Main());
    std::optional<Rect> card;
    for (Window w : others) {
      const Rect r = screen_.Place(w);
      // The card: a small window over the sentence panel, below the clicked word.
      if (r.width < 600 && r.height < 300 && r.y > origin_.y + places::kWordName.y) card = r;
    }
    if (!card) {
      Record(Find(reactions_, "word card edit committed", Anchor::Key), std::nullopt);
      return;
    }
    screen_.MoveTo(card->x + places::kCardMeaning.x, card->y + places::kCardMeaning.y);
    screen_.Rest(Owner::Program);
    screen_.Click();
    screen_.Flush();
    screen_.Rest(Owner::Program);
    Key(XK_End);
    Key(round % 2 == 0 ? XK_x : XK_BackSpace);
    TimedKey("word card edit committed", Anchor::Key, XK_Return);
  }

  // The program's main window as it is now: entering and leaving mini mode make it anew.
  Window Main() { return screen_.WaitForWindow(program_, "Sundrel", 5000).value_or(0); }

  void ProgramFirst() {
    screen_.Activate(Main(), managed_);
    screen_.Rest(Owner::Program, kRestMs, 3000);
  }

  // The minimal window's answers to a click, a key, a maximise and a restore.
  void AnchorRound() {
    screen_.Activate(anchor_, managed_);
    Rect place = screen_.Place(anchor_);
    screen_.MoveTo(place.x + place.width / 3, place.y + place.height / 2);
    screen_.Rest(Owner::Anchor);
    AnchorSample(Anchor::Click, [this] { screen_.Click(); });
    AnchorSample(Anchor::Key, [this] { screen_.Key(XK_a); });
    screen_.MoveTo(place.x + 20, place.y + place.height - 20);
    screen_.Rest(Owner::Anchor);
    AnchorSample(Anchor::Menu, [this] { screen_.Click(); });
    screen_.Key(XK_Escape);
    screen_.Flush();
    screen_.Rest(Owner::Anchor);
    screen_.MoveTo(place.x + place.width - 20, place.y + 20);
    screen_.Rest(Owner::Anchor);
    AnchorSample(Anchor::Maximise, [this] { screen_.Click(); });
    place = screen_.Place(anchor_);
    screen_.MoveTo(place.x + place.width - 20, place.y + 20);
    screen_.Rest(Owner::Anchor);
    AnchorSample(Anchor::Restore, [this] { screen_.Click(); });
  }
  void AnchorSample(Anchor kind, const std::function<void()>& input) {
    Reaction& r = anchors_.try_emplace(kind, Reaction{AnchorName(kind), kind, {}, 0}).first->second;
    Record(r, screen_.Time(Owner::Anchor, input));
    screen_.Rest(Owner::Anchor);
  }

  Screen& screen_;
  pid_t program_;
  Window anchor_;
  bool managed_, trace_;
  std::string only_, shots_, display_;
  std::map<std::string, bool> shot_;
  Rect origin_{};
  std::vector<Reaction> reactions_;
  std::map<Anchor, Reaction> anchors_;
};

std::string LoadAverage() {
  char text[128] = {};
  if (FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (!std::fgets(text, sizeof text, file)) text[0] = 0;
    std::fclose(file);
  }
  std::string load = text;
  while (!load.empty() && load.back() == '\n') load.pop_back();
  return load;
}

// One desktop: a server, openbox when `managed`, the program and the minimal window.
bool RunDesktop(bool managed, int samples, const std::string& only, const std::string& shots, bool trace,
                const std::string& programFile) {
  const char* desktop = managed ? "with openbox" : "without a window manager";
  Server server;
  if (!server.Start()) {
    std::fprintf(stderr, "%s: Xvfb did not start\n", desktop);
    return false;
  }
  std::fprintf(stderr, "%s: on display %s\n", desktop, server.Name().c_str());
  QTemporaryDir home;
  const std::string homePath = home.path().toStdString();
  const std::map<std::string, std::string> environment = {
      {"DISPLAY", server.Name()}, {"HOME", homePath}, {"XDG_CONFIG_HOME", homePath}, {"XDG_CACHE_HOME", homePath},
      {"XDG_DATA_HOME", homePath}, {"QT_QPA_PLATFORM", "xcb"}, {"SUNDREL_SOUND_OUTPUT", "none"}};
  Screen screen(server.Name());
  if (!screen.Open()) {
    std::fprintf(stderr, "%s: no X test or damage extension on %s\n", desktop, server.Name().c_str());
    return false;
  }
  Child manager;
  if (managed) {
    manager = Child({"openbox", "--sm-disable"}, environment);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!screen.WindowManagerRuns() && Clock::now() < deadline) Sleep(50);
    if (!screen.WindowManagerRuns()) {
      std::fprintf(stderr, "%s: openbox did not start\n", desktop);
      return false;
    }
    Sleep(500);
  }
  const sundrel::testing::ProgramFolder copy = sundrel::testing::ProgramFolder::CopyOfSample(true);
  if (!copy.CopyError().isEmpty()) {
    std::fprintf(stderr, "the sample folder could not be copied: %s\n", qPrintable(copy.CopyError()));
    return false;
  }
  // Another build of the program (an earlier one, to compare) on the same folder.
  if (!programFile.empty()) {
    const std::string target = copy.ProgramPath().toStdString();
    if (std::system(("cp '" + programFile + "' '" + target + "'").c_str()) != 0) {
      std::fprintf(stderr, "%s could not be copied into the folder\n", programFile.c_str());
      return false;
    }
  }
  Child anchorProgram({REACTION_ANCHOR_WINDOW, std::to_string(kAnchorX), std::to_string(kAnchorY),
                       std::to_string(kAnchorWidth), std::to_string(kAnchorHeight)},
                      environment);
  const std::optional<Window> anchor = screen.WaitForWindow(anchorProgram.Pid(), "reaction anchor", 20000);
  Child program({copy.ProgramPath().toStdString()}, environment);
  std::optional<Window> main = screen.WaitForWindow(program.Pid(), "Sundrel", 30000);
  if (!anchor || !main) {
    std::fprintf(stderr, "%s: %s showed no window\n", desktop, anchor ? "the program" : "the minimal window");
    return false;
  }
  screen.Watch(*anchor, Owner::Anchor);
  screen.Watch(*main, Owner::Program);
  // The start's last steps (the players, the first lesson's decoded copy) end before the rounds;
  // the window is looked for again, as the start may have made it anew.
  screen.Rest(Owner::Program, 1500, 20000);
  main = screen.WaitForWindow(program.Pid(), "Sundrel", 30000);
  if (!main) {
    std::fprintf(stderr, "%s: the program's window went\n", desktop);
    return false;
  }

  const std::string loadBefore = LoadAverage();
  Bench bench(screen, program.Pid(), *anchor, managed, only, shots.empty() ? shots : shots + (managed ? "/openbox" : "/none"),
              server.Name(), trace);
  if (!shots.empty()) std::system(("mkdir -p " + shots + (managed ? "/openbox" : "/none")).c_str());
  for (int round = 0; round < samples; ++round) {
    const auto start = Clock::now();
    bench.Round(round);
    std::fprintf(stderr, "%s: round %d of %d (%.0f s)\n", desktop, round + 1, samples, MsSince(start, Clock::now()) / 1000);
  }
  if (only.empty() || std::string("full-screen video").find(only) != std::string::npos ||
      only.find("full-screen") != std::string::npos) {
    bench.FullScreenVideo(samples);
  }
  bench.Print(desktop);
  std::printf("  load average before and after: %s / %s\n", loadBefore.c_str(), LoadAverage().c_str());
  std::fflush(stdout);
  return program.Running();
}

// The yardstick of a tab switch, on a desktop of its own: the minimal window in its panels mode
// (support/reaction_anchor_window.cpp), as large as the program's window, switches between two
// panels of what the sentence-study panel holds on a click in its tab strip, and changes a label's
// text on a click below. Both answers are timed `samples` times in the same rounds.
bool RunPanelAnchor(bool managed, int samples) {
  const char* desktop = managed ? "with openbox" : "without a window manager";
  Server server;
  if (!server.Start()) return false;
  const std::map<std::string, std::string> environment = {
      {"DISPLAY", server.Name()}, {"QT_QPA_PLATFORM", "xcb"}, {"SUNDREL_SOUND_OUTPUT", "none"}};
  Screen screen(server.Name());
  if (!screen.Open()) return false;
  Child manager;
  if (managed) {
    manager = Child({"openbox", "--sm-disable"}, environment);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!screen.WindowManagerRuns() && Clock::now() < deadline) Sleep(50);
    Sleep(500);
  }
  Child panels({REACTION_ANCHOR_WINDOW, "470", "200", "980", "680", "panels"}, environment);
  const std::optional<Window> window = screen.WaitForWindow(panels.Pid(), "reaction anchor", 20000);
  if (!window) return false;
  screen.Watch(*window, Owner::Anchor);
  screen.Activate(*window, managed);
  screen.Rest(Owner::Anchor, 1000, 10000);
  const Rect place = screen.Place(*window);
  Reaction tabs{"panel switch (tab strip)", Anchor::Click, {}, 0}, label{"click -> label", Anchor::Click, {}, 0};
  for (int round = 0; round < samples; ++round) {
    for (Reaction* r : {&tabs, &label}) {
      const bool tab = r == &tabs;
      screen.MoveTo(place.x + (tab ? 45 + 75 * (round % 8) : 500), place.y + (tab ? 40 : 640));
      screen.Rest(Owner::Anchor, kRestBeforeTimedMs, 5000);
      const std::optional<Sample> sample = screen.Time(Owner::Anchor, [&screen] { screen.Click(); });
      if (sample) {
        r->samples.push_back(*sample);
      } else {
        ++r->missing;
      }
      screen.Rest(Owner::Anchor);
    }
  }
  std::printf("\nthe minimal window's panel switch, %s (medians and the largest, ms from the input):\n", desktop);
  for (const Reaction* r : {&tabs, &label}) {
    std::vector<double> firsts, lasts;
    for (const Sample& sample : r->samples) {
      firsts.push_back(sample.first);
      lasts.push_back(sample.last);
    }
    if (lasts.empty()) {
      std::printf("  %-34s no drawing\n", r->name.c_str());
      continue;
    }
    std::printf("  %-34s %7.1f %7.1f %8.1f\n", r->name.c_str(), sundrel::bench::Median(firsts), sundrel::bench::Median(lasts),
                *std::max_element(lasts.begin(), lasts.end()));
  }
  std::printf("  load average: %s\n", LoadAverage().c_str());
  std::fflush(stdout);
  return true;
}

}  // namespace

void EndChildrenAndExit(int signal) {
  for (const pid_t pid : RunningChildren()) ::kill(pid, SIGKILL);
  ::_exit(128 + signal);
}

int main(int argc, char** argv) {
  std::signal(SIGINT, EndChildrenAndExit);
  std::signal(SIGTERM, EndChildrenAndExit);
  int samples = 20;
  std::string only, desktop, shots, programFile;
  bool trace = false, panelAnchor = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--trace") trace = true;
    if (std::string(argv[i]) == "--panel-anchor") panelAnchor = true;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--trace" || option == "--panel-anchor") {
      --i;
      continue;
    }
    if (option == "--samples") samples = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--only") only = argv[i + 1];
    if (option == "--desktop") desktop = argv[i + 1];
    if (option == "--shots") shots = argv[i + 1];
    if (option == "--program") programFile = argv[i + 1];
  }
  bool ok = true;
  if (panelAnchor) {
    if (desktop.empty() || desktop == "none") ok = RunPanelAnchor(false, samples) && ok;
    if (desktop.empty() || desktop == "openbox") ok = RunPanelAnchor(true, samples) && ok;
    return ok ? 0 : 1;
  }
  if (desktop.empty() || desktop == "none") ok = RunDesktop(false, samples, only, shots, trace, programFile) && ok;
  if (desktop.empty() || desktop == "openbox") ok = RunDesktop(true, samples, only, shots, trace, programFile) && ok;
  return ok ? 0 : 1;
}
