#include "dialogs/ToolWindow.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/TitleFit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace quarnel::dialogs {

ToolWindow::ToolWindow(shell::frmDocument& document, const char* name, const char* caption)
    : QWidget(&document.Main(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint),
      document_(document) {
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(caption));
    setProperty(shell::TagProperty, shell::ToolWindowTag);
    setAttribute(Qt::WA_DeleteOnClose);
    // The tips name what the pictures show, also while the document window
    // has the keyboard.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    ResetFilter();
}

void ToolWindow::FitSize() {
    setFixedSize(sizeHint());
    shell::FitTitle(*this);
}

void ToolWindow::Place(Centre centre) {
    FitSize();
    const QWidget& owner = document_.Main();
    if (centre == Centre::OnOwner && owner.isVisible()) {
        move(owner.frameGeometry().center() - rect().center());
        return;
    }
    const QScreen* screen = owner.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) move(screen->availableGeometry().center() - rect().center());
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    ResetFilter();
    QWidget::closeEvent(event);
}

void ToolWindow::ResetFilter() {
    Guard([&] {
        if (document_.Frame) document_.Frame->Filter(true, true, true);
    });
}

} // namespace quarnel::dialogs
