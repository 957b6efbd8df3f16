#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/numeric.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// The parts of a drive path: drive-relative components, without "." and with
// ".." applied (never above the drive).
std::vector<std::string> components(const std::string& abs) {
    std::vector<std::string> out;
    std::string part;
    auto flush = [&] {
        if (part.empty() || part == ".") {
        } else if (part == "..") {
            if (!out.empty()) out.pop_back();
        } else {
            out.push_back(part);
        }
        part.clear();
    };
    size_t i = (abs.size() >= 2 && abs[1] == ':') ? 2 : 0;
    for (; i < abs.size(); ++i) {
        char c = abs[i];
        if (c == '\\' || c == '/') flush();
        else part.push_back(c);
    }
    flush();
    return out;
}

// Glob match of a file name against a pattern with * and ?, ignoring case.
bool matches(const std::u32string& name, const std::u32string& pat, size_t i = 0, size_t j = 0) {
    while (j < pat.size()) {
        if (pat[j] == U'*') {
            for (size_t k = i; k <= name.size(); ++k)
                if (matches(name, pat, k, j + 1)) return true;
            return false;
        }
        if (i >= name.size()) return false;
        if (pat[j] != U'?' && pat[j] != name[i]) return false;
        ++i;
        ++j;
    }
    return i == name.size();
}

// The program writes Windows-1252. A file is read as UTF-8 only when it
// says so with a byte-order mark, or when it holds a byte that Windows-1252
// leaves undefined and is valid UTF-8 throughout.
std::string decode(const std::string& bytes) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.compare(0, bom.size(), bom) == 0) {
        const std::string_view rest = std::string_view(bytes).substr(bom.size());
        return looksUtf8(rest) ? std::string(rest) : fromCp1252(rest);
    }
    const bool undefiniert = bytes.find_first_of("\x81\x8D\x8F\x90\x9D") != std::string::npos;
    return undefiniert && looksUtf8(bytes) ? bytes : fromCp1252(bytes);
}

// FNV-1a over the bytes, 64 bits: the fingerprint of what a file holds.
constexpr std::uint64_t kFnvStart = 14695981039346656037ULL;

std::uint64_t fnv(std::uint64_t h, std::string_view bytes) {
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}

// The bytes of a file, from one open: what a reader checks and what it
// reads are one and the same, whatever another program does to the file's
// name meanwhile.
std::string readBytes(const DiskCalls& disk, const fs::path& p) {
    const int fd = disk.open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fault("File not found");
    std::string bytes;
    struct stat st {};
    bool fel = ::fstat(fd, &st) != 0;
    const bool mapp = !fel && S_ISDIR(st.st_mode);
    char buf[65536];
    while (!fel && !mapp) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fel = true;
        if (n <= 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (mapp) fault("Path/File access error");
    if (fel) fault("Device I/O error");
    return bytes;
}

// The lines of a file's bytes: CR LF, LF or CR ends a line.
std::vector<std::string> splitLines(const std::string& bytes) {
    const std::string text = decode(bytes);
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

Files::Files(fs::path drive)
    : disk{[](const char* path, int flags) { return ::open(path, flags); }, [](int fd) { return ::fsync(fd); },
           [](int fd, int operation) { return ::flock(fd, operation); },
           [](const char* from, const char* to) { return ::rename(from, to); }},
      drive_(std::move(drive)) {}

fs::path Files::defaultDrive() {
    if (const char* d = std::getenv("VELTRUM_DRIVE"); d != nullptr && *d != '\0') return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x != nullptr && *x != '\0')
        return fs::path(x) / "veltrum" / "c";
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0')
        return fs::path(h) / ".local" / "share" / "veltrum" / "c";
    return fs::temp_directory_path() / "veltrum" / "c";
}

std::string Files::absolute(const std::string& path) const {
    std::string p = path;
    bool hasDrive = p.size() >= 2 && p[1] == ':';
    bool rooted = hasDrive || (!p.empty() && (p[0] == '\\' || p[0] == '/'));
    std::string base = rooted ? std::string("C:") : cur_;
    if (hasDrive) p = p.substr(2);
    std::string out = "C:";
    for (const auto& c : components(rooted ? p : base + "\\" + p)) out += "\\" + c;
    if (out == "C:") out = "C:\\";
    return out;
}

fs::path Files::host(const std::string& path) const {
    const std::vector<std::string> parts = components(absolute(path));
    // A path spelt as on the drive is found with one look; otherwise each
    // part takes the name of the folder's entry that differs only in case.
    fs::path at = drive_;
    for (const auto& c : parts) at /= c;
    std::error_code ec;
    if (fs::exists(at, ec)) return at;
    at = drive_;
    for (const auto& c : parts) {
        fs::path exact = at / c;
        if (!fs::exists(exact, ec) && fs::is_directory(at, ec)) {
            for (const auto& e : fs::directory_iterator(at, ec)) {
                if (sameText(e.path().filename().string(), c)) {
                    exact = e.path();
                    break;
                }
            }
        }
        at = exact;
    }
    return at;
}

void Files::chDir(const std::string& path) {
    if (!dirExists(path)) fault("Path not found");
    cur_ = absolute(path);
}

bool Files::exists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(host(path), ec);
}

