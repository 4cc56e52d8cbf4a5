#pragma once
// What befalls the files of a folder, in the order it befalls them: the kernel's inotify events,
// queued as they happen whatever the timing of the writer and the reader, so that a test sees
// every write and rename of a file and never guesses from what it happened to read.
#include "guardia.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zk::optimo {

struct Suceso {
    std::string nombre; // the file's name in the folder
    std::uint32_t mascara;
};

class SucesosCarpeta {
public:
    // The writes (in place or by creation), renames and removals of the folder's files.
    static constexpr std::uint32_t vistos =
        IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

    explicit SucesosCarpeta(const std::filesystem::path& carpeta)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd_, 0) << std::strerror(errno);
        if (fd_ >= 0) {
            EXPECT_GE(inotify_add_watch(fd_, carpeta.c_str(), vistos), 0) << std::strerror(errno);
        }
    }
    ~SucesosCarpeta()
    {
        if (fd_ >= 0) close(fd_);
    }
    SucesosCarpeta(const SucesosCarpeta&) = delete;
    SucesosCarpeta& operator=(const SucesosCarpeta&) = delete;

    // Reads the events as they come until `basta` holds for those read; false when `limite`
    // passes first (a writer that never does what is awaited, not a slow one).
    bool espera(const std::function<bool(const std::vector<Suceso>&)>& basta,
                std::chrono::milliseconds limite = std::chrono::milliseconds(zk::prueba::kGuardiaMs))
    {
        const auto fin = std::chrono::steady_clock::now() + limite;
        for (;;) {
            lee();
            if (basta(sucesos_)) return true;
            const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
            if (fd_ < 0 || queda.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            poll(&p, 1, int(queda.count()));
        }
    }
    // Every event queued so far, in order.
    const std::vector<Suceso>& todos()
    {
        lee();
        return sucesos_;
    }

private:
    void lee()
    {
        alignas(inotify_event) char b[1 << 16];
        for (ssize_t n; fd_ >= 0 && (n = read(fd_, b, sizeof b)) > 0;)
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(b + i);
                // A queue that overflowed lost events: what is left proves nothing.
                EXPECT_EQ(e->mask & IN_Q_OVERFLOW, 0u) << "inotify queue overflowed";
                if (e->len > 0) sucesos_.push_back({e->name, e->mask});
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
    }

    int fd_;
    std::vector<Suceso> sucesos_;
};

// How many events on `nombre` have one of the bits of `mascara`.
inline std::size_t cuantos(const std::vector<Suceso>& s, const std::string& nombre, std::uint32_t mascara)
{
    std::size_t n = 0;
    for (const Suceso& x : s) n += x.nombre == nombre && (x.mascara & mascara);
    return n;
}

} // namespace zk::optimo
