#include "view3d/windows/frm3D.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "shell/ThreeDPanel.h"
#include "shell/ViewFit.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view/clsView.h"
#include "view3d/windows/SceneViewer.h"
#include "view3d/windows/ThreeDPanelHandlers.h"
#include "view3d/windows/frm3DOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QWheelEvent>

#include <cmath>

namespace quarnel::view3d {

namespace {

constexpr double Pi = 3.14159265358979;
// Scenes of more solids than this are dragged as wire frames.
constexpr std::int32_t ShadedDragLimit = 1000;
// A drag turns the view only once an angle has moved this far, degrees.
constexpr float RotationStep = 1;

constexpr view::Colour ScreenGrid = view::Rgb(40, 40, 40);
constexpr view::Colour PictureGrid = view::Rgb(200, 200, 200);

double BoxValue(const QLineEdit* box) {
    return Functions::NumVal(box->text().toStdString());
}

void SetBox(QLineEdit* box, float value) {
    box->setText(QString::fromStdString(Functions::SingleText(value)));
}

// An angle brought once towards 0 .. 360 degrees.
float Wrapped(float degrees) {
    if (degrees < 0) return degrees + 360;
    if (degrees > 360) return degrees - 360;
    return degrees;
}

// Presses a toolbar button for as long as it lives.
class PressedButton {
public:
    explicit PressedButton(QAction* button) : button_(button) {
        if (button_) button_->setChecked(true);
    }
    ~PressedButton() {
        if (button_) button_->setChecked(false);
    }
    PressedButton(const PressedButton&) = delete;
    PressedButton& operator=(const PressedButton&) = delete;

private:
    QAction* button_;
};

} // namespace

frm3D::frm3D(shell::frmMain& main) : QMdiSubWindow(main.MdiArea()), main_(main) {
    setObjectName("frm3D");
    setWindowTitle("3D");
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    mnuCopy_ = new QMenu("Копирай", this);
    mnuCopy_->setObjectName("mnuCopy");
    QAction* bitmap = mnuCopy_->addAction("Растерно (Bitmap)");
    bitmap->setObjectName("mnuCopyBitmap");
    connect(bitmap, &QAction::triggered, this, [this] { CopyPicture(PictureKind::Bitmap); });
    QAction* metafile = mnuCopy_->addAction("Векторно (Metafile)");
    metafile->setObjectName("mnuCopyMetafile");
    connect(metafile, &QAction::triggered, this, [this] { CopyPicture(PictureKind::Metafile); });
    mnuExit_ = new QAction("Изход", this);
    mnuExit_->setObjectName("mnuExit3D");
    connect(mnuExit_, &QAction::triggered, this, [this] { Exit(); });

    main.MdiArea()->addSubWindow(this);
    hide();
    // Activated once the window has taken its place and size.
    connect(
        main.MdiArea(), &QMdiArea::subWindowActivated, this,
        [this](QMdiSubWindow* window) {
            // The MDI area may pass the activation on to the window while it
            // is hidden (no picture yet): only a shown window is activated.
            if (window == this && isVisible()) Activate();
            // The document taken up by the area (its own window switching)
            // leaves this window, as "Изход" does.
            if (window == &main_.Document() && window == main_.MdiArea()->activeSubWindow() &&
                isVisible())
                Exit();
        },
        Qt::QueuedConnection);
    Init3D();
    // The main window's 3-D panel drives the window (a child of it).
    new ThreeDPanelHandlers(main, *this);
}

frm3D::~frm3D() {
    // The binding goes before the scene and the view it binds.
    viewer_.reset();
}

// ---- The scene interface ---------------------------------------------------

void frm3D::AddKey() {
    solid_->AddKey();
}

void frm3D::AddSolid(const std::string& shape, const std::vector<float>& x,
                     const std::vector<float>& y, const std::vector<float>& z, float dx, float dy,
                     float dz, std::int32_t color, bool doubleSided) {
    solid_->AddSolid(shape, x, y, z, dx, dy, dz, color, doubleSided);
}

void frm3D::AddLabel(const std::string& text, double x, double y, double z, std::int32_t color) {
    solid_->AddLabel(text, x, y, z, color);
}

void frm3D::AddPoint(float x, float y, float z) {
    solid_->AddPoint(x, y, z);
}

void frm3D::AddLine(double x1, double y1, double z1, double x2, double y2, double z2) {
    solid_->AddLine(x1, y1, z1, x2, y2, z2);
}

void frm3D::ShowKey(std::int32_t key, bool visible) {
    solid_->Show(key, visible);
}

void frm3D::Remove() {
    solid_->Remove();
}

void frm3D::Start3D() {
    solid_->CreateScene();
}

// ---- Display switches --------------------------------------------------------

void frm3D::SetDrawPoints(bool on) {
    solid_->DrawPoints = on;
    UpdateView();
}

void frm3D::SetDrawLines(bool on) {
    solid_->DrawLines = on;
    UpdateView();
}

void frm3D::SetDrawLabels(bool on) {
    solid_->DrawLabels = on;
    UpdateView();
}

void frm3D::SetOutline(bool on) {
    solid_->SetOutline(on);
    UpdateView();
}

void frm3D::SetShade(bool on) {
    solid_->SetShade(on);
    UpdateView();
}

void frm3D::SetPerspective(bool on) {
    solid_->SetPerspective(on);
    UpdateView();
}

void frm3D::UpdateView() {
    view_->Change();
    view_->Regen();
}

// ---- The scene and its view ------------------------------------------------

void frm3D::Init3D() {
    viewer_.reset();
    solid_ = std::make_unique<cls3D>();
    // Made as the window's child, the view takes the window's font.
    auto* view = new view::clsView(this);
    view->setObjectName("View");
    view->SetBackColor(view::Rgb(0, 0, 0));
    view->setCursor(Qt::CrossCursor);
    view->SetFontSize(8);
    view->Mode3D = true;
    view->OSnapOn = true;
    view->GridOn = false;
    view->GridStepX = view->GridStepY = 0.5f;
    view->SnapOn = true;
    view->SnapStepX = view->SnapStepY = 0.5;
    view->LimitBottom = -10;
    view->LimitTop = 10;
    view->LimitLeft = -10;
    view->LimitRight = 10;
    view->SetGridColor(view::Rgb(100, 100, 100));
    view->WCSOn = true;
    view->WCSFollow = true;
    view->SetWCSColor(0xFFFF00);
    view->installEventFilter(this);
    // A new view has the zoom factor 1 and its world's y upwards, as the
    // scene's screen co-ordinate Z′ runs.
    QWidget* previous = widget();
    setWidget(view);
    if (previous) previous->deleteLater();
    view_ = view;
    solid_->SetPerspective(Panel().chkPerspective->isChecked());
    viewer_ = std::make_unique<SceneViewer>(*solid_, *view_);
    dragging_ = false;
}

void frm3D::Display() {
    // A window hidden while active is activated again without a word from
    // the MDI area.
    const bool active = main_.MdiArea()->activeSubWindow() == this;
    showMaximized();
    main_.MdiArea()->setActiveSubWindow(this);
    if (active) QMetaObject::invokeMethod(this, [this] { Activate(); }, Qt::QueuedConnection);
}

void frm3D::Limits(double xMin, double xMax, double yMin, double yMax, double zMin,
                   double zMax) {
    solid_->Limits(xMin, xMax, yMin, yMax, zMin, zMax);
    UpdateView();
}

void frm3D::Extents() {
    ViewExtents extents;
    solid_->Extents(extents);
    view_->ExtentBack = extents.ExtentBack;
    view_->ExtentFront = extents.ExtentFront;
    view_->ExtentLeft = extents.ExtentLeft;
    view_->ExtentRight = extents.ExtentRight;
    view_->ExtentBottom = extents.ExtentBottom;
    view_->ExtentTop = extents.ExtentTop;
}

void frm3D::ResetLimits3D() {
    Guard([&] {
        Extents();
        shell::ThreeDPanel& panel = Panel();
        SetBox(panel.txtXmin, view_->ExtentBack);
        SetBox(panel.txtYmin, view_->ExtentLeft);
        SetBox(panel.txtZmin, view_->ExtentBottom);
        SetBox(panel.txtXmax, view_->ExtentFront);
        SetBox(panel.txtYmax, view_->ExtentRight);
        SetBox(panel.txtZmax, view_->ExtentTop);
        Limits(BoxValue(panel.txtXmin), BoxValue(panel.txtXmax), BoxValue(panel.txtYmin),
               BoxValue(panel.txtYmax), BoxValue(panel.txtZmin), BoxValue(panel.txtZmax));
    });
}

void frm3D::DrawOnce(const std::function<void()>& steps) {
    view::clsView& held = *view_;
    held.HoldRegen(true);
    try {
        steps();
    } catch (...) {
        held.HoldRegen(false);
        throw;
    }
    // The one drawing of the steps follows.
    Global::HandOver();
    held.HoldRegen(false);
}

shell::ThreeDPanel& frm3D::Panel() const {
    return *main_.ViewControl();
}

void frm3D::Activate() {
    Guard([&] {
        main_.Show3D();
        FitLaidOut();
        view_->SnapOn = false;
        view_->SetGridColor(ScreenGrid);
    });
}

void frm3D::FitLaidOut() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (view_->height() != 0) FitPicture();
}

