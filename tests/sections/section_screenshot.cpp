// Shows section pictures and the section editor as a user sees them, for
// screenshots under Xvfb (not a ctest entry). "pictures <folder>" writes the
// report pictures of four sections (an IPE 200 with web and flange holes, an
// angle turned by 90°, a tube, a compact IPE 200) as PNG files; "editor"
// opens the editor on an IPE 200 and keeps it open until it is closed.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStringList>

#include "OneSection.h"
#include "sections/windows/SectionImage.h"
#include "sections/windows/frmSection.h"

using sections_test::OneSection;

namespace {

void Save(const clsSection& section, const QString& file) {
    auto picture = quarnel::sections::SectionImage::EditorPicture();
    section.Draw(picture);
    picture.Image().scaled(picture.Image().size() * 2).save(file);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() >= 3 && args[1] == "pictures") {
        const QDir folder(args[2]);
        clsSection ipe = OneSection({"I", 200, 5.6, 100, 8.5, 100, 8.5, 12, 0});
        // Web holes that keep the rules, flange holes of which the outer ones
        // lie off the flange (red) and the inner ones too near the web
        // (yellow).
        ipe.AddHoles(3, 17, 55, 4, 17, 30);
        Save(ipe, folder.filePath("ipe200-holes.png"));
        clsSection angle = OneSection({"L", 100, 10, 60, 10, 0, 0, 10, 5});
        angle.SetRotate(true);
        Save(angle, folder.filePath("angle-turned.png"));
        clsSection tube = OneSection({"P", 0, 0, 168.3, 8});
        tube.AddHoles(6, 22, 1, 0, 0, 0);
        Save(tube, folder.filePath("tube.png"));
        ipe.HideDims = true;
        Save(ipe, folder.filePath("ipe200-compact.png"));
        return 0;
    }
    quarnel::sections::frmSection editor(nullptr);
    clsSection ipe = OneSection({"I", 200, 5.6, 100, 8.5, 100, 8.5, 12, 0});
    ipe.SetCaption("IPE 200");
    editor.Edit(ipe);
    editor.move(20, 20);
    editor.show();
    return application.exec();
}
