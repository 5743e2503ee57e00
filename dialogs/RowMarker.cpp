#include "dialogs/RowMarker.h"

#include "dialogs/FlexGrid.h"
#include "model/ErrorMessageText.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace quarnel::dialogs {

namespace {

constexpr int MarkerWidth = 12;

// A small triangle pointing at the row.
QPixmap MarkerPicture() {
    QPixmap picture(MarkerWidth, MarkerWidth);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(MarkerWidth - 2, MarkerWidth / 2.0);
    arrow.lineTo(2, MarkerWidth - 2);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor("#3584e4"));
    return picture;
}

} // namespace

RowMarker::RowMarker(FlexGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
    setFixedWidth(MarkerWidth);
    Marker_ = new QLabel(this);
    Marker_->setObjectName("Marker");
    Marker_->setPixmap(MarkerPicture());
    Marker_->setFixedSize(MarkerWidth, MarkerWidth);
    connect(&grid_, &QTableWidget::currentCellChanged, this, [this] { Follow(); });
    connect(grid_.verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { Guard([&] { KeepCurrentRowInSight(); }); });
    grid_.installEventFilter(this);
}

bool RowMarker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &grid_ && event->type() == QEvent::Resize) Follow();
    return QWidget::eventFilter(watched, event);
}

void RowMarker::Follow() {
    if (grid_.Row() < 0) return;
    const QRect cell = grid_.visualItemRect(grid_.item(grid_.Row(), 0));
    const QPoint top = mapFromGlobal(grid_.viewport()->mapToGlobal(cell.topLeft()));
    Marker_->setVisible(cell.isValid() && top.y() >= 0 && top.y() < height());
    Marker_->move(0, top.y() + (cell.height() - MarkerWidth) / 2);
}

void RowMarker::KeepCurrentRowInSight() {
    const int row = grid_.Row();
    if (row < grid_.FixedRows()) return;
    const int height = grid_.viewport()->height();
    const int rowHeight = std::max(grid_.rowHeight(row), 1);
    const int top = std::max(grid_.rowAt(0), grid_.FixedRows());
    const long last = std::lrint(top + static_cast<double>(height) / rowHeight - 2);
    if (row < top)
        grid_.SetCurrent(top, grid_.Col());
    else if (row > last)
        grid_.SetCurrent(static_cast<int>(std::min<long>(last, grid_.Rows() - 1)), grid_.Col());
    Follow();
}

} // namespace quarnel::dialogs