// ---- Zoom and pan ----------------------------------------------------------

void frm3D::ViewZoomIn() {
    Guard([&] { view_->ZoomDelta(1.5f, false); });
}

void frm3D::ViewZoomOut() {
    Guard([&] { view_->ZoomDelta(0.5f, false); });
}

// The picture at the view's angles projected first, so that the limits are
// its range; then fitted with a margin of a twentieth on each side into the
// part of the view that the message window leaves free.
void frm3D::FitPicture() {
    view_->Change();
    const float marginX = 0.05f * (view_->LimitRight - view_->LimitLeft);
    const float marginY = 0.05f * (view_->LimitTop - view_->LimitBottom);
    const shell::ModelWindow window = shell::FitIntoFreePart(
        {view_->LimitLeft - marginX, view_->LimitBottom - marginY, view_->LimitRight + marginX,
         view_->LimitTop + marginY},
        view_->width(), view_->height(), main_.CommandWindowOver(*view_));
    view_->ZoomWindow(window.left, window.bottom, window.right, window.top, true);
}

void frm3D::ViewZoomLimits() {
    Guard([&] { view_->ZoomLimits(); });
}

void frm3D::ViewZoomWindow() {
    Guard([&] {
        {
            PressedButton pressed(Panel().ViewButton("ZoomWindow"));
            float x1, y1, x2, y2;
            if (view_->GetLine(x1, y1, x2, y2, "", 1)) view_->ZoomWindow(x1, y1, x2, y2, true);
        }
        view_->Redraw();
    });
}

