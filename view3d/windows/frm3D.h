// The 3-D window: an MDI child of the main window that owns the scene
// (Solid) and the view in 3-D mode that shows it (View). The builders fill
// the scene through the window in the order of view/Scene3D.h; the window
// offers zoom, pan, rotation with the right mouse button, copying the
// picture and the reset of the limits box. The controls that drive it stand
// on the main window's 3-D panel, which it reads and writes.
//
// There is one window for the whole run; every build (Init3D) replaces its
// scene and its view.
#pragma once

#include "shell/Neighbours.h"
#include "view/Scene3D.h"
#include "view3d/cls3D.h"

#include <QMdiSubWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;

namespace quarnel::shell {
class frmMain;
class ThreeDPanel;
} // namespace quarnel::shell

namespace quarnel::view {
class clsView;
}

namespace quarnel::view3d {

class SceneViewer;

class frm3D : public QMdiSubWindow, public shell::ThreeDWindow, public view::Scene3D {
    Q_OBJECT

public:
    // Made hidden inside the main window's MDI area, with an empty scene.
    explicit frm3D(shell::frmMain& main);
    ~frm3D() override;

    // ---- The scene interface, relayed to Solid ----
    void AddKey() override;
    void AddSolid(const std::string& shape, const std::vector<float>& x,
                  const std::vector<float>& y, const std::vector<float>& z, float dx, float dy,
                  float dz, std::int32_t color, bool doubleSided) override;
    void AddLabel(const std::string& text, double x, double y, double z,
                  std::int32_t color) override;
    void AddPoint(float x, float y, float z) override;
    void AddLine(double x1, double y1, double z1, double x2, double y2, double z2) override;
    std::int32_t LineColor() const { return solid_->LineColor; }
    void SetLineColor(std::int32_t colour) override { solid_->LineColor = colour; }
    std::int32_t PointColor() const { return solid_->PointColor; }
    void SetPointColor(std::int32_t colour) override { solid_->PointColor = colour; }
    std::int32_t PointWidth() const { return solid_->PointWidth; }
    void SetPointWidth(std::int32_t width) override { solid_->PointWidth = width; }
    std::int32_t LineWidth() const { return solid_->LineWidth; }
    void SetLineWidth(std::int32_t width) override { solid_->LineWidth = width; }
    bool BoundSolidsOnly() const { return solid_->BoundSolidsOnly; }
    void SetBoundSolidsOnly(bool on) override { solid_->BoundSolidsOnly = on; }

    // ---- Display switches: each set redraws ----
    bool DrawPoints() const { return solid_->DrawPoints; }
    void SetDrawPoints(bool on) override;
    bool DrawLines() const { return solid_->DrawLines; }
    void SetDrawLines(bool on) override;
    bool DrawLabels() const { return solid_->DrawLabels; }
    void SetDrawLabels(bool on) override;
    bool Outline() const { return solid_->Outline(); }
    void SetOutline(bool on) override;
    bool Shade() const { return solid_->Shade(); }
    void SetShade(bool on);
    bool Perspective() const { return solid_->Perspective(); }
    void SetPerspective(bool on);

    // A new, empty scene and a new view with the 3-D window's settings; the
    // scene's perspective follows the panel's "Перспектива".
    void Init3D() override;
    // Shows the window, maximised and active (not modal); its activation
    // follows once the events are processed.
    void Display() override;
    // Sets the limits box and redraws.
    void Limits(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax);
    // The scene's extents given to the view (and to the limits box, with the
    // grid rebuilt), without a redraw.
    void Extents();
    // View.Change, then View.Regen.
    void UpdateView();
    // Zoom in by 1.5 and out by 0.5 about the window's centre.
    void ViewZoomIn();
    void ViewZoomOut();
    // A rectangle picked in the window fills it.
    void ViewZoomWindow();
    // The projected picture fills the window.
    void ViewZoomLimits();
    // The picture moves by a line picked in the window.
    void ViewPan();
    // The limits box becomes the scene's extents: written into the panel's
    // limit boxes, read back and applied, with a redraw.
    void ResetLimits3D() override;
    void DrawOnce(const std::function<void()>& steps) override;
    // Shows or hides group `key` (the next Bounds follows).
    void ShowKey(std::int32_t key, bool visible);
    void Remove() override;
    // Builds the faces of every solid added so far.
    void Start3D() override;

    enum class PictureKind { Bitmap, Metafile };
    // Copies the picture as it stands to the clipboard and reports it.
    void CopyPicture(PictureKind kind);
    // "Изход": hides the window and releases its scene; the open document
    // comes back as it was (else the project window, else the empty main
    // window). Closing and minimising the window leave it the same way.
    void Exit();

    cls3D& Solid() const { return *solid_; }
    view::clsView& View() const { return *view_; }

    // ---- shell::ThreeDWindow ----
    bool Visible() const override { return isVisible(); }
    std::vector<QAction*> MenuBarItems() const override;
    void Options(shell::ThreeDBuilder& sender, bool buildingChoices) override;
    view::Scene3D& Scene() override { return *this; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Angles {
        float alpha = 0, beta = 0; // degrees
    };
    // The angles the pointer at (x, y), world units of the window, makes
    // with the window's centre, half the scene's X extent away; none while
    // the view has no X extent (before the first ResetLimits3D).
    std::optional<Angles> PointerAngles(float x, float y) const;
    void Activate();
    // The picture fitted once the main window has laid out the panel and
    // the status bar, so that it fits the window as it will stand.
    void FitLaidOut();
    void FitPicture();
    void RightPress(float x, float y);
    void RightMove(float x, float y);
    void RightRelease(float x, float y);
    // A drag of a large scene draws a wire frame.
    bool WireFrameDrag() const;
    shell::ThreeDPanel& Panel() const;

    shell::frmMain& main_;
    std::unique_ptr<SceneViewer> viewer_;
    std::unique_ptr<cls3D> solid_;
    view::clsView* view_ = nullptr; // the window's widget
    QMenu* mnuCopy_ = nullptr;
    QAction* mnuExit_ = nullptr;

    // The right-button drag: the pointer's angles and the view's angles at
    // the press, and the deltas of the last rotation (kept from one drag to
    // the next).
    bool dragging_ = false;
    Angles pressPointer_, pressView_, lastDelta_;
};

} // namespace quarnel::view3d
