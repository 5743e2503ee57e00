#pragma once

// What the main window and the document window ask of the subsystems that
// come after the shell (construction layer, drawing layers, member design,
// 3-D view). Each
// subsystem plugs its own class in through ShellServices; until then the
// shell runs with the least each interface allows, named with it.

#include "files/LayerBlocks.h"
#include "model/FrameEvent.h"
#include "model/Global.h"
#include "view/LayerDisplay.h"
#include "view/ViewStyle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class clsFrame;

namespace quarnel::view {
class clsView;
class Scene3D;
}

namespace quarnel::shell {

class frmDocument;
class frmMain;

// One step of the editing transformations, the plane affine map
//   x' = c x + s1 s y + x0,   y' = s x + s2 c y + y0
// (coordinates in the model's units). With Copy the selected objects stay
// and their mapped copies are added and become the selection; without it the
// selected objects themselves move.
struct AffineStep {
    bool Copy = false;
    float x0 = 0, y0 = 0, c = 1, s = 0, s1 = 0, s2 = 1;
};

// The editing every layer kind offers its selected objects.
class LayerEditing {
public:
    virtual ~LayerEditing() = default;
    // Deletes the selected objects.
    virtual void Remove() = 0;
    // The affine map of AffineStep of the selected objects, in place or as
    // selected copies (copy: the originals stay).
    virtual void Transform(bool copy, float x0, float y0, float c, float s, float s1,
                           float s2) = 0;
    void Transform(const AffineStep& step) {
        Transform(step.Copy, step.x0, step.y0, step.c, step.s, step.s1, step.s2);
    }
    // Parallel offsets of the selected objects at the distance towards the
    // side of (x, y); with copy the originals stay.
    virtual void Offset(float distance, float x, float y, bool copy) = 0;
};

// The output of one mesh generation of the construction layer, every array
// passed with the single entry 0: the nodes 1..N (metres), their support
// codes (0 free, −1 a support, else the label of the column on the node),
// the corner nodes of the cells 1..C (J4 = 0 for a triangle) followed in J1,
// J2 by the end nodes of the beam segments C + 1..C + B, and the layer
// element each cell and segment comes from.
struct MeshArrays {
    std::vector<float> NodeX{0.f}, NodeY{0.f};
    std::vector<std::int32_t> NodeSupport{0}, J1{0}, J2{0}, J3{0}, J4{0}, Source{0};

