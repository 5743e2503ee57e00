#include "sections/windows/SectionPictures.h"

#include "files/SteelSectionHtml.h"
#include "sections/clsSection.h"
#include "sections/windows/SectionImage.h"

namespace quarnel::sections {

bool SaveSectionBitmap(const SectionRecord& section, const std::string& bitmapPath, bool compact) {
    clsSection table;
    table.Add();
    table.Row() = section;
    table.HideDims = compact;
    table.Properties();
    SectionImage picture = SectionImage::EditorPicture();
    table.Draw(picture);
    return picture.Image().save(QString::fromStdString(bitmapPath), "BMP");
}

void InstallSectionPictures() {
    files::SteelSectionHtml::Picture = [](const SectionRecord& section, const std::string& path) {
        return SaveSectionBitmap(section, path);
    };
}

} // namespace quarnel::sections
