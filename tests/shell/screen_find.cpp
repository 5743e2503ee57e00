// Finds on a picture of the screen the controls that the walks click, from
// what the program shows: each control is drawn here by the same widgets,
// with the same style, fonts and scale factor (the walk's display and
// environment), and its picture is looked for on the screen. Not a ctest
// entry; the walks run it:
//   screen_find SCREEN.png PLACE...
// prints for each PLACE one line "X Y", the point to click in screen pixels,
// or fails (exit status 1) when the control is not on the screen. Places:
//   toolbar-more  the "»" button of the first vertical toolbar that has no
//                 room for all its buttons (the leftmost, then the topmost);
//   alpha-box, alpha-up, beta-box
//                 the 3-D panel's angle from the X axis, the up arrow beside
//                 it, and the angle from the XY plane (the panel's first and
//                 second up-down arrows, top to bottom).
#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "shell/ThreeDPanel.h"
#include "shell/UpDown.h"

using quarnel::shell::ThreeDPanel;
using quarnel::shell::UpDown;

namespace {

// A widget laid out and painted as if shown, without a window on the screen
// (no focus taken from the program).
void Lay(QWidget& window) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QApplication::processEvents();
}

// The picture of `part` as its window paints it (backgrounds and frames of
// the widgets under it included), in device pixels.
QImage PictureOf(QWidget& window, const QWidget& part) {
    const QRect rect(part.mapTo(&window, QPoint(0, 0)), part.size());
    return window.grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where `pattern` is on `screen`: the top left corners of the places where
// at most 2 % of its pixels differ by more than a shade, each the closest of
// its neighbourhood; leftmost first, then topmost.
std::vector<QPoint> Places(const QImage& screen, const QImage& pattern) {
    struct Candidate {
        QPoint corner;
        int differing;
    };
    std::vector<Candidate> candidates;
    const int w = pattern.width(), h = pattern.height();
    const int allowed = w * h / 50;
    const auto far = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) > 48;
    };
    for (int y = 0; y + h <= screen.height(); ++y)
        for (int x = 0; x + w <= screen.width(); ++x) {
            int differing = 0;
            for (int row = 0; row < h && differing <= allowed; ++row) {
                const auto* on = reinterpret_cast<const QRgb*>(screen.constScanLine(y + row)) + x;
                const auto* want = reinterpret_cast<const QRgb*>(pattern.constScanLine(row));
                for (int column = 0; column < w && differing <= allowed; ++column)
                    if (far(on[column], want[column])) ++differing;
            }
            if (differing <= allowed) candidates.push_back({QPoint(x, y), differing});
        }
    // A place found again a pixel or two on is the same place.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.differing < b.differing; });
    std::vector<QPoint> found;
    for (const Candidate& candidate : candidates) {
        const QRect here(candidate.corner, pattern.size());
        if (std::none_of(found.begin(), found.end(), [&](QPoint corner) {
                return here.intersects(QRect(corner, pattern.size()));
            }))
            found.push_back(candidate.corner);
    }
    std::sort(found.begin(), found.end(), [](QPoint a, QPoint b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    return found;
}

// A control's picture and, measured from its top left corner in device
// pixels, the point to click.
struct Target {
    QImage picture;
    QPoint click;
};

// The "»" button of a vertical toolbar too short for its buttons, as the
// main window's left strip shows it: pictures only, 24 pixels, fixed.
Target ToolbarMore(QWidget& strip) {
    auto* rows = new QVBoxLayout(&strip);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QToolBar(&strip);
    toolbar->setOrientation(Qt::Vertical);
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setIconSize({24, 24});
    QPixmap blank(24, 24);
    blank.fill(Qt::transparent);
    for (int k = 0; k < 20; ++k) toolbar->addAction(QIcon(blank), QString::number(k));
    rows->addWidget(toolbar);
    strip.resize(100, 200);
    Lay(strip);
    auto* more = toolbar->findChild<QToolButton*>("qt_toolbar_ext_button");
    if (more == nullptr || !more->isVisible()) return {};
    const qreal ratio = strip.devicePixelRatioF();
    return {PictureOf(strip, *more), QPoint(more->width() / 2, more->height() / 2) * ratio};
}

// The 3-D panel's up-down arrows beside the angle boxes, found on the
// screen; `row` 0 is the angle from the X axis, 1 that from the XY plane.
// The click point is the box (`arrow` false) or the up arrow.
std::optional<QPoint> Angle(ThreeDPanel& panel, const QImage& screen, int row, bool arrow) {
    Lay(panel);
    QLineEdit* box = row == 0 ? panel.txtAlpha : panel.txtBeta;
    UpDown* arrows = row == 0 ? panel.udAlpha : panel.udBeta;
    const qreal ratio = panel.devicePixelRatioF();
    const QImage picture = PictureOf(panel, *arrows);
    std::vector<QPoint> places = Places(screen, picture);
    // The panel's two up-down controls stand one under the other.
    std::sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    if (places.size() <= static_cast<std::size_t>(row)) return std::nullopt;
    const QPoint origin = arrows->mapTo(&panel, QPoint(0, 0));
    const QPoint aim = arrow ? arrows->mapTo(&panel, QPoint(arrows->width() / 2, arrows->height() / 4))
                             : box->mapTo(&panel, box->rect().center());
    return places[static_cast<std::size_t>(row)] + (aim - origin) * ratio;
}

// The windows in which the controls are drawn.
struct Drawings {
    QWidget strip;
    ThreeDPanel panel{nullptr};
};

std::optional<QPoint> Find(Drawings& drawings, const QImage& screen, const QString& place) {
    if (place == "toolbar-more") {
        const Target more = ToolbarMore(drawings.strip);
        if (more.picture.isNull()) return std::nullopt;
        const std::vector<QPoint> places = Places(screen, more.picture);
        if (places.empty()) return std::nullopt;
        return places.front() + more.click;
    }
    if (place == "alpha-box") return Angle(drawings.panel, screen, 0, false);
    if (place == "alpha-up") return Angle(drawings.panel, screen, 0, true);
    if (place == "beta-box") return Angle(drawings.panel, screen, 1, false);
    std::fprintf(stderr, "screen_find: no place \"%s\"\n", qPrintable(place));
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: screen_find SCREEN.png PLACE...\n");
        return 2;
    }
    const QImage screen = QImage(arguments[1]).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull()) {
        std::fprintf(stderr, "screen_find: %s is no picture\n", qPrintable(arguments[1]));
        return 2;
    }
    Drawings drawings;
    for (int k = 2; k < arguments.size(); ++k) {
        const std::optional<QPoint> point = Find(drawings, screen, arguments[k]);
        if (!point) return 1;
        std::printf("%d %d\n", point->x(), point->y());
    }
    return 0;
}
