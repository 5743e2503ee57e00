#include "sections/windows/SectionPictures.h"

#include "files/SteelSectionHtml.h"
#include "sections/clsSection.h"
#include "sections/windows/SectionImage.h"

namespace quarnel::sections {

bool SaveSectionPicture(const SectionRecord& section, SectionImage& picture,
                        const std::string& path, const char* format, bool compact) {
    clsSection table;
    table.Add();
    table.Row() = section;
    table.HideDims = compact;
    table.Properties();
    table.Draw(picture);
    return picture.Image().save(QString::fromStdString(path), format);
}

bool SaveSectionBitmap(const SectionRecord& section, const std::string& bitmapPath, bool compact) {
    SectionImage picture = SectionImage::EditorPicture();
    return SaveSectionPicture(section, picture, bitmapPath, "BMP", compact);
}

void InstallSectionPictures() {
    files::SteelSectionHtml::Picture = [](const SectionRecord& section, const std::string& path) {
        return SaveSectionBitmap(section, path);
    };
}

} // namespace quarnel::sections