    std::int32_t CellCount() const { return static_cast<std::int32_t>(J3.size()) - 1; }
    std::int32_t SegmentCount() const {
        return static_cast<std::int32_t>(J1.size() - J3.size());
    }
};

// How a generated mesh goes into the model.
struct MeshTransferOptions {
    float Size = 1;          // the element size of the generation (metres)
    bool AddToModel = false; // keep the model and join the mesh to it
    bool Foundation = false; // the foundation plate of a building project: no supports
    float Round = 0.05f;     // the document's rounding of the automatic sections (metres)
};

// The construction layer of a document, which the document file also
// writes and reads. Its display switches (the labels window sets them) are
// kept here for the layer's drawing to read.
class ConstructionLayer : public view::ConstructionLayerDisplay,
                          public files::ConstructionLayerBlock,
                          public LayerEditing {
public:
    // Binds the layer to the view it draws into.
    virtual void Viewer(view::clsView& view) = 0;
    // Widens the rectangle to hold every point of the layer, hidden or not.
    virtual void Extents(float& left, float& bottom, float& right, float& top) const = 0;
    // The number of selected elements, or when none, of selected points.
    virtual std::int32_t SelCount() const = 0;
    // Selects (true) or deselects every element that passes the type filter;
    // selecting is refused while the layer is hidden or locked.
    virtual void SelectAll(bool select) = 0;
    // The selection type filter, a mask of the element types (1 plate, 2
    // beam, 3 column, 4 wall) that SelectAll and the picks leave out:
    // SetFilter makes it the one type (0 clears it), AddFilter adds a type,
    // InvertFilter flips the four types.
    virtual void SetFilter(std::uint8_t type) = 0;
    virtual void AddFilter(std::uint8_t type) = 0;
    virtual void InvertFilter() = 0;
    // The one-level undo copy of the points, elements and sections; it
    // raises Changed. Undo and Redo swap the layer with it.
    virtual void BackUp() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    // Load cases: texts 1..c (entry 0 empty), each the case name, a TAB and
    // the case factor. Combination factors indexed [case 0..c][combination
    // 0..k], row and column 0 unused. Both are copies either way; SetCases
    // and SetCombos are the file block's.
    virtual std::vector<std::string> GetCases() const = 0;
    virtual std::vector<std::vector<float>> GetCombos() const = 0;

    // The preliminary sections, rows 0..SectionCount (B, H in metres; kind
    // 0 beam, 1 inverted beam, 2 column). SetSection gives the selected
    // beams or columns of the matching kind that section and returns the use
    // count of every row (row 0 left 0), empty when refused.
    virtual void AddSection(std::int32_t index, float b, float h, std::uint8_t kind) = 0;
    virtual std::int32_t SectionCount() const = 0;
    virtual void SetSectionCount(std::int32_t count) = 0;
    virtual void GetSection(std::int32_t index, float& b, float& h, std::uint8_t& kind,
                            std::int32_t& use) const = 0;
    virtual std::vector<std::int32_t> SetSection(std::int32_t index) = 0;

    // Element queries by row (1..count; 0 or empty outside).
    virtual std::int32_t GetBeamSection(std::int32_t row) const = 0;
    virtual float GetPlateThickness(std::int32_t row) const = 0;
    virtual std::vector<float> GetLoads(std::int32_t row) const = 0;

    // Setters of the selected elements: the column angle (radians), the
    // number of the vertical load-bearing structure (1..99, 0 clears), the
    // label, the thickness of plates and walls (metres), a load (Replace, or
    // added) of a case (0 the weight coefficient); column numbers 1, 2, ...
    virtual void SetAngle(float angle) = 0;
    virtual void SetVLS(std::int32_t number) = 0;
    virtual void SetLabel(std::int32_t label) = 0;
    virtual void SetThickness(float thickness) = 0;
    virtual void SetQ(float value, std::int32_t loadCase, bool replace) = 0;
    virtual void AutoNumber() = 0;

    // Drawing the plan (metres): each adder returns the new element's row.
    // A plate starts at its first corner and takes corners (element 0 the
    // last one; Before 1..n inserts, else appends) until a click on its
    // first corner (true) or CloseElement.
    virtual std::int32_t AddColumn(float x, float y, std::int32_t label, std::int32_t section) = 0;
    virtual std::int32_t AddBeam(float x1, float y1, float x2, float y2, std::int32_t label,
                                 std::int32_t section) = 0;
    virtual std::int32_t AddWall(float x1, float y1, float x2, float y2, std::int32_t label,
                                 float thickness) = 0;
    virtual std::int32_t AddPlate(float x, float y, float thickness) = 0;
    virtual bool AddPointToElement(std::int32_t element, float x, float y, std::int32_t before) = 0;
    virtual bool UndoPointToElement(std::int32_t element, float& x, float& y,
                                    std::int32_t point) = 0;
    virtual void CloseElement(std::int32_t element) = 0;
    virtual void UndoElement() = 0;
    // Turns the selected walls into inverted beams, asking the storey height.
    virtual void Walls2Beams() = 0;

    // ---- The mesh generator ----
    // The mesh of the selected elements at the element size (metres) on a
    // grid turned by the angle (radians), in the arrays of MeshArrays; its
    // progress goes to the message list.
    virtual void Mesh(float size, std::vector<float>& nodeX, std::vector<float>& nodeY,
                      std::vector<std::int32_t>& nodeSupport, std::vector<std::int32_t>& j1,
                      std::vector<std::int32_t>& j2, std::vector<std::int32_t>& j3,
                      std::vector<std::int32_t>& j4, std::vector<std::int32_t>& source,
                      float angle) = 0;
    void Mesh(float size, MeshArrays& mesh, float angle) {
        Mesh(size, mesh.NodeX, mesh.NodeY, mesh.NodeSupport, mesh.J1, mesh.J2, mesh.J3, mesh.J4,
             mesh.Source, angle);
    }
    // The model built from a generation of this layer: replaced by the
    // mesh, or joined to it; its corner and end numbers become joint
    // numbers. `random` draws uniform numbers in [0, 1) for the colours of
    // the new thickness and beam rows.
    virtual void BuildModel(clsFrame& frame, MeshArrays& mesh, const MeshTransferOptions& options,
                            std::function<double()> random) = 0;
    // Rebuilds the pens and brushes from the background, faded while the
    // layer is locked.
    virtual void InitColors() = 0;

    bool DrawLabels() const override { return drawLabels_; }
    void SetDrawLabels(bool on) override { drawLabels_ = on; }
    bool DrawSections() const override { return drawSections_; }
    void SetDrawSections(bool on) override { drawSections_ = on; }
    bool DrawQ() const { return drawQ_; }
    void SetDrawQ(bool on) override { drawQ_ = on; }
    std::int32_t VisibleCase() const { return visibleCase_; }
    void SetVisibleCase(std::int32_t loadCase) override { visibleCase_ = loadCase; }

    // Draws its pen in black (pictures on white).
    bool Black = false;
    // The combination that weights the loads of the storey mass.
    std::int32_t MassCombo = 0;
    // The storey height in metres.
    float Hst = 0;

    // The weight of the storey and its moments about the plan's axes
    // (origin 0, 0; x, y in metres; weights in the model's force unit):
    // Area = Σ w, Sx = Σ w·y, Sy = Σ w·x, Ix = Σ w·y², Iy = Σ w·x²,
    // Ixy = Σ w·x·y, plates by area (w per m²), beams and walls along their
    // centre line (w per m), columns at their point (w the whole column).
    double Area = 0, Ix = 0, Iy = 0, Ixy = 0, Sx = 0, Sy = 0;
    float G = 0; // unit weight of the material, per m³
    // Fills the six sums; true when they were computed, false when nothing
    // was (a hidden layer, no storey height given) or an error was reported
    // part way.
    virtual bool Calculate() = 0;

    // Raised when the layer takes its undo copy.
    FrameEvent<> Changed;

private:
    bool drawLabels_ = false, drawSections_ = false, drawQ_ = false;
    std::int32_t visibleCase_ = 0;
};

// The points, circles or texts of a drawing layer, as the drawing tools add
// to them.
class DrawingCircles {
public:
    virtual ~DrawingCircles() = default;
    // Appends a point, a circle or a text at (x, y): r is the radius, for a
    // text its angle in degrees; drawn at once when `draw` is set.
    virtual void Add(const std::string& text, float x, float y, float r, bool draw) = 0;
};

// The polygons or polylines of a drawing layer, as the drawing tools build
// them vertex by vertex.
class DrawingPolys {
public:
    virtual ~DrawingPolys() = default;
    // Starts a new object at its first vertex.
    virtual void Add(const std::string& name, float x, float y) = 0;
    // Appends a vertex to the object being built; with `draw` its outline is
    // drawn again.
    virtual void AddPoint(float x, float y, bool draw) = 0;
    // Erases and drops the object being built.
    virtual void Cancel() = 0;
};

// The forces of one prestressing cable on the structure, vertex by vertex
// 0..n (world axes): the jacking forces at the anchors 0 and n, the deviation
// and friction forces at the inner vertices, kN; and the model elements the
// cable loads, as a typed number list.
struct CableForces {
    std::vector<float> X, Y;
    std::vector<float> FX, FY;
    std::string Elements;
};

// A drawing layer of a document (drawing/clsLayer): Name is its key in the
// document's layers; the document file reads and writes its record. Its
// Offset works on the layer's polygons, polylines and circles.
class DrawingLayer : public files::DrawingLayerBlock, public view::DrawingLayerDisplay,
                     public LayerEditing {
public:
    // Binds the layer to the view it draws into; binding again brings the
    // layer to the top of the view's drawing order.
    virtual void Viewer(view::clsView& view) = 0;
    // Widens the rectangle by the layer's objects; a hidden layer adds nothing.
    virtual void Extents(float& left, float& bottom, float& right, float& top) const = 0;
    // The number of selected objects over the layer's collections.
    virtual std::int32_t SelCount() const = 0;
    virtual void SelectAll() = 0;
    // The one-level undo copy of the layer's collections; it raises Changed.
    // Undo and Redo swap the layer with it. None of the three acts while the
    // layer is hidden or locked.
    virtual void BackUp() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    // A hidden layer is neither drawn nor edited; a locked one is drawn
    // faded and refuses selection and editing.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool on) = 0;
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool on) = 0;
    // RGB, red in the lowest byte: the pen and text colour, the fill colour.
    virtual view::Colour Color() const = 0;
    virtual void SetColor(view::Colour colour) = 0;
    virtual view::Colour FillColor() const = 0;
    virtual void SetFillColor(view::Colour colour) = 0;
    // 0 solid, 1 no fill, 2..7 hatched.
    virtual std::uint8_t FillStyle() const = 0;
    virtual void SetFillStyle(std::uint8_t code) = 0;
    // Releases the layer from the view it draws into (Viewer binds it again).
    virtual void Terminate() = 0;
    // Gives the selected polygons, polylines, circles and points the weight.
    virtual void SetQ(float q) = 0;

