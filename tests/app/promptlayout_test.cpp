// The input box's prompt laid out in lines of a fixed width, in the metrics
// of the program's sans font.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRegularExpression>

#include "app/promptlayout.h"
#include "app/qtwindow.h"

namespace {

// The alternatives of a laid-out prompt: the texts between runs of five or
// more blanks.
QStringList alternatives(const std::string& prompt) {
    QStringList alts;
    for (const QString& a : QString::fromStdString(prompt).split(QRegularExpression(QStringLiteral(" {5,}"))))
        if (!a.trimmed().isEmpty()) alts << a.trimmed();
    return alts;
}

QStringList trimmed(QStringList lines) {
    for (QString& l : lines) l = l.trimmed();
    lines.removeAll(QString());
    return lines;
}

// The prompts of the message table in a language and layout.
std::string prompt(Form1& f, int key, bool english, bool big) {
    f.engelska = english ? -1 : 0;
    f.stort.setChecked(big);
    f.sprak();
    return f.medd(key);
}

}  // namespace

TEST(QtPrompt, TheLinesBreakOnlyAtBlanksAndKeepEveryBlank) {
    qtApp();
    QFont base;
    base.setPixelSize(20);
    const QFont font = app::promptFont(base);
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    // A run of blanks hangs past the edge; the next word starts a new line.
    const QString text = QStringLiteral("ab") + QString(200, QChar(' ')) + QStringLiteral("cd ef");
    const QStringList lines = app::promptLines(text, font, 24);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("ab") + QString(200, QChar(' ')));
    EXPECT_EQ(lines[1], QStringLiteral("cd ef"));
    // A word wider than the box stands alone; a line feed ends a line.
    const QString lang(40, QChar('m'));
    EXPECT_EQ(app::promptLines(QStringLiteral("x ") + lang + QStringLiteral(" y\nz"), font, 24),
              (QStringList{QStringLiteral("x "), lang + QStringLiteral(" "), QStringLiteral("y"), QStringLiteral("z")}));
}

TEST(QtPrompt, TheLongPromptsOfTheLoadsStandOneAlternativePerLine) {
    qtApp();
    TestHost host;
    Form1& f = *host.form;
    struct Case {
        bool english, big;
        double widthEm;
    } cases[] = {{false, false, app::kPromptWidthEm}, {false, true, app::kBigPromptWidthEm}, {true, false, app::kPromptWidthEm}};
    for (const int pixels : {13, 16, 100}) {
        QFont base;
        base.setPixelSize(pixels);
        const QFont font = app::promptFont(base);
        for (const Case& c : cases) {
            // The line loads: seven alternatives, one per line.
            const std::string line = prompt(f, 293, c.english, c.big);
            const QStringList alts = alternatives(line);
            ASSERT_EQ(alts.size(), 7);
            EXPECT_EQ(trimmed(app::promptLines(QString::fromStdString(line), font, c.widthEm)), alts)
                << pixels << " " << c.english << c.big;
        }
        // The point loads in Swedish: each of the four alternatives starts a
        // line of its own; the long explanation takes more than one.
        for (const bool big : {false, true}) {
            const std::string point = prompt(f, 289, false, big);
            const QStringList alts = alternatives(point);
            ASSERT_EQ(alts.size(), 4);
            const QStringList lines =
                trimmed(app::promptLines(QString::fromStdString(point), font, big ? app::kBigPromptWidthEm : app::kPromptWidthEm));
            for (const QString& a : alts) {
                const QString start = a.section(QChar(' '), 0, 1);
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); }))
                    << pixels << " " << big << " " << start.toStdString();
            }
        }
    }
}
