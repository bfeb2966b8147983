// kill_during_save SAVE_DIR DELAY_US PROGRAM ARGS...: starts PROGRAM, waits
// until it begins writing into SAVE_DIR (the first file created there), lets
// DELAY_US microseconds pass and kills it with SIGKILL. Prints "killed" or,
// when the program ended first, "finished CODE". Watching the folder with
// inotify puts the kill inside the few milliseconds the saving takes, which
// a timer started with the program would almost never hit.
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

bool hasEnded(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, id_t(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
}

int finished(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    std::printf("finished %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: kill_during_save SAVE_DIR DELAY_US PROGRAM ARGS...\n");
        return 2;
    }
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, argv[1], IN_CREATE) < 0) {
        std::perror("inotify");
        return 2;
    }
    const long delayUs = std::strtol(argv[2], nullptr, 10);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    pollfd event{watch, POLLIN, 0};
    for (;;) {
        if (hasEnded(child)) return finished(child);
        if (poll(&event, 1, 5) > 0) break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    if (hasEnded(child)) return finished(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::printf("killed\n");
    return 0;
}
