#include "dialogs/clsTable.h"

#include "dialogs/FlexGrid.h"
#include "dialogs/TableText.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/CodePage.h"
#include "platform/Prompter.h"
#include "platform/TextFileReader.h"
#include "platform/TextFileWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace quarnel::dialogs {

namespace {

const Boundary kBoundary = Boundary::InClass("clsTable");

// Limits of the resize rule, in twips (1/1440 inch).
constexpr double kLeastHeightTwips = 500;
constexpr double kLeastWidthTwips = 200;

// The Cyrillic letters А to я: the codes 192 to 255 of the Windows page.
bool IsWindowsCyrillicLetter(char32_t c) {
    unsigned char byte = 0;
    return platform::CharToByte(c, platform::CodePage::Windows1251, byte) && byte >= 192;
}

} // namespace

clsTable::clsTable(platform::Prompter& prompter, QObject* parent)
    : QObject(parent), prompter_(prompter) {}

void clsTable::Container(QWidget* host) {
    Guard(
        [&] {
            Detach();
            Parent = host;
            Table = host->findChild<FlexGrid*>("Table");
            txtEdit = host->findChild<QLineEdit*>("txtEdit");
            if (!Table || !txtEdit) RaiseError(ErrorNumber::ObjectNotSet);
            Cols = Table->Cols();
            host->installEventFilter(this);
            Table->installEventFilter(this);
            Table->viewport()->installEventFilter(this);
            txtEdit->installEventFilter(this);
            captionLink_ = connect(Table, &QTableWidget::currentCellChanged, this,
                                   [this] { Guard([&] { ShowCaption(); }, kBoundary); });
        },
        kBoundary);
}

void clsTable::Detach() {
    disconnect(captionLink_);
    for (QObject* watched :
         {static_cast<QObject*>(Parent.data()), static_cast<QObject*>(Table.data()),
          static_cast<QObject*>(txtEdit.data())})
        if (watched) watched->removeEventFilter(this);
    if (Table) Table->viewport()->removeEventFilter(this);
    Parent = nullptr;
    Table = nullptr;
    txtEdit = nullptr;
}

// ---- Events ---------------------------------------------------------------

bool clsTable::eventFilter(QObject* watched, QEvent* event) {
    if (!Table || !txtEdit) return false;
    return Guard(
        [&] {
            const QEvent::Type type = event->type();
            if (watched == Table.data() && type == QEvent::KeyPress)
                return GridKey(static_cast<QKeyEvent&>(*event));
            if (watched == Table->viewport()) {
                if (type == QEvent::MouseButtonPress && txtEdit->isVisible()) Commit();
                if (type == QEvent::MouseButtonDblClick) {
                    OpenWith(Table->TextMatrix(CurrentRow(), CurrentCol()), true);
                    return true;
                }
                return false;
            }
            if (watched == txtEdit.data()) {
                if (type == QEvent::KeyPress) return BoxKey(static_cast<QKeyEvent&>(*event));
                if (type == QEvent::FocusOut) CommitByFocusLoss();
                return false;
            }
            if (watched == Parent.data()) {
                if (type == QEvent::Resize && !Fixed) Resize();
                if (type == QEvent::Close && txtEdit->isVisible()) CommitByFocusLoss();
            }
            return false;
        },
        kBoundary);
}

