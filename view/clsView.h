// The 2-D view of a drawing window: the mapping between world coordinates
// and the window, the off-screen buffer every drawable draws into, zoom and
// pan, limits and grid, the 31 rotated text fonts, colours, the
// coordinate-system icon and the interactive input (pointer tracking with
// grid snap, orthogonal mode and object snap; the blocking point, line and
// selection inputs).
//
// The view knows nothing of the model: drawables subscribe to its events
// (Events()) and draw with its primitives, in world units, into the buffer
// when it raises Redraw. World coordinates run x to the right and y upwards
// in the model's length unit; pixels run x to the right and y downwards
// (ViewTransform.h).
//
// Everything transient (cross-hair, pick box, snap marker, rubber bands,
// coordinate icon) is painted over a copy of the buffer when the window
// repaints, so a pointer move never draws the model again and leaves no
// trace.
//
// Input protocol. The input type says what a click does:
//   0 no point input, clicks select (idle, GetSelection)
//   1 a single point (GetPoint)
//   2, 3 line: first, second point; 4, 5 rectangle; 6, 7 circle (GetLine,
//        GetLine2)
//   9 selection window: second corner (a click on empty space while 0)
//   11 stretch: where a grabbed object goes (GetLine2 with stretch)
// CancelMode is -1 idle after a cancel, 0 while a blocking input waits, 1
// idle after an input ended without a cancel.
//
// Mouse buttons are 1 left, 2 right, 4 middle; the shift state has the bits 1
// Shift, 2 Ctrl, 4 Alt.
#pragma once

#include "view/LabelPlacement.h"
#include "view/ViewEvent.h"
#include "view/ViewFontSet.h"
#include "view/ViewSnap.h"
#include "view/ViewStyle.h"
#include "view/ViewTransform.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QPolygonF>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QEventLoop;
class QPainter;

namespace quarnel {
struct Boundary;
}

namespace quarnel::view {

class ViewCommandLine;
class ViewCoordinatesDisplay;
class ViewPicture;

// Which object snaps a query asks for; index 0 is not used (see OsnapMode).
using OsnapModes = std::array<bool, 9>;

// The events of the view, in the order the drawables handle them.
struct clsViewEvents {
    // Draw yourself into the buffer now.
    ViewEvent<> Redraw;
    // Drop pending selection or grip state (ESC while idle).
    ViewEvent<> Cancel;
    // The transform changed: zoom factor, ScrLeft, ScrTop.
    ViewEvent<float, float, float> Change;
    // The same in 3-D mode, with the view angles Alpha, Beta in radians.
    ViewEvent<float, float, float, float, float> Change3D;
    // A selection window closed: button, shift, first corner, second corner.
    ViewEvent<int, int, float, float, float, float> MouseDownWindow;
    // A left click over a selected object (a grip): Cancel, tracked x, y. A
    // handler that takes the click sets Cancel.
    ViewEvent<bool&, float, float> MouseDownReady;
    // A pointer move during a stretch: buttons, tracked x, y.
    ViewEvent<int, float, float> MouseMoveReady;
    // A click that selects: Success, button, shift, click x, y. A handler
    // that picks an object sets Success.
    ViewEvent<bool&, int, int, float, float> MouseDownSelect;
    // Object-snap query at the pointer x, y: the snap kinds asked for and the
    // snap distance, shared by all handlers (see clsView::Osnap).
    ViewEvent<float, float, OsnapModes&, float&> Osnap;
};

class clsView : public QWidget {
    Q_OBJECT

public:
    explicit clsView(QWidget* parent = nullptr);
    ~clsView() override;

