// A program that never ends, with a second thread waiting in a function of its own name: what the
// test watchdog's backtraces must show (support/watchdog_test.sh).
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::mutex lock;
std::condition_variable never;

[[gnu::noinline]] void WaitsForeverInASecondThread() {
  std::unique_lock<std::mutex> held(lock);
  never.wait(held, [] { return false; });
}

}  // namespace

int main() {
  std::thread second(WaitsForeverInASecondThread);
  second.join();
}