bool Files::dirExists(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(host(path), ec);
}

void Files::mkDir(const std::string& path) const {
    fs::path p = host(path);
    std::error_code ec;
    if (fs::exists(p, ec)) fault("Path/File access error");
    if (!fs::create_directory(p, ec) || ec) fault("Path not found");
}

void Files::kill(const std::string& path) const {
    fs::path p = host(path);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) fault("File not found");
    if (!fs::remove(p, ec) || ec) fault("Permission denied");
}

void Files::rename(const std::string& from, const std::string& to) const {
    fs::path a = host(from), b = host(to);
    std::error_code ec;
    if (!fs::exists(a, ec)) fault("File not found");
    if (fs::exists(b, ec)) fault("File already exists");
    fs::rename(a, b, ec);
    if (ec) fault("Path/File access error");
}

void Files::renameEach(const std::string& folder,
                       const std::vector<std::pair<std::string, std::string>>& names) const {
    const fs::path dir = host(folder);
    std::error_code ec;
    // The folder's names by their capitals: names compare case-insensitively,
    // as the project's files expect (lang.txt / LANG.txt).
    std::map<std::string, std::string> finns;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        finns[UCase(name)] = name;
    }
    // Names relative to the folder, opened once: no path walk per rename.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    for (const auto& [from, to] : names) {
        const auto a = finns.find(UCase(from));
        if (a == finns.end() || finns.count(UCase(to)) != 0) continue;
        if (::renameat(fd, a->second.c_str(), fd, fs::path(to).c_str()) != 0) continue;
        finns.erase(a);
        finns[UCase(to)] = to;
    }
    ::close(fd);
}

std::vector<std::string> Files::readLines(const std::string& path) const {
    return splitLines(readBytes(disk, host(path)));
}

std::vector<std::string> Files::readLines(const std::string& path, std::uint64_t& fingerprint) const {
    const std::string bytes = readBytes(disk, host(path));
    fingerprint = fnv(kFnvStart, bytes);
    return splitLines(bytes);
}

void Files::writeLines(const std::string& path, const std::vector<std::string>& lines) const {
    OutFile f(*this, path);
    for (const auto& l : lines) f.print(l);
    f.close();
}

void Files::appendLines(const std::string& path, const std::vector<std::string>& lines) const {
    OutFile f(*this, path, true);
    for (const auto& l : lines) f.print(l);
    f.close();
}

