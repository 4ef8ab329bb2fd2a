/*
 * Hands out Qt's own X connection and the already loaded libxcb.
 */
#include "platform/x_connection.h"

#include <dlfcn.h>

#include <QGuiApplication>

namespace sundrel {

xcb_connection_t* QtXConnection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

void* XcbLibrary() {
  static void* library = nullptr;
  // RTLD_NOLOAD never loads the library itself; a null result is looked up again next call.
  if (!library) library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
  return library;
}

}  // namespace sundrel
