#include "platform/QtPrompter.h"
#include "platform/FileDialogColumns.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTreeView>

namespace quarnel::platform {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString BothCases(const QStringList& patterns) {
    QStringList all;
    for (const QString& pattern : patterns) {
        all << pattern;
        if (pattern.toUpper() != pattern) all << pattern.toUpper();
    }
    return all.join(' ');
}

// The file dialog of the program. Qt reads a name typed with double quotes
// as several names, each between its quotes, and would save the first of them
// (my "first" frame's.dra as first.dra); a save dialog takes one name, so a
// name that holds quotes is used exactly as typed.
class FileDialogBox final : public QFileDialog {
public:
    FileDialogBox(QWidget* parent, const QString& title, std::vector<FileKind> kinds)
        : QFileDialog(parent, title) {
        setOption(QFileDialog::DontUseNativeDialog);
        // The filters show their descriptions; the patterns would be cut off.
        setOption(QFileDialog::HideNameFilterDetails);
        setProxyModel(new FileDialogColumns(std::move(kinds), this));
        ShowWholeColumns();
    }

    // The name chosen; empty when the dialog was cancelled.
    QString Chosen() const {
        if (!typedName_.isEmpty()) return typedName_;
        return selectedFiles().isEmpty() ? QString() : selectedFiles().first();
    }

    void accept() override {
        const auto* edit = findChild<QLineEdit*>("fileNameEdit");
        const QString typed = edit != nullptr ? edit->text().trimmed() : QString();
        if (acceptMode() != QFileDialog::AcceptSave || !typed.contains('"'))
            return QFileDialog::accept();
        QString path = QDir(directory()).absoluteFilePath(typed);
        if (QFileInfo(path).suffix().isEmpty() && !defaultSuffix().isEmpty())
            path += "." + defaultSuffix();
        const QFileInfo file(path);
        if (!file.dir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 "Папката " + file.absolutePath() + " не съществува.");
            return;
        }
        if (file.isDir()) {
            QMessageBox::warning(this, windowTitle(), file.fileName() + " е папка.");
            return;
        }
        if (file.exists() && !testOption(QFileDialog::DontConfirmOverwrite) &&
            QMessageBox::question(this, windowTitle(),
                                  file.fileName() + " вече съществува.\nДа бъде ли заменен?",
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
        typedName_ = file.absoluteFilePath();
        QDialog::accept();
    }

private:
    // Room for the list's columns: the size, the type and the date as wide
    // as their texts, the name taking the rest of a dialog wide enough for
    // a long name beside them, within the screen.
    void ShowWholeColumns() {
        if (auto* details = findChild<QTreeView*>("treeView")) {
            QHeaderView* header = details->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        const int line = fontMetrics().height();
        QSize size(64 * line, 34 * line);
        if (const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen()
                                                               : QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        resize(size.expandedTo(sizeHint()));
    }

    QString typedName_;
};

} // namespace

QString QtFileFilter(const std::string& filter) {
    QStringList entries;
    // Qt reads the patterns from the last bracket of an entry, so it gets
    // both spellings there.
    for (const FileKind& kind : FileKinds(filter))
        entries << kind.description + " (" + BothCases(kind.patterns) + ")";
    return entries.join(";;");
}

Prompter::Answer QtPrompter::Ask(const std::string& text, const std::string& title,
                                 Buttons buttons) {
    QMessageBox box(QMessageBox::Question, Q(title), Q(text), QMessageBox::NoButton, parent_);
    switch (buttons) {
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

void QtPrompter::Inform(const std::string& text, const std::string& title) {
    QMessageBox::information(parent_, Q(title), Q(text));
}

void QtPrompter::Warn(const std::string& text, const std::string& title) {
    QMessageBox::warning(parent_, Q(title), Q(text));
}

void QtPrompter::ShowError(const std::string& text) {
    QMessageBox::critical(parent_, "Error", Q(text));
}

void QtPrompter::Critical(const std::string& text, const std::string& title) {
    QMessageBox::critical(parent_, Q(title), Q(text));
}

std::optional<std::string> QtPrompter::Input(const std::string& prompt, const std::string& title,
                                             const std::string& initial) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, Q(title), Q(prompt), QLineEdit::Normal, Q(initial), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

std::optional<std::string> QtPrompter::OpenFileName(const FileDialog& dialog) {
    return RunFileDialog(dialog, false);
}

std::optional<std::string> QtPrompter::SaveFileName(const FileDialog& dialog) {
    return RunFileDialog(dialog, true);
}

std::optional<std::int32_t> QtPrompter::ChooseColour(std::int32_t initial,
                                                     const std::string& title) {
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, parent_, Q(title));
    if (!chosen.isValid()) return std::nullopt;
    return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

std::optional<std::string> QtPrompter::RunFileDialog(const FileDialog& dialog, bool save) {
    FileDialogBox files(parent_, Q(dialog.title), FileKinds(dialog.filter));
    files.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    files.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    files.setNameFilter(QtFileFilter(dialog.filter));
    files.setDefaultSuffix(Q(dialog.defaultExtension));
    if (!dialog.overwritePrompt) files.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo initial(Q(dialog.initialPath));
    if (initial.isDir()) {
        files.setDirectory(initial.absoluteFilePath());
    } else if (!dialog.initialPath.empty()) {
        files.setDirectory(initial.absolutePath());
        files.selectFile(initial.fileName());
    }
    if (files.exec() != QDialog::Accepted || files.Chosen().isEmpty()) return std::nullopt;
    return files.Chosen().toStdString();
}

} // namespace quarnel::platform
