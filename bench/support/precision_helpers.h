#pragma once
// What the precision programs share: a copy of the sample program folder to run on, and the
// median of their figures.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace sundrel::bench {

// Copies every file of `from` (the program itself left out) into `to`.
inline void CopyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString relative = QDir(from).relativeFilePath(file);
    if (relative == QLatin1String("sundrel")) continue;
    const QString target = QDir(to).filePath(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(file, target);
  }
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace sundrel::bench
