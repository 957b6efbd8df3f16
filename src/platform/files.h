// Files and folders. Every path the program names, a drive path
// ("c:\dudidor\veltrum\namn.txt", or a name relative to the current folder),
// goes through one mapping of the drive to a host folder. Files are written
// as Windows-1252 text with CR LF line ends, the format the project files
// have always had, and read tolerant of LF and of UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// The system calls by which a file is opened for reading (open), a written
// file reaches the disk (fsync) and a folder is locked (flock). A test puts
// its own in to see the calls made, to stand for a file system that cannot
// lock, or to change a file the moment it is opened, as another program may.
struct DiskCalls {
    std::function<int(const char* path, int flags)> open;
    std::function<int(int fd)> fsync;
    std::function<int(int fd, int operation)> flock;
    std::function<int(const char* from, const char* to)> rename;
};

class Files {
public:
    // `drive` is the host folder that stands for drive C.
    explicit Files(std::filesystem::path drive);
    // VELTRUM_DRIVE when set, else a folder under the user's data directory.
    static std::filesystem::path defaultDrive();

    const std::filesystem::path& drive() const { return drive_; }

    // The current folder as a drive path, such as "C:\" or "c:\projekt".
    const std::string& curDir() const { return cur_; }
    // Faults when the folder does not exist.
    void chDir(const std::string& path);

    // Host path of a drive path; names compare case-insensitively, as the
    // project's files expect (lang.txt / LANG.txt). A path never leaves the
    // drive folder.
    std::filesystem::path host(const std::string& path) const;
    // A drive path made absolute ("c:\..."), backslashes kept.
    std::string absolute(const std::string& path) const;

    bool exists(const std::string& path) const;  // a file
    bool dirExists(const std::string& path) const;
    // MkDir: faults when the folder exists or cannot be made.
    void mkDir(const std::string& path) const;
    // Kill: faults when the file is missing.
    void kill(const std::string& path) const;
    void rename(const std::string& from, const std::string& to) const;
    // Renames in one folder, in the order given, each pair of plain names
    // (from, to); a pair whose file is missing or whose new name is taken is
    // left out. The folder is looked up and listed once for all the pairs.
    void renameEach(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& names) const;

    // Whole file as lines (faults when it cannot be read).
    std::vector<std::string> readLines(const std::string& path) const;
    // The same, with the fingerprint of the bytes the lines were read from:
    // one read, so that what the fingerprint vouches for is what the lines
    // hold, whatever another program does to the file meanwhile.
    std::vector<std::string> readLines(const std::string& path, std::uint64_t& fingerprint) const;
    void writeLines(const std::string& path, const std::vector<std::string>& lines) const;
    void appendLines(const std::string& path, const std::vector<std::string>& lines) const;

    // Names of the files in a folder matching a pattern such as "*.vtb"
    // (several separated by ";"),
    // sorted case-insensitively; and of its sub-folders.
    std::vector<std::string> fileNames(const std::string& folder, const std::string& pattern) const;
    std::vector<std::string> folderNames(const std::string& folder) const;

    // True when a typed name is a plain file name that stays in its folder
    // (no folder separators, no drive, not "." or "..").
    static bool isPlainName(const std::string& name);

    // The fingerprint of a file's bytes, as OutFile::fingerprint gives it for
    // the bytes it wrote (faults when the file cannot be read).
    std::uint64_t fingerprint(const std::string& path) const;
    // Removes from a folder the new files of saves that ended before their
    // file took its name (a killed program): "~<name>.<pid>-<n>.tmp" of a
    // process that no longer runs. A file of a running process is its save
    // under way and stays.
    void removeLeftovers(const std::string& folder) const;

    // The system calls the files and locks go through.
    DiskCalls disk;

private:
    std::filesystem::path drive_;
    std::string cur_ = "C:\\";
};

// A file opened for reading: lineInput() gives the next line, eof() tells
// whether one is left.
class InFile {
public:
    InFile(const Files& files, const std::string& path);  // faults when missing
    bool eof() const { return next_ >= lines_.size(); }
    // Faults past the end of the file.
    std::string lineInput();

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

// A file opened for output or append; each printed line is written as
// Windows-1252 with CR LF. The lines go to a new file beside the final name
// (an append copies the old lines first), under a short name of its own, so
// that any name the file system holds can be written; close() flushes and
// checks it and only then puts it in the old file's place, so that a file is
// replaced whole or not at all. A file that is not closed (a fault while its
// lines were made) is discarded, and the old file stays as it was. The
// constructor faults when the file cannot be made or the old one may not be
// written; print and close fault when the disk refuses the lines (a full
// disk, a size limit).
class OutFile {
public:
    OutFile(const Files& files, const std::string& path, bool append = false);
    ~OutFile();
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;

    void print(const std::string& line);
    // Bytes as they stand (a document the program made, a PDF).
    void write(const std::string& bytes);
    void close();
    // close(), running `fore` once the file is written whole, just before it
    // takes its name (the rotation of older copies).
    void close(const std::function<void()>& fore);
    // A save of the user's (a project, a printout): close() puts the new file
    // and its folder on the disk before the file takes its name, and the
    // folder again after, so that a power cut leaves the old file or the new
    // one whole under the name. Copies written at every edit and calculation
    // go without: losing one loses no work.
    void syncOnClose() { sync_ = true; }
    // The fingerprint of the bytes written so far.
    std::uint64_t fingerprint() const;

private:
    void flush();
    void syncFolder() const;
    const Files& files_;
    std::filesystem::path final_, temp_;
    bool ersatter_ = false;  // an old file of the name is replaced
    bool sync_ = false;
    int fd_ = -1;
    std::string buffer_;
    std::uint64_t hash_;
};

// A lock on a folder that one window at a time holds (two programs on one
// drive, or two windows of one program); released when the object goes. On a
// file system that cannot lock, a marker file in the folder names the holder
// (its computer, its process and the lock), and a marker whose process no
// longer runs holds nothing.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const Files& files, const std::string& path);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True when another holder has the folder. A missing folder counts as
    // free.
    bool taken() const { return taken_; }
    // True while this holder has the folder that its path names: false once
    // the folder was removed (and perhaps made again and locked by another
    // holder), or its marker taken over.
    bool held() const;

private:
    void release();
    std::filesystem::path path_;
    std::string marker_;  // the marker's text when the lock is one
    int fd_ = -1;
    bool taken_ = false;
};

}  // namespace rt