    // ---- Settings (the documents store most of them) ----
    float ZoomBase = 50;  // zoom factor at which texts have their nominal size
    float FontHeight = 0; // when not 0, the text height in world units
    bool Mode3D = false;  // the view serves the 3-D window
    float LimitLeft = 0, LimitRight = 0, LimitTop = 0, LimitBottom = 0;
    // The 3-D scene's extent: y (left, right), x (front, back), z.
    float ExtentLeft = 0, ExtentRight = 0, ExtentFront = 0, ExtentBack = 0;
    float ExtentTop = 0, ExtentBottom = 0;
    float GridStepX = 0, GridStepY = 0;
    bool GridOn = false;
    bool OrthoOn = false;
    // Owner code of a selected object under the pointer, set by the owners'
    // Osnap handlers; cleared at every pointer move.
    std::uint8_t IsOverSelected = 0;
    double SnapStepX = 0, SnapStepY = 0;
    bool SnapOn = false;
    bool OSnapOn = false;
    bool WCSOn = false;     // the coordinate-system icon is shown
    bool WCSFollow = false; // the icon sits at the origin when that is inside the window
    bool Perspective = false;
    float CamScr = 0, CamX = 0, CamY = 0, CamZ = 0; // perspective: screen distance, camera
    bool SelectPoint = false;                       // a selecting click ends GetSelection

    // ---- State ----
    bool ShiftMode() const { return shiftMode_; }
    bool PanMode() const { return panMode_; }
    bool LineMode() const { return lineMode_; }
    long CancelMode() const { return cancelMode_; }
    int InputType() const { return type_; }
    // True while a blocking input waits: the document must then not be
    // replaced or closed, and no other input can start.
    bool InputWaiting() const { return inputWaiting_; }
    float ZoomFactor() const { return transform_.ZoomFactor(); }
    float ScrLeft() const { return transform_.ScrLeft(); }
    float ScrTop() const { return transform_.ScrTop(); }
    const ViewTransform& Transform() const { return transform_; }
    float OLDX() const { return last_.x; }
    float OLDY() const { return last_.y; }
    void SetOLDX(float x) { last_.x = x; }
    void SetOLDY(float y) { last_.y = y; }
    // The pointer after object snap, grid snap and orthogonal mode.
    WorldPoint TrackedPoint() const { return tracked_; }
    const std::string& SnapText() const { return snapText_; }
    const std::string& CurrentPrompt() const { return currentPrompt_; }

    clsViewEvents& Events() { return events_; }

    // The command line and the status display the view talks to (not owned;
    // nullptr for none).
    void SetCommandLine(ViewCommandLine* commandLine) { commandLine_ = commandLine; }
    void SetCoordinatesDisplay(ViewCoordinatesDisplay* display) { coordinates_ = display; }

    // ---- Blocking inputs: each returns when the input has ended ----
    // Selection by clicks and windows until Enter, Space or a right click
    // (true) or ESC (false). False at once when another input waits.
    bool GetSelection(const std::string& command);
    // One point; true only when a click or a typed point gave it.
    bool GetPoint(float& x, float& y, const std::string& command);
    // Two points with a rubber band; shape 0 line, 1 rectangle, 2 circle
    // (centre, then a point on it).
    bool GetLine(float& x1, float& y1, float& x2, float& y2, const std::string& command, int shape);
    // One further point from (x, y) with a band from it; with `stretch` no
    // band, MouseMoveReady instead.
    bool GetLine2(float& x, float& y, bool stretch, const std::string& command, int shape);
    // What ESC does: cancels a running input, or when idle raises Cancel.
    void Cancel();
    // What Enter or Space on the drawing does to a waiting input (a point
    // input ends without a point, a selection is taken), and what ESC does
    // to it; both false, changing nothing, while no input waits. For the
    // command line, whose empty Enter and ESC act on the input too.
    bool EndInput();
    bool CancelInput();
    // While an input waits: reports the refusal and returns true (the caller
    // must then not close or replace the document). False when idle.
    bool RefuseWhileInput();

    // ---- Typed coordinates and outside pointer events ----
    // Mode 1000 absolute, 1001 relative to the last input point, 1002 polar
    // from it (x an angle in degrees, y a distance), 1003 a distance y along
    // the current direction.
    void MouseDown(float x, float y, long mode);
    void MouseMove(int button, int shift, float x, float y);

    // ---- Object-snap services for the Osnap handlers ----
    bool OsnapMode(int index) const;
    void SetOsnapMode(int index, bool on);
    // Is (x, y) within osDist of the pointer in x and in y? Then osDist
    // becomes the larger of the two distances.
    bool Osnap(float x, float y, float& osDist);
    // Reports the snap point and its kind.
    void Snapped(float x, float y, const std::string& text);
    // Intersection snap of the line y = a x + b (x = a when vertical).
    bool NearTo(float a, float b, bool vertical, float& osDist);
    // Grid snap in place.
    void snap(float& x, float& y) const;

