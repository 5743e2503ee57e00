#pragma once

// The picture of the response spectrum on the Earthquake page: the dynamic
// coefficient beta over the period T, drawn from the page's own boxes and
// drawn again whenever one of them changes.

#include "solvers/common/ResponseSpectrum.h"

#include <QWidget>

class QLineEdit;

namespace quarnel::project {

class SpectrumPicture : public QWidget {
public:
    struct Boxes {
        QLineEdit *beta0, *betaMin, *betaMax, *t1, *a, *n, *c;
    };

    SpectrumPicture(const Boxes& boxes, QWidget& page);

    // The spectrum the boxes give now (a box that holds no number reads 0).
    solvers::ResponseSpectrum Spectrum() const;

    // The periods the picture spans, in seconds.
    static constexpr double LongestPeriod = 3.0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Boxes boxes_;
};

} // namespace quarnel::project
