/*
 * Draws steel sections off screen: a record is copied into a table of one row, its properties are
 * recomputed there, and the table paints itself on a SectionImage that is saved to a file or
 * handed back as a QImage. InstallSectionPictures places this drawing code in hooks of the results
 * page and the element inspector, which reach it only after that call has run.
 */
#include "sections/windows/SectionPictures.h"

#include "dialogs/frmElement.h"
#include "files/SteelSectionHtml.h"
#include "sections/clsSection.h"
#include "sections/windows/SectionImage.h"

namespace quarnel::sections {

void DrawSectionPicture(const SectionRecord& section, SectionImage& picture, bool compact) {
    clsSection table;
    table.Add();
    // Replaces the whole row that Add made, so the work below is done on a copy and the caller's
    // record stays as it was.
    table.Row() = section;
    table.HideDims = compact;
    table.Properties();
    table.Draw(picture);
}

bool SaveSectionPicture(const SectionRecord& section, SectionImage& picture,
                        const std::string& path, const char* format, bool compact) {
    DrawSectionPicture(section, picture, compact);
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
    dialogs::frmElement::Drawing.Library = [](SteelSectionTable& table, int32_t row, bool holes,
                                              QImage& image) {
        auto* sections = dynamic_cast<clsSection*>(&table);
        // Rows count from 1. Another kind of table, or a row outside 1 to Count(), leaves the
        // caller's image untouched.
        if (sections == nullptr || row < 1 || row > sections->Count()) return;
        // The table stays on this row afterwards; the calls below work on the current row.
        sections->SetCurrent(row);
        sections->Properties();
        SectionImage picture(image.width(), image.height());
        // The model's own table, so that the holes set for the row show;
        // without them a table of the row alone, whose list is empty.
        if (holes)
            sections->Draw(picture);
        else
            DrawSectionPicture(sections->Row(), picture, sections->HideDims);
        image = picture.Image();
    };
    dialogs::frmElement::Drawing.Temporary = [](const SectionRecord& section, QImage& image) {
        SectionImage picture(image.width(), image.height());
        DrawSectionPicture(section, picture, true);
        image = picture.Image();
    };
}

} // namespace quarnel::sections
