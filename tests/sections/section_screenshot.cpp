// Shows section pictures and the section editor as a user sees them, for
// screenshots under Xvfb (not a ctest entry). "pictures <folder>" writes the
// report pictures of four sections (an IPE 200 with web and flange holes, an
// angle turned by 90°, a tube, a compact IPE 200) as PNG files; "editor"
// opens the editor on an IPE 200 and "library" the section library on the
// shipped pages (beside a list of two saved sections), each kept open until
// it is closed.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStringList>

#include "OneSection.h"
#include "platform/QtPrompter.h"
#include "sections/windows/SectionImage.h"
#include "sections/windows/SectionReceiver.h"
#include "sections/windows/frmSection.h"
#include "sections/windows/frmSectionLib.h"

using sections_test::OneSection;

namespace {

void Save(const clsSection& section, const QString& file) {
    auto picture = quarnel::sections::SectionImage::EditorPicture();
    section.Draw(picture);
    picture.Image().scaled(picture.Image().size() * 2).save(file);
}

// A section list of two lines that takes the saved sections over.
class SavedList : public quarnel::sections::SectionReceiver {
public:
    void Update(clsSection& section) override {
        lines_.push_back(std::to_string(lines_.size() + 1) + " - " + section.Caption());
    }
    void SetListEnabled(bool) override {}
    QPoint ListPosition() const override { return {0, 0}; }
    std::vector<std::string> SectionLines() const override { return lines_; }

private:
    std::vector<std::string> lines_{"1 - IPE 200", "2 - HEA 200"};
};

int Library(QApplication& application) {
    SavedList list;
    quarnel::platform::QtPrompter prompter;
    auto places = quarnel::sections::SectionLibraryPlaces::OfThisProgram();
    quarnel::sections::frmSectionLib library(list, prompter, places);
    library.Init(2);
    library.move(0, 0);
    library.show();
    return application.exec();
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
    if (args.size() >= 2 && args[1] == "library") return Library(application);
    quarnel::sections::frmSection editor(nullptr);
    clsSection ipe = OneSection({"I", 200, 5.6, 100, 8.5, 100, 8.5, 12, 0});
    ipe.SetCaption("IPE 200");
    editor.Edit(ipe);
    editor.move(20, 20);
    editor.show();
    return application.exec();
}
