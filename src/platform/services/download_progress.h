#pragma once
// CFileDownload: one URL into one file with progress, over the platform's Download. It refuses a
// second download while one runs (Busy), turns the download's progress into its OnProgress event,
// and can abort the running download. The download runs in the event loop, never in a loop of its
// own: StartDownloading returns once it has started, and Finished reports its end; an aborted
// download reports nothing (stopping is not failing).

#include <QObject>
#include <QString>
#include <memory>

#include "platform/services/download.h"

namespace sundrel {

class CFileDownload : public QObject {
  Q_OBJECT

 public:
  // Takes the platform's download object.
  explicit CFileDownload(std::unique_ptr<Download> download, QObject* parent = nullptr);
  ~CFileDownload() override;

  // Starts fetching sSrc into sDest; false, with nothing started, while Busy or when the address or
  // the target is refused.
  bool StartDownloading(const QString& sSrc, const QString& sDest);
  // Stops the running download (its partial file is dropped); Busy is False at once.
  void AbortDownloading();
  bool Busy() const { return busy_; }

  Download& download() { return *download_; }

 signals:
  // Bytes so far, the expected total (0 when none is known), a status code (0: the download gives
  // none) and a status text.
  void OnProgress(qint64 lProgress, qint64 lMaxProgress, int lStatusCode, const QString& sStatusText);
  // The end of a download that was not aborted: ok when the whole file is at its target.
  void Finished(bool ok);

 private:
  std::unique_ptr<Download> download_;
  bool busy_ = false;
};

}  // namespace sundrel
