#include "dialogs/TableToolWindow.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "dialogs/RowMarker.h"
#include "model/ErrorMessageText.h"
#include "platform/Prompter.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace quarnel::dialogs {

TableToolWindow::TableToolWindow(shell::frmDocument& document, const char* name)
    : QWidget(&document.Main(), Qt::Tool), document_(document) {
    setObjectName(name);
    setProperty(shell::TagProperty, shell::ToolWindowTag);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tbr_ = new QToolBar(this);
    tbr_->setObjectName("tbr");
    tbr_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbr_->setIconSize(QSize(24, 24));
    layout->addWidget(tbr_);
    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(body_, 1);

    Table_ = new FlexGrid(this);
    Table_->setObjectName("Table");
    txtEdit_ = new QLineEdit(this);
    txtEdit_->setObjectName("txtEdit");
    QPalette yellow = txtEdit_->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 192));
    txtEdit_->setPalette(yellow);
    txtEdit_->hide();
}

TableToolWindow::~TableToolWindow() = default;

QAction* TableToolWindow::AddButton(const char* caption, const char* key, const char* tip,
                                    const char* picture, std::function<void()> handler) {
    QAction* button = tbr_->addAction(shell::CommandIcon(picture), QString::fromUtf8(caption));
    button->setObjectName(key);
    button->setToolTip(QString::fromUtf8(tip));
    connect(button, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (txtEdit_->isVisible()) txtEdit_->hide();
        handler();
    });
    return button;
}

void TableToolWindow::AddRow() {
    const int rows = Table_->Rows();
    TableMan_->Add();
    if (Table_->Rows() > rows) Table_->SetCurrent(Table_->Rows() - 1, Table_->FixedCols());
    Table_->setFocus();
}

void TableToolWindow::DeleteUnusedLastRow(bool& cancel) {
    if (LastRowInUse()) {
        cancel = true;
        return;
    }
    saved_ = false;
    const int last = Table_->Rows() - 1;
    if (Table_->Row() == last) Table_->SetCurrent(last - 1, Table_->Col());
}

void TableToolWindow::SetGrid(const std::string& format, const TableText::Block& rows) {
    Table_->SetFormat(format);
    for (const TableText::Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += (c ? "\t" : "") + row[c];
        Table_->AddItem(line);
    }
    Table_->SetCurrent(1, 1);
}

TableText::Block TableToolWindow::GridRows() const {
    TableText::Block rows;
    for (int r = Table_->FixedRows(); r < Table_->Rows(); ++r) {
        TableText::Row row;
        for (int c = 0; c < Table_->Cols(); ++c)
            row.push_back(Table_->TextMatrix(r, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

void TableToolWindow::NewTableMan(const std::function<void(clsTable&)>& setUp) {
    TableMan_ = std::make_unique<clsTable>(*document_.Main().Services().prompter);
    TableMan_->Changed = [this] { saved_ = false; };
    setUp(*TableMan_);
    TableMan_->Container(this);
    // Ahead of the table class, which keeps the keys it handles to itself.
    Table_->removeEventFilter(this);
    Table_->installEventFilter(this);
}

QHBoxLayout& TableToolWindow::AddMarkedGrid() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    marker_ = new RowMarker(*Table_, this);
    row->addWidget(marker_);
    row->addWidget(Table_, 1);
    body_->addLayout(row);
    return *row;
}

void TableToolWindow::WatchGridClicks() {
    Table_->viewport()->removeEventFilter(this);
    Table_->viewport()->installEventFilter(this);
}

void TableToolWindow::RunModal(TableToolWindow* window, QWidget& owner) {
    const QPointer<TableToolWindow> open(window);
    window->setParent(&owner, window->windowFlags());
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    if (open) loop.exec();
}

void TableToolWindow::FitToGrid(int height) {
    int width = 2 * Table_->frameWidth() + 4;
    for (int c = 0; c < Table_->Cols(); ++c)
        width += Table_->columnWidth(c);
    if (marker_) width += marker_->width();
    PlaceCentred(std::min(std::max(width, sizeHint().width()), 1000), height);
}

void TableToolWindow::PlaceCentred(int width, int height) {
    resize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TableToolWindow::closeEvent(QCloseEvent* event) {
    // The grid-table class has stored an open edit before this runs.
    if (!saved_) {
        const auto answer = document_.Main().Services().prompter->Ask(
            "Запис на данни?", Title(), platform::Prompter::Buttons::YesNoCancel);
        if (answer == platform::Prompter::Answer::Cancel) {
            event->ignore();
            return;
        }
        // A save that failed keeps the window and its grid.
        if (answer == platform::Prompter::Answer::Yes && !Save()) {
            event->ignore();
            return;
        }
        saved_ = true;
        if (answer == platform::Prompter::Answer::Yes) SavedOnClose();
    }
    Closed();
    event->accept();
}

bool TableToolWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Table_ && event->type() == QEvent::KeyPress) {
        saved_ = false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Backspace && key.modifiers() == Qt::NoModifier &&
            Guard([&] { return LastRowInUse(); }))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quarnel::dialogs
