// The help window as a second top-level Qt window, run offscreen.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QRadioButton>

#include "app/helpwindow.h"
#include "help/form3.h"
#include "qtwindow.h"

namespace {

// A screenshot for the eye when VELTRUM_SHOTS names a folder.
void shot(QWidget& w, const char* name) {
    if (const char* d = std::getenv("VELTRUM_SHOTS"); d != nullptr && *d != '\0')
        w.grab().save(QString::fromUtf8(d) + "/" + name + ".png");
}

TEST(QtHelpWindow, OpensHidingTheMainWindowAndClosesBackToIt) {
    Window w;
    w.action(w.form.jälp)->trigger();
    app::HelpWindow* help = w.view.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(w.view.isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Veltrum 8.0 Hjälp"));
    const QList<QAction*> bar = help->menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Arkiv"));
    // The language option shows the Swedish run; the description is drawn.
    const auto radios = help->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 4);
    EXPECT_TRUE(std::any_of(radios.begin(), radios.end(), [](QRadioButton* r) {
        return r->text() == QStringLiteral("Swedish") && r->isChecked();
    }));
    EXPECT_FALSE(static_cast<app::ScreenCanvas&>(w.form.form3->yta()).ops().empty());
    shot(*help, "hjalp");

    // The frame's close brings the main window back; the program goes on.
    QCloseEvent close;
    QApplication::sendEvent(help, &close);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(w.view.isVisible());
    EXPECT_FALSE(w.gate.ended());

    // "&Avsluta hjälp" does the same after a second showing.
    w.action(w.form.jälp)->trigger();
    EXPECT_TRUE(help->isVisible());
    QAction* ater = nullptr;
    for (QAction* a : bar[0]->menu()->actions())
        if (a->text() == QStringLiteral("&Avsluta hjälp")) ater = a;
    ASSERT_NE(ater, nullptr);
    ater->trigger();
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(w.view.isVisible());
    EXPECT_FALSE(w.gate.ended());
}

// With lang.txt saying "e" the help window opens in English: the notice
// first, then the window with the options and the menus, and no
// description on it.
TEST(QtHelpWindow, InEnglishTheNoticeAndNoDescription) {
    Window w;
    w.host.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
    w.host.forget();
    w.action(w.form.jälp)->trigger();
    app::HelpWindow* help = w.view.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    ASSERT_EQ(w.host.dialogs.messages.size(), 1u);
    EXPECT_EQ(w.host.dialogs.messages[0].text, "Read information in lorvan.rtf!");
    EXPECT_TRUE(static_cast<app::ScreenCanvas&>(w.form.form3->yta()).ops().empty());
    const auto radios = help->findChildren<QRadioButton*>();
    EXPECT_TRUE(std::any_of(radios.begin(), radios.end(), [](QRadioButton* r) {
        return r->text() == QStringLiteral("English") && r->isChecked();
    }));
    EXPECT_EQ(help->menuBar()->actions()[1]->text(), QStringLiteral("&Belastningar"));
    shot(*help, "hjalp-engelsk");
}

TEST(QtHelpWindow, EnglishEndsTheProgram) {
    Window w;
    w.action(w.form.jälp)->trigger();
    app::HelpWindow* help = w.view.helpWindow();
    ASSERT_NE(help, nullptr);
    for (QRadioButton* r : help->findChildren<QRadioButton*>())
        if (r->text() == QStringLiteral("English")) r->click();
    EXPECT_TRUE(w.gate.ended());
    EXPECT_EQ(w.host.files.readLines("c:\\dudidor\\veltrum\\lang.txt"), std::vector<std::string>{"e"});
}

}  // namespace
