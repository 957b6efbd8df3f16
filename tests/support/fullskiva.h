// A full disk for the tests: while the object lives no file of the process
// may grow beyond a given size (the file-size limit, with the signal that a
// write beyond it sends ignored, so that the write fails as on a full disk);
// and what a test looks at afterwards: a file's bytes, a folder's names.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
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