    // ---- The layer's polylines as the cable data dialog treats them ----
    // The number of selected polylines.
    virtual std::int32_t SelectedPolylines() const = 0;
    // Widens the rectangle (world units) by the selected polylines; a hidden
    // layer adds nothing.
    virtual void SelectedPolylineExtents(float& left, float& bottom, float& right,
                                         float& top) const = 0;
    // Marks the polylines as holding prestressing cables, gives the selected
    // ones the jacking forces at the start and at the end (kN), the friction
    // coefficient mu and the wobble coefficient k (per unit length), labels
    // the polylines with their cable data and deselects them. Returns the
    // number of polylines that were not cables before.
    virtual std::int32_t SetCables(float p0, float pn, float mu, float k) = 0;

    // ---- The layer's cables as the prestressing commands treat them ----
    // Cable data has been applied to the layer's polylines (never cleared).
    virtual bool HoldsCables() const = 0;
    // Unmarks the selected cables; their data stays but is no longer saved.
    virtual void ClearCables() = 0;
    // Gives the selected cables the element list text ("1,4,7").
    virtual void SetCableElements(const std::string& elements) = 0;
    // Selects exactly the layer's cables, which become cables 1..count of
    // GetCableForces; returns the count.
    virtual std::int32_t SelectCables() = 0;
    // The forces of selected cable i (from 1) on the structure: returns the
    // upper vertex index n with the vertices and forces 0..n filled, or 0
    // when the cable gives no forces (the reason reported).
    virtual std::int32_t GetCableForces(std::int32_t cable, CableForces& forces) const = 0;

