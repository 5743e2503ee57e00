// The points, circles or texts of one drawing layer: one class serves the
// three collections of a layer, each object's kind told by its record.
// Points and circles carry a weight: a point is a concentrated weight, a
// circle a disc of weight Q per unit area. Texts carry no section value.
//
// World coordinates are single precision in the document's length unit; text
// angles in degrees, counter-clockwise; section sums in double precision.
#pragma once

#include "drawing/CircleRecord.h"
#include "drawing/clsDrawingObject.h"
#include "drawing/ViewInput.h"
#include "model/FrameEvent.h"
#include "shell/Neighbours.h"

#include <array>
#include <optional>
#include <vector>

namespace quarnel::drawing {

class clsCircle final : public clsDrawingObject,
                        public ViewClient,
                        public shell::DrawingCircles {
public:
    // Raised before a pick moves an object between selected and unselected.
    FrameEvent<> Selected;
    // Raised before a grip changes a selected object, after the collection
    // took its own undo copy (the layer then takes the copy of all its
    // collections).
    FrameEvent<> Editing;

    double Area() const override { return totals_.area; }
    double Ix() const override { return totals_.ix; }
    double Iy() const override { return totals_.iy; }
    double Ixy() const override { return totals_.ixy; }
    double Sx() const override { return totals_.sx; }
    double Sy() const override { return totals_.sy; }

    void SetVisible(bool on) override { visible_ = on; }
    void SetLocked(bool on) override { locked_ = on; }
    void SetDrawQ(bool on) override { drawQ_ = on; }
    void SetColor(view::Colour colour) override { penColour_ = colour; }
    void SetFillColor(view::Colour colour) override { fillColour_ = colour; }
    void SetFillStyle(std::uint8_t code) override { fillStyle_ = code; }
    void SetStyle(std::int32_t style) override { penStyle_ = style; }

    bool DrawQ() const { return drawQ_; }
    view::Colour FillColor() const { return fillColour_; }
    std::uint8_t FillStyle() const { return fillStyle_; }

    std::int32_t Count() const override;
    std::int32_t SelCount() const override;

    void Viewer(DrawingSurface* surface) override { surface_ = surface; }
    void SetInput(ViewInput* input) override { input_ = input; }
    // The view's transform changed: pixels per world unit and the back
    // buffer's origin. Every screen box is computed again.
    void View_Change(float zoomFactor, float left, float top) override;

    void Undo() override;
    void BackUp() override;
    // Writes the unselected objects, then those still selected (a hidden or
    // locked collection keeps its selection when the document deselects).
    void Save(files::DeckWriter& out) const override;
    // Replaces the unselected objects; the selected ones stay.
    void Read(files::DeckReader& deck) override;
    void Remove() override;
    void SelectAll() override;
    void DeSelectAll() override;
    // The selected objects in red, then the others in the pen colour (faded
    // on a locked collection), points and circles filled with the fill
    // style, texts in the font of their angle; with DrawQ the weights of
    // the unselected objects as "q = " labels at their centres.
    void Draw() override;
    // Moves the selected objects; a text also turns by the angle of (c, s),
    // a circle keeps its radius.
    void Transform(bool inc, float x0, float y0, float c, float s, float s1, float s2) override;
    // Deselects (where allowed), then sums the unselected objects.
    void Calculate() override;
    void Q(float w) override;
    void Extents(float& left, float& bottom, float& right, float& top) const override;

    // A new unselected object of weight 0; with `draw` it is drawn at once
    // as an unselected object.
    void Add(const std::string& text, float x, float y, float r, bool draw = false) override;
    // Parallel offset of the selected circles by `distance`, towards the
    // inside when the side point lies within the circle; with `copy` the
    // offset circles are new unselected objects.
    void Offset(float distance, float sideX, float sideY, bool copy);

    // The view font of a text at this angle in degrees: the angle is brought
    // within -90 .. 90 (texts up to 270 degrees are never upside down), the
    // font is the one of that direction rounded to 6 degrees; none for an
    // angle whose index falls outside the 31 fonts (the font stays).
    static std::optional<int> TextFont(float angle);
    // Does the segment b .. c of a line at the signed distance a from the
    // centre contain a point where the circle of radius r meets the line?
    static bool EdgeCrossesCircle(float a, float b, float c, float r);

    // ---- The view's events (SetInput gives the view's services) ----
    // Snaps to points and centres ("Точка", "Център") and to the quadrants of
    // circles ("Квадрант").
    void View_Osnap(float x, float y, const std::array<bool, 9>& mode, float& osDist) override;
    // A click on a selected object's position grabs it to move it; on a
    // quadrant of a selected circle, to change its radius.
    void View_MouseDownReady(bool& cancel, float x, float y) override;
    void View_MouseMoveReady(int button, float x, float y) override;
    // A click within six pixels of a circle's circumference, or of a point's
    // or text's position, picks one object.
    void View_MouseDownSelect(bool& success, int button, int shift, float x, float y) override;
    // A window takes the objects inside it; drawn from right to left also
    // the points and circles whose outlines cross its edges.
    void View_MouseDownWindow(int button, int shift, float x1, float y1, float x2,
                              float y2) override;
    void View_Redraw() override { Draw(); }
    void View_Cancel() override;

    const std::vector<CircleRecord>& Unselected() const { return mUnselected; }
    const std::vector<CircleRecord>& SelectedObjects() const { return mSelected; }

private:
    struct Totals {
        double area = 0, ix = 0, iy = 0, ixy = 0, sx = 0, sy = 0;
    };
    using Objects = std::vector<CircleRecord>;

    void UpdateScreenBox(CircleRecord& o) const;
    float Tolerance() const { return 6 / zoomFactor_; }
    view::Colour Shown(view::Colour colour) const;
    // Draws the objects in the pen colour and the fill; texts in the colour.
    void DrawItems(const Objects& objects, view::Colour colour);
    void DrawItem(const CircleRecord& o, const view::ViewPen& pen, const view::ViewBrush& brush,
                  view::Colour textColour);
    void DrawLabels();
    bool PickAt(Objects& from, Objects& to, float x, float y, view::Colour colour);
    void PickWindow(Objects& from, Objects& to, float x1, float y1, float x2, float y2,
                    view::Colour colour);
    void SnapItems(const Objects& objects, float x, float y, const std::array<bool, 9>& mode,
                   float& osDist);
    void ApplyGrip(float x, float y);
    static constexpr view::Colour SelectedColour = view::Rgb(255, 0, 0);

    Objects mUnselected, mSelected;
    Objects mUnselectedBackup, mSelectedBackup;
    std::uint8_t mGripMode = 0; // 0 none, 1 move, 2 radius

    bool visible_ = false, locked_ = false, drawQ_ = false;
    view::Colour penColour_ = 0, fillColour_ = 0;
    std::int32_t penStyle_ = 0;
    std::uint8_t fillStyle_ = 0;
    Totals totals_;

    DrawingSurface* surface_ = nullptr;
    ViewInput* input_ = nullptr;
    float zoomFactor_ = 1, left_ = 0, top_ = 0;
    // The grabbed object (its place in mSelected) while a grip input runs.
    std::size_t mGripIndex = 0;
    // The font the last text was drawn in.
    int font_ = 15;
};

} // namespace quarnel::drawing
