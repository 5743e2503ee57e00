// The construction layer of a plate or grillage document: a plan in metres
// of plates (polygons with a thickness), beams and walls (segments with a
// section or a thickness) and columns (points with a section and an angle),
// each with a label, the number of its vertical load-bearing structure, a
// selection flag and a load per load case.
//
// Three tables keep it, each with a row 0 that no finished element uses: the
// points (elements share points by row), the elements and the preliminary
// sections (row 0 the section of elements that have none). Screen outlines
// and grips are kept in back-buffer pixels of the last view change, where a
// world point (X, Y) lies at round(X·ZF − Left), round(Top − Y·ZF), rounding
// half to even.
//
// Plain C++: the view side (mesher/windows) binds it to a view, hands it the
// view's events, paints what it describes (ElementFigure, GripFigure)
// through a LayerPainter and lends it the view's input services.
// Picks, windows and snaps work in metres with the pick tolerance of six
// pixels at the last view change.
#pragma once

#include "mesher/LayerFigure.h"
#include "mesher/LayerPainter.h"
#include "mesher/LayerPalette.h"
#include "mesher/LayerRecords.h"
#include "model/FrameEvent.h"
#include "shell/Neighbours.h"
#include "view/ViewEventHandler.h"
#include "view/ViewInput.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::mesher {

class clsMesher : public shell::ConstructionLayer, public view::ViewEventHandler {
public:
    // The prompter asks the storey height of Walls2Beams.
    explicit clsMesher(platform::Prompter& prompter);

    // ---- The storey mass ----
    // Fills the six sums of ConstructionLayer: w is an element's weight
    // coefficient (Loads 0) for MassCombo 0, else the sum over the cases of
    // (self weight · the case's self-weight factor + the case's load) · the
    // case's factor in combination MassCombo. Asks the storey height first
    // while Hst is 0 (an empty answer computes nothing). A hidden layer
    // computes nothing; an index outside the case texts or the combination
    // factors stops with error 9, the fields holding the sums reached.
    bool Calculate() override;

    // ---- The vertical load-bearing structures ----
    // The largest structure number of the elements, 0 when none has one.
    std::uint8_t GetMaxVLS() const;
    // The members of structure `label` in entries 1..count of the seven
    // arrays: type (2 beam, 3 column, 4 wall), the position x, y (metres; a
    // beam's or wall's midpoint, a column's point), b and h (a section's B
    // and H, for a wall its thickness and length), alfa (radians, a beam's
    // or wall's direction from its first point to its second, a column's
    // Angle) and l (a beam's or wall's length, a column's H). First the
    // structure's beams and walls and the columns on which no numbered beam
    // ends, in table order; then, beam by beam, every numbered column at the
    // ends of the structure's beams, once per point whatever its own number.
    // Returns the count; with none the arrays stay as they were.
    std::int32_t GetVLS(std::uint8_t label, std::vector<std::uint8_t>& type, std::vector<float>& x,
                        std::vector<float>& y, std::vector<float>& b, std::vector<float>& h,
                        std::vector<float>& alfa, std::vector<float>& l) const;
    // The structure numbers of every two numbered walls whose centre lines
    // meet (ends within 0.05 m count), in entries 1..count; returns count.
    std::int32_t GetLinks(std::vector<std::int32_t>& vls1, std::vector<std::int32_t>& vls2) const;
    // Every wall's structure number becomes its label; not on a hidden layer.
    void Walls2VLS();

    // ---- The type filter of selection ----
    void SetFilter(std::uint8_t type) override;
    void AddFilter(std::uint8_t type) override;
    void InvertFilter() override;
    bool PassesFilter(std::int32_t type) const;

    // ---- Load cases and combinations ----
    void SetCases(const std::vector<std::string>& texts) override;
    std::vector<std::string> GetCases() const override { return caseTexts_; }
    void SetCombos(const std::vector<std::vector<float>>& factors) override;
    std::vector<std::vector<float>> GetCombos() const override { return comboFactors_; }

    // ---- Sections ----
    void AddSection(std::int32_t index, float b, float h, std::uint8_t kind) override;
    std::int32_t SectionCount() const override;
    void SetSectionCount(std::int32_t count) override;
    void GetSection(std::int32_t index, float& b, float& h, std::uint8_t& kind,
                    std::int32_t& use) const override;
    std::vector<std::int32_t> SetSection(std::int32_t index) override;