bool clsTable::GridKey(QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const long row = CurrentRow();
    const long col = CurrentCol();
    const long lastGridCol = Table->Cols() - 1;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_C) {
        ClipboardCopy();
        return true;
    }
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_V) {
        ClipboardPaste();
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!MoveDownOnEnter && col < lastGridCol) {
            MoveTo(row, col + 1);
            return true;
        }
        if (!MoveDownOnEnter) MoveTo(row, Table->FixedCols());
        MoveDownOrAppend();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Insert:
        MoveDownOrAppend();
        return true;
    case Qt::Key_Right:
        if (col < lastGridCol) return false;
        MoveTo(row, Table->FixedCols());
        MoveDownOrAppend();
        return true;
    case Qt::Key_Left:
        if (col != 1) return false;
        // The first data row has no row above it to go to.
        if (row > Table->FixedRows()) MoveTo(row - 1, Cols - 1);
        return true;
    case Qt::Key_Delete:
        if (IsDataCell(row, col) && IsEditableColumn(col)) {
            Table->SetTextMatrix(row, col, "");
            if (Changed) Changed();
        }
        return true;
    case Qt::Key_Backspace:
        Remove();
        return true;
    case Qt::Key_F2:
        OpenWith(Table->TextMatrix(row, col), true);
        return true;
    default:
        return GridTyped(key.text());
    }
}

bool clsTable::GridTyped(const QString& typed) {
    const std::u32string characters = typed.toStdU32String();
    if (characters.size() != 1) return false;
    const char32_t c = characters[0];
    const long row = CurrentRow();
    const long col = CurrentCol();
    if (!IsDataCell(row, col) || !IsEditableColumn(col)) return false;
    const bool numeric = (c >= U'0' && c <= U'9') || c == U'-' || c == U'.';
    const bool printable = (c >= 32 && c <= 126) || IsWindowsCyrillicLetter(c);
    if (!numeric && !(printable && IsTextCell(row, col))) return false;
    OpenWith(typed.toStdString(), false);
    return true;
}

bool clsTable::BoxKey(QKeyEvent& key) {
    const long row = CurrentRow();
    const long col = CurrentCol();
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (key.key() == Qt::Key_Escape) {
        Cancel();
        return true;
    }
    if ((enter && MoveDownOnEnter) || key.key() == Qt::Key_Down) {
        if (Commit() && row < LastRow()) MoveTo(row + 1, col);
        return true;
    }
    if (key.key() == Qt::Key_Up) {
        if (Commit() && row > Table->FixedRows()) MoveTo(row - 1, col);
        return true;
    }
    if (enter || key.key() == Qt::Key_Right) {
        if (!Commit()) return true;
        if (col + 1 < Cols)
            MoveTo(row, col + 1);
        else if (col == Cols - 1 && row < LastRow())
            MoveTo(row + 1, Table->FixedCols());
        return true;
    }
    return false;
}

// ---- The edit box -----------------------------------------------------------

void clsTable::EditCell() {
    Guard([&] { Place(); }, kBoundary);
}

void clsTable::Place() {
    if (!Table || !txtEdit) return;
    const QRect cell = Table->CellRect(CurrentRow(), CurrentCol());
    QWidget* boxParent = txtEdit->parentWidget();
    const QPoint topLeft = boxParent->mapFromGlobal(Table->mapToGlobal(cell.topLeft()));
    txtEdit->setGeometry(topLeft.x() + static_cast<int>(Left), topLeft.y() + static_cast<int>(Top),
                         cell.width(), cell.height());
    // The cell being edited is taken here, where the edit begins: a click that
    // later moves the grid's current cell does not move the edit with it.
    EditRow = CurrentRow();
    EditCol = CurrentCol();
    Committed = false;
    txtEdit->show();
    txtEdit->raise();
    txtEdit->setFocus();
}

void clsTable::OpenWith(const std::string& text, bool selectAll) {
    if (!IsDataCell(CurrentRow(), CurrentCol()) || !IsEditableColumn(CurrentCol())) return;
    Place();
    txtEdit->setText(QString::fromStdString(text));
    if (selectAll)
        txtEdit->selectAll();
    else
        txtEdit->setCursorPosition(static_cast<int>(txtEdit->text().size()));
}

bool clsTable::Validates() {
    std::string text = txtEdit->text().toStdString();
    bool cancel = false;
    if (Validate) Validate(text, cancel);
    return !cancel;
}

