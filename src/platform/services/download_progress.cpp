/*
 * Wraps a Download behind one busy flag, which gates new starts and decides which progress and end
 * signals are passed on.
 */
#include "platform/services/download_progress.h"

#include <QUrl>

namespace sundrel {

CFileDownload::CFileDownload(std::unique_ptr<Download> download, QObject* parent)
    : QObject(parent), download_(std::move(download)) {
  connect(download_.get(), &Download::progress, this, [this](qint64 received, qint64 total) {
    if (!busy_) return;
    emit OnProgress(received, total, 0, QStringLiteral("已接收 %1 字节").arg(received));
  });
  connect(download_.get(), &Download::finished, this, [this](const DownloadResult& result) {
    const bool reported = busy_ && !result.aborted;
    // Cleared before the emit, so a Finished handler can call StartDownloading without this flag
    // refusing it.
    busy_ = false;
    if (reported) emit Finished(result.ok);
  });
}

// The download object ends with this one, which stops a download still running.
CFileDownload::~CFileDownload() { download_->disconnect(this); }

bool CFileDownload::StartDownloading(const QString& sSrc, const QString& sDest) {
  if (busy_) return false;
  // Set before start(), or signals sent from inside that call would be dropped.
  busy_ = true;
  if (download_->start(QUrl(sSrc), sDest)) return true;
  busy_ = false;
  return false;
}

void CFileDownload::AbortDownloading() {
  // Cleared first, so a finished signal sent during abort() goes unreported.
  busy_ = false;
  download_->abort();
}

}  // namespace sundrel
