#pragma once
// An image list: pictures numbered from 1, for the nodes of a tree view.

#include <QPixmap>
#include <QString>
#include <vector>

namespace sundrel {

class ImageList {
 public:
  // Adds a picture and gives its number.
  int Add(const QPixmap& picture);
  // Adds the picture of a file; 0 (and nothing added) when it cannot be read.
  int AddFile(const QString& path);
  int Count() const { return static_cast<int>(pictures_.size()); }
  // The picture with that number; a null picture for a number not in the list.
  QPixmap Picture(int number) const;

 private:
  std::vector<QPixmap> pictures_;
};

}  // namespace sundrel
