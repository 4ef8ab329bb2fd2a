#pragma once
// Qt's connection to the X server, for the few requests the program makes on it itself.

struct xcb_connection_t;

namespace sundrel {

// The connection of Qt's X platform; null off an X screen.
xcb_connection_t* QtXConnection();

// The X client library that Qt's X platform has loaded, as a handle for LibraryFunction
// (platform/library_function.h); null where it is not loaded. The handle is kept to the end of the
// process, as the platform keeps the library.
void* XcbLibrary();

}  // namespace sundrel
