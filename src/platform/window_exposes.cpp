#include "platform/window_exposes.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/library_function.h"
#include "platform/x_connection.h"

namespace sundrel {

namespace {

// One resized window: exposes of it the X server sent before it took the request `marker`, which
// went out after the resize and before the paint at the new size, lie under that paint.
struct Resized {
  xcb_window_t window = 0;
  quint32 marker = 0;
  int width = 0;
  int height = 0;
};

// Whether the event was sent before the server took request `marker`. The X server stamps each
// event with the number of the last request it took; xcb widens it to 32 bits.
bool SentBefore(const xcb_generic_event_t& event, quint32 marker) {
  return static_cast<qint32>(event.full_sequence - marker) < 0;
}

// Made with the application object, and gone with it.
class ExposeFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit ExposeFilter(QCoreApplication* application) : QObject(application) {
    application->installNativeEventFilter(this);
  }

  void Add(const Resized& resized) {
    std::erase_if(resized_, [&](const Resized& r) { return r.window == resized.window; });
    resized_.push_back(resized);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (resized_.empty() || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    bool drop = false;
    switch (event->response_type & 0x7f) {
      case XCB_EXPOSE: {
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
        const auto r = std::find_if(resized_.begin(), resized_.end(),
                                    [&](const Resized& one) { return one.window == expose->window; });
        drop = r != resized_.end() && SentBefore(*event, r->marker) && expose->x + expose->width <= r->width &&
               expose->y + expose->height <= r->height;
        if (!drop) std::erase_if(resized_, [&](const Resized& r) { return r.window == expose->window; });
        break;
      }
      // A window unmapped or mapped again since its resize needs its exposes: Qt takes the first
      // expose after a map for the window's coming on the screen.
      case XCB_UNMAP_NOTIFY:
      case XCB_MAP_NOTIFY: {
        const xcb_window_t window = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                                        ? reinterpret_cast<const xcb_map_notify_event_t*>(event)->window
                                        : reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window;
        std::erase_if(resized_, [&](const Resized& r) { return r.window == window; });
        break;
      }
      default: break;
    }
    // Past a resize's marker no expose of it can lie under its paint.
    std::erase_if(resized_, [&](const Resized& r) { return !SentBefore(*event, r.marker); });
    return drop;
  }

 private:
  std::vector<Resized> resized_;
};

}  // namespace

void DropExposesBeforeRepaint(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (!window.isWindow() || !handle || !handle->isExposed() || !window.isVisible()) return;
  xcb_connection_t* connection = QtXConnection();
  void* library = connection ? XcbLibrary() : nullptr;
  const auto noOperation = library ? LibraryFunction<decltype(xcb_no_operation)>(library, "xcb_no_operation") : nullptr;
  if (!noOperation) return;
  static QPointer<ExposeFilter> filter;
  if (!filter) filter = new ExposeFilter(QCoreApplication::instance());
  const QSize size = window.size() * handle->devicePixelRatio();
  filter->Add({static_cast<xcb_window_t>(handle->winId()), noOperation(connection).sequence, size.width(), size.height()});
}

}  // namespace sundrel
