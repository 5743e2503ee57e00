#include "support/TestPaths.h"
#include "model/clsFrame.h"
#include "shell/CommandIcons.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "view/clsView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <map>
#include <set>
#include <string>

using quarnel::shell::CommandIcon;
using quarnel::shell::CommandIconTable;
using quarnel::shell::DocumentCursor;
using quarnel::shell::DocumentCursorImage;
using quarnel::shell::FindCommandIcon;
using quarnel::shell::KeyProperty;
using quarnel::shell::Picture;
using quarnel::shell::ToolWindowPictures;
using quarnel::testing::ShellFixture;

namespace {

// The picture files as they are in the source tree.
const QString SourcePictures = QString::fromStdString(quarnel::testing::TestData() + "/../../resources/icons");

QImage Drawn(const QIcon& icon, int size = 24, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(size, size), 1.0, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The mean lightness (0 to 255) of the opaque pixels, and how many there are.
std::pair<int, int> OpaqueLightness(const QImage& image) {
    long long sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 200) continue;
            sum += pixel.lightness();
            ++count;
        }
    return {count == 0 ? 0 : static_cast<int>(sum / count), count};
}

QPalette PaletteWithText(const QColor& window, const QColor& text) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// Restores the application's palette when it goes.
struct PaletteScope {
    QPalette saved = QApplication::palette();
    ~PaletteScope() { QApplication::setPalette(saved); }
};

} // namespace

class ToolbarPictureTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // No desktop theme: every button shows our own picture.
        QIcon::setThemeSearchPaths({});
    }

    // Every button of every toolbar the window shows, in each stage of a
    // plane frame and of a grillage, draws the picture the table gives its
    // command, shows it without text, and no two commands share a picture.
    void everyButtonShowsItsCommandsPicture_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("job");
        for (const int kind : {1, 2})
            for (int job = 0; job <= 3; ++job)
                QTest::addRow("kind %d stage %d", kind, job) << kind << job;
    }
    void everyButtonShowsItsCommandsPicture() {
        QFETCH(int, kind);
        QFETCH(int, job);
        ShellFixture shell;
        shell.RecordAllCommands();
        shell.main->Document().NewDocument(kind);
        shell.main->Document().Frame->SetJob(job);

        std::map<std::string, std::string> commandOfPicture;
        QSet<QByteArray> drawings;
        int shown = 0;
        for (const char* name :
             {"Main", "View", "Modify", "Drawing", "Structure", "Model", "Design", "Snap"}) {
            QToolBar* toolbar = shell.main->Toolbar(name);
            QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
            if (!toolbar->isVisibleTo(shell.main.get())) continue;
            for (QAction* button : toolbar->actions()) {
                const std::string key = button->property(KeyProperty).toString().toStdString();
                if (key.empty()) continue;
                ++shown;
                const auto* row = FindCommandIcon(key);
                QVERIFY2(row != nullptr, key.c_str());
                QVERIFY2(!button->icon().isNull(), key.c_str());
                const QImage drawn = Drawn(button->icon());
                QVERIFY2(drawn == Drawn(Picture(row->picture)), key.c_str());
                QVERIFY2(OpaqueLightness(drawn).second > 10, key.c_str());
                const auto [other, fresh] = commandOfPicture.emplace(row->picture, key);
                QVERIFY2(fresh || other->second == key,
                         (key + " shares its picture with " + other->second).c_str());
                const QByteArray bits(reinterpret_cast<const char*>(drawn.constBits()),
                                      drawn.sizeInBytes());
                QVERIFY2(!drawings.contains(bits), (key + " looks like another button").c_str());
                drawings.insert(bits);
            }
        }
        // The main, view and snap toolbars in every stage, the editing ones in theirs.
        QVERIFY(shown >= 29);
    }

    // A standard action takes the desktop theme's icon where the theme has
    // one; where it lacks it, and for our own commands, our picture stays.
    void standardActionsTakeTheDesktopThemesIcon() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QDir themes(folder.path());
        QVERIFY(themes.mkpath("desk/24x24/actions"));
        QFile index(themes.filePath("desk/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=desk\nDirectories=24x24/actions\n\n"
                    "[24x24/actions]\nSize=24\nType=Fixed\n");
        index.close();
        QImage red(24, 24, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(themes.filePath("desk/24x24/actions/document-new.png")));
        QVERIFY(red.save(themes.filePath("desk/24x24/actions/run.png")));
        QIcon::setThemeSearchPaths({folder.path()});
        QIcon::setThemeName("desk");
        const QColor fromTheme = Drawn(CommandIcon("NEW")).pixelColor(12, 12);
        const QImage lacking = Drawn(CommandIcon("SAVE"));
        const QImage ours = Drawn(CommandIcon("RUN"));
        QIcon::setThemeName(QString());
        QIcon::setThemeSearchPaths({});
        QCOMPARE(fromTheme, QColor(Qt::red));
        QCOMPARE(lacking, Drawn(Picture(FindCommandIcon("SAVE")->picture)));
        QCOMPARE(ours, Drawn(Picture(FindCommandIcon("RUN")->picture)));
    }

    // A toolbar of the collection keeps its tip with the command word; the
    // design toolbar keeps its own tip. A button's text, which the toolbar's
    // "»" menu shows beside the picture when the button has no room, is its
    // own tip in Bulgarian, or its key when it has no tip.
    void picturesKeepTheTips() {
        ShellFixture shell;
        shell.main->Initialize();
        QAction* zoom = shell.main->Button("View", "ZOOM IN");
        QCOMPARE(zoom->toolTip(), QString("Увеличи мащаба [ZOOM IN]"));
        QCOMPARE(zoom->text(), QString("Увеличи мащаба"));
        QCOMPARE(shell.main->Button("Model", "SUPPORT")->text(), QString("Опори"));
        QCOMPARE(shell.main->Button("Model", "SECTION STEEL")->text(), QString("SECTION STEEL"));
        QVERIFY(!shell.main->Button("Model", "SUPPORT")->icon().isNull());
        QCOMPARE(shell.main->Button("Design", "DRAWAS 3")->toolTip(),
                 QString("Схема напречна армировка"));
    }

    // Every picture file is valid SVG on the one 24 × 24 grid, in the one
    // stroke width and the few colours of the set, built into the program and
    // drawn by a command or a cursor.
    void everyPictureFileIsValidAndUsed() {
        const QStringList files = QDir(SourcePictures).entryList({"*.svg"}, QDir::Files);
        QVERIFY(files.size() > 50);
        QCOMPARE(QDir(":/icons").entryList({"*.svg"}, QDir::Files), files);
        std::set<std::string> used{std::string(CursorPicture(DocumentCursorImage::Normal)),
                                   std::string(CursorPicture(DocumentCursorImage::Pan))};
        for (const auto& row : CommandIconTable())
            used.insert(std::string(row.picture));
        for (const std::string_view picture : ToolWindowPictures())
            used.insert(std::string(picture));
        const QRegularExpression strokeWidth("stroke-width=\"([^\"]*)\"");
        const QRegularExpression colour("#[0-9a-fA-F]{6}");
        const QSet<QString> palette{"#2e3436", "#3584e4", "#e01b24", "#26a269", "#e66100"};
        for (const QString& file : files) {
            const QString path = QDir(SourcePictures).filePath(file);
            QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(file));
            QCOMPARE(renderer.viewBox(), QRect(0, 0, 24, 24));
            QVERIFY2(used.contains(file.chopped(4).toStdString()), qPrintable(file));
            QFile source(path);
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(source.readAll());
            for (const auto& match : strokeWidth.globalMatch(text))
                QVERIFY2(match.captured(1) == "2", qPrintable(file));
            for (const auto& match : colour.globalMatch(text))
                QVERIFY2(palette.contains(match.captured(0).toLower()), qPrintable(file));
        }
        // Each command of the table has a picture of its own, unlike every other.
        std::map<std::string_view, std::string_view> commandOfPicture;
        QSet<QByteArray> drawings;
        for (const auto& row : CommandIconTable()) {
            QVERIFY2(
                files.contains(QString::fromUtf8(row.picture.data(), row.picture.size()) + ".svg"),
                row.key.data());
            QVERIFY2(commandOfPicture.emplace(row.picture, row.key).second, row.key.data());
            const QImage drawn = Drawn(Picture(row.picture), 32);
            const QByteArray bits(reinterpret_cast<const char*>(drawn.constBits()),
                                  drawn.sizeInBytes());
            QVERIFY2(!drawings.contains(bits), row.key.data());
            drawings.insert(bits);
        }
        // So has each button of the tool windows.
        for (const std::string_view picture : ToolWindowPictures()) {
            const QString name = QString::fromUtf8(picture.data(), picture.size());
            QVERIFY2(files.contains(name + ".svg"), qPrintable(name));
            QVERIFY2(commandOfPicture.emplace(picture, picture).second, qPrintable(name));
            const QImage drawn = Drawn(Picture(picture), 32);
            const QByteArray bits(reinterpret_cast<const char*>(drawn.constBits()),
                                  drawn.sizeInBytes());
            QVERIFY2(!drawings.contains(bits), qPrintable(name));
            drawings.insert(bits);
        }
    }

    // The lines of a picture take the toolbar's text colour: dark on a light
    // toolbar, light on a dark one; a disabled button's picture is faded.
    void picturesReadOnLightAndDarkToolbars() {
        const PaletteScope scope;
        QApplication::setPalette(PaletteWithText(QColor(239, 239, 239), Qt::black));
        const auto [onLight, lightCount] = OpaqueLightness(Drawn(CommandIcon("RTPAN")));
        QApplication::setPalette(PaletteWithText(QColor(53, 53, 53), Qt::white));
        const auto [onDark, darkCount] = OpaqueLightness(Drawn(CommandIcon("RTPAN")));
        QVERIFY(lightCount > 20 && darkCount > 20);
        QVERIFY2(onLight < 60 && onDark > 200,
                 qPrintable(QString("%1 %2").arg(onLight).arg(onDark)));
        const QImage disabled = Drawn(CommandIcon("RTPAN"), 24, QIcon::Disabled);
        QCOMPARE(OpaqueLightness(disabled).second, 0);
        QVERIFY(!disabled.isNull());
    }

    // On a high-density screen the picture is drawn at the device's pixels,
    // not enlarged from the small one.
    void picturesAreSharpAtTwiceThePixels() {
        const QIcon zoom = CommandIcon("ZOOM IN");
        const QPixmap sharp = zoom.pixmap(QSize(24, 24), 2.0);
        QCOMPARE(sharp.size(), QSize(48, 48));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QImage drawn = sharp.toImage().convertToFormat(QImage::Format_ARGB32);
        drawn.setDevicePixelRatio(1.0);
        QVERIFY(drawn != Drawn(zoom, 24).scaled(48, 48));
        QCOMPARE(drawn, Drawn(zoom, 48));
    }

    // The view shows the normal cross-hair; holding the middle button shows
    // the pan cursor, letting it go the cross-hair again. Both cursors are
    // white lines with a dark rim, seen on a black and on a white view.
    void theViewShowsTheDocumentCursors() {
        ShellFixture shell;
        shell.main->Document().NewDocument(1);
        QWidget& view = shell.main->Document().View();
        const auto cursorImage = [](const QCursor& cursor) {
            return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage normal = cursorImage(DocumentCursor(DocumentCursorImage::Normal));
        const QImage pan = cursorImage(DocumentCursor(DocumentCursorImage::Pan));
        QVERIFY(normal != pan);
        QCOMPARE(cursorImage(view.cursor()), normal);
        QCOMPARE(DocumentCursor(DocumentCursorImage::Pan).hotSpot(), QPoint(16, 16));
        const QPointF at(20, 20);
        QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::MiddleButton,
                          Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QCOMPARE(cursorImage(view.cursor()), pan);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::MiddleButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
        QCOMPARE(cursorImage(view.cursor()), normal);
        for (const QImage& cursor : {normal, pan}) {
            bool white = false, dark = false;
            for (int y = 0; y < cursor.height(); ++y)
                for (int x = 0; x < cursor.width(); ++x) {
                    const QColor pixel = cursor.pixelColor(x, y);
                    if (pixel.alpha() < 250) continue;
                    white = white || pixel.lightness() > 240;
                    dark = dark || pixel.lightness() < 15;
                }
            QVERIFY(white && dark);
        }
    }
};

int RunToolbarPictureTests(int argc, char** argv) {
    ToolbarPictureTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_ToolbarPictures.moc"