    // ---- Queries and setters ----
    std::int32_t GetBeamSection(std::int32_t row) const override;
    float GetPlateThickness(std::int32_t row) const override;
    std::vector<float> GetLoads(std::int32_t row) const override;
    void SetAngle(float angle) override;
    void SetVLS(std::int32_t number) override;
    void SetLabel(std::int32_t label) override;
    void SetThickness(float thickness) override;
    void SetQ(float value, std::int32_t loadCase, bool replace) override;
    void AutoNumber() override;
    void Extents(float& left, float& bottom, float& right, float& top) const override;
    std::int32_t SelCount() const override;

    // ---- Editing ----
    std::int32_t AddColumn(float x, float y, std::int32_t label, std::int32_t section) override;
    std::int32_t AddBeam(float x1, float y1, float x2, float y2, std::int32_t label,
                         std::int32_t section) override;
    std::int32_t AddWall(float x1, float y1, float x2, float y2, std::int32_t label,
                         float thickness) override;
    std::int32_t AddPlate(float x, float y, float thickness) override;
    bool AddPointToElement(std::int32_t element, float x, float y, std::int32_t before) override;
    bool UndoPointToElement(std::int32_t element, float& x, float& y, std::int32_t point) override;
    void CloseElement(std::int32_t element) override;
    void UndoElement() override;
    void Remove() override;
    void SelectAll(bool select) override;
    void View_Cancel() override { SelectAll(false); }
    void Walls2Beams() override;

    // ---- Transform and offset ----
    void Transform(bool copy, float x0, float y0, float c, float s, float s1, float s2) override;
    void Offset(float distance, float x, float y, bool copy) override;
    // The offset position of vertex `at` between its previous and next
    // vertices, `distance` to the right of the way prev → at → next (left
    // when negative); a missing neighbour is one equal to `at`.
    static void OffsetVertex(float prevX, float prevY, float atX, float atY, float nextX,
                             float nextY, float distance, float& x, float& y);

    // ---- The document file's block ----
    // Merges the points first, then writes the block in the current layout.
    void Save(files::DeckWriter& out) override;
    // Replaces the tables (and, with a full header, the case texts, the
    // combination factors and the mass combination) by the block read.
    void Read(files::DeckReader& deck, long version) override;
    // The block of another document: its lines are skipped up to "MESHER",
    // the version taken from the lines that begin with "V"; then the two
    // Boolean lines (files above version 60 have them) and the block.
    void ReadFromDocument(files::DeckReader& deck);

    // ---- The mesh generator ----
    // Meshes the selected elements at the element size `size` (metres) on a
    // grid turned by `angle` (radians, counter-clockwise; 0 grid lines along
    // x and y): the nodes come back in nodeX, nodeY (entries 1..N, metres in
    // the layer's own frame, entry 0 being 0). Each array is passed with the
    // single entry 0. The cells come back in j1..j4 (entries 1..C, node
    // numbers counter-clockwise, j4 = 0 for a triangle), the beam segments
    // in j1, j2 (entries C + 1..C + B), the element of every cell and
    // segment in source (0..C + B) and the support code of every node in
    // nodeSupport (0..N: 0 free, −1 a support, else a column's label).
    // Merges the points first; with an angle the points are turned there
    // and back, which may change their last digits. Progress goes to the
    // message list.
    void Mesh(float size, std::vector<float>& nodeX, std::vector<float>& nodeY,
              std::vector<std::int32_t>& nodeSupport, std::vector<std::int32_t>& j1,
              std::vector<std::int32_t>& j2, std::vector<std::int32_t>& j3,
              std::vector<std::int32_t>& j4, std::vector<std::int32_t>& source,
              float angle) override;
    using ConstructionLayer::Mesh;
    // MeshTransfer over this layer's tables.
    void BuildModel(clsFrame& frame, shell::MeshArrays& mesh,
                    const shell::MeshTransferOptions& options,
                    std::function<double()> random) override;
    // The tolerance of the last generation (metres): 0.35 of the size,
    // within 0.1..0.5, while the grid is built, half that afterwards.
    float MeshTolerance() const { return meshTolerance_; }

