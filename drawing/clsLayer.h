// One CAD drawing layer of a document: a named set of polygons, polylines,
// circles, points and texts drawn beside the structural model. The layer owns
// nothing geometric itself: it passes each operation on to its five
// collections, in the order Polygons, Polylines, Circles, Points, Texts;
// weights, fills and section totals leave the texts out.
//
// Section values are weighted sums in double precision: areas in the square
// of the document's length unit times the weight, moments accordingly.
#pragma once

#include "drawing/clsCircle.h"
#include "drawing/clsPoly.h"
#include "drawing/PrincipalAxes.h"
#include "shell/Neighbours.h"

#include <array>
#include <functional>
#include <memory>

namespace quarnel::drawing {

// What keeps a layer's collections bound to a view; the view's side of the
// drawing layers (drawing/windows) makes it.
class LayerViewBinding {
public:
    virtual ~LayerViewBinding() = default;
    // The wait pointer while a long operation runs; off gives the window's
    // own pointer back.
    virtual void Busy(bool on) = 0;
};

class clsLayer : public shell::DrawingLayer {
public:
    // Binds a layer to a view; installed by the view's side of the drawing
    // layers, and without it a layer's Viewer binds nothing.
    static std::function<std::unique_ptr<LayerViewBinding>(view::clsView&, clsLayer&)> BindView;

    clsLayer();
    // The one layer of a new document, or of a file without layers: "Слой 0",
    // white pen, grey fill.
    static std::unique_ptr<clsLayer> NewDocumentLayer();
    clsLayer(const clsLayer&) = delete;
    clsLayer& operator=(const clsLayer&) = delete;
    ~clsLayer() override { Terminate(); }

    // Results of the last Calculate, zero before it; not stored in the file.
    double Area = 0;
    double Ix = 0, Iy = 0, Ixy = 0;    // about the origin
    double Alpha = 0;                  // radians from the x axis to the axis of I1
    double I1 = 0, I2 = 0;             // principal moments about the centroid
    double Sx = 0, Sy = 0;             // first moments: the weighted sums of y and of x
    double Ixc = 0, Iyc = 0, Ixyc = 0; // about the centroid
    double XC = 0, Yc = 0;             // the weighted centroid
    // The six sums about the origin of the last Calculate.
    SectionSums Sums() const { return {Area, Sx, Sy, Ix, Iy, Ixy}; }

    clsPoly Polygons;
    clsPoly Polylines;
    clsCircle Circles;
    clsCircle Points;
    clsCircle Texts;

    // Widens the box by the objects of a visible layer.
    void Extents(float& left, float& bottom, float& right, float& top) const override;
    bool DrawQ() const override { return drawQ_; }
    void SetDrawQ(bool on) override;
    // Gives the selected objects the weight q.
    void SetQ(float q) override;
    // Undo and Redo swap the collections with their copies; BackUp takes the
    // copies and raises Changed. None of them acts on a hidden or locked layer.
    void Undo() override;
    void Redo() override { Undo(); }
    void BackUp() override;
    std::int32_t SelCount() const override;
    std::int32_t Count() const;

    bool Visible() const override { return visible_; }
    void SetVisible(bool on) override;
    bool Locked() const override { return locked_; }
    void SetLocked(bool on) override;
    // The pen style of the outlines: 0 solid, 1 dash, 2 dot, 3 dash-dot.
    std::uint8_t Style() const { return style_; }
    void SetStyle(std::uint8_t style);
    view::Colour Color() const override { return colour_; }
    void SetColor(view::Colour colour) override;
    // 0 solid, 1 no fill, 2..7 hatched.
    std::uint8_t FillStyle() const override { return fillStyle_; }
    void SetFillStyle(std::uint8_t code) override;
    view::Colour FillColor() const override { return fillColour_; }
    void SetFillColor(view::Colour colour) override;

    // Binds the layer to the view through BindView; a binding before is
    // released first, so that the layer draws after every other client.
    void Viewer(view::clsView& view) override;
    // Binds the layer and its collections to the surface; nullptr unbinds.
    void Viewer(DrawingSurface* surface);
    // A click the view offers for selection: the first object it moves into
    // a selection takes the layer's undo copy.
    void View_MouseDownSelect() { mSelectPending = true; }

    void Remove() override;
    void SelectAll() override;
    void DeSelectAll() override;
    void Regen();
    // With `inc` the originals stay behind as unselected copies.
    void Transform(bool inc, float x0, float y0, float c, float s, float s1, float s2) override;
    // Parallel offsets of the selected polygons, polylines and circles.
    void Offset(float distance, float x, float y, bool copy) override;

    // The layer's record of the document file. Texts are read only from
    // files of versions above 62 and always written.
    void Save(files::DeckWriter& out) override;
    void Read(files::DeckReader& deck, bool echo, long version) override;

    // The weighted section values of polygons, polylines, circles and points
    // (the collections deselect first).
    void Calculate();

    // The cable data of the polylines (shell::DrawingLayer).
    std::int32_t SelectedPolylines() const override { return Polylines.SelCount(); }
    void SelectedPolylineExtents(float& left, float& bottom, float& right,
                                 float& top) const override;
    std::int32_t SetCables(float p0, float pn, float mu, float k) override;
    bool HoldsCables() const override { return Polylines.Cable; }
    void ClearCables() override { Polylines.ClearCables(); }
    void SetCableElements(const std::string& elements) override {
        Polylines.SetCableElements(elements);
    }
    std::int32_t SelectCables() override { return Polylines.SelectCables(); }
    std::int32_t GetCableForces(std::int32_t cable, CableForces& forces) const override {
        return static_cast<std::int32_t>(Polylines.GetCableForces(cable, forces));
    }

    // The collections the drawing tools add to (shell::DrawingLayer).
    shell::DrawingCircles& PointObjects() override { return Points; }
    shell::DrawingCircles& CircleObjects() override { return Circles; }
    shell::DrawingCircles& TextObjects() override { return Texts; }
    shell::DrawingPolys& PolygonObjects() override { return Polygons; }
    shell::DrawingPolys& PolylineObjects() override { return Polylines; }

    // Releases the collections from the view or surface.
    void Terminate() override;

private:
    // The five collections in their order; the first four carry weights.
    static constexpr std::size_t WeightedCount = 4;
    std::array<clsDrawingObject*, 5> mObjects;
    template <class Action> void ForAll(Action action) const;
    template <class Action> void ForWeighted(Action action) const;

    bool visible_ = true, locked_ = false, drawQ_ = false;
    std::uint8_t style_ = 0, fillStyle_ = 0;
    view::Colour colour_ = 0, fillColour_ = 0;
    bool mSelectPending = false;
    DrawingSurface* surface_ = nullptr;
    std::unique_ptr<LayerViewBinding> binding_;
};

// The drawing layers that the document file reads and a new document gets
// are clsLayer from now on.
void InstallDocumentLayers();

} // namespace quarnel::drawing
