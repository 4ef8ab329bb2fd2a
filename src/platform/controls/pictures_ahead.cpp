#include "platform/controls/pictures_ahead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace sundrel {

namespace {

// The controls' pictures are small; a large file (a background, a photograph) is decoded where it
// is read, as most of them are not shown at the start.
constexpr qint64 kLargestPictureAhead = qint64{16} << 10;
constexpr int kLowerPriority = 10;  // a niceness

struct Picture {
  enum class State { Waiting, Decoding, Decoded, Given };
  QString path;
  State state = State::Waiting;
  QImage image;  // once decoded; null when the file could not be read
};

struct Ahead {
  std::mutex mutex;  // guards the pictures' states and images
  std::condition_variable decoded;
  std::vector<Picture> pictures;
  bool ended = false;  // the thread starts on no further picture
  std::thread thread;
};

Ahead* ahead = nullptr;

void DecodeAll(Ahead& a) {
  // Below the main thread: where there is no core to spare, the main thread decodes what it reads
  // itself rather than sharing its core with pictures it may not read.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowerPriority);
  for (Picture& picture : a.pictures) {
    {
      const std::lock_guard<std::mutex> lock(a.mutex);
      if (a.ended) return;
      if (picture.state != Picture::State::Waiting) continue;
      picture.state = Picture::State::Decoding;
    }
    QImage image = QImageReader(picture.path).read();
    {
      const std::lock_guard<std::mutex> lock(a.mutex);
      picture.image = std::move(image);
      picture.state = Picture::State::Decoded;
    }
    a.decoded.notify_all();
  }
}

}  // namespace

PicturesAhead::PicturesAhead(const QString& folder) {
  if (ahead) return;
  owner_ = true;
  ahead = new Ahead;
  const QDir dir(folder);
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
    if (file.size() > kLargestPictureAhead) continue;
    Picture picture;
    picture.path = file.filePath();
    ahead->pictures.push_back(std::move(picture));
  }
  ahead->thread = std::thread([a = ahead] { DecodeAll(*a); });
}

PicturesAhead::~PicturesAhead() {
  if (!owner_) return;
  EndPicturesAhead();
  delete ahead;
  ahead = nullptr;
}

void EndPicturesAhead() {
  if (!ahead) return;
  {
    const std::lock_guard<std::mutex> lock(ahead->mutex);
    ahead->ended = true;
  }
  // Only a picture being decoded is waited for.
  if (ahead->thread.joinable()) ahead->thread.join();
  const std::lock_guard<std::mutex> lock(ahead->mutex);
  ahead->pictures.clear();
}

std::optional<QImage> TakePictureAhead(const QString& path) {
  if (!ahead || path.isEmpty()) return std::nullopt;
  std::unique_lock<std::mutex> lock(ahead->mutex);
  for (Picture& picture : ahead->pictures) {
    if (picture.path != path) continue;
    if (picture.state == Picture::State::Waiting || picture.state == Picture::State::Given) {
      picture.state = Picture::State::Given;
      return std::nullopt;
    }
    ahead->decoded.wait(lock, [&picture] { return picture.state == Picture::State::Decoded; });
    picture.state = Picture::State::Given;
    if (picture.image.isNull()) return std::nullopt;
    return std::move(picture.image);
  }
  return std::nullopt;
}

}  // namespace sundrel