    // ---- The one-level undo copy of the three tables ----
    void BackUp() override;
    void Undo() override;
    void Redo() override;

    // ---- The view ----
    // The zoom factor (pixels per metre) and the buffer origin of the view's
    // last change; every outline and grip is computed again.
    void View_Change(float zoomFactor, float left, float top) override;
    // The background colour of the bound view (RGB, red in the low byte).
    void SetBackColor(std::int32_t colour) { backColor_ = colour; }
    // (R + G + B) / 255 / 3 of the background, 0 to 1.
    float BackgroundBrightness() const;
    // Where editing draws; none draws nothing.
    void SetPainter(LayerPainter* painter) { painter_ = painter; }
    // The view's input services; none offers no snap and starts no drag.
    void SetInput(view::ViewInput* input) { input_ = input; }
    float PickTolerance() const { return pickTolerance_; }
    // The point the last object snap caught, 0 none.
    std::int32_t LastSnapPoint = 0;

    // ---- Drawing ----
    // Builds the pens and brushes from the background and Locked again.
    void InitColors() override;
    const LayerPalette& Palette() const { return palette_; }
    // Element `row` as drawn now, with the grips of its points when
    // `withGrips` and it is closed.
    ElementFigure Figure(std::int32_t row, bool withGrips) const;
    GripFigure Grip(std::int32_t point) const;
    // The label of element `row` by the display switches; "" none.
    std::string LabelText(std::int32_t row) const;
    // The view's Redraw: beams, columns, walls, then plates over them, then
    // the grip of every point.
    void View_Redraw() override;

    // ---- Picking ----
    // Raised just before a pick or a window changes an element's selection.
    FrameEvent<> Selected;
    // A click offered for selection: a left click selects, a right click or
    // Shift deselects. Success is set when the click changed something.
    void View_MouseDownSelect(bool& success, int button, int shift, float x, float y) override;
    void View_MouseDownWindow(int button, int shift, float xOld, float yOld, float x,
                              float y) override;
    // Button 1 selects, any other deselects the point (only while no type is
    // filtered out) or else the first element under (x, y); true when its
    // state changed.
    bool SelectPoint(int button, float x, float y);
    // Window selection between two corners, crossing when drawn from right
    // to left (xOld > x); Shift 1 deselects.
    void SelectWindow(int shift, float xOld, float yOld, float x, float y);
    // Does an edge of element `row` cross a side of the window?
    bool CrossesWindow(std::int32_t row, float xMin, float yMin, float xMax, float yMax) const;
    // Keeps the first line given, and the crossing of later ones with it;
    // nothing reads them (the layer's intersection snap is the view's).
    void NearTo(float slope, float intercept, bool vertical);

    // ---- Object snap and point dragging ----
    // The view's Osnap: modes 2 end points, 3 midpoints, 4 edge lines for
    // the view's intersection snap, 5 perpendicular feet from the last input
    // point; every snap found narrows osDist (metres).
    void View_Osnap(float x, float y, const std::array<bool, 9>& modes, float& osDist) override;
    // A left click over a selected point of the layer: drags it.
    void View_MouseDownReady(bool& cancel, float x, float y) override;
    void View_MouseMoveReady(int button, float x, float y) override;

    // ---- The tables, for the layer's own units and its readers ----
    const std::vector<LayerPoint>& Points() const { return points_; }
    const std::vector<ConstructionLayerElement>& Elements() const { return elements_; }
    const std::vector<LayerSection>& Sections() const { return sections_; }
    std::int32_t PointCount() const { return static_cast<std::int32_t>(points_.size()) - 1; }
    std::int32_t ElementCount() const { return static_cast<std::int32_t>(elements_.size()) - 1; }
    // Marks a point or element selected, as the view's picks do.
    void SelectPointRow(std::int32_t row, bool selected) { points_.at(row).Selected = selected; }
    void SelectElementRow(std::int32_t row, bool selected) {
        elements_.at(row).Selected = selected;
    }