    // ---- Zoom, pan, regeneration ----
    void pan(float dx, float dy);
    void ZoomDelta(float delta, bool center);
    void ZoomLimits();
    void ZoomWindow(float x1, float y1, float x2, float y2, bool redraw);
    void Rotate3D(float alpha, float beta);
    // Tells the drawables the transform changed.
    void Change();
    // Clears the buffer, draws the grid, raises Redraw, shows the result.
    // When the drawables say (through the picture-move query) that the
    // picture last drawn into the buffer is only moved by whole pixels,
    // and nothing else has drawn into the buffer since, the buffer's
    // pixels are moved instead and Redraw draws only the parts they name
    // (Exposed): the same picture, pixel for pixel.
    void Regen();
    // While held, a regeneration only notes that it is due; released, the
    // view regenerates once if one was.
    void HoldRegen(bool hold);
    // The move of the last picture (pixels right, pixels down) and the
    // parts of the buffer to draw again (in its pixels, after the move),
    // asked at every regeneration of the screen; nothing when the whole
    // picture must be drawn.
    struct PictureMove {
        QPoint move;
        std::vector<QRect> redraw;
    };
    using PictureMoveQuery = std::function<std::optional<PictureMove>()>;
    void SetPictureMoveQuery(PictureMoveQuery query) { pictureMove_ = std::move(query); }
    // While Redraw draws a moved picture: the parts drawn again; a drawable
    // may leave out whatever lies wholly outside them. Empty in every other
    // regeneration.
    const std::vector<QRect>& Exposed() const { return exposed_; }
    // Shows the buffer and the overlays again, without drawing the model.
    void Redraw();
    void GetDrawingArea(long& left, long& right, long& top, long& bottom) const;

    // ---- Fonts and colours ----
    float FontSize() const { return fonts_.Size(); }
    float FontSizeZ() const { return fonts_.SizeZ(); }
    void SetFontSize(float size);
    const ViewFont* Font(int i) const { return fonts_.Font(i); }
    std::vector<ViewFont> Fonts() const { return fonts_.Fonts(); }
    void Remove() { fonts_.Remove(); }
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    Colour GridColor() const { return gridColor_; }
    void SetGridColor(Colour colour) { gridColor_ = colour; }
    Colour WCSColor() const { return wcsColor_; }
    void SetWCSColor(Colour colour) { wcsColor_ = colour; }

    // ---- Drawing primitives into the buffer, world units ----
    void DrawLine(float x1, float y1, float x2, float y2, const ViewPen& pen);
    void DrawPolyline(const std::vector<WorldPoint>& points, const ViewPen& pen);
    void DrawPolygon(const std::vector<WorldPoint>& points, const ViewPen& pen,
                     const ViewBrush& brush);
    void DrawCircle(float cx, float cy, float radius, const ViewPen& pen, const ViewBrush& brush);
    // A UTF-8 text at (x, y) in font `font` (0..30, see ViewFontSet).
    void DrawText(float x, float y, const std::string& text, int font, const ViewTextStyle& style);
    // A label: a UTF-8 text in the horizontal font, placed as DrawText
    // places it. During a regeneration it keeps clear of the labels written
    // before it where moving it across its run by whole lines, first upwards
    // (`upFirst`) or downwards, clears it (LabelPlacement); when a drawable
    // that draws after its own draws a shape over it, it is written again
    // once every drawable has drawn, so that no later layer hides it. Drawn
    // at any other time it goes where the last regeneration put it.
    void DrawLabel(float x, float y, const std::string& text, const ViewTextStyle& style,
                   bool upFirst);
    // The boxes of the labels the last regeneration wrote, in the order
    // they were asked for (buffer pixels).
    std::vector<LabelBox> LabelBoxes() const;

    // A drawable's own rubber band on the window (a dragged grip): a
    // polyline in world units, painted inverted over the buffer copy like the
    // view's own bands; an empty list removes it. A blocking input removes it
    // when it ends.
    void SetOverlayPolyline(std::vector<WorldPoint> points);

    // The buffer as drawn (what tests read).
    const QImage& Buffer() const { return buffer_; }

