// Shows the DXF export options with a mixed scale (plain areas, bar
// notations, a sum, an invalid entry) and saves a picture of the screen part
// it covers after the milliseconds given second (1000 without them). Run
// under Xvfb by dxfout_screenshot.sh.
#include "drawing/windows/frmDXFOut.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include <fstream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString picture = argv[1];
    const std::string scale = QDir::temp().filePath("quarnel_screenshot.clr").toStdString();
    std::ofstream(scale, std::ios::binary)
        << "1.41\r\nd8/20\r\nd8/15\r\nd10/20\r\n5d12\r\nd12/20+d8/20\r\nd12/15\r\n"
           "d14/15\r\nd16/0\r\nd16/10+d12/20+d10/20\r\n";
    quarnel::platform::QtPrompter prompter;
    quarnel::drawing::frmDXFOut dialog(prompter, QDir::temp().filePath("none.clr").toStdString(),
                                       scale, '.');
    prompter.SetParent(&dialog);
    dialog.move(40, 40);
    dialog.show();
    const int wait = argc > 2 ? QString(argv[2]).toInt() : 1000;
    QTimer::singleShot(wait, [&] {
        const QRect area = dialog.frameGeometry().adjusted(-10, -10, 10, 10);
        QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(picture);
        application.quit();
    });
    return application.exec();
}