    // The collections the drawing tools add to.
    virtual DrawingCircles& PointObjects() = 0;
    virtual DrawingCircles& CircleObjects() = 0;
    virtual DrawingCircles& TextObjects() = 0;
    virtual DrawingPolys& PolygonObjects() = 0;
    virtual DrawingPolys& PolylineObjects() = 0;

    std::string Name;
    // Raised when the layer takes its undo copy (before a pick or an edit
    // of its own in the view, a grip moved, and with every document-wide
    // copy).
    FrameEvent<> Changed;
};

// The project window of building projects.
class ProjectWindow {
public:
    virtual ~ProjectWindow() = default;
    // The main window the project window lives in, given as that loads.
    virtual void Attach(frmMain& main) { (void)main; }
    // Reads the project file into the window and puts it into the recent
    // files; false when it could not be read.
    virtual bool FileOpen(const std::string& file) = 0;
    // Shows the open project, or with none starts a new one from the
    // template project, asking for its name.
    virtual void CreateProject() = 0;
    // Closes the project (and the document window with it); the main
    // window's Project becomes false.
    virtual void Unload() = 0;

    // ---- What the project file panel asks ----
    // The project file's path ("Document" while unnamed, empty when none).
    virtual std::string FileName() const = 0;
    // Writes the project file; the previous one becomes its backup.
    virtual void FileSave(const std::string& file) = 0;
    // Whether the window is shown; Show shows it and brings it to the top.
    virtual bool Visible() const = 0;
    virtual void Show() = 0;
    // The largest storey height (m) among the storeys on the plate; 0
    // without storeys.
    virtual float GetStoreyHeight(std::int32_t plate) const = 0;
    // Copies the project's load-case names and combination factors into the
    // model of a frame of the project.
    virtual void GetLoadCasesCombos(clsFrame& frame) const = 0;
    // Plan X, Y (m) and angle (degrees) of vertical structure i; 0 outside
    // 1 … the number of structures.
    virtual float GetXVLS(std::int32_t i) const = 0;
    virtual float GetYVLS(std::int32_t i) const = 0;
    virtual float GetAngleVLS(std::int32_t i) const = 0;
    // The analysis of the project's foundation slab, for the document
    // window's RUN of it (saved already): true when the project window took
    // the run, false when no project is open or this build cannot solve the
    // slab as the project's (then the document is run as any grillage).
    virtual bool SolveFoundation() = 0;
};

