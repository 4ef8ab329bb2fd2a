#pragma once
// Opening a web page or a folder for the learner in the desktop's own programs (the browser,
// the file manager). Where the desktop has no program that opens it, the learner is told so in
// one notice that names the address or the folder, so that they can open it by hand; the
// desktop's failure is otherwise only a line on the terminal.

#include <QString>
#include <QUrl>

namespace sundrel {

class App;

// The web page `address` in the browser. False (after the notice) when the desktop could not.
bool OpenWebPage(App& app, const QUrl& address);
// The folder `folder` (a local path) in the file manager. False (after the notice) when the
// desktop could not.
bool OpenFolder(App& app, const QString& folder);

}  // namespace sundrel
