#!/bin/sh
# Shows why the sanitizer build's tests run with ASAN_OPTIONS=intercept_tls_get_addr=0 (see
# tests/CMakeLists.txt): a library loaded at run time whose thread-local block the sanitizer
# runtime takes for an old glibc's, 16 bytes into a page, crashes the leak check's tracer at exit.
# Prints the end of each run: first with the interception (the crash), then without it.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/block.c" <<'EOF'
__thread long slot;
long *touch(void) { slot = 1; return &slot; }
EOF
cat > "$dir/main.c" <<'EOF'
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <unistd.h>
enum { kThreads = 300 };
static long *(*touch)(void);
static pthread_barrier_t ready;
static void *run(void *unused) {
  (void)unused;
  touch();
  pthread_barrier_wait(&ready);
  pause();
  return 0;
}
int main(int argc, char **argv) {
  (void)argc;
  void *module = dlopen(argv[1], RTLD_NOW);
  if (!module) return 1;
  touch = (long *(*)(void))dlsym(module, "touch");
  pthread_barrier_init(&ready, 0, kThreads + 1);
  for (int i = 0; i < kThreads; ++i) {
    pthread_t thread;
    pthread_create(&thread, 0, run, 0);
  }
  pthread_barrier_wait(&ready);
  puts("every thread holds its block; the leak check runs at exit");
  return 0;
}
EOF
gcc -shared -fPIC -o "$dir/libblock.so" "$dir/block.c"
gcc -fsanitize=address -o "$dir/main" "$dir/main.c" -ldl -lpthread
# No spare static room for the module: its block is allocated, as GStreamer's plugins' are.
for options in "" "intercept_tls_get_addr=0"; do
  echo "ASAN_OPTIONS=$options"
  GLIBC_TUNABLES=glibc.rtld.optional_static_tls=0 ASAN_OPTIONS=$options "$dir/main" "$dir/libblock.so" 2>&1 |
    tail -n 4 || true
done
