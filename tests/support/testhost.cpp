/*
 * Drives the window under test as a user would, on its own temporary drive. Scripted dialogs
 * answer message and input boxes from queues and record what was shown. Key, click and mouse input
 * runs like the window's event gate, which swallows a command's end. Choosing or clicking first
 * checks that the control and every container above it are visible and enabled. Drawn texts are
 * read back as rows, and undo copies from the history folder can be read into a fresh host.
 */
#include "support/testhost.h"

#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

// Every message is recorded before it is answered; `whileShown` lets a test act while it is up. A
// scripted answer wins; otherwise the kind in the low three bits of `buttons` decides, so an
// unscripted yes/no or yes/no/cancel box gets Yes and every other kind OK.
int ScriptedDialogs::msgBox(const std::string& text, int buttons, const std::string& title) {
    messages.push_back({text, buttons, title});
    if (whileShown) whileShown(text);
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    int kind = buttons & 7;
    return (kind == rt::mbYesNo || kind == rt::mbYesNoCancel) ? rt::mbYes : rt::mbOK;
}

// Prompt and default are kept in step, one entry each per call; with no scripted input left the
// command gets an empty reply.
std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string&, const std::string& deflt,
                                      double, double) {
    prompts.push_back(prompt);
    defaults.push_back(deflt);
    if (whileShown) whileShown(prompt);
    if (inputs.empty()) return "";
    std::string a = inputs.front();
    inputs.pop_front();
    return a;
}

// Each call gives the same moment, so any printed time stays the same from run to run.
std::tm FixedClock::now() const {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 12;
    t.tm_hour = 10;
    return t;
}

