// A full disk for the tests: while the object lives no file of the process
// may grow beyond a given size (the file-size limit, with the signal that a
// write beyond it sends ignored, so that the write fails as on a full disk);
// the flushes to the disk that the files of a host make; and what a test
// looks at afterwards: a file's bytes, a folder's names.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/testhost.h"

class FullSkiva {
public:
    explicit FullSkiva(rlim_t bytes = 0) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &fore_);
        rlimit grans = fore_;
        grans.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &grans);
    }
    ~FullSkiva() {
        setrlimit(RLIMIT_FSIZE, &fore_);
        std::signal(SIGXFSZ, signal_);
    }
    FullSkiva(const FullSkiva&) = delete;
    FullSkiva& operator=(const FullSkiva&) = delete;

private:
    void (*signal_)(int);
    rlimit fore_{};
};

// The flushes to the disk (fsync) that a host's files make while the object
// lives, in order: "fil <name>" for a file, "mapp <name>" for a folder, and
// "fil ~ny" for a new file not yet under its name; each followed by what
// `lage` says at that moment (the state of the file being saved, say).
class Diskskrivningar {
public:
    explicit Diskskrivningar(rt::Files& files, std::function<std::string()> lage = {})
        : files_(files), fore_(files.disk.fsync), lage_(std::move(lage)) {
        files.disk.fsync = [this](int fd) {
            logg.push_back(namn(fd) + (lage_ ? " " + lage_() : ""));
            return fore_(fd);
        };
    }
    ~Diskskrivningar() { files_.disk.fsync = fore_; }
    Diskskrivningar(const Diskskrivningar&) = delete;
    Diskskrivningar& operator=(const Diskskrivningar&) = delete;

    std::vector<std::string> logg;

private:
    static std::string namn(int fd) {
        const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd));
        const std::string n = p.filename().string();
        if (std::filesystem::is_directory(p)) return "mapp " + n;
        return "fil " + (n.rfind("~veltrum.", 0) == 0 ? std::string("~ny") : n);
    }
    rt::Files& files_;
    std::function<int(int)> fore_;
    std::function<std::string()> lage_;
};

inline std::string filbytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder of the host's drive, sorted.
inline std::vector<std::string> mappnamn(const TestHost& h, const std::string& mapp) {
    std::vector<std::string> namn;
    for (const auto& e : std::filesystem::directory_iterator(h.host(mapp))) namn.push_back(e.path().filename().string());
    std::sort(namn.begin(), namn.end());
    return namn;
}
