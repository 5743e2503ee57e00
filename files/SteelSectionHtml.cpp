#include "files/SteelSectionHtml.h"

namespace quarnel::files {

SteelSectionHtml::ShapeTextFunction SteelSectionHtml::ShapeText;
SteelSectionHtml::PictureFunction SteelSectionHtml::Picture;
SteelSectionHtml::RowsFunction SteelSectionHtml::PropertyRows;

} // namespace quarnel::files