namespace {

// A new empty folder per call: the process id keeps parallel test processes apart and the atomic
// counter keeps hosts within one process apart; a leftover folder of the same name is removed
// first.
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

// A host on a shared drive does not own it, so its destructor leaves the folder to the host that
// made it.
TestHost::TestHost(const fs::path& sharedDrive, bool startNow)
    : drive(sharedDrive),
      files(drive),
      services{dialogs, window, printer, files, clock, random},
      form(std::make_unique<Form1>(services)),
      ownsDrive_(false) {
    if (startNow) start();
}

TestHost::~TestHost() {
    // The window goes before its drive; the error code keeps a failed removal from throwing out of
    // the destructor.
    form.reset();
    std::error_code ec;
    if (ownsDrive_) fs::remove_all(drive, ec);
}

void TestHost::start() {
    form->Form_Load();
    // `typeLine` and `pressKey` send their keys to `Text3`, so it starts with the focus.
    form->Text3.setFocus();
}

void TestHost::typeLine(const std::string& text, bool enter) {
    // Each code point goes in as its own key; Enter is key 13. These keys skip the reachability
    // check and the event wrapper.
    for (char32_t c : rt::codepoints(text)) form->Text3.userKey(rt::Asc(rt::utf8(std::u32string(1, c))));
    if (enter) form->Text3.userKey(13);
}

void TestHost::typeGrid(ui::Grid& grid, const std::string& text) {
    for (char32_t c : rt::codepoints(text)) grid.userKey(rt::Asc(rt::utf8(std::u32string(1, c))));
}

void TestHost::writeFile(const std::string& path, const std::vector<std::string>& lines) {
    fs::path p = files.host(path);
    fs::create_directories(p.parent_path());
    files.writeLines(path, lines);
}

// The hook runs `act` once, right after the first successful open of exactly that path;
// `std::exchange` clears it, and the `shared_ptr` lets every copy of the lambda see it cleared.
// Other paths open as usual.
void TestHost::afterOpening(const std::string& path, std::function<void()> act) {
    const std::string fil = files.host(path).string();
    auto kvar = std::make_shared<std::function<void()>>(std::move(act));
    files.disk.open = [fil, kvar](const char* p, int flags) {
        const int fd = ::open(p, flags);
        if (fd >= 0 && *kvar && fil == p) std::exchange(*kvar, nullptr)();
        return fd;
    };
}

// Looks for `ånger.vtb` and `ånger1.vtb` through `ånger20.vtb`, so the count is at most 21.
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

namespace {

// One event, as the window's event gate runs it.
template <class F>
void event(F&& f) {
    try {
        f();
    } catch (const rt::CommandEnd&) {
        // The command ended after its message; the program goes on.
    }
}

// Whether the user can reach a control: it and every menu or panel it sits
// in are visible and enabled.
void reachable(const ui::Control& c) {
    // Climbs from the control through its containers until there is none; the first hidden or
    // disabled one is named in the error.
    for (const ui::Control* p = &c; p; p = p->container())
        if (!p->visible() || !p->enabled())
            throw std::logic_error("the user cannot reach " + c.name() + ": " + p->name() +
                                   (p->visible() ? " is disabled" : " is hidden"));
}

}  // namespace

void TestHost::choose(ui::MenuItem& item) {
    reachable(item);
    event([&] { item.userClick(); });
}

void TestHost::choose(const std::string& name) {
    ui::Control* c = form->controls.find(name);
    if (!c || c->kind() != ui::Kind::Menu) throw std::logic_error("no menu item " + name);
    choose(static_cast<ui::MenuItem&>(*c));
}

// The first menu item with this shortcut and a target wins. Items without a target are passed
// over, and the target is clicked without the reachability check.
void TestHost::pressShortcut(const std::string& keys) {
    for (ui::Control* c : form->controls.all()) {
        if (c->kind() != ui::Kind::Menu) continue;
        auto& item = static_cast<ui::MenuItem&>(*c);
        if (item.shortcut() != keys) continue;
        if (ui::MenuItem* target = item.shortcutTarget()) {
            event([&] { target->userClick(); });
            return;
        }
    }
    throw std::logic_error("the key " + keys + " reaches no command");
}

void TestHost::click(ui::Control& control) {
    reachable(control);
    event([&] { control.userClick(); });
}

void TestHost::answer(std::initializer_list<std::string> texts) {
    dialogs.inputs.insert(dialogs.inputs.end(), texts.begin(), texts.end());
}

void TestHost::answerButton(int button) { dialogs.answers.push_back(button); }

void TestHost::pressKey(int key) {
    reachable(form->Text3);
    event([&] { form->Text3.userKey(key); });
}

void TestHost::pressKey(ui::Grid& grid, int key) {
    reachable(grid);
    event([&] { grid.userKey(key); });
}

void TestHost::pressCell(ui::Grid& grid, int row, int col, int button) {
    reachable(grid);
    event([&] { grid.userPressCell(row, col, button); });
}

void TestHost::typeCell(ui::Grid& grid, int row, int col, const std::string& text) {
    reachable(grid);
    event([&] { grid.userClickCell(row, col); });
    for (char32_t c : rt::codepoints(text)) pressKey(grid, rt::Asc(rt::utf8(std::u32string(1, c))));
}

// Key 1 selects everything so that the typed text replaces it; for empty text a backspace clears
// the selection instead.
void TestHost::typeText(ui::EditControl& box, const std::string& text) {
    reachable(box);
    constexpr int kSelectAll = 1, kBackspace = 8;
    event([&] { box.userKey(kSelectAll); });
    if (text.empty()) event([&] { box.userKey(kBackspace); });
    for (char32_t c : rt::codepoints(text)) event([&] { box.userKey(rt::Asc(rt::utf8(std::u32string(1, c)))); });
}

// Cells go to columns 1 to n. An empty string only presses its cell and types nothing into it.
void TestHost::typeRow(ui::Grid& grid, int row, const std::vector<std::string>& cells) {
    for (int c = 1; c <= static_cast<int>(cells.size()); ++c) {
        const std::string& text = cells[c - 1];
        if (text.empty())
            pressCell(grid, row, c);
        else
            typeCell(grid, row, c, text);
    }
}

void TestHost::clickDrawing(double x, double y, int button, int shift) {
    event([&] { form->Form_MouseDown(button, shift, x, y); });
    event([&] { form->Form_MouseUp(button, shift, x, y); });
}

// Button down at the first point and up at the second, with no shift keys held.
void TestHost::dragDrawing(double x1, double y1, double x2, double y2, int button) {
    event([&] { form->Form_MouseDown(button, 0, x1, y1); });
    event([&] { form->Form_MouseUp(button, 0, x2, y2); });
}

void TestHost::typeSpans(std::initializer_list<double> spans) {
    std::string line;
    // The lengths are joined with nothing between them, so their separation comes from what
    // `rt::Str` writes.
    for (double l : spans) line += rt::Str(l);
    typeLine(line);
}

void TestHost::runCalculation() { choose(form->run); }

std::vector<std::string> TestHost::messageTexts() const {
    std::vector<std::string> t;
    for (const auto& m : dialogs.messages) t.push_back(m.text);
    return t;
}

void TestHost::forget() {
    dialogs.messages.clear();
    dialogs.prompts.clear();
    dialogs.defaults.clear();
}

// The first window row whose first word is `label` gives its remaining words through `rt::Val`;
// with no such row the result is empty.
std::vector<double> TestHost::valueRow(const std::string& label) const {
    for (const std::string& rad : windowRows()) {
        std::istringstream ord(rad);
        std::string forsta;
        if (!(ord >> forsta) || forsta != label) continue;
        std::vector<double> tal;
        for (std::string t; ord >> t;) tal.push_back(rt::Val(t));
        return tal;
    }
    return {};
}

std::vector<std::string> TestHost::windowRows() const {
    // Rows by the text's top in the window's own units (the user scale may
    // change between texts), to a tenth of a unit.
    std::map<long, std::vector<std::pair<double, std::string>>> rows;
    for (const auto& op : window.ops) {
        if (op.kind != rt::DrawOp::Text) continue;
        // Top and left are taken back out of the user scale each text was drawn under.
        const double top = (op.y1 - op.scaleTop) / op.scaleHeight;
        const double left = (op.x1 - op.scaleLeft) / op.scaleWidth;
        // Texts whose scaled tops round to the same key share one row. The map then gives the rows
        // from top to bottom.
        rows[std::lround(top * 4800)].push_back({left, op.text});
    }
    std::vector<std::string> out;
    for (auto& [top, texts] : rows) {
        // The stable sort keeps drawing order between texts that start at the same left.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string line;
        for (const auto& [left, text] : texts) line += (line.empty() ? "" : " ") + text;
        out.push_back(line);
    }
    return out;
}
