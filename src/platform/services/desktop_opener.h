#pragma once
// Opening a web address, a folder or a document in the system's default program.
// The call returns at once; whether a program could be found is all it reports.

#include <QList>
#include <QString>
#include <QUrl>

namespace sundrel {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  virtual bool openUrl(const QUrl& url) = 0;
  // A local file or folder; false when it does not exist.
  bool openPath(const QString& path);
};

class SystemDesktopOpener : public DesktopOpener {
 public:
  bool openUrl(const QUrl& url) override;
};

class FakeDesktopOpener : public DesktopOpener {
 public:
  bool openUrl(const QUrl& url) override {
    opened.append(url);
    return answer;
  }
  QList<QUrl> opened;
  bool answer = true;
};

}  // namespace sundrel