void frm3D::ViewPan() {
    Guard([&] {
        PressedButton pressed(Panel().ViewButton("Pan"));
        float x1, y1, x2, y2;
        if (!view_->GetLine(x1, y1, x2, y2, "Отместване:", 0)) return;
        view_->pan(x2 - x1, y2 - y1);
        UpdateView();
    });
}

// ---- Rotation with the right mouse button ------------------------------------

std::optional<frm3D::Angles> frm3D::PointerAngles(float x, float y) const {
    const double unit = std::abs(view_->ExtentFront - view_->ExtentBack) / 2.0;
    if (unit == 0) return std::nullopt;
    const view::ViewTransform& t = view_->Transform();
    const double cx = t.ScaleLeft() + t.ScaleWidth() / 2.0;
    const double cy = t.ScaleTop() + t.ScaleHeight() / 2.0;
    return Angles{static_cast<float>(std::atan((x - cx) / unit) * 180 / Pi),
                  static_cast<float>(-std::atan((y - cy) / unit) * 180 / Pi)};
}

bool frm3D::WireFrameDrag() const {
    return solid_->Count() > ShadedDragLimit;
}

void frm3D::RightPress(float x, float y) {
    const std::optional<Angles> pointer = PointerAngles(x, y);
    if (!pointer) return;
    pressPointer_ = *pointer;
    const shell::ThreeDPanel& panel = Panel();
    pressView_ = {static_cast<float>(BoxValue(panel.txtAlpha)),
                  static_cast<float>(BoxValue(panel.txtBeta))};
    dragging_ = true;
    if (WireFrameDrag()) {
        solid_->SetOutline(true);
        solid_->SetShade(false);
    }
}

void frm3D::RightMove(float x, float y) {
    const std::optional<Angles> pointer = PointerAngles(x, y);
    if (!dragging_ || !pointer) return;
    const Angles delta{pointer->alpha - pressPointer_.alpha, pointer->beta - pressPointer_.beta};
    if (std::abs(delta.alpha - lastDelta_.alpha) <= RotationStep &&
        std::abs(delta.beta - lastDelta_.beta) <= RotationStep)
        return;
    view_->Rotate3D(pressView_.alpha + delta.alpha, pressView_.beta + delta.beta);
    UpdateView();
    lastDelta_ = delta;
}

