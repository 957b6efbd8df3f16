// A test host: a Form1 with scripted dialogs, recording canvases and a fresh
// temporary drive, started as the program starts.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "shell/form1.h"

// Dialogs answered from a script; every message and prompt is recorded.
class ScriptedDialogs : public rt::Dialogs {
public:
    struct Shown {
        std::string text;
        int buttons;
        std::string title;
    };
    int msgBox(const std::string& text, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& deflt,
                         double xTwips, double yTwips) override;

    // Answers, taken in order. A message box without a scripted answer
    // answers OK (or Yes); an input box without one is cancelled ("").
    std::deque<int> answers;
    std::deque<std::string> inputs;

    // Called as each message box or input box is shown, with its text,
    // before it is answered: what the user sees while a question waits.
    std::function<void(const std::string& text)> whileShown;

    std::vector<Shown> messages;
    std::vector<std::string> prompts;
    std::vector<std::string> defaults;  // the text each input box offered
};

class FixedClock : public rt::Clock {
public:
    std::tm now() const override;
};

class FixedRandom : public rt::Random {
public:
    double rnd() override { return 0.5; }
};

// A user who has calculated three times before: the notes shown at the
// first calculations (the help file's run counter, kept in jalp.txt between
// starts) no longer come. No command sets the counter, only calculating
// advances it, so the builder writes it; a test of the notes themselves
// leaves it alone.
inline void runHintsSeen(Form1& f) { f.jalpkor = 3; }

// Whether some text of a list (rows of the window, texts of the printer)
// holds the piece.
inline bool holdsText(const std::vector<std::string>& texts, const std::string& piece) {
    for (const std::string& t : texts)
        if (t.find(piece) != std::string::npos) return true;
    return false;
}

class TestHost {
public:
    // A fresh temporary drive; with `start` the window is loaded and the
    // input line gets its first focus, as when the program starts.
    explicit TestHost(bool start = true);
    // A second program on the drive of another host (its `drive`): the
    // drive is shared, and left for its first host to remove.
    explicit TestHost(const std::filesystem::path& sharedDrive, bool start = true);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Loads the window and gives the input line its first focus.
    void start();

    // Types a text into the input line key by key, then Enter when asked.
    void typeLine(const std::string& text, bool enter = true);
    // Types a text into the current cell of a grid key by key.
    void typeGrid(ui::Grid& grid, const std::string& text);

    // A file under the drive, by its drive path.
    std::filesystem::path host(const std::string& path) const { return files.host(path); }
    void writeFile(const std::string& path, const std::vector<std::string>& lines);

    // Another program at work on the drive: `act` runs once, the moment this
    // window has opened the file of the drive path for reading (before it has
    // read a byte), as a program that replaces or removes the file then.
    void afterOpening(const std::string& path, std::function<void()> act);

    // The undo copies of the history folder: how many there are, and copy
    // nr (0 the newest) read into a window of its own.
    size_t undoCopies() const;
    std::unique_ptr<TestHost> undoCopy(int nr = 0) const;

    // ---- The user's verbs. Each runs as one event of the window does: a
    // command that ends after its message ends the event quietly; the
    // program's end and a fault pass on to the test. A control the user
    // could not reach (hidden, disabled, or in a hidden menu or panel) is a
    // std::logic_error: the test would pass where the user is stuck.

    // Chooses a menu item, by the item or by its name in the window.
    void choose(ui::MenuItem& item);
    void choose(const std::string& name);
    // Presses a menu shortcut as written in the menu ("Ctrl+E", "F5"): the
    // command runs where the window's key reaches it (MenuItem::
    // shortcutTarget), also while its item is hidden; a key that reaches
    // no command is a std::logic_error.
    void pressShortcut(const std::string& keys);
    // Clicks a button, check box, option button or label.
    void click(ui::Control& control);
    // Scripts the answers of the next input boxes, in order.
    void answer(std::initializer_list<std::string> texts);
    // Scripts the button of the next message box (rt::mbYes, rt::mbNo ...).
    void answerButton(int button);
    // A key (Windows-1252 code; 13 Enter, 8 backspace, 27 Escape) in the
    // input line, or in the current cell of a grid.
    void pressKey(int key);
    void pressKey(ui::Grid& grid, int key);
    // Presses a mouse button other than the left over a grid cell.
    void pressCell(ui::Grid& grid, int row, int col, int button = 2);
    // Types a text over the whole text of a box (a text box or the text part
    // of a combo box) as a user does: Ctrl+A selects it, the keys follow; an
    // empty text removes it with a backspace.
    void typeText(ui::EditControl& box, const std::string& text);
    // Clicks a grid cell and types a text into it key by key.
    void typeCell(ui::Grid& grid, int row, int col, const std::string& text);
    // Types a row of a load grid as a user fills it: the cells from column 1
    // on, in order, each clicked and typed key by key; the load group comes
    // first, and what its entry fills in is typed over or, for an empty
    // text, emptied with a right click on the cell.
    void typeRow(ui::Grid& grid, int row, const std::vector<std::string>& cells);
    // Clicks the drawing at (x, y) in the drawing's user scale: a press
    // and a release of the button.
    void clickDrawing(double x, double y, int button = 1, int shift = 0);
    // Presses the button at (x1, y1) and releases it at (x2, y2).
    void dragDrawing(double x1, double y1, double x2, double y2, int button = 2);
    // Types the span lengths of a new beam on the input line.
    void typeSpans(std::initializer_list<double> spans);
    // Starts the calculation from its menu.
    void runCalculation();

    // ---- What the user reads.
    // The texts of the message boxes and the prompts of the input boxes
    // shown since the start or the last forget().
    std::vector<std::string> messageTexts() const;
    const std::vector<std::string>& promptTexts() const { return dialogs.prompts; }
    // Forgets the messages, prompts and offered defaults shown so far.
    void forget();
    // The texts drawn on the window grouped into rows: texts drawn at one
    // height, left to right, joined by a blank; rows top to bottom. (In the
    // order drawn: window.texts().)
    std::vector<std::string> windowRows() const;
    // The numbers of the first value row under `label` ("R", "Mf", "M"):
    // none when the window shows no such row or it is empty.
    std::vector<double> valueRow(const std::string& label) const;
    // The lines of a file on the drive, by its drive path.
    std::vector<std::string> readFile(const std::string& path) const { return files.readLines(path); }

    std::filesystem::path drive;
    ScriptedDialogs dialogs;
    rt::RecordingCanvas window, printer;
    rt::Files files;
    FixedClock clock;
    FixedRandom random;
    rt::Services services;
    std::unique_ptr<Form1> form;

private:
    bool ownsDrive_ = true;
};
