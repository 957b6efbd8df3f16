// The Qt program: the main window of Veltrum on the Qt services.
#include "app/program.h"

#include <filesystem>

#include <QApplication>
#include <QStyleFactory>

#include "app/gate.h"
#include "app/mainwindow.h"
#include "app/qtcanvas.h"
#include "app/qtdialogs.h"
#include "shell/form1.h"

namespace app {

int runProgram(int& argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrum"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(10);
    QApplication::setFont(font);

    const std::filesystem::path drive = rt::Files::defaultDrive();
    std::filesystem::create_directories(drive);
    rt::Files files(drive);
    rt::Clock clock;
    rt::Random random;
    QtDialogs dialogs;
    WindowCanvas window;
    PrinterCanvas printer(files, dialogs, clock, true);
    rt::Services services{dialogs, window, printer, files, clock, random};
    Form1 form(services);
    dialogs.look = [&form] { return QtDialogs::Look{form.engelska != 0, form.stort.checked()}; };

    EventGate gate(dialogs);
    MainWindow view(form, gate, &window);
    dialogs.beforeModal = [&view] { view.flush(); };

    // The window loads before it is first shown; its input line then gets
    // the focus, whose first time finishes the start-up.
    gate.run([&form] { form.Form_Load(); });
    if (gate.ended()) return 0;
    dialogs.parent = &view;
    dialogs.place = [&view](double x, double y) { return view.twipsOnScreen(x, y); };
    view.show();
    view.activateWindow();
    gate.run([&form] { form.Text3.setFocus(); });
    if (gate.ended()) return 0;
    return QApplication::exec();
}

}  // namespace app
