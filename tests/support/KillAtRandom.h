#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace testsupport {

// Runs `work` (which never returns) in a child process and kills the child with SIGKILL after
// `delay`, as a power cut or a killed program would stop it. True when the child was killed
// (false when it could not be started or ended by itself).
template <class Work>
bool runAndKill(std::chrono::microseconds delay, Work work) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        work();
        _exit(0);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testsupport
