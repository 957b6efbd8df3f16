// The help window: a second top-level window with its own controls, menus
// and drawing surface. It holds the options read at the next start (language,
// window size, Greek letters, no saving), the help topics of the commands,
// the general description and the button of the regression comparison.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "help/amnen.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/files.h"

class Form1;

class Form3 {
public:
    Form3(Form1& huvud, std::unique_ptr<rt::Canvas> yta);
    Form3(const Form3&) = delete;
    Form3& operator=(const Form3&) = delete;

    ui::Registry controls;
    // The language and the window size are two groups of options.
    ui::Frame sprakgrupp{controls, "sprakgrupp"};
    ui::Frame storleksgrupp{controls, "storleksgrupp"};
    ui::OptionButton Option2{controls, "Option2", &sprakgrupp};
    ui::OptionButton Option1{controls, "Option1", &sprakgrupp};
    ui::CheckBox Check2{controls, "Check2"};
    ui::OptionButton Option3{controls, "Option3", &storleksgrupp};
    ui::OptionButton Option4{controls, "Option4", &storleksgrupp};
    ui::CommandButton Command1{controls, "Command1"};
    // A menu or menu item by its name ("arkiv", "ejskriv", "nr", ...).
    ui::MenuItem& meny(const std::string& namn) const;

    // Client area in twips, large enough for the whole description.
    static constexpr double kBredd = 13500, kHojd = 7000;
    const std::string& caption() const { return caption_; }
    bool visible() const { return synlig_; }
    std::function<void()> onVisibleChanged;
    rt::Canvas& yta() { return *yta_; }

    // Shows the window; the first showing loads it.
    void visa();
    // Closing by the window's frame: as "&Avsluta hjälp".
    void stang() { åter_Click(); }

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Check2_Click();
    void ejskriv_Click();
    void åter_Click();
    void alu_Click();
    void skriv_Click();
    void Command1_Click();
    // True when the file can be opened for reading.
    static bool exist(const rt::Files& files, const std::string& fil);

    bool hjengelska = false;  // lang.txt said "e" at the load
    bool laddar = false;      // the load handler sets the language option

private:
    bool engelska() const;
    void dolj();
    void amne(const Hjalpamne& a);
    void ritabeskrivning();
    bool skriv(const std::string& namn, const std::vector<std::string>& rader);
    std::string forstarad(const std::string& namn) const;

    Form1& huvud_;
    std::unique_ptr<rt::Canvas> yta_;
    std::vector<std::unique_ptr<ui::MenuItem>> menyer_;
    std::string caption_ = "Veltrum 8.0 Hjälp";
    bool laddad_ = false;
    bool synlig_ = false;
};
