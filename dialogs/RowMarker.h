// The row marker of a table window: a narrow strip left of the grid with a
// small arrow (the label "Marker") level with the current row, and the
// scroll rule of the tables: while the grid scrolls, the current row follows
// the rows in sight.
#pragma once

#include <QWidget>

class QLabel;

namespace quarnel::dialogs {

class FlexGrid;

class RowMarker : public QWidget {
    Q_OBJECT

public:
    RowMarker(FlexGrid& grid, QWidget* parent);

    // Puts the arrow level with the current row (hidden while the row is out
    // of sight).
    void Follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A current row above the first row in sight becomes that row, one below
    // the estimated last row in sight becomes that row.
    void KeepCurrentRowInSight();

    FlexGrid& grid_;
    QLabel* Marker_ = nullptr;
};

} // namespace quarnel::dialogs
