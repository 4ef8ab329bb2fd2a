// A stand-in for JACK's client library, preloaded into the program by the blocked-sound test: its
// client opening never returns, as the real one's does when a process killed inside it left the
// lock of JACK's metadata database (/dev/shm/jack_db-*) taken. On entering it touches the file
// that BLOCKING_JACK_MARK names, so that the test knows the opening has begun.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" __attribute__((visibility("default"))) void* jack_client_open(const char* /*name*/, int /*options*/,
                                                                           int* /*status*/, ...) {
  if (const char* mark = getenv("BLOCKING_JACK_MARK")) {
    const int fd = open(mark, O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) close(fd);
  }
  for (;;) pause();
}