// The member design's loading of the design data of a saved document.
class DesignData {
public:
    virtual ~DesignData() = default;
    // Loads the reinforced-concrete design data of the saved document (its
    // "m" companion) and, when the "c" companion is not older than the
    // document, the maximum reinforcement. True when design data or
    // reinforcement were read; false, with its own status message, for an
    // unsaved document or when nothing could be read.
    virtual bool LoadDesignData(frmDocument& document) = 0;
};

// The object a 3-D picture is made of (the document, the building project):
// the options dialog's "Старт" hands it the height limits (model units), the
// shortening of the members at each end (a fraction of their length) and,
// for a building, which parts to draw and whether the vertical structures
// and the plates have their thickness.
class ThreeDBuilder {
public:
    virtual ~ThreeDBuilder() = default;
    virtual void Get3D(float hMin, float hMax, float offset, bool areas, bool beams,
                       bool columns, bool vThick, bool pThick) = 0;
};

// The 3-D window.
class ThreeDWindow {
public:
    virtual ~ThreeDWindow() = default;
    virtual bool Visible() const = 0;
    // Its menus, which stand in the main window's menu bar while it is active.
    virtual std::vector<QAction*> MenuBarItems() const = 0;

    // The options dialog for the builder, shown without waiting; without
    // the building's choices it asks only for the heights and the shrink.
    virtual void Options(ThreeDBuilder& sender, bool buildingChoices) = 0;
    // What a builder calls, in the order of view/Scene3D.h: a new, empty
    // scene and view; the window shown; the scene emptied and filled; the
    // limits box bounding solids only or everything; the faces built; the
    // line and point pens; the display switches (each redraws); last the
    // limits reset to the extents.
    virtual void Init3D() = 0;
    virtual void Display() = 0;
    virtual void Remove() = 0;
    virtual view::Scene3D& Scene() = 0;
    virtual void SetBoundSolidsOnly(bool on) = 0;
    virtual void Start3D() = 0;
    virtual void SetLineColor(std::int32_t colour) = 0;
    virtual void SetLineWidth(std::int32_t width) = 0;
    virtual void SetPointColor(std::int32_t colour) = 0;
    virtual void SetPointWidth(std::int32_t width) = 0;
    virtual void SetDrawPoints(bool on) = 0;
    virtual void SetDrawLines(bool on) = 0;
    virtual void SetDrawLabels(bool on) = 0;
    virtual void SetOutline(bool on) = 0;
    virtual void ResetLimits3D() = 0;
    // Runs the steps with the view's drawing held: what they change (the
    // switches, the view's turns, the limits) is drawn once, at the end.
    virtual void DrawOnce(const std::function<void()>& steps) = 0;
};

} // namespace quarnel::shell
