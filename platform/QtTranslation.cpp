#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace quarnel::platform {

bool LoadQtTranslation() {
    static QTranslator* bulgarian = nullptr;
    if (bulgarian != nullptr) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria), "qt", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    bulgarian = translator.release();
    QCoreApplication::installTranslator(bulgarian);
    return true;
}

} // namespace quarnel::platform
