#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace quarnel::platform {

bool OpenWithDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace quarnel::platform
