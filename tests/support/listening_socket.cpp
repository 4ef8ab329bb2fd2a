/*
 * Binds a listening Unix socket at the given path; any step that fails leaves fd_ at -1, which
 * Listening reports.
 */
#include "support/listening_socket.h"

#include <algorithm>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sundrel::testing {

ListeningSocket::ListeningSocket(QByteArray path) : path_(std::move(path)) {
  sockaddr_un address{};
  // A path that fills sun_path is refused, which leaves room for the closing zero that the zeroed
  // address supplies.
  if (path_.isEmpty() || path_.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return;
  address.sun_family = AF_UNIX;
  std::copy(path_.begin(), path_.end(), address.sun_path);
  ::unlink(path_.constData());
  // The unlink above comes first because bind fails on a path that already exists.
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 4) != 0) Close();
}

ListeningSocket::~ListeningSocket() {
  Close();
  if (!path_.isEmpty()) ::unlink(path_.constData());
}

void ListeningSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace sundrel::testing
