#pragma once
// The program's pictures decoded ahead, while the windows are built.
//
// The main window's controls read some fifty small pictures of one folder as they are made. A
// thread below the main thread's priority decodes the small pictures of that folder meanwhile
// (files of up to 16 KiB: the controls' icons, buttons and marks), in the folder's order;
// `ReadPicture` takes a picture from it instead of decoding it again. Each picture is given once:
// a later read decodes the file as any other. A picture that the thread has not reached yet is decoded by the
// caller itself (and skipped by the thread); one that the thread is decoding is waited for. Where
// the thread could not read a file, the caller reads it and reports it as it would have.
#include <QImage>
#include <QString>
#include <optional>

namespace sundrel {

// Decodes the pictures of `folder` in a thread of its own for as long as it lives (the running
// program: the whole of main()) or until EndPicturesAhead; its end waits for the thread and drops
// what was not taken. While one lives a second does nothing.
class PicturesAhead {
 public:
  explicit PicturesAhead(const QString& folder);
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

 private:
  bool owner_ = false;
};

// The picture of `path` (a path in the folder, as the program's data paths name it) decoded
// ahead; none when no thread runs, when the file is not among its pictures, when it was already
// given or the thread could not read it, and when the thread has not reached it yet.
std::optional<QImage> TakePictureAhead(const QString& path);

// Once the windows are built: the thread starts on no further picture and is waited for, and the
// pictures that were not taken are dropped, so that they do not stay in memory; pictures are then
// decoded where they are read.
void EndPicturesAhead();

}  // namespace sundrel
