#include "app/qtdialogs.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/promptlayout.h"

namespace app {

namespace {

// The program's texts end lines with CR LF, or with LF and CR.
QString plainText(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.remove(QChar('\r'));
    return t;
}

QString titleText(const std::string& title) {
    return QString::fromStdString(title.empty() ? rt::kAppTitle : title);
}

struct ButtonSet {
    QMessageBox::StandardButton buttons[3];
    int answers[3];
    int count;
    int escape;  // the button that Escape and the close box answer
};

ButtonSet buttonSet(int kind) {
    switch (kind) {
    case rt::mbOKCancel:
        return {{QMessageBox::Ok, QMessageBox::Cancel}, {rt::mbOK, rt::mbCancel}, 2, 1};
    case rt::mbAbortRetryIgnore:
        return {{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
                {rt::mbAbort, rt::mbRetry, rt::mbIgnore},
                3,
                0};
    case rt::mbYesNoCancel:
        return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, {rt::mbYes, rt::mbNo, rt::mbCancel}, 3, 2};
    case rt::mbYesNo:
        return {{QMessageBox::Yes, QMessageBox::No}, {rt::mbYes, rt::mbNo}, 2, 1};
    case rt::mbRetryCancel:
        return {{QMessageBox::Retry, QMessageBox::Cancel}, {rt::mbRetry, rt::mbCancel}, 2, 1};
    default:
        return {{QMessageBox::Ok}, {rt::mbOK}, 1, 0};
    }
}

// The buttons' captions follow the program's language, not the desktop's.
QString buttonCaption(QMessageBox::StandardButton b, bool english) {
    switch (b) {
    case QMessageBox::Cancel:
        return english ? QStringLiteral("Cancel") : QStringLiteral("Avbryt");
    case QMessageBox::Yes:
        return english ? QStringLiteral("Yes") : QStringLiteral("Ja");
    case QMessageBox::No:
        return english ? QStringLiteral("No") : QStringLiteral("Nej");
    case QMessageBox::Abort:
        return english ? QStringLiteral("Abort") : QStringLiteral("Avbryt");
    case QMessageBox::Retry:
        return english ? QStringLiteral("Retry") : QStringLiteral("Försök igen");
    case QMessageBox::Ignore:
        return english ? QStringLiteral("Ignore") : QStringLiteral("Ignorera");
    default:
        return QStringLiteral("OK");
    }
}

// The least width of a box whose frame shows its title whole: the title in
// bold, and room for the frame's icon and three buttons (each about as wide
// as a title bar is high).
int titleRoom(const QWidget& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const int frameButton = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 4 * frameButton;
}

QMessageBox::Icon icon(int buttons) {
    switch (buttons & 0x70) {
    case rt::mbCritical:
        return QMessageBox::Critical;
    case rt::mbQuestion:
        return QMessageBox::Question;
    case rt::mbExclamation:
        return QMessageBox::Warning;
    case rt::mbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtDialogs::msgBox(const std::string& text, int buttons, const std::string& title) {
    if (beforeModal) beforeModal();
    QMessageBox box(icon(buttons), titleText(title), plainText(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    const ButtonSet set = buttonSet(buttons & 7);
    QAbstractButton* made[3] = {};
    const bool english = currentLook().english;
    for (int i = 0; i < set.count; ++i) {
        made[i] = box.addButton(set.buttons[i]);
        made[i]->setText(buttonCaption(set.buttons[i], english));
    }
    const int deflt = std::min((buttons >> 8) & 3, set.count - 1);
    box.setDefaultButton(static_cast<QPushButton*>(made[deflt]));
    // Escape answers Cancel where the box has one, OK in a box with OK
    // alone, No in a yes/no box and Abort in an abort/retry/ignore box.
    box.setEscapeButton(made[set.escape]);
    // A short text makes a narrow box, whose frame would cut the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, grid->columnCount());
    box.exec();
    for (int i = 0; i < set.count; ++i)
        if (box.clickedButton() == made[i]) return set.answers[i];
    return set.answers[set.escape];
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& deflt, double xTwips, double yTwips) {
    if (beforeModal) beforeModal();
    QDialog dlg(parent);
    dlg.setWindowTitle(titleText(title));
    auto* layout = new QVBoxLayout(&dlg);
    const Look shown = currentLook();
    const double widthEm = shown.bigText && !shown.english ? kBigPromptWidthEm : kPromptWidthEm;
    const QFont font = promptFont(dlg.font());
    QStringList lines = promptLines(plainText(prompt), font, widthEm);
    // The blanks that hang past the edge are not shown.
    for (QString& line : lines)
        while (line.endsWith(QChar(' '))) line.chop(1);
    auto* label = new QLabel(lines.join(QChar('\n')), &dlg);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setMinimumWidth(static_cast<int>(std::ceil(widthEm * font.pixelSize())));
    auto* edit = new QLineEdit(QString::fromStdString(deflt), &dlg);
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    buttons->button(QDialogButtonBox::Ok)->setText(buttonCaption(QMessageBox::Ok, shown.english));
    buttons->button(QDialogButtonBox::Cancel)->setText(buttonCaption(QMessageBox::Cancel, shown.english));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (xTwips >= 0 && yTwips >= 0) {
        // The box's top-left corner where the window puts that place, or in
        // twips from the screen's edges; kept on the screen.
        QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        const double perTwip = screen->logicalDotsPerInch() / 1440.0;
        dlg.adjustSize();
        const QPoint at = place ? place(xTwips, yTwips)
                                : screen->geometry().topLeft() + QPoint(static_cast<int>(xTwips * perTwip),
                                                                        static_cast<int>(yTwips * perTwip));
        int x = at.x();
        int y = at.y();
        x = std::clamp(x, area.left(), std::max(area.left(), area.right() - dlg.width()));
        y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() - dlg.height()));
        dlg.move(x, y);
    }
    edit->setFocus();
    if (dlg.exec() != QDialog::Accepted) return "";
    return edit->text().toStdString();
}

}  // namespace app