void clsTable::Store(long row, long col, const std::string& text) {
    if (IsTextCell(row, col)) {
        Table->SetTextMatrix(row, col, text);
        return;
    }
    // A number beyond single precision is refused with its cell named; the
    // edit box keeps what was typed.
    const float value = TableText::SingleCell(text, row - Table->FixedRows() + 1,
                                              Table->TextMatrix(Table->FixedRows() - 1, col));
    Table->SetTextMatrix(row, col, Functions::SingleText(value));
}

bool clsTable::Commit() {
    if (!Validates()) return false;
    Store(EditRow, EditCol, txtEdit->text().toStdString());
    Committed = true;
    txtEdit->hide();
    Table->setFocus();
    if (Changed) Changed();
    return true;
}

void clsTable::CommitByFocusLoss() {
    if (Committed || (EditRow == 0 && EditCol == 0)) return;
    if (!Validates()) {
        // The focus is on its way elsewhere: call it back once it has arrived.
        QTimer::singleShot(0, txtEdit, [box = txtEdit] {
            if (box && box->isVisible()) box->setFocus();
        });
        return;
    }
    Store(EditRow, EditCol, txtEdit->text().toStdString());
    Committed = true;
    txtEdit->hide();
    if (Changed) Changed();
}

void clsTable::Cancel() {
    Committed = true;
    txtEdit->hide();
    Table->setFocus();
}

// ---- Rows -------------------------------------------------------------------

void clsTable::MoveDownOrAppend() {
    if (SingleRow) return;
    const long row = CurrentRow();
    if (row < LastRow()) {
        MoveTo(row + 1, CurrentCol());
        return;
    }
    Add();
    MoveTo(LastRow(), CurrentCol());
}

void clsTable::Add() {
    Guard(
        [&] {
            if (!Table) return;
            const long rows = Table->Rows();
            if (Max != 0 && rows >= Max) return;
            Table->AddItem(std::to_string(rows - Table->FixedRows() + 1));
            if (Copy && rows > 0)
                for (int c = 1; c < Table->Cols(); ++c)
                    Table->SetTextMatrix(rows, c, Table->TextMatrix(rows - 1, c));
            if (NewRecord) NewRecord();
        },
        kBoundary);
}

void clsTable::Remove() {
    Guard(
        [&] {
            if (!Table) return;
            // An edit still open is ended as a loss of focus ends it.
            if (txtEdit->isVisible()) CommitByFocusLoss();
            txtEdit->hide();
            const long rows = Table->Rows();
            if (rows <= Min) return;
            const long last = rows - 1;
            bool holdsText = false;
            for (int c = Table->FixedCols(); c < Table->Cols(); ++c)
                holdsText = holdsText || !Table->TextMatrix(last, c).empty();
            if (holdsText && prompter_.Ask("Изтриване на последния ред от таблицата?", "Quarnel",
                                           platform::Prompter::Buttons::OkCancel) !=
                                 platform::Prompter::Answer::Ok)
                return;
            bool cancel = false;
            if (DeleteRecord) DeleteRecord(cancel);
            if (!cancel) Table->SetRows(static_cast<int>(last));
        },
        kBoundary);
}

// ---- Table text ---------------------------------------------------------------

void clsTable::SaveTable(platform::TextFileWriter& file) {
    Guard(
        [&] {
            if (!Table) return;
            TableText::Block block(Table->Rows());
            for (int r = 0; r < Table->Rows(); ++r)
                for (int c = 0; c < Table->Cols(); ++c)
                    block[r].push_back(Table->TextMatrix(r, c));
            file.Write(TableText::Write(block));
            file.WriteLine(TableText::EndLine);
        },
        kBoundary);
}

void clsTable::ReadTable(platform::TextFileReader& file) {
    Guard(
        [&] {
            if (!Table) return;
            const int fixedRows = Table->FixedRows();
            Table->SetRows(0);
            while (std::optional<std::string> line = file.ReadLine()) {
                if (*line == TableText::EndLine) break;
                Table->AddItem(*line);
            }
            Table->SetFixedRows(fixedRows);
        },
        kBoundary);
}

