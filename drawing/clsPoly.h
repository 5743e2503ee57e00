// The closed polygons, or in outline mode the open polylines, of one drawing
// layer. Polygons carry a weight per unit area and give the layer's weighted
// section totals; polylines carry a weight per unit length (thin strips) and
// can be prestressing cables, whose forces on the structure this collection
// works out.
//
// World coordinates are single precision in the document's length unit; every
// section sum is formed in double precision. Cable forces are in kN.
#pragma once

#include "drawing/clsDrawingObject.h"
#include "drawing/PolyRecord.h"
#include "drawing/ViewInput.h"
#include "model/FrameEvent.h"
#include "shell/Neighbours.h"

#include <array>
#include <string>
#include <vector>

namespace quarnel::drawing {

// The forces of one cable on the structure, vertex by vertex (world axes).
using CableForces = shell::CableForces;

class clsPoly final : public clsDrawingObject, public ViewClient, public shell::DrawingPolys {
public:
    bool Visible = false;
    bool Locked = false;
    bool DrawQ = false;
    // The collection holds prestressing cables: set when a cable is read or
    // marked, never cleared. It switches the labels to cable data.
    bool Cable = false;
    // The objects are open polylines (no closing edge, no fill).
    bool mOutline = false;
    // The number mask of the labels' values (the program's "Precision").
    std::string Precision = "0.000";

    // Raised before a pick moves an object between selected and unselected.
    FrameEvent<> Selected;
    // Raised before a grip changes a selected object, after the collection
    // took its own undo copy: its layer takes the copy of all its
    // collections, so that one undo of the layer restores the edit.
    FrameEvent<> Editing;

    double Area() const override { return totals_.area; }
    double Ix() const override { return totals_.ix; }
    double Iy() const override { return totals_.iy; }
    double Ixy() const override { return totals_.ixy; }
    double Sx() const override { return totals_.sx; }
    double Sy() const override { return totals_.sy; }

    void SetVisible(bool on) override { Visible = on; }
    void SetLocked(bool on) override { Locked = on; }
    void SetDrawQ(bool on) override { DrawQ = on; }
    void SetColor(view::Colour colour) override { penColour_ = colour; }
    void SetFillColor(view::Colour colour) override { fillColour_ = colour; }
    void SetFillStyle(std::uint8_t code) override { fillStyle_ = code; }
    void SetStyle(std::int32_t style) override { penStyle_ = style; }

    std::int32_t Count() const override;
    std::int32_t SelCount() const override;

    void Viewer(DrawingSurface* surface) override { surface_ = surface; }
    // The view's input services for the handlers below; nullptr for none.
    void SetInput(ViewInput* input) override { input_ = input; }
    // The view's transform changed: pixels per world unit and the back
    // buffer's origin. Every screen point is computed again.
    void View_Change(float zoomFactor, float left, float top) override;

    void Undo() override;
    void BackUp() override;
    void Save(files::DeckWriter& out) const override;
    void Read(files::DeckReader& deck) override;
    void Remove() override;
    void SelectAll() override;
    void DeSelectAll() override;
    void Draw() override;
    void Transform(bool inc, float x0, float y0, float c, float s, float s1, float s2) override;
    void Calculate() override;
    void Q(float w) override;
    void Extents(float& left, float& bottom, float& right, float& top) const override;

    // Builds an object: a new unselected object with one vertex, then further
    // vertices appended to the last unselected object; with `draw` the
    // object is drawn again with its new vertex.
    void Add(const std::string& name, float x, float y) override;
    void AddPoint(float x, float y, bool draw = false) override;
    // Erases the last unselected object (the one being built) and removes it;
    // nothing when there is none.
    void Cancel() override;

    // Offsets every selected object by `distance` towards the side of
    // (sideX, sideY), each corner mitred; with `copy` the offset objects are
    // new unselected ones (no weight, name or cable data) and the selected
    // stay.
    void Offset(float distance, float sideX, float sideY, bool copy);
    // The offset of vertex p between its neighbours: d to the right of the
    // direction prev -> p -> next (left when negative); an inner vertex moves
    // along the bisector of its corner, so far that both edges lie |d| from
    // their old lines. A vertex between two edges in one straight line, or
    // with no edge on one side, moves square to its edge; a vertex where the
    // edges fold back onto each other moves square to its previous edge.
    // Without `signedTurn` an inner vertex moves to the outside of its corner.
    static Vertex OffsetVertex(Vertex prev, Vertex p, Vertex next, float d, bool signedTurn);