std::vector<std::string> Files::fileNames(const std::string& folder, const std::string& pattern) const {
    std::vector<std::string> out;
    std::error_code ec;
    // Several patterns are separated by ";".
    std::vector<std::u32string> pats;
    for (size_t from = 0; from <= pattern.size();) {
        const size_t to = std::min(pattern.find(';', from), pattern.size());
        pats.push_back(codepoints(UCase(pattern.substr(from, to - from))));
        from = to + 1;
    }
    for (const auto& e : fs::directory_iterator(host(folder), ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string name = e.path().filename().string();
        const std::u32string key = codepoints(UCase(name));
        if (std::any_of(pats.begin(), pats.end(), [&](const std::u32string& p) { return matches(key, p); }))
            out.push_back(name);
    }
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
    return out;
}

std::vector<std::string> Files::folderNames(const std::string& folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(host(folder), ec))
        if (e.is_directory(ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
    return out;
}

bool Files::isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("\\/:") == std::string::npos;
}

namespace {

// The process whose save made a new file of the name "~<name>.<pid>-<n>.tmp",
// or 0 when the name is not one of those.
pid_t sparprocess(const std::string& namn) {
    constexpr std::string_view slut = ".tmp";
    if (namn.size() < 2 + slut.size() || namn[0] != '~' || namn.compare(namn.size() - slut.size(), slut.size(), slut) != 0)
        return 0;
    const std::string mitt = namn.substr(0, namn.size() - slut.size());
    const size_t streck = mitt.rfind('-'), punkt = mitt.rfind('.', streck);
    const auto siffror = [&](size_t fran, size_t till) {
        return till > fran && std::all_of(mitt.begin() + static_cast<long>(fran), mitt.begin() + static_cast<long>(till),
                                          [](char c) { return c >= '0' && c <= '9'; });
    };
    if (streck == std::string::npos || punkt == std::string::npos || !siffror(punkt + 1, streck) ||
        !siffror(streck + 1, mitt.size()) || streck - punkt > 10)
        return 0;
    return static_cast<pid_t>(std::stol(mitt.substr(punkt + 1, streck - punkt - 1)));
}

bool korsInte(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::uint64_t Files::fingerprint(const std::string& path) const { return fnv(kFnvStart, readBytes(disk, host(path))); }

void Files::removeLeftovers(const std::string& folder) const {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(host(folder), ec)) {
        const pid_t pid = sparprocess(e.path().filename().string());
        if (pid > 0 && pid != ::getpid() && korsInte(pid) && e.is_regular_file(ec)) fs::remove(e.path(), ec);
    }
}

InFile::InFile(const Files& files, const std::string& path) : lines_(files.readLines(path)) {}

std::string InFile::lineInput() {
    if (eof()) fault("Input past end of file");
    return lines_[next_++];
}

namespace {

// The file a write replaces: a link is followed to the file it names.
fs::path foljLank(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_symlink(p, ec)) return p;
    const fs::path t = fs::weakly_canonical(p, ec);
    return ec ? p : t;
}

// A new file beside `p`, opened for writing; its name is unique among the
// windows of this program and the programs on the drive, and short, so that
// it fits wherever the name `p` fits. It names the process, so that a start
// can tell the file of a save killed half way (Files::removeLeftovers).
int nyfil(const fs::path& p, fs::path& temp) {
    static std::atomic<unsigned> nummer{0};
    for (;;) {
        temp = p.parent_path() / ("~veltrum." + std::to_string(::getpid()) + "-" + std::to_string(nummer++) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

}  // namespace

OutFile::OutFile(const Files& files, const std::string& path, bool append)
    : files_(files), final_(foljLank(files.host(path))), hash_(kFnvStart) {
    std::error_code ec;
    ersatter_ = fs::is_regular_file(final_, ec);
    // A file the user may not write is not replaced either.
    if (ersatter_ && ::access(final_.c_str(), W_OK) != 0) fault("Permission denied");
    if (append && ersatter_) {
        std::ifstream in(final_, std::ios::binary);
        buffer_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) fault("Device I/O error");
    }
    fd_ = nyfil(final_, temp_);
    if (fd_ < 0) fault("Path not found");
    // The new file keeps the old one's permissions.
    if (ersatter_) fs::permissions(temp_, fs::status(final_, ec).permissions(), ec);
}

OutFile::~OutFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void OutFile::print(const std::string& line) { write(toCp1252(line) + "\r\n"); }

void OutFile::write(const std::string& bytes) {
    buffer_ += bytes;
    if (buffer_.size() >= 65536) flush();
}

std::uint64_t OutFile::fingerprint() const { return fnv(hash_, buffer_); }

void OutFile::flush() {
    hash_ = fnv(hash_, buffer_);
    for (size_t gjort = 0; gjort < buffer_.size();) {
        const ssize_t n = ::write(fd_, buffer_.data() + gjort, buffer_.size() - gjort);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fault("Device I/O error");
        gjort += static_cast<size_t>(n);
    }
    buffer_.clear();
}

void OutFile::close() { close({}); }

void OutFile::close(const std::function<void()>& fore) {
    flush();
    const int fd = fd_;
    fd_ = -1;
    const bool paDisken = !sync_ || files_.disk.fsync(fd) == 0;
    if (::close(fd) != 0 || !paDisken) fault("Device I/O error");
    if (fore) fore();
    if (sync_) syncFolder();
    // The new file and the old one change names in one step, and the old
    // one, now under the new file's name, goes: a plain rename over the old
    // file would make some file systems write the new one out at once, a wait
    // on every calculation. Without an old file, or where the file system
    // cannot exchange names, the new file is renamed.
    if (ersatter_ && ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, final_.c_str(), RENAME_EXCHANGE) == 0)
        ::unlink(temp_.c_str());
    else if (::rename(temp_.c_str(), final_.c_str()) != 0)
        fault("Path/File access error");
    temp_.clear();
    if (sync_) syncFolder();
}

// The folder's names as they stand reach the disk.
void OutFile::syncFolder() const {
    const int fd = ::open(final_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool paDisken = fd >= 0 && files_.disk.fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!paDisken) fault("Device I/O error");
}

namespace {

// The first line of a small file, "" when it cannot be read.
std::string forstaRad(const fs::path& p) {
    std::ifstream in(p);
    std::string rad;
    std::getline(in, rad);
    return rad;
}

// A running process as the marker of a lock names it: the computer, its
// start (the boot), the process number and when that process started, so
// that a number used again by a later process names another; "" when no
// process of the number runs.
std::string processnamn(pid_t pid) {
    const std::string stat = forstaRad("/proc/" + std::to_string(pid) + "/stat");
    const size_t slut = stat.rfind(')');
    if (slut == std::string::npos) return "";
    // The process's start is the 20th field after its name.
    std::istringstream falt(stat.substr(slut + 1));
    std::string start;
    for (int i = 0; i < 20 && falt >> start; ++i) {
    }
    char dator[256] = {};
    ::gethostname(dator, sizeof dator - 1);
    return std::string(dator) + " " + forstaRad("/proc/sys/kernel/random/boot_id") + " " + std::to_string(pid) + " " +
           start;
}

// The locks by marker that this process holds, by their markers' texts.
std::set<std::string>& egnaMarkorer() {
    static std::set<std::string> markorer;
    return markorer;
}

// True when the marker's holder may still run: its process runs (in this
// process, its lock is held), or it runs on another computer, where it
// cannot be told.
bool markorensHallareKor(const std::string& markor) {
    std::istringstream falt(markor);
    std::string dator, start;
    pid_t pid = 0;
    falt >> dator >> start >> pid;
    const std::string har = processnamn(::getpid());
    if (dator != har.substr(0, har.find(' '))) return true;
    if (pid == ::getpid()) return egnaMarkorer().count(markor) != 0;
    const std::string namn = processnamn(pid);
    return !namn.empty() && markor.compare(0, namn.size() + 1, namn + " ") == 0;
}

constexpr const char* kMarkor = "~veltrum.lock";

// Removes the marker file `fil` when it still holds `markor`, the text of a
// holder that no longer runs. Two programs may find that marker at once: the
// file is first moved aside to a name of this process's own, one step that no
// other can split, and a marker that another took the folder with in the
// meantime is put back, never removed. False when the folder is another's.
bool taBortMarkor(const DiskCalls& disk, const fs::path& fil, const std::string& markor) {
    static std::atomic<unsigned> nummer{0};
    // Named as the new file of a save, so that the next start removes it
    // should this process be killed before it does.
    const fs::path undan = fil.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(nummer++) + ".tmp";
    // Gone already: the folder is free to take.
    if (disk.rename(fil.c_str(), undan.c_str()) != 0) return errno == ENOENT;
    const bool gammal = forstaRad(undan) == markor;
    if (!gammal && ::link(undan.c_str(), fil.c_str()) != 0 && errno != EEXIST) ::rename(undan.c_str(), fil.c_str());
    ::unlink(undan.c_str());
    return gammal;
}

// Takes a folder by a marker file made only where none is; the marker of a
// holder that no longer runs is removed first. Returns the marker's text,
// "" when another holder has the folder.
std::string taMarkor(const DiskCalls& disk, const fs::path& mapp) {
    static std::atomic<unsigned> nummer{0};
    const fs::path fil = mapp / kMarkor;
    for (int forsok = 0; forsok < 3; ++forsok) {
        const int fd = ::open(fil.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            const std::string markor = processnamn(::getpid()) + " " + std::to_string(nummer++);
            const std::string rad = markor + "\n";
            const bool skrivet = ::write(fd, rad.data(), rad.size()) == static_cast<ssize_t>(rad.size());
            ::close(fd);
            if (skrivet) return markor;
            ::unlink(fil.c_str());
            return "";
        }
        if (errno != EEXIST) return "";
        const std::string markor = forstaRad(fil);
        if (markorensHallareKor(markor) || !taBortMarkor(disk, fil, markor)) return "";
    }
    return "";
}

bool sammaMapp(int fd, const fs::path& p) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(p.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FolderLock::FolderLock(const Files& files, const std::string& path)
    : path_(files.host(path)), fd_(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0 || files.disk.flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        taken_ = true;
    } else {
        // The file system cannot lock: a marker file holds the folder.
        marker_ = taMarkor(files.disk, path_);
        taken_ = marker_.empty();
        if (!taken_) egnaMarkorer().insert(marker_);
    }
    if (!taken_) return;
    ::close(fd_);
    fd_ = -1;
}

bool FolderLock::held() const {
    return fd_ >= 0 && sammaMapp(fd_, path_) && (marker_.empty() || forstaRad(path_ / kMarkor) == marker_);
}

void FolderLock::release() {
    if (held() && !marker_.empty()) ::unlink((path_ / kMarkor).c_str());
    if (!marker_.empty()) egnaMarkorer().erase(marker_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    marker_.clear();
}

FolderLock::~FolderLock() { release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : path_(std::move(other.path_)),
      marker_(std::exchange(other.marker_, {})),
      fd_(std::exchange(other.fd_, -1)),
      taken_(std::exchange(other.taken_, false)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        marker_ = std::exchange(other.marker_, {});
        fd_ = std::exchange(other.fd_, -1);
        taken_ = std::exchange(other.taken_, false);
    }
    return *this;
}

}  // namespace rt