    // ---- Pictures ----
    // While a picture is captured the drawables draw into it in place of the
    // buffer: BackColor is white, a regeneration clears the W × H picture,
    // draws no grid and shows nothing on the window, ZoomWindow fits the
    // rectangle to W × H without margins and keeps the fonts, and the icon,
    // cross-hair, snap marker and bands are never part of it (they are the
    // window's). A caller starts, zooms (which regenerates into the
    // picture), saves, and regenerates again on the screen (the save puts
    // the screen's zoom back and raises Change).
    //
    // Starts a bitmap of W × H pixels; false (the view unchanged) when it
    // cannot be made or a capture is running already.
    bool StartBitMap(int width, int height);
    // Ends the bitmap capture: saves it as a BMP file, or with "" puts it on
    // the clipboard. False without a running bitmap capture or when the
    // file cannot be written; the capture ends in every case.
    bool SaveBitMap(const std::string& fileName);
    // Starts a vector picture (SVG) of W × H pixels at the screen's size;
    // 0 when it cannot be made or a capture is running, else not 0.
    long StartMetaFile(int width, int height);
    // Ends the vector capture: writes the SVG file, or with "" puts the SVG
    // on the clipboard with a bitmap of it beside. As SaveBitMap otherwise.
    bool SaveMetaFile(const std::string& fileName);
    bool Capturing() const { return picture_ != nullptr; }
    // Ends a running capture without saving it (a caller's failure between
    // the start and the save).
    void AbandonPicture();
    // The window pixel of a world point.
    QPoint WindowPixel(float x, float y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class InputSession;
    // Where the view's failures are reported: " in class 'View'."
    static const Boundary& ErrorBoundary();
    template <class Draw> void Paint(Draw&& draw);
    template <class Draw> void DrawShape(const ViewPen& pen, const ViewBrush& brush, Draw&& draw);

    void ClearBuffer();
    void DrawGrid();
    // Raises Redraw on the active painter: the drawables draw in turn, then
    // the labels that a later drawable drew over are written again.
    void RaiseRedraw();
    // A drawable has drawn: its labels are watched for the shapes of the
    // drawables after it.
    void WatchLabels();
    // A shape of the buffer box given is drawn: the watched labels it meets
    // are covered.
    void Covers(const QRectF& box);
    bool CoverWatched() const { return labelPass_ && !coverWatch_.Empty(); }
    // A text in the font with its top left corner (or, aligned, its top
    // middle or top right) at the buffer point.
    void DrawTextAt(QPointF at, const std::string& text, const ViewFont& font,
                    const ViewTextStyle& style);
    // Regen of the last picture moved: the buffer's pixels are moved, the
    // parts to draw again are drawn on a scratch image of the buffer's size
    // (so that every shape is drawn as in a whole regeneration) and copied
    // in.
    void RegenMoved(const PictureMove& moved);
    bool StartPicture(std::unique_ptr<ViewPicture> picture);
    // Ends a capture of the kind (a vector picture or a bitmap): saves or
    // copies it (SaveBitMap, SaveMetaFile).
    bool SavePicture(bool vector, const std::string& fileName);
    // Ends the capture whatever happened: the buffer, BackColor, the window
    // size and the zoom are the screen's again, and the drawables are told.
    void EndPicture();
    // The fonts for the current zoom, once a text size has been set.
    void RebuildFonts() {
        if (fonts_.Size() != 0) fonts_.SetSize(fonts_.Size(), ZoomFactor(), FontHeight, ZoomBase);
        painterFont_ = nullptr;
    }
    // The pen, brush and font of the painter that starts: none set yet.
    void ForgetPainterState() {
        painterFont_ = nullptr;
        painterPen_.reset();
        painterTextPen_.reset();
        painterBrush_.reset();
    }
    // The pen of a shape, the pen of a text and the brush of a shape, set on
    // the active painter only when they differ from the last ones set there.
    void UsePen(QPainter& painter, const ViewPen& pen);
    void UseTextPen(QPainter& painter, Colour colour);
    void UseBrush(QPainter& painter, const ViewBrush& brush);

    // Overlays, painted over the buffer copy.
    void PaintOverlays(QPainter& painter) const;
    void PaintCursor(QPainter& painter) const;
    void PaintOsnapMarker(QPainter& painter) const;
    void PaintBand(QPainter& painter) const;
    void PaintWCSIcon(QPainter& painter) const;
    void PaintAxisArrow(QPainter& painter, char axis, double ox, double oy) const;
    QPointF WindowPoint(WorldPoint p) const;

    // The window's events in view terms.
    void HandleMouseDown(int button, int shift, float x, float y);
    void HandleMouseMove(int button, float x, float y);
    void HandleMouseUp(float x, float y);
    void TrackPointer(bool force);
    // The input's point is taken: a first point advances the type, any
    // other point ends the input.
    void TakePoint(WorldPoint p);
    void QueryOsnap();
    void ShowPrompt(const std::string& text);
    // Reports and refuses an input that would start while another waits.
    bool RefuseSecondInput();
    // A point input's end: true when a point ended it (CancelMode still 0).
    bool EndPointInput();
    // Enter or Space: the input running ends as given so far.
    void EndByKey();
    void SetNumericInput(bool on);
    // Waits until `ended` holds; false when the view went away meanwhile.
    template <class Ended> bool WaitUntil(const InputSession& session, Ended&& ended);
    // Lets a waiting input look at the state again.
    void WakeInput();

    ViewTransform transform_;
    ViewFontSet fonts_;
    IntersectionSnap intersection_;
    clsViewEvents events_;
    QImage buffer_;
    // The buffer holds the picture of the last regeneration, untouched since.
    bool pictureIntact_ = false;
    bool regenHeld_ = false, regenDue_ = false;
    PictureMoveQuery pictureMove_;
    std::vector<QRect> exposed_;
    QImage scratch_;
    // The picture being captured, and the background colour and transform
    // of the screen before it.
    std::unique_ptr<ViewPicture> picture_;
    Colour pictureBackColor_ = 0;
    ViewTransform screenTransform_;
    QPainter* activePainter_ = nullptr;
    const ViewFont* painterFont_ = nullptr; // the font set on activePainter_
    // The pen (of a shape or of a text, one of them) and the brush set on
    // activePainter_.
    std::optional<ViewPen> painterPen_;
    std::optional<Colour> painterTextPen_;
    std::optional<ViewBrush> painterBrush_;
    QPolygonF polygon_; // the points of the shape being drawn
    // The labels of the regeneration running (Redraw raised) and the moves
    // the last regeneration gave its labels.
    struct WrittenLabel {
        QPointF at;
        LabelBox box;
        std::string text;
        ViewTextStyle style;
        bool covered = false;
    };
    bool labelPass_ = false;
    std::vector<WrittenLabel> labels_;
    LabelPlacement labelPlacement_;
    // The labels of the drawables that have drawn, not yet covered.
    LabelPlacement coverWatch_;
    std::size_t watched_ = 0; // labels_ up to here are watched
    std::unordered_map<std::size_t, int> labelMoves_;
    ViewCommandLine* commandLine_ = nullptr;
    ViewCoordinatesDisplay* coordinates_ = nullptr;

    Colour backColor_ = 0;
    Colour gridColor_ = 0;
    Colour wcsColor_ = 0;
    double alpha_ = 0;
    double beta_;

    int type_ = 0;
    long cancelMode_ = -1;
    bool shiftMode_ = false;
    bool panMode_ = false;
    bool lineMode_ = false;
    bool inputWaiting_ = false;
    QEventLoop* waitLoop_ = nullptr; // the loop a blocking input waits in
    bool woken_ = false;
    std::string currentPrompt_;
    std::array<bool, 9> osnapModes_{};
    bool snapHit_ = false;
    std::string snapText_;

    WorldPoint pointer_;    // where the window last reported the pointer
    WorldPoint tracked_;    // the pointer after snaps and ortho
    WorldPoint last_;       // the last input point (OLDX, OLDY)
    WorldPoint firstPoint_; // the first point of the running GetLine
    bool firstTaken_ = false;
    WorldPoint cross_;                // where the cross-hair is
    WorldPoint bandEnd_;              // where the rubber band ends
    WorldPoint panStart_;             // where the middle button went down
    QPoint panOffset_;                // the buffer's shift while panning, pixels
    std::vector<WorldPoint> overlay_; // a drawable's rubber band
};

} // namespace quarnel::view
