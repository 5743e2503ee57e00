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
#include "model/FrameEvent.h"

#include <vector>

namespace quarnel::drawing {

class clsCircle final : public clsDrawingObject {
public:
    // Raised before a pick moves an object between selected and unselected.
    FrameEvent<> Selected;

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
    // The view's transform changed: pixels per world unit and the back
    // buffer's origin. Every screen box is computed again.
    void View_Change(float zoomFactor, float left, float top);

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
    // The points, circles and texts are drawn by the view side, which is not
    // part of this collection yet: nothing is drawn.
    void Draw() override {}
    // Moves the selected objects; a text also turns by the angle of (c, s),
    // a circle keeps its radius.
    void Transform(bool inc, float x0, float y0, float c, float s, float s1, float s2) override;
    // Deselects (where allowed), then sums the unselected objects.
    void Calculate() override;
    void Q(float w) override;
    void Extents(float& left, float& bottom, float& right, float& top) const override;

    // A new unselected object of weight 0.
    void Add(const std::string& text, float x, float y, float r);
    // Parallel offset of the selected circles by `distance`, towards the
    // inside when the side point lies within the circle; with `copy` the
    // offset circles are new unselected objects.
    void Offset(float distance, float sideX, float sideY, bool copy);

    const std::vector<CircleRecord>& Unselected() const { return mUnselected; }
    const std::vector<CircleRecord>& SelectedObjects() const { return mSelected; }

private:
    struct Totals {
        double area = 0, ix = 0, iy = 0, ixy = 0, sx = 0, sy = 0;
    };
    using Objects = std::vector<CircleRecord>;

    void UpdateScreenBox(CircleRecord& o) const;

    Objects mUnselected, mSelected;
    Objects mUnselectedBackup, mSelectedBackup;
    std::uint8_t mGripMode = 0; // 0 none, 1 move, 2 radius

    bool visible_ = false, locked_ = false, drawQ_ = false;
    view::Colour penColour_ = 0, fillColour_ = 0;
    std::int32_t penStyle_ = 0;
    std::uint8_t fillStyle_ = 0;
    Totals totals_;

    DrawingSurface* surface_ = nullptr;
    float zoomFactor_ = 1, left_ = 0, top_ = 0;
};

} // namespace quarnel::drawing
