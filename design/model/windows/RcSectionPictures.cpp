/*
 * Installs the function behind RcSectionPicture::Draw, which renders a section on a square image,
 * saves it at the given path and returns the saver's result.
 */
#include "design/model/windows/RcSectionPictures.h"

#include "design/model/RcSectionPicture.h"
#include "sections/windows/SectionImage.h"
#include "sections/windows/SectionPictures.h"

namespace quarnel::design {

void InstallRcSectionPictures() {
    RcSectionPicture::Draw = [](const SectionRecord& section, const std::string& pngPath) {
        sections::SectionImage picture(kRcPictureSide, kRcPictureSide);
        return sections::SaveSectionPicture(section, picture, pngPath, "PNG", true);
    };
}

} // namespace quarnel::design
