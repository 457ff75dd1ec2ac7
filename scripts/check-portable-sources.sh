#!/bin/sh
# Fails when code a phone build compiles reaches past standard C++ and SDL to the system: a POSIX
# or glibc header, call or constant anywhere in SRC_DIR outside platform/ (where the desktop's
# implementations of the engine's seams live) and relay/ (a Linux server program of its own).
# Prints each such line as FILE:LINE:TEXT; comments are not read.
#   scripts/check-portable-sources.sh [SRC_DIR]   (default: src beside this script)
#   scripts/check-portable-sources.sh --self-test  (the check itself, on a small tree of its own)
set -eu

headers='unistd|fcntl|pwd|grp|dirent|malloc|pthread|dlfcn|poll|sched|spawn|termios|syslog|glob'
headers="$headers|signal|strings"
headers="$headers|netdb|libgen|semaphore|execinfo|(sys|arpa|netinet|net|linux|asm)/[a-z0-9_/]+"
calls='fork|vfork|exec[lv]p?e?|waitpid|getpid|getppid|gettid|get[e]?[ug]id|getpw(uid|nam)(_r)?'
calls="$calls|set[ug]id|umask|mkfifo|fchmod|fchown|fdopen|fileno|fsync|fdatasync|fcntl|ioctl"
calls="$calls|mmap|munmap|renameat2?|openat|statvfs|fstatvfs|[sg]etpriority|syscall|malloc_trim"
calls="$calls|mallopt|getrandom|posix_[a-z_]+|pthread_[a-z_]+|sysconf|isatty|sigaction|popen"
calls="$calls|mkstemp|mkdtemp|realpath|dl(open|sym|close|error)|(open|read|close)dir|getcwd|chdir"
calls="$calls|readlink|symlink|ftruncate|lseek|inet_(pton|ntop|addr)|setsockopt"
# Names the standard library has too (a member write(), std::rename) count only when called in
# the global namespace, as a system call is.
globals='open|close|read|write|stat|lstat|fstat|access|mkdir|rmdir|chmod|chown|unlink|kill|pipe'
globals="$globals|dup2?|pause|alarm|sleep|usleep|nanosleep"
constants='EDQUOT|O_[A-Z]+|S_IS[A-Z]+|S_I[RWX](USR|GRP|OTH)|RENAME_[A-Z]+|AT_FDCWD|PRIO_[A-Z]+'
constants="$constants|SYS_[a-z_]+|MAP_[A-Z]+|SIG(PIPE|CHLD|KILL|HUP|USR[12]|ALRM|STOP|CONT)"
pattern="#[[:space:]]*include[[:space:]]*<($headers)\\.h>"
pattern="$pattern|\\b($calls)[[:space:]]*\\("
pattern="$pattern|(^|[^A-Za-z0-9_>.])::($globals)[[:space:]]*\\("
pattern="$pattern|\\b($constants)\\b"
pattern="$pattern|\"/proc(/|\")|getenv[[:space:]]*\\([[:space:]]*\"HOME\""

# Prints the offending lines of every source file under $1 outside its platform/ and relay/.
scan() {
    find "$1" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.c' \) \
        ! -path "$1/platform/*" ! -path "$1/relay/*" | LC_ALL=C sort |
        while read -r file; do
            # A comment runs from // at the start or after a blank ("http://" is no comment).
            sed -E 's@(^|[[:space:]])//.*$@@' "$file" | grep -nE "$pattern" | sed "s@^@$file:@" ||
                true
        done
}

self_test() {
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/engine" "$tree/platform/device" "$tree/relay"
    # One line of each kind, each of which must be reported on its own.
    cat >"$tree/engine/Caught.cpp" <<'EOF'
#include <unistd.h>
#include <sys/stat.h>
#  include <malloc.h>
pid_t child = fork();
int me = getpid();
std::string home = std::getenv("HOME");
std::ifstream status("/proc/self/status");
malloc_trim(0);
long tid = syscall(SYS_gettid);
pthread_setname_np(pthread_self(), "music");
renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_NOREPLACE);
int fd = ::open(path, O_RDONLY | O_CLOEXEC);
if (::stat(p.c_str(), &st) != 0) return;
return error == EDQUOT;
setpriority(PRIO_PROCESS, 0, 10); // and a comment after the call
#include <signal.h>
std::signal(SIGPIPE, SIG_IGN);
void* lib = dlopen("libfoo.so", 0);
DIR* d = opendir(folder);
EOF
    # What the standard library and SDL have, and words in comments: none reported.
    cat >"$tree/engine/Clean.cpp" <<'EOF'
#include <cstdio>
#include <csignal>
#include <SDL_thread.h>
std::rename(from.c_str(), to.c_str());
fs::create_symlink(target, link);
link_.close();
rc = write(upsertInt_, key);
static size_t read(SDL_RWops* rw, void* into, size_t size, size_t count);
SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
const char* url = "https://example.com/proc/page"; // fork() here is only a word
// ::open(path, O_RDONLY) and fork() and /proc in a comment
EOF
    printf '#include <unistd.h>\npid_t child = fork();\n' >"$tree/platform/device/Child.cpp"
    printf '#include <sys/random.h>\ngetrandom(bytes, n, 0);\n' >"$tree/relay/Random.cpp"

    found=$(scan "$tree")
    expected=$(grep -c '' "$tree/engine/Caught.cpp")
    caught=$(printf '%s\n' "$found" | grep -c '/engine/Caught.cpp:' || true)
    stray=$(printf '%s\n' "$found" | grep -v '/engine/Caught.cpp:' | grep -c . || true)
    if [ "$caught" -ne "$expected" ] || [ "$stray" -ne 0 ]; then
        echo "check-portable-sources: the check caught $caught of $expected lines and reported" \
            "$stray it should not have:"
        printf '%s\n' "$found"
        exit 1
    fi
    echo "check-portable-sources: the check reports each of $expected kinds and nothing else"
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
    exit 0
fi
src=${1:-$(dirname "$0")/../src}
found=$(scan "$src")
if [ -n "$found" ]; then
    printf '%s\n' "$found"
    echo "check-portable-sources: POSIX-only code outside src/platform/ and src/relay/;" \
        "put it behind an engine seam (engine/files/LocalFiles, engine/WorkerThreads) instead"
    exit 1
fi
echo "check-portable-sources: nothing outside src/platform/ and src/relay/ reaches past" \
    "standard C++ and SDL"