    // ---- The point table ----
    // The row for a new vertex at (x, y): the last snapped point when exactly
    // there, else the first point within the pick tolerance in x and in y,
    // else a new point.
    std::int32_t MergeOrAddPoint(float x, float y);
    void CountPointUse();
    // Drops the points no vertex uses; the last used points fill the holes.
    void PurgeUnusedPoints();
    // Before saving: points closer than 0.001 m in x and in y become one.
    void MergeLayerPoints();
    static std::int32_t PointHashKey(float x, float y);
    // The box of element `row`'s vertex points.
    void UpdateBounds(std::int32_t row);
    // Rows 1..k: the walls with a VLS number, in element order (row 0 empty).
    std::vector<std::int32_t> ListVlsWalls() const;

    // ---- Screen outlines ----
    void PlateOutline(std::int32_t row);
    void ColumnOutline(std::int32_t row);
    void BandOutline(std::int32_t row);
    void PointGrip(std::int32_t point);
    void RefreshOutlines();

private:
    PixelPoint ScreenPoint(float x, float y) const;
    PixelPoint ScreenPoint(std::int32_t point) const;
    const LayerSection& SectionOf(const ConstructionLayerElement& element) const;
    std::int32_t AddTwoPointElement(std::int32_t type, float x1, float y1, float x2, float y2,
                                    std::int32_t label, std::int32_t section, float thickness);
    // Appends a row with loads for every case; a section outside the table
    // becomes none.
    std::int32_t AppendElement(ConstructionLayerElement element);
    // Appends a closed column, beam or wall, drawn with its grips.
    std::int32_t AppendFinished(ConstructionLayerElement element);
    // The plate at `element` (0 the last element), or null.
    ConstructionLayerElement* PlateAt(std::int32_t element);
    void Draw(std::int32_t row, bool withGrips);
    void Outline(std::int32_t row);
    // Every element's Loads sized by the case texts, values kept.
    void SizeLoads();
    std::int32_t FindOrAddPoint(std::vector<LayerPoint>& table,
                                std::vector<std::vector<std::int32_t>>& hash, float x,
                                float y) const;
    bool Editable() const { return Visible && !Locked; }
    // The weight of element `row` (Calculate) from the self-weight factors
    // of the cases 0..c.
    float Weight(std::int32_t row, const std::vector<double>& selfWeightFactors) const;
    void AddMass(std::int32_t row, float w);
    // The numbered columns (at their point) and walls (at both ends) of every
    // point row, in table order, with the point's visited flag.
    struct PointMembers {
        bool Visited = false;
        std::vector<std::int32_t> Members;
    };
    std::vector<PointMembers> IndexVerticalMembers() const;
    // UndoPointToElement without the purge: point rows stay as they are.
    bool RemoveCorner(std::int32_t element, float& x, float& y, std::int32_t point);

    // Drawing and picking.
    void DrawGrip(std::int32_t point);
    // The anchors of an element's text.
    std::vector<PixelPoint> TextAnchors(const ConstructionLayerElement& element) const;
    bool HitsElement(const ConstructionLayerElement& element, float x, float y) const;
    void SelectAllPoints(bool select);
    void SelectElementPoints(std::int32_t row);
    // A finished drag of the dragged point to (x, y).
    void StretchPoint(float x, float y);
    void SnapEdges(const ConstructionLayerElement& element, float x, float y,
                   const std::array<bool, 9>& modes, float& osDist);

    platform::Prompter& prompter_;
    LayerPainter* painter_ = nullptr;
    view::ViewInput* input_ = nullptr;
    LayerPalette palette_;
    // The drag of a point: running, and the row of the dragged point.
    bool dragging_ = false;
    std::int32_t draggedPoint_ = 0;
    // NearTo's first line and its crossing with the last one.
    struct Line {
        double a, b;
        bool vertical;
    };
    std::optional<Line> nearLine_;
    std::optional<PlaneVector> nearCrossing_;

    std::vector<LayerPoint> points_;
    std::vector<ConstructionLayerElement> elements_;
    std::vector<LayerSection> sections_;
    std::vector<LayerPoint> undoPoints_;
    std::vector<ConstructionLayerElement> undoElements_;
    std::vector<LayerSection> undoSections_;
    std::vector<std::string> caseTexts_{std::string()};
    std::vector<std::vector<float>> comboFactors_{{0.f}};
    std::uint8_t typeFilter_ = 0;

    float viewZF_ = 0, viewLeft_ = 0, viewTop_ = 0;
    float pickTolerance_ = 0;
    float meshTolerance_ = 0;
    std::int32_t backColor_ = 0;
};

} // namespace quarnel::mesher