void clsTable::ClipboardCopy() {
    Guard(
        [&] {
            if (!Table) return;
            const FlexGrid::Block selection = Table->Selection();
            TableText::Block block;
            for (int r = selection.r1; r <= selection.r2; ++r) {
                block.emplace_back();
                for (int c = selection.c1; c <= selection.c2; ++c)
                    block.back().push_back(Table->TextMatrix(r, c));
            }
            QClipboard* clipboard = QApplication::clipboard();
            clipboard->clear();
            clipboard->setText(QString::fromStdString(TableText::Write(block)));
        },
        kBoundary);
}

void clsTable::ClipboardPaste() {
    Guard(
        [&] {
            if (!Table) return;
            // A clipboard without text leaves the table as it is.
            const TableText::Block block =
                TableText::Cut(QApplication::clipboard()->text().toStdString());
            if (block.empty()) return;
            const long R = static_cast<long>(block.size());
            const long C = static_cast<long>(block[0].size());
            const FlexGrid::Block selection = Table->Selection();
            const TableText::Tiling tiling =
                TableText::Tile(selection.r1, selection.r2, selection.c1, selection.c2, R, C);
            if (tiling.differs) {
                Table->Select({selection.r1,
                               static_cast<int>(
                                   std::min(selection.r1 + R * tiling.copiesDown - 1, LastRow())),
                               selection.c1,
                               static_cast<int>(std::min(selection.c1 + C * tiling.copiesAcross - 1,
                                                         Cols - 1))});
                if (prompter_.Ask("Размерът на маркираната област не съответства на копираната. Да "
                                  "продължа ли",
                                  "Quarnel", platform::Prompter::Buttons::YesNo) !=
                    platform::Prompter::Answer::Yes)
                    return;
            }
            for (long i = 0; i < tiling.copiesDown; ++i)
                for (long j = 0; j < tiling.copiesAcross; ++j)
                    for (long k = 0; k < R; ++k)
                        for (long l = 0; l < C; ++l) {
                            const long row = selection.r1 + R * i + k;
                            const long col = selection.c1 + C * j + l;
                            if (row <= LastRow() && IsEditableColumn(col))
                                Table->SetTextMatrix(static_cast<int>(row), static_cast<int>(col),
                                                     block[k][l]);
                        }
            if (Changed) Changed();
        },
        kBoundary);
}

// ---- The window ---------------------------------------------------------------

void clsTable::Resize() {
    const double pixelsPerTwip = Parent->logicalDpiY() / 1440.0;
    const QPoint gridTopLeft = Table->mapTo(Parent, QPoint(0, 0));
    const QRect inner = Parent->contentsRect();
    const int height = std::max(inner.height() - gridTopLeft.y(),
                                static_cast<int>(kLeastHeightTwips * pixelsPerTwip));
    int width = inner.width() - gridTopLeft.x();
    if (width <= kLeastWidthTwips * pixelsPerTwip) width = Table->width();
    Table->resize(width, height);
}

void clsTable::ShowCaption() {
    if (Caption.empty() || !Parent) return;
    Parent->setWindowTitle(
        QString::fromStdString(Caption + " - " + Table->TextMatrix(CurrentRow(), 0)));
}

// ---- Cells ----------------------------------------------------------------------

bool clsTable::IsDataCell(long row, long col) const {
    return row >= Table->FixedRows() && col >= Table->FixedCols() && row < Table->Rows() &&
           col < Table->Cols();
}

bool clsTable::IsTextCell(long row, long col) const {
    return col <= ColString || row < RowString;
}

long clsTable::LastRow() const {
    return Table->Rows() - 1;
}
long clsTable::CurrentRow() const {
    return Table->Row();
}
long clsTable::CurrentCol() const {
    return Table->Col();
}

void clsTable::MoveTo(long row, long col) {
    Table->SetCurrent(static_cast<int>(row), static_cast<int>(col));
}

} // namespace quarnel::dialogs
