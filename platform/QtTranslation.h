// Qt's own dialogs (files, questions, colours) in Bulgarian, like the rest of
// the programs' texts.
#pragma once

namespace quarnel::platform {

// Qt's Bulgarian translation, installed once for the whole run. False when
// the system has none (the dialogs then stay in English).
bool LoadQtTranslation();

} // namespace quarnel::platform
