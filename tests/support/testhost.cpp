#include "support/testhost.h"

#include <atomic>
#include <unistd.h>

namespace fs = std::filesystem;

int ScriptedDialogs::msgBox(const std::string& text, int buttons, const std::string& title) {
    messages.push_back({text, buttons, title});
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    int kind = buttons & 7;
    return (kind == vb::vbYesNo || kind == vb::vbYesNoCancel) ? vb::vbYes : vb::vbOK;
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string&, const std::string& deflt,
                                      double, double) {
    prompts.push_back(prompt);
    defaults.push_back(deflt);
    if (inputs.empty()) return "";
    std::string a = inputs.front();
    inputs.pop_front();
    return a;
}

std::tm FixedClock::now() const {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 12;
    t.tm_hour = 10;
    return t;
}

namespace {

fs::path freshDrive() {
    static std::atomic<int> n{0};
    fs::path p = fs::temp_directory_path() /
                 ("veltrum-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

}  // namespace

TestHost::TestHost(bool startNow)
    : drive(freshDrive()),
      files(drive),
      services{dialogs, window, printer, files, clock, random},
      form(std::make_unique<Form1>(services)) {
    if (startNow) start();
}

TestHost::~TestHost() {
    form.reset();
    std::error_code ec;
    fs::remove_all(drive, ec);
}

void TestHost::start() {
    form->Form_Load();
    form->Text3.setFocus();
}

void TestHost::typeLine(const std::string& text, bool enter) {
    for (char32_t c : vb::codepoints(text)) form->Text3.userKey(vb::Asc(vb::utf8(std::u32string(1, c))));
    if (enter) form->Text3.userKey(13);
}

void TestHost::typeGrid(ui::Grid& grid, const std::string& text) {
    for (char32_t c : vb::codepoints(text)) grid.userKey(vb::Asc(vb::utf8(std::u32string(1, c))));
}

void TestHost::writeFile(const std::string& oldPath, const std::vector<std::string>& lines) {
    fs::path p = files.host(oldPath);
    fs::create_directories(p.parent_path());
    files.writeLines(oldPath, lines);
}

size_t TestHost::undoCopies() const {
    size_t n = 0;
    for (int i = 0; i <= 20; ++i)
        n += files.exists("c:\\dudidor\\veltrum\\senaste\\ånger" + (i == 0 ? std::string() : std::to_string(i)) + ".vtb");
    return n;
}

std::unique_ptr<TestHost> TestHost::undoCopy(int nr) const {
    const std::string namn = "ånger" + (nr == 0 ? std::string() : std::to_string(nr)) + ".vtb";
    auto kopia = std::make_unique<TestHost>();
    kopia->writeFile("c:\\kopia\\" + namn, files.readLines("c:\\dudidor\\veltrum\\senaste\\" + namn));
    // Read into a reset model, as undo reads it.
    kopia->form->angerlas = -1;
    kopia->form->ny_Click();
    kopia->form->lasprojektfil("c:\\kopia\\" + namn);
    return kopia;
}
