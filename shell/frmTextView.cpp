/*
 * Shows a text file read-only, with at most one window per owner and path. Display looks among the
 * owner's direct children for a window with the same path, makes one if there is none, and has
 * Load fill it before it is shown. The owner's child list is the sole record of open windows.
 */
#include "shell/frmTextView.h"

#include "model/Global.h"
#include "platform/CodePage.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace quarnel::shell {

frmTextView* frmTextView::Display(QWidget& owner, const std::string& path) {
    frmTextView* window = nullptr;
    // Paths are compared as plain text, so two spellings of one file get two windows.
    for (frmTextView* open : owner.findChildren<frmTextView*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->Path() == path) window = open;
    const bool opened = window == nullptr;
    if (opened) window = new frmTextView(owner, path);
    if (!window->Load()) {
        Global::Message("Файлът " + path + " не може да бъде прочетен.");
        // A window that was already open survives a failed read with its old text, since Load
        // replaces the text last.
        if (opened) delete window;
        return nullptr;
    }
    // The screen's working area first: where no window manager maximises,
    // the window keeps the geometry it is given.
    if (const QScreen* screen = owner.screen()) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    window->raise();
    window->activateWindow();
    window->txtText_->setFocus();
    return window;
}

frmTextView::frmTextView(QWidget& owner, std::string path)
    : QWidget(&owner, Qt::Window), path_(std::move(path)), txtText_(new QPlainTextEdit(this)) {
    setObjectName("frmTextView");
    // Closing destroys the window, so a pointer from Display must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(QString::fromStdString(path_)).fileName() + " - Quarnel");
    txtText_->setObjectName("txtText");
    txtText_->setReadOnly(true);
    txtText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtText_);
    resize(800, 600);
}

bool frmTextView::Load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return false;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return false;
    // Binary reading keeps carriage returns: "a\r\nb" becomes "a\nb" here.
    std::erase(bytes, '\r');
    txtText_->setPlainText(QString::fromStdString(
        platform::DecodeText(bytes, platform::CodePage::Windows1251)));
    return true;
}

QString frmTextView::Text() const {
    return txtText_->toPlainText();
}

} // namespace quarnel::shell
