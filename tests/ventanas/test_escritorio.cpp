// A desktop ends with the program that started it, however that program ends: killed by CTest
// at its time-out or fallen on an abort, a run leaves no Xvfb nor window manager behind.
#include "escritorio_x.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace zk::prueba {
namespace {

// A process the kernel was told to kill is gone at its next turn: the bound only ends a test
// whose desktop outlives its program, and the pid's file descriptor names that very process.
constexpr int kFinMs = 120000;

int pidfd(int pid) { return int(syscall(SYS_pidfd_open, pid, 0)); }
bool termina(int fd, int limiteMs)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, limiteMs) == 1;
}

// Runs the program that starts a desktop under `gestor`; its pid, and what it said.
int lanzaHijo(const char* gestor, std::string& dicho)
{
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tubo[1], STDOUT_FILENO);
        execl(ZK_ESCRITORIO_HIJO, ZK_ESCRITORIO_HIJO, gestor, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    char c = 0;
    while (pid > 0 && read(tubo[0], &c, 1) == 1 && c != '\n') dicho += c;
    close(tubo[0]);
    return pid;
}

TEST(Escritorio, EndsWithTheProgramThatStartedItHoweverItEnds)
{
    const struct {
        const char* gestor;
        const char* final;
        int senal;
    } casos[] = {
        {"openbox", "killed", SIGKILL}, {"openbox", "aborted", SIGABRT},
        {"twm", "killed", SIGKILL},     {"twm", "aborted", SIGABRT},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.gestor) + ", " + c.final);
        std::string dicho;
        const int hijo = lanzaHijo(c.gestor, dicho);
        ASSERT_GT(hijo, 0);
        int xvfb = 0, gestor = 0;
        const bool leidos = std::sscanf(dicho.c_str(), "%d %d", &xvfb, &gestor) == 2 && xvfb > 0 && gestor > 0;
        // Taken while the program lives: its children cannot have been reaped, nor their pids reused.
        const int procesos[] = {leidos ? pidfd(xvfb) : -1, leidos ? pidfd(gestor) : -1};
        kill(hijo, leidos ? c.senal : SIGKILL);
        int estado = 0;
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(leidos) << "the program started no desktop: \"" << dicho << "\"";
        EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == c.senal);
        const char* nombres[] = {"Xvfb", c.gestor};
        bool quedan = false;
        for (int i = 0; i < 2; ++i) {
            EXPECT_GE(procesos[i], 0) << nombres[i] << " had ended before its program";
            if (procesos[i] < 0) continue;
            // One left says it all: the next is not waited for as long.
            const bool fin = termina(procesos[i], quedan ? 0 : kFinMs);
            EXPECT_TRUE(fin) << nombres[i] << " outlived the program that started it";
            quedan = quedan || !fin;
            syscall(SYS_pidfd_send_signal, procesos[i], SIGKILL, nullptr, 0);
            close(procesos[i]);
        }
        if (quedan) break; // each case more would wait as long to say the same
    }
}

} // namespace
} // namespace zk::prueba
