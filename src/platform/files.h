// Files and folders. Every path the program names, a drive path
// ("c:\dudidor\veltrum\namn.txt", or a name relative to the current folder),
// goes through one mapping of the drive to a host folder. Files are written
// as Windows-1252 text with CR LF line ends, the format the project files
// have always had, and read tolerant of LF and of UTF-8.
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

// A file opened for output (emptied at once) or append; each printed line is
// written as Windows-1252 with CR LF. Faults when the file cannot be opened.
class OutFile {
public:
    OutFile(const Files& files, const std::string& path, bool append = false);
    void print(const std::string& line);
    void close() { out_.close(); }

private:
    std::ofstream out_;
};

}  // namespace vb
