// Files and folders. Every old path ("c:\dudidor\veltrum\namn.txt", or a name
// relative to the current folder) goes through one mapping of the drive to a
// host folder. Files are written as Windows-1252 text with CR LF line ends and
// read tolerant of LF and of UTF-8.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace vb {

class Files {
public:
    // `drive` is the host folder that stands for drive C.
    explicit Files(std::filesystem::path drive);
    // VELTRUM_DRIVE when set, else a folder under the user's data directory.
    static std::filesystem::path defaultDrive();

    const std::filesystem::path& drive() const { return drive_; }

    // The current folder as an old path, such as "C:\" or "c:\projekt".
    const std::string& curDir() const { return cur_; }
    // Faults when the folder does not exist.
    void chDir(const std::string& oldPath);

    // Host path of an old path; names compare case-insensitively, as the old
    // file system did. A path never leaves the drive folder.
    std::filesystem::path host(const std::string& oldPath) const;
    // An old path made absolute ("c:\..."), backslashes kept.
    std::string absolute(const std::string& oldPath) const;

    bool exists(const std::string& oldPath) const;  // a file
    bool dirExists(const std::string& oldPath) const;
    // MkDir: faults when the folder exists or cannot be made.
    void mkDir(const std::string& oldPath) const;
    // Kill: faults when the file is missing.
    void kill(const std::string& oldPath) const;
    void rename(const std::string& from, const std::string& to) const;
    // Renames in one folder, in the order given, each pair of plain names
    // (from, to); a pair whose file is missing or whose new name is taken is
    // left out. The folder is looked up and listed once for all the pairs.
    void renameEach(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& names) const;

    // Whole file as lines (faults when it cannot be read).
    std::vector<std::string> readLines(const std::string& oldPath) const;
    void writeLines(const std::string& oldPath, const std::vector<std::string>& lines) const;
    void appendLines(const std::string& oldPath, const std::vector<std::string>& lines) const;

    // Names of the files in a folder matching a pattern such as "*.vtb"
    // (several separated by ";"),
    // sorted case-insensitively; and of its sub-folders.
    std::vector<std::string> fileNames(const std::string& folder, const std::string& pattern) const;
    std::vector<std::string> folderNames(const std::string& folder) const;

    // True when a typed name is a plain file name that stays in its folder
    // (no folder separators, no drive, not "." or "..").
    static bool isPlainName(const std::string& name);

private:
    std::filesystem::path drive_;
    std::string cur_ = "C:\\";
};

// A file opened for reading, line by line (Line Input and EOF).
class InFile {
public:
    InFile(const Files& files, const std::string& oldPath);  // faults when missing
    bool eof() const { return next_ >= lines_.size(); }
    // Faults past the end of the file.
    std::string lineInput();

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

// A file opened for output (emptied at once) or append; each printed line is
// written as Windows-1252 with CR LF. Faults when the file cannot be opened.
class OutFile {
public:
    OutFile(const Files& files, const std::string& oldPath, bool append = false);
    void print(const std::string& line);
    void close() { out_.close(); }

private:
    std::ofstream out_;
};

}  // namespace vb