void frm3D::RightRelease(float x, float y) {
    const std::optional<Angles> pointer = PointerAngles(x, y);
    if (!dragging_ || !pointer) return;
    dragging_ = false;
    const float alpha = Wrapped(pressView_.alpha + pointer->alpha - pressPointer_.alpha);
    const float beta = Wrapped(pressView_.beta + pointer->beta - pressPointer_.beta);
    shell::ThreeDPanel& panel = Panel();
    panel.txtAlpha->setText(QString::number(std::lrint(alpha)));
    panel.txtBeta->setText(QString::number(std::lrint(beta)));
    if (WireFrameDrag()) {
        solid_->SetOutline(panel.chkOutline->isChecked());
        solid_->SetShade(panel.chkShade->isChecked());
        UpdateView();
    }
}

bool frm3D::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return QMdiSubWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        // The wheel steps the zoom about the pointer, as in the document window.
        const int direction = static_cast<QWheelEvent*>(event)->angleDelta().y();
        Guard([&] {
            if (direction > 0) view_->ZoomDelta(1.25f, true);
            if (direction < 0) view_->ZoomDelta(0.75f, true);
        });
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const view::ViewTransform& t = view_->Transform();
        const auto x = static_cast<float>(t.WorldX(mouse->position().x()));
        const auto y = static_cast<float>(t.WorldY(mouse->position().y()));
        // The other buttons, and the right one too, stay the view's.
        Guard([&] {
            if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton)
                RightPress(x, y);
            else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::RightButton))
                RightMove(x, y);
            else if (event->type() == QEvent::MouseButtonRelease &&
                     mouse->button() == Qt::RightButton)
                RightRelease(x, y);
        });
        return false;
    }
    default:
        return QMdiSubWindow::eventFilter(watched, event);
    }
}

// ---- Pictures ----------------------------------------------------------------

void frm3D::CopyPicture(PictureKind kind) {
    Guard([&] {
        const bool bitmap = kind == PictureKind::Bitmap;
        const view::ViewTransform& screen = view_->Transform();
        const float left = screen.ScaleLeft(), top = screen.ScaleTop();
        const float width = screen.ScaleWidth(), height = screen.ScaleHeight(); // height < 0
        const bool started = bitmap ? view_->StartBitMap(view_->width(), view_->height())
                                    : view_->StartMetaFile(view_->width(), view_->height()) != 0;
        if (!started) {
            Global::Message("Грешка при копиране на екрана.");
            return;
        }
        bool saved = false;
        try {
            // The scene draws through the view, into the picture while it runs.
            view_->SetGridColor(PictureGrid);
            view_->ZoomWindow(left - 0.001f, top + height - 0.001f, left + width + 0.001f,
                              top + 0.001f, true);
            view_->Regen();
            saved = bitmap ? view_->SaveBitMap("") : view_->SaveMetaFile("");
        } catch (...) {
            if (view_->Capturing()) view_->AbandonPicture();
            view_->SetGridColor(ScreenGrid);
            throw;
        }
        // The save gave the screen its own zoom and position back.
        view_->SetGridColor(ScreenGrid);
        view_->Regen();
        if (!saved) {
            Global::Message("Грешка при копиране на екрана.");
            return;
        }
        Global::Message(std::string("Екранът копиран в буфер като ") +
                        (bitmap ? "Bitmap" : "Metafile") + ".");
    });
}

// ---- The window ----------------------------------------------------------------

std::vector<QAction*> frm3D::MenuBarItems() const {
    return {mnuCopy_->menuAction(), mnuExit_};
}

void frm3D::Options(shell::ThreeDBuilder& sender, bool buildingChoices) {
    frm3DOptions* dialog = frm3DOptions::Start(main_, sender, buildingChoices);
    // A builder may let the window be activated (and fitted) before its
    // scene is filled, and it may end with a plain zoom to the limits: the
    // finished picture is fitted again.
    connect(dialog, &frm3DOptions::Built, this, [this] {
        if (isVisible()) Guard([&] { FitLaidOut(); });
    });
}

void frm3D::Exit() {
    Guard([&] {
        hide();
        Init3D();
        if (main_.WindowState() != shell::frmMain::ThreeDState) return;
        // The open document comes back as it was, maximised and active, with
        // its menus, toolbars and command line.
        shell::frmDocument& document = main_.Document();
        if (document.Frame)
            document.ShowActive();
        else if (main_.Project)
            main_.ShowProject();
        else
            main_.Freeze();
    });
}

void frm3D::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    // Minimised, the window is left. Once the minimising has ended: it
    // shows the window after the state has changed.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isMinimized() && isVisible()) Exit();
            },
            Qt::QueuedConnection);
}

void frm3D::closeEvent(QCloseEvent* event) {
    // The one window of the run stays; closing it is "Изход".
    event->ignore();
    Exit();
}

} // namespace quarnel::view3d
