#include "drawing/windows/frmHatch.h"

#include "model/ErrorMessageText.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"
#include "shell/Twips.h"
#include "view/QtBrushes.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPoint>

#include <memory>

namespace quarnel::drawing {

namespace {

const Boundary kBoundary = Boundary::InClass("frmHatch");

// The form and its pictures, in twips.
constexpr int FormWidth = 795, FormHeight = 1515, PictureSize = 315;
// The place of the picture of every code, in twips.
struct Place {
    int left, top;
};
constexpr std::array<Place, 8> Places{{
    {60, 60},    // 0 solid
    {420, 60},   // 1 hollow
    {60, 420},   // 2 horizontal
    {60, 780},   // 3 vertical
    {60, 1140},  // 4 diagonal, top left to bottom right
    {420, 420},  // 5 diagonal, bottom left to top right
    {420, 780},  // 6 cross
    {420, 1140}, // 7 diagonal cross
}};
constexpr int FrameWidth = 3; // pixels
constexpr std::int32_t LastCode = 7;

bool IsCode(std::int32_t code) {
    return code >= 0 && code <= LastCode;
}

} // namespace

frmHatch::frmHatch(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("frmHatch");
    setWindowTitle("Hatch");
    setProperty(shell::TagProperty, shell::ToolWindowTag);
    setModal(true);
    setFixedSize(shell::Pixels(this, FormWidth), shell::Pixels(this, FormHeight));

    Shape1_ = new QFrame(this);
    Shape1_->setObjectName("Shape1");
    Shape1_->setGeometry(rect());
    Shape1_->setAutoFillBackground(true);
    QPalette face = Shape1_->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    face.setColor(QPalette::WindowText, Qt::black);
    Shape1_->setPalette(face);
    Shape1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1_->setLineWidth(1);

    const int size = shell::Pixels(this, PictureSize);
    for (int code = 0; code <= LastCode; ++code) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QString("im(%1)").arg(code));
        picture->setGeometry(shell::Pixels(this, Places[std::size_t(code)].left),
                             shell::Pixels(this, Places[std::size_t(code)].top), size, size);
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setLineWidth(1);
        // The hollow code shows nothing in its frame.
        if (code != 1) picture->setPixmap(view::FillPicture(std::uint8_t(code), size - 2));
        picture->setAlignment(Qt::AlignCenter);
        picture->installEventFilter(this);
        im_[std::size_t(code)] = picture;
    }

    Shape2_ = new QFrame(this);
    Shape2_->setObjectName("Shape2");
    Shape2_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape2_->setLineWidth(FrameWidth);
    QPalette black = Shape2_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Shape2_->setPalette(black);
    Shape2_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape2_->resize(size, size);
}

std::int32_t frmHatch::Choose(QPoint place) {
    move(place);
    exec();
    return Hatch;
}

void frmHatch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    MoveFrame();
}

void frmHatch::MoveFrame() {
    Guard(
        [&] {
            if (!IsCode(Hatch)) RaiseError(ErrorNumber::SubscriptOutOfRange);
            Shape2_->move(Picture(Hatch)->pos());
            Shape2_->raise();
        },
        kBoundary);
}

void frmHatch::Pick(std::int32_t code) {
    Hatch = code;
    accept();
}

void frmHatch::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // The code under the frame, solid included; a preset code without a
        // picture is first brought among the codes, as the arrows bring it.
        if (IsCode(Hatch)) {
            Pick(Hatch);
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        --Hatch;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        ++Hatch;
        break;
    default:
        return;
    }
    if (Hatch < 1) Hatch = LastCode;
    if (Hatch > LastCode) Hatch = 1;
    MoveFrame();
}

bool frmHatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int code = 0; code <= LastCode; ++code)
            if (watched == im_[std::size_t(code)]) {
                Pick(code);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void InstallHatchPalette(shell::ShellServices& services) {
    // The code of the last showing, for the next one that presets none.
    auto last = std::make_shared<std::int32_t>(0);
    services.hatchPalette = [last](QWidget& owner, QPoint place,
                                   std::optional<std::int32_t> code) {
        frmHatch palette(&owner);
        palette.Hatch = code.value_or(*last);
        *last = palette.Choose(place);
        return *last;
    };
}

} // namespace quarnel::drawing
