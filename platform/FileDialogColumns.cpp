#include "platform/FileDialogColumns.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QRegularExpression>

namespace quarnel::platform {

namespace {

const QLocale& Bulgarian() {
    static const QLocale locale(QLocale::Bulgarian, QLocale::Bulgaria);
    return locale;
}

bool NamesAKind(const QString& pattern) {
    return pattern != "*" && pattern != "*.*";
}

bool Matches(const QString& pattern, const QString& name) {
    const QRegularExpression expression(
        QRegularExpression::wildcardToRegularExpression(pattern),
        QRegularExpression::CaseInsensitiveOption);
    return expression.match(name).hasMatch();
}

} // namespace

std::vector<FileKind> FileKinds(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    std::vector<FileKind> kinds;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype open = description.lastIndexOf('(');
        if (open >= 0) description = description.left(open).trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << pattern.trimmed();
        kinds.push_back({description, patterns});
    }
    return kinds;
}

FileDialogColumns::FileDialogColumns(std::vector<FileKind> kinds, QObject* parent)
    : QIdentityProxyModel(parent), kinds_(std::move(kinds)) {}

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || index.column() < 1 || index.column() > 3)
        return QIdentityProxyModel::data(index, role);
    const QFileInfo file = files->fileInfo(mapToSource(index));
    switch (index.column()) {
    case 1:
        return file.isDir() ? QString() : Bulgarian().formattedDataSize(file.size());
    case 2:
        return file.isDir() ? QString("Папка") : Type(file.fileName());
    default:
        return Bulgarian().toString(file.lastModified(), QLocale::ShortFormat);
    }
}

QString FileDialogColumns::Type(const QString& name) const {
    for (const FileKind& kind : kinds_) {
        // A description that is a pattern itself ("*.dxf") names no kind.
        if (kind.description.isEmpty() || kind.description.contains('*')) continue;
        for (const QString& pattern : kind.patterns)
            if (NamesAKind(pattern) && Matches(pattern, name)) return kind.description;
    }
    const QString suffix = QFileInfo(name).suffix();
    return suffix.isEmpty() ? QString("Файл") : "Файл " + suffix.toUpper();
}

} // namespace quarnel::platform
