// The columns of the program's file dialogs in Bulgarian. Qt's file list
// takes the size and the date from the system's locale ("18 Dec 2026" under
// the C locale a desktop session often has) and the type from the desktop's
// file types ("XML document"); the program's dialogs show them as its other
// texts do, and a document by the name of its kind in the dialog's filter.
#pragma once

#include <QIdentityProxyModel>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QFileSystemModel;

namespace quarnel::platform {

// One entry of a file filter: "Рамка" and its patterns ("*.dra").
struct FileKind {
    QString description;
    QStringList patterns;
};

// The entries of the program's filter form ("Рамка (*.dra)|*.dra|..."); a
// description loses the patterns it names in brackets.
std::vector<FileKind> FileKinds(const std::string& filter);

// The file dialog's list over Qt's file model: the size (column 1), the type
// (2) and the date of the last change (3) in Bulgarian whatever the locale.
// The type of a file is the description of the first kind whose pattern
// matches its name in either letter case ("*" and "*.*" name no kind), else
// "Файл" and its extension in capitals; a folder's is "Папка".
class FileDialogColumns final : public QIdentityProxyModel {
public:
    explicit FileDialogColumns(std::vector<FileKind> kinds, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString Type(const QString& name) const;

    std::vector<FileKind> kinds_;
};

} // namespace quarnel::platform
