// A test host: a Form1 with scripted dialogs, recording canvases and a fresh
// temporary drive, started as the program starts.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/form1.h"

// Dialogs answered from a script; every message and prompt is recorded.
class ScriptedDialogs : public vb::Dialogs {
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

    std::vector<Shown> messages;
    std::vector<std::string> prompts;
    std::vector<std::string> defaults;  // the text each input box offered
};

class FixedClock : public vb::Clock {
public:
    std::tm now() const override;
};

class FixedRandom : public vb::Random {
public:
    double rnd() override { return 0.5; }
};

class TestHost {
public:
    // A fresh temporary drive; with `start` the window is loaded and the
    // input line gets its first focus, as when the program starts.
    explicit TestHost(bool start = true);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Loads the window and gives the input line its first focus.
    void start();

    // Types a text into the input line key by key, then Enter when asked.
    void typeLine(const std::string& text, bool enter = true);
    // Types a text into the current cell of a grid key by key.
    void typeGrid(ui::Grid& grid, const std::string& text);

    // A file under the drive, by its old path.
    std::filesystem::path host(const std::string& oldPath) const { return files.host(oldPath); }
    void writeFile(const std::string& oldPath, const std::vector<std::string>& lines);

    // The undo copies of the history folder: how many there are, and copy
    // nr (0 the newest) read into a window of its own.
    size_t undoCopies() const;
    std::unique_ptr<TestHost> undoCopy(int nr = 0) const;

    std::filesystem::path drive;
    ScriptedDialogs dialogs;
    vb::RecordingCanvas window, printer;
    vb::Files files;
    FixedClock clock;
    FixedRandom random;
    vb::Services services;
    std::unique_ptr<Form1> form;
};
