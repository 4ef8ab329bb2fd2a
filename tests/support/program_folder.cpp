/*
 * Gives a test its own temporary folder, empty or filled from the sample, and reads and writes
 * data files in it by relative path. The paths of a test's files go through FilePath, which
 * accepts both separators, and the writers make the parent folders first. WritePlain and
 * CopyFromSample end in WriteBytes, while WriteRtf hands the text to SaveDocumentRtf. The folder
 * lives as long as the object, since its QTemporaryDir deletes it at the end.
 */
#include "support/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/text_files.h"
#include "build_paths.h"

namespace sundrel::testing {

ProgramFolder::ProgramFolder() = default;

namespace {

const QString kProgram = QStringLiteral("sundrel");
// The module the program loads beside it (platform/backends.h).
const QString kBackends = QStringLiteral("sundrel-backends.so");

}  // namespace

ProgramFolder ProgramFolder::CopyOfSample(bool withProgram) {
  ProgramFolder folder;
  const QDir source(QStringLiteral(SUNDREL_PROGRAM_DIR));
  QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString relative = source.relativeFilePath(file);
    // `relative` is the whole path below the sample, so only the two files at its top are held
    // back, not files of the same name deeper down.
    if ((relative == kProgram || relative == kBackends) && !withProgram) continue;
    const QString target = QDir(folder.Path()).filePath(relative);
    // copy_file makes no folders, so the target's must exist first.
    QDir().mkpath(QFileInfo(target).path());
    // Copied without QFile::copy, which syncs every file to the disk: a test's folder is thrown
    // away, and on a busy disk the syncs of its 400 files held each test up for seconds.
    std::error_code error;
    std::filesystem::copy_file(QFile::encodeName(file).toStdString(), QFile::encodeName(target).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    // A failed file does not stop the copy; the first one's name is kept and later ones do not
    // replace it.
    if (error && folder.copyError_.isEmpty()) folder.copyError_ = relative;
  }
  return folder;
}

QString ProgramFolder::ProgramPath() const { return QDir(Path()).filePath(kProgram); }

QString ProgramFolder::FilePath(const QString& relative) const {
  QString r = relative;
  r.replace('\\', '/');
  return QDir(Path()).filePath(r);
}

void ProgramFolder::WriteBytes(const QString& relative, const QByteArray& bytes) const {
  const QString path = FilePath(relative);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

bool ProgramFolder::CopyFromSample(const QString& relative) const {
  // The sample is opened without FilePath, so the separators are changed here as well.
  QString r = relative;
  r.replace('\\', '/');
  QFile sample(QDir(QStringLiteral(SUNDREL_PROGRAM_DIR)).filePath(r));
  if (!sample.open(QIODevice::ReadOnly)) return false;
  WriteBytes(relative, sample.readAll());
  return true;
}

void ProgramFolder::WriteRtf(const QString& relative, const QString& text) const {
  QDir().mkpath(QFileInfo(FilePath(relative)).path());
  SaveDocumentRtf(FilePath(relative), text);
}

void ProgramFolder::WritePlain(const QString& relative, const QString& text) const {
  WriteBytes(relative, EncodeGbk(text));
}

// A file that gives no text reads as an empty string, the same as an empty document; Exists tells
// whether it is there.
QString ProgramFolder::ReadText(const QString& relative) const {
  return ReadDocumentText(FilePath(relative)).value_or(QString());
}

QByteArray ProgramFolder::ReadBytes(const QString& relative) const {
  return ReadFileBytes(FilePath(relative)).value_or(QByteArray());
}

bool ProgramFolder::Exists(const QString& relative) const { return QFileInfo::exists(FilePath(relative)); }

void ProgramFolder::Remove(const QString& relative) const { QFile::remove(FilePath(relative)); }

}  // namespace sundrel::testing
