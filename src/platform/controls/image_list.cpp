/*
 * Keeps pictures in a vector that only grows, so a number once given stays valid, and 0 is free to
 * mean failure.
 */
#include "platform/controls/image_list.h"
#include "platform/logging.h"

namespace sundrel {

int ImageList::Add(const QPixmap& picture) {
  pictures_.push_back(picture);
  return Count();
}

int ImageList::AddFile(const QString& path) {
  QPixmap picture;
  if (!picture.load(path)) {
    qCDebug(lcPlatform) << "ImageList::AddFile: picture missing or unreadable:" << path;
    return 0;
  }
  return Add(picture);
}

QPixmap ImageList::Picture(int number) const {
  // With 3 pictures, 3 reads index 2, while 0 and 4 give a null picture.
  if (number < 1 || number > Count()) return QPixmap();
  return pictures_[static_cast<size_t>(number - 1)];
}

}  // namespace sundrel
