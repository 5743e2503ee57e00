// Saves a picture of the screen of the X display named by DISPLAY, for the
// scripted walks of the report composer (walk.sh): the whole screen, or the
// rectangle given by its left, top, width and height:
//   report_screen_grab picture.png [x y width height]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 6) return 2;
    int area[4] = {0, 0, -1, -1};
    for (int i = 2; i < argc; ++i)
        area[i - 2] = QString(argv[i]).toInt();
    const QPixmap picture =
        QGuiApplication::primaryScreen()->grabWindow(0, area[0], area[1], area[2], area[3]);
    return picture.save(argv[1]) ? 0 : 1;
}
