#include "platform/ProgramSettings.h"

#include <QSettings>
#include <QString>

namespace quarnel::platform {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The section's key as QSettings addresses it; a section name may hold
// blanks ("Resent files"), which the INI file keeps escaped.
QString Address(const std::string& section, const std::string& key) {
    return Q(section) + "/" + Q(key);
}

// The user's settings file of the application "Quarnel".
constexpr auto Format = QSettings::IniFormat;
constexpr auto Scope = QSettings::UserScope;
constexpr const char* Application = "Quarnel";

} // namespace

std::string ProgramSettings::Read(const std::string& section, const std::string& key,
                                  const std::string& fallback) {
    const QSettings settings(Format, Scope, Application, Application);
    const QVariant value = settings.value(Address(section, key));
    // A value written by hand as a list (a comma outside quotes) is no value
    // of ours.
    if (!value.isValid() || value.typeId() != QMetaType::QString) return fallback;
    const std::string text = value.toString().toStdString();
    return text.empty() ? fallback : text;
}

void ProgramSettings::Write(const std::string& section, const std::string& key,
                            const std::string& value) {
    QSettings settings(Format, Scope, Application, Application);
    settings.setValue(Address(section, key), Q(value));
    settings.sync();
}

void ProgramSettings::UseFolder(const std::string& folder) {
    QSettings::setPath(Format, Scope, Q(folder));
}

} // namespace quarnel::platform
