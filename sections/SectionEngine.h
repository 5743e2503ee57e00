// Puts the section table to work where the program starts: the model's
// documents, undo copies and dialogs get clsSection tables, and the document
// writer gets its section values from clsSection::Properties, the results
// page its shape names.
#pragma once

namespace quarnel::sections {

void InstallSectionEngine();

} // namespace quarnel::sections
