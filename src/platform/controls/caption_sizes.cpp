/*
 * Carries measured caption sizes from one run to the next in a binary file. RememberCaptionSizes()
 * loads the file into the one shared state, `remembered`; a caller then looks a measure up and, on
 * a miss, measures it and notes the size. KeepRememberedCaptionSizes() writes what was asked for
 * and drops the state, after which lookups find nothing and notes are ignored. The state has no
 * lock.
 */
#include "platform/controls/caption_sizes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <utility>
#include <vector>

#include "platform/text_files.h"

namespace sundrel {

namespace {

constexpr char kMagic[] = "sundrel caption sizes";
// Must change whenever the fields SizesFile() writes change, so that ReadSizes() turns files of
// the old layout down.
constexpr qint32 kFormat = 1;
constexpr char kFilePrefix[] = "caption-sizes-";

struct Remembered {
  QString file;
  QByteArray fingerprint;
  QHash<QString, QSize> stored;  // what the file held
  // What was asked for since, in the order asked, each once.
  QHash<QString, QSize> asked;
  // A hash has no order of its own; this one decides which sizes stay when there are more than a
  // file may hold.
  std::vector<QString> order;
};

Remembered* remembered = nullptr;

QHash<QString, QSize> ReadSizes(const QString& file, const QByteArray& fingerprint) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  QDataStream stream(&in);
  // Fixed to the same version as in SizesFile(), so that a newer Qt does not read the fields in
  // another encoding.
  stream.setVersion(QDataStream::Qt_6_0);
  QByteArray magic;
  qint32 format = 0;
  QByteArray writtenUnder;
  qint32 count = 0;
  stream >> magic >> format >> writtenUnder >> count;
  // The whole fingerprint is compared because the file name holds only its first 8 bytes. The
  // count is bounded before reserve(), so a damaged one cannot ask for huge memory.
  if (stream.status() != QDataStream::Ok || magic != kMagic || format != kFormat || writtenUnder != fingerprint ||
      count < 0 || count > kMostRememberedCaptionSizes) {
    return {};
  }
  QHash<QString, QSize> sizes;
  sizes.reserve(count);
  for (qint32 i = 0; i < count; ++i) {
    QString measure;
    qint32 width = 0;
    qint32 height = 0;
    stream >> measure >> width >> height;
    if (stream.status() != QDataStream::Ok || width < 0 || height < 0) return {};
    sizes.insert(measure, QSize(width, height));
  }
  // Anything after the last size is a damage too.
  if (!stream.atEnd()) return {};
  return sizes;
}

QByteArray SizesFile(const Remembered& r) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setVersion(QDataStream::Qt_6_0);
  // With 6000 sizes asked for, the first 5000 are written.
  const qint32 count = static_cast<qint32>(std::min<std::size_t>(r.order.size(), kMostRememberedCaptionSizes));
  stream << QByteArray(kMagic) << kFormat << r.fingerprint << count;
  for (qint32 i = 0; i < count; ++i) {
    const QString& measure = r.order[static_cast<std::size_t>(i)];
    const QSize size = r.asked.value(measure);
    stream << measure << qint32(size.width()) << qint32(size.height());
  }
  return bytes;
}

// Leaves the kMostCaptionSizeFiles files of `folder` used last, `used` among them.
void RemoveFilesUsedLongestAgo(const QDir& folder, const QString& used) {
  // QDir::Time lists the newest first, so the files met first are the ones that stay.
  const QFileInfoList files = folder.entryInfoList({QLatin1String(kFilePrefix) + u'*'}, QDir::Files, QDir::Time);
  // Counted from the start, wherever `used` stands in the list: with a limit of 4, it and the
  // three newest others remain.
  int left = 1;  // `used`
  for (const QFileInfo& file : files) {
    if (file.absoluteFilePath() == QFileInfo(used).absoluteFilePath()) continue;
    if (left < kMostCaptionSizeFiles) {
      ++left;
    } else {
      QFile::remove(file.absoluteFilePath());
    }
  }
}

void Ask(Remembered& r, const QString& measure, QSize size) {
  if (r.asked.contains(measure)) return;
  r.asked.insert(measure, size);
  r.order.push_back(measure);
}

}  // namespace

QString CaptionSizesFile(const QString& folder, const QByteArray& fingerprint) {
  return QDir(folder).filePath(QLatin1String(kFilePrefix) + QString::fromLatin1(fingerprint.left(8).toHex()));
}

void RememberCaptionSizes(const QString& folder, const QByteArray& fingerprint) {
  // Sizes noted since an earlier call are dropped unwritten.
  delete remembered;
  remembered = nullptr;
  if (fingerprint.isEmpty() || folder.isEmpty()) return;
  const QString file = CaptionSizesFile(folder, fingerprint);
  remembered = new Remembered{file, fingerprint, ReadSizes(file, fingerprint), {}, {}};
}

bool KeepRememberedCaptionSizes() {
  if (!remembered) return true;
  // Taken out before the file work, so remembering has ended even if the write fails.
  const Remembered r = std::move(*remembered);
  delete remembered;
  remembered = nullptr;
  bool kept = true;
  // Stored sizes that were not asked for again count as a difference: with a and b stored and only
  // a asked for, the file is rewritten without b.
  if (r.asked == r.stored) {
    ::utimensat(AT_FDCWD, QFile::encodeName(r.file).constData(), nullptr, 0);
  } else {
    QDir().mkpath(QFileInfo(r.file).absolutePath());
    kept = WriteFileAtomic(r.file, SizesFile(r));
  }
  RemoveFilesUsedLongestAgo(QFileInfo(r.file).absoluteDir(), r.file);
  return kept;
}

bool RememberingCaptionSizes() { return remembered != nullptr; }

std::optional<QSize> RememberedCaptionSize(const QString& measure) {
  if (!remembered) return std::nullopt;
  const auto it = remembered->stored.constFind(measure);
  if (it == remembered->stored.constEnd()) return std::nullopt;
  // A hit is noted as well, or the size would be missing from the next file.
  Ask(*remembered, measure, *it);
  return *it;
}

void NoteCaptionSize(const QString& measure, QSize size) {
  if (remembered) Ask(*remembered, measure, size);
}

QString CaptionMeasure(const QString& fontKey, const QString& text, bool wordWrap, int widthPx, int border) {
  // The unit separator stands in none of the parts; a text holding it only makes another measure.
  constexpr QChar kSeparator(0x1F);
  // An unwrapped caption gets -1 for any width, so widths 80 and 120 share one measure; wrapped,
  // they make two.
  return fontKey + kSeparator + text + kSeparator + QString::number(wordWrap ? widthPx : -1) + kSeparator +
         QString::number(border);
}

}  // namespace sundrel
