#include "dialogs/frmSelect.h"

#include "shell/frmMain.h"
#include "shell/ScreenCentre.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace quarnel::dialogs {

void frmSelect::SelectWhat(QWidget* owner, std::vector<std::int32_t>& oldList,
                           const std::string& text) {
    frmSelect window(owner, oldList, text);
    window.exec();
    oldList = window.Ticked();
}

frmSelect::frmSelect(QWidget* owner, const std::vector<std::int32_t>& candidates,
                     const std::string& text)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      candidates_(candidates) {
    setObjectName("frmSelect");
    setWindowTitle(QString::fromUtf8("Избери"));
    setProperty(shell::TagProperty, shell::ToolWindowTag);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    List_ = new QListWidget(this);
    List_->setObjectName("List");
    for (std::size_t i = 1; i < candidates_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf8(text) +
                                             QString::number(candidates_[i]),
                                         List_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    // Enter and Esc reach the window before the list can take them.
    List_->installEventFilter(this);
    layout->addWidget(List_);
    if (owner != nullptr) shell::CentreOnScreen(*this, *owner);
}

std::vector<std::int32_t> frmSelect::Ticked() const {
    std::vector<std::int32_t> ticked{0};
    for (int k = 0; k < List_->count(); ++k)
        if (List_->item(k)->checkState() == Qt::Checked)
            ticked.push_back(candidates_[static_cast<std::size_t>(k) + 1]);
    return ticked;
}

bool frmSelect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quarnel::dialogs
