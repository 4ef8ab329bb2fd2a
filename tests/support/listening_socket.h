#pragma once
// A local (Unix) socket that listens at a path for as long as it lives, as a server's does; the
// path is removed at the end.

#include <QByteArray>

namespace sundrel::testing {

class ListeningSocket {
 public:
  explicit ListeningSocket(QByteArray path);
  ~ListeningSocket();
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

  bool Listening() const { return fd_ >= 0; }
  // Stops listening but leaves the socket file behind, as a server that died does.
  void Close();

 private:
  QByteArray path_;
  int fd_ = -1;
};

}  // namespace sundrel::testing
