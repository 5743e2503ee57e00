// Shows the page dialog with a results page read from its page file, as the
// template window opens it for editing, and saves a picture of the screen
// once it has settled, or after the milliseconds given second: the part the
// dialog covers. Run under Xvfb by screenshot.sh.
#include "platform/QtPrompter.h"
#include "report/windows/frmPage.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <fstream>

namespace {

// A bending-moment page of a frame: loads of case 1 shown, moments of
// combination 2 with their values, per 1 m, for the selected beams.
const char* const ResultsPage =
    "<IMAGE>\r\n 2 \r\n<TITLE>\r\n\xCE\xE3\xFA\xE2\xE0\xF9\xE8 \xEC\xEE\xEC\xE5\xED\xF2\xE8 "
    "\xEE\xF2 \xEA\xEE\xEC\xE1\xE8\xED\xE0\xF6\xE8\xFF 2\r\n</TITLE>\r\n<SELECT>\r\nTYP=2 AND "
    "NOT SEC=5\r\n</SELECT>\r\n<JOINTS>\r\n 2 \r\n</JOINTS>\r\n<ELEMENTS>\r\n 3 \r\n</ELEMENTS>\r\n"
    "<LOADS>\r\n<CASE>\r\n1\r\n</CASE>\r\n<TYPE>\r\nDC\r\n</TYPE>\r\n<DIRECTION>\r\nY\r\n"
    "</DIRECTION>\r\n<VALUES>\r\n 1 \r\n</VALUES>\r\n</LOADS>\r\n<SYMBOLS>\r\n80\r\n</SYMBOLS>\r\n"
    "<FONT>\r\n10\r\n</FONT>\r\n<RESULTS>\r\n 3 \r\n<CASE>\r\n2\r\n</CASE>\r\n<VALUES>\r\n 1 \r\n"
    "</VALUES>\r\n<UNIT>\r\n 1 \r\n</UNIT>\r\n<SELECTION>\r\n 1 \r\n</SELECTION>\r\n<SCALE>\r\n"
    " 1.5 \r\n</SCALE>\r\n</RESULTS>\r\n</IMAGE>\r\n";

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString picture = argv[1];
    const std::string pageFile = QDir::temp().filePath("quarnel_screenshot.rpt.2").toStdString();
    std::ofstream(pageFile, std::ios::binary) << ResultsPage;

    quarnel::platform::QtPrompter prompter;
    quarnel::report::frmPage page(prompter);
    prompter.SetParent(&page);
    page.PageFile = pageFile;
    page.PageNum = 2;
    page.Parse();
    page.setWindowTitle("Страница 2");
    page.move(40, 40);
    page.show();
    // A walk of the dialog by a scripted mouse (xdotool) asks for the time it takes.
    const int wait = argc > 2 ? QString(argv[2]).toInt() : 1000;
    QTimer::singleShot(wait, [&] {
        // The part of the screen the dialog covers, with a margin.
        const QRect around = page.frameGeometry().adjusted(-20, -20, 20, 20);
        const bool saved =
            QGuiApplication::primaryScreen()
                ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
                .save(picture);
        std::remove(pageFile.c_str());
        QApplication::exit(saved ? 0 : 1);
    });
    return application.exec();
}
