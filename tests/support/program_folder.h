#pragma once
// Test fixtures: small program folders written by the test, and copies of the sample
// folder that a test may change freely.

#include <QString>
#include <QTemporaryDir>

namespace sundrel::testing {

class ProgramFolder {
 public:
  ProgramFolder();
  // A copy of the sample program folder laid out by the build; with `withProgram` the built
  // program too, so that it can be started on the copy (it finds its data beside itself).
  static ProgramFolder CopyOfSample(bool withProgram = false);
  // The program in the folder (there when the copy was made with it).
  QString ProgramPath() const;

  QString Path() const { return dir_.path(); }
  // Empty when every file of the copy was written; otherwise the first that was not (a full
  // disk shows here instead of as a program that cannot start).
  QString CopyError() const { return copyError_; }
  // A path inside the folder from a relative path written with "\" or "/".
  QString FilePath(const QString& relative) const;

  // Writes a data file as the program writes it: an RTF document whose text is `text`,
  // or GBK plain text. Folders are created as needed.
  void WriteRtf(const QString& relative, const QString& text) const;
  void WritePlain(const QString& relative, const QString& text) const;
  void WriteBytes(const QString& relative, const QByteArray& bytes) const;
  // Copies one file of the sample program folder to the same place here; false when the sample
  // has no such file.
  bool CopyFromSample(const QString& relative) const;
  QString ReadText(const QString& relative) const;
  QByteArray ReadBytes(const QString& relative) const;
  bool Exists(const QString& relative) const;
  void Remove(const QString& relative) const;

  ProgramFolder(ProgramFolder&&) = default;

 private:
  QTemporaryDir dir_;
  QString copyError_;
};

}  // namespace sundrel::testing
