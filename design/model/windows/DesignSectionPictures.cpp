/*
 * Installs the function behind DesignSectionPicture::Draw, which renders a section into an image
 * in memory, saves it at the given path and returns the saver's result.
 */
#include "design/model/windows/DesignSectionPictures.h"

#include "design/model/DesignSectionPicture.h"
#include "sections/windows/SectionImage.h"
#include "sections/windows/SectionPictures.h"

namespace quarnel::design {

void InstallDesignSectionPictures() {
    DesignSectionPicture::Draw = [](const SectionRecord& section, const std::string& pngPath,
                                    DesignSectionPicture::Style style) {
        // The style decides two things together: the size of the canvas and the last argument of
        // the save.
        const bool compact = style == DesignSectionPicture::Style::Compact;
        sections::SectionImage picture = compact
                                             ? sections::SectionImage(kRcPictureSide, kRcPictureSide)
                                             : sections::SectionImage::EditorPicture();
        return sections::SaveSectionPicture(section, picture, pngPath, "PNG", compact);
    };
}

} // namespace quarnel::design
