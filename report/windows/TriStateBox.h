// A check box of the page dialog: checked, unchecked or grayed ("not set").
// It starts grayed. A click on a grayed box checks it; later clicks toggle
// between checked and unchecked. Only the program grays it again.
#pragma once

#include <QCheckBox>

#include "report/ReportPage.h"

namespace quarnel::report {

class TriStateBox : public QCheckBox {
    Q_OBJECT

public:
    TriStateBox(const QString& text, QWidget* parent);

    BoxState State() const;
    void SetState(BoxState state);

protected:
    void nextCheckState() override;
};

} // namespace quarnel::report