    // ---- The view's events (SetInput gives the view's services) ----
    // Object snap at (x, y): end points ("Връх " and the vertex from 0),
    // midpoints ("Среда"; the closing edge of polygons only), intersections
    // and, during a line input, perpendicular feet ("Перпендикуляр"). Each
    // accepted snap narrows osDist. The modes are those of the view's snap
    // toolbar (index 2 end point .. 5 perpendicular).
    void View_Osnap(float x, float y, const std::array<bool, 9>& mode, float& osDist) override;
    // A left click on a vertex of a selected object grabs it and asks where
    // it goes; with Shift a new vertex is inserted after it instead.
    void View_MouseDownReady(bool& cancel, float x, float y) override;
    // The band from the grabbed vertex's neighbours to the pointer.
    void View_MouseMoveReady(int button, float x, float y) override;
    // A click on an edge selects (button 1) or, with button 2 or Shift,
    // deselects one object.
    void View_MouseDownSelect(bool& success, int button, int shift, float x, float y) override;
    // A window from left to right takes the objects inside it; from right to
    // left also those whose edges cross its lines. Shift deselects.
    void View_MouseDownWindow(int button, int shift, float x1, float y1, float x2,
                              float y2) override;
    void View_Redraw() override { Draw(); }
    void View_Cancel() override;

    // The objects, 1-based as the file numbers them (slot 0 is never one).
    const std::vector<PolyRecord>& Unselected() const { return unselected_; }
    const std::vector<PolyRecord>& SelectedObjects() const { return selected_; }

    // ---- Prestressing cables ----
    // Empties the selection, then selects every cable; cable i of
    // GetCableForces is the i-th selected object. Returns the number found.
    std::int32_t SelectCables();
    // Cables among all objects, selected or not.
    std::int32_t CountCables() const;
    // Marks every selected object as a cable with these data; returns the
    // number that were not cables before (0 and no change when none is
    // selected).
    std::int32_t SetCables(float p0, float pn, float mu, float k);
    // Unmarks the selected objects; their data stay in memory, unsaved.
    void ClearCables();
    // Every selected cable loads these elements.
    void SetCableElements(const std::string& elements);
    // The forces of selected cable `cable` (from 1) after the friction and
    // wobble losses from both anchors; returns the upper vertex index of
    // `forces`. Coincident consecutive vertices count once. A cable number
    // out of range, or a cable with fewer than two distinct vertices, is
    // reported and gives 0 with `forces` untouched.
    long GetCableForces(std::int32_t cable, CableForces& forces) const;

private:
    struct Totals {
        double area = 0, ix = 0, iy = 0, ixy = 0, sx = 0, sy = 0;
    };
    using Objects = std::vector<PolyRecord>;
    static constexpr view::Colour SelectedColour = view::Rgb(255, 0, 0);

    // Six pixels in world units.
    float Tolerance() const { return 6 / zoomFactor_; }
    // The edges of an object: vertex i to i + 1, and for a polygon the
    // closing edge from the last vertex to vertex 0.
    std::size_t EdgeCount(const PolyRecord& object) const;
    void ObjectSnap(const Objects& objects, float x, float y, const std::array<bool, 9>& mode,
                    float& osDist);
    bool PickAt(Objects& from, Objects& to, float x, float y, view::Colour colour);
    void PickWindow(Objects& from, Objects& to, float x1, float y1, float x2, float y2,
                    view::Colour colour);
    bool CrossesWindow(const PolyRecord& object, float minX, float minY, float maxX,
                       float maxY) const;
    void MoveGrip(float x, float y);
    void EndGrip();
    // One object drawn in the pen and the collection's fill, or erased in the
    // background colour.
    void DrawObject(const PolyRecord& object, view::Colour colour);
    void EraseObject(const PolyRecord& object);
    view::PenStyle PenStyle() const;

    ScreenPoint ToScreen(Vertex v) const;
    void UpdateScreenPoints(PolyRecord& object) const;
    view::Colour Shown(view::Colour colour) const;
    void DrawObjects(const Objects& objects, const view::ViewPen& pen,
                     const view::ViewBrush& brush);
    void DrawLabels();
    void MoveSelectionToUnselected();

    // Slot 0 of each array is blank and never an object.
    Objects unselected_{1};
    Objects selected_{1};
    Objects undoUnselected_{1};
    Objects undoSelected_{1};

    Totals totals_;
    view::Colour penColour_ = 0;
    std::int32_t penStyle_ = 0;
    view::Colour fillColour_ = 0;
    std::uint8_t fillStyle_ = 0;

    DrawingSurface* surface_ = nullptr;
    ViewInput* input_ = nullptr;
    float zoomFactor_ = 1, left_ = 0, top_ = 0;
    // The grip: the grabbed object (its slot in the selected array) and
    // vertex while a stretch input runs.
    bool grabbing_ = false;
    std::size_t gripObject_ = 0, gripVertex_ = 0;
};

} // namespace quarnel::drawing
