// clsFrame: the in-memory finite-element model of one document (a plane
// frame, a grillage or plate, or a frame of a building project): joints,
// elements, property tables, supports and springs, loads, load cases and
// combinations, plate areas, the selection and one undo copy.
//
// Plain C++, no GUI: the view is reached through ModelView, the library
// sections through SteelSectionTable and the design object through
// DesignEngine; the events are callbacks (FrameEvent).
//
// The tables follow the conventions of FrameRecords.h: row 0 unused,
// references by row number, 0 none, use counts kept by every member. They are
// public so that the document reader and writer and the dialogs can reach
// every row; code that changes references outside the members here must keep
// the use counts itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/DesignEngine.h"
#include "model/FrameEvent.h"
#include "model/FrameRecords.h"
#include "model/ModelView.h"
#include "model/SteelSectionTable.h"

// An RGB colour as the document stores it: red + 256 green + 65536 blue.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return r + 256 * g + 65536 * b;
}

// The numbering of the model's tables used by the generic members.
enum PropertyKind : int32_t {
    pkAreas = 0,
    pkElements = 1,
    pkJoints = 2,
    pkTempLoads = 3,
    pkPointLoads = 4,
    pkDistLoads = 5,
    pkJointLoads = 6,
    pkFloors = 7,
    pkGroups = 8,
    pkSprings = 9,
    pkMaterials = 10,
    pkSections = 11,
    pkTSections = 12,
    pkOffsets = 13,
    pkBeams = 14,
    pkAreaSections = 15,
    pkConcrete = 16,
    pkBars = 17,
    pkHoops = 18,
    pkLibrarySections = 19,
    pkSteel = 20,
};

// What an undo backup saves.
enum EditKind : int32_t {
    ekLoads = 1,
    ekRigidZones = 2,
    ekMaterials = 3,
    ekSections = 4,
    ekTSections = 5,
    ekSupports = 6,
    ekElements = 7,
    ekJointsElements = 8,
    ekSelection = 9,
    ekEverything = 10,
    ekDesignMaterials = 11,
};

// One node of the load listing of a joint or element: the GUI turns the list
// into its tree (parent before child; an empty key for a leaf).
struct LoadTreeNode {
    std::string Key;
    std::string ParentKey; // empty for a load-case root
    std::string Text;
};

class clsFrame {
public:
    clsFrame();
    ~clsFrame();
    clsFrame(const clsFrame&) = delete;
    clsFrame& operator=(const clsFrame&) = delete;

    // ---- Factories of the objects other subsystems supply ----------------
    static std::function<std::unique_ptr<SteelSectionTable>()> SectionTableFactory;
    static std::function<std::unique_ptr<DesignEngine>()> DesignFactory;
    // Folder of the support-symbol files "kif.sh" and "zup.sh"; empty: the
    // folder of the running program.
    static std::string SymbolFolder;

    // ---- Events ------------------------------------------------------------
    FrameEvent<> Changed;                        // BackUp, before every edit
    FrameEvent<int16_t, int32_t, int32_t> Click; // button state, joint, element
    FrameEvent<int32_t> JobChanged;              // the new stage

    // ---- Document kind and stage -------------------------------------------
    // 1 plane frame, 2 grillage or plate, 3 frame of a building project; 0 in a
    // new object (treated as 1). Setting it empties the model and applies the
    // kind's defaults.
    int32_t StructureType() const { return structureType_; }
    void SetStructureType(int32_t kind);
    // 0 pre-processor, 1 post-processor, 2 RC design, 3 steel design.
    int32_t Job() const { return job_; }
    void SetJob(int32_t newJob);

    void Filter(bool joints, bool elements, bool areas);
    // Widens the rectangle so that it holds every joint.
    void Extents(float& left, float& bottom, float& right, float& top) const;
    // Releases the view: the model no longer draws or picks.
    void Terminate();

    // ---- View binding --------------------------------------------------------
    void Viewer(ModelView* view);
    ModelView* View() const { return view_; }
    // The view's change: zoom z (pixels per model unit), left and top edge of
    // the back buffer in pixels. Sets PickRadius to 6 / z and the screen
    // positions of the joints.
    // While the deformed shape, a diagram or the design values are shown
    // (DisplayMode 1 or 3 and above, or Job 2 with AsLabels), also the screen
    // positions of what is drawn along the elements (DeformedScreen).
    void View_Change(double z, double left, double top);
    double ZoomFactor() const { return zoom_; }
    // The back-buffer pixel of a model point with the cached zoom and origin,
    // to the nearest pixel (halves to even).
    ScreenPoint ScreenOf(double x, double y) const;
    // An element's DeformedScreen from its DeformedPoints.
    void UpdateDeformedScreen(ElementRecord& e) const;
    float PickRadius = 0;  // model units; 0 until a view reports its zoom
    int32_t SnapJoint = 0; // joint of the last object snap, 0 none
    // Length and AxisAngle of element i from its ends and its rigid zone.
    void CalcElementGeometry(int32_t i);
    // The ends of an element moved by its rigid zone.
    void ElementEnds(const ElementRecord& e, double& x1, double& y1, double& x2, double& y2) const;

    // ---- Units --------------------------------------------------------------
    int32_t Units = 0;        // 1 kN, m, C; 2 tf, m, C; 3 kip, ft, F
    std::string Unit() const; // "kN, m, °C" and the like
    const std::vector<std::string>& ForceUnits() const { return forceUnits_; }
    const std::vector<std::string>& LengthUnits() const { return lengthUnits_; }
    const std::vector<std::string>& TempUnits() const { return tempUnits_; }
    // Metres in one length unit of the model: 0.3048 in the kip, ft set, else 1.
    double MetresPerUnit() const { return Units == 3 ? 0.3048 : 1.0; }

    // ---- Drawing settings ---------------------------------------------------
    int32_t Width() const { return width_; }
    void SetWidth(int32_t w) { width_ = w; }
    int32_t ElementColor = 0, JointColor = 0, OffsetColor = 0, LoadColor = 0;
    int32_t BeamColor = 0, SupportColor = 0;
    int32_t PlateColor() const { return plateColor_; }
    // In a grillage or plate also gives thickness row 0 that colour.
    void SetPlateColor(int32_t color);
    float PictureScale = 1;
    uint8_t AsLabels = 0; // design value drawn along the elements
    const std::vector<std::vector<std::array<int32_t, 2>>>& LoadArrowShapes() const {
        return loadArrows_;
    }
    // The symbols of the built-in support kinds 1..7, and at SpringSymbol the
    // one of every spring support (no points when the file has none).
    static constexpr std::size_t SpringSymbol = 8;
    const std::vector<SupportShape>& SupportShapes() const { return supportShapes_; }
    std::vector<ColorStep> ScaleColors;                                               // 0..10

    // ---- Public fields --------------------------------------------------------
    bool LockSections = false;              // grillage: element sections are not derived
    float XVLS = 0, YVLS = 0, AngleVLS = 0; // place in the building plan
    bool ShowColorScale = true;
    int32_t VisibleCase = 0;     // case whose loads are drawn, 0 none
    int32_t VisiblePostCase = 0; // result row drawn
    int32_t VisibleCombo = 0;
    float MaxOrdinate = 0;
    bool ShowSelection = false, DiagramValues = false, DiagramPerMeter = false;
    bool MidValues = false; // the inner ordinates of a diagram are written too
    // The side flag of the last diagram placed along the elements: false for
    // the moment and for the design values, true for the shear and, in a
    // frame, the axial force. An element pointing backwards had its
    // ordinates mirrored when the flag differs from the grillage kind.
    bool DiagramSideFlag = false;
    uint8_t ShowDisplacement = 0;
    std::string Name = "Модел";
    bool AverageLoad = false;
    std::unique_ptr<DesignEngine> Design;
    std::string Obect, Podobect, Shifur, Zadacha, Data, KTK; // title lines
    bool FilterJoints = true, FilterElements = true, FilterAreas = false;
    uint8_t JointLabels = 3, ElementLabels = 0; // ElementLabels 6: plate view
    bool LoadLabels = true;
    bool LoadJointOn = true, LoadPointOn = true, LoadDistributedOn = true, LoadHeatOn = true;
    bool LoadPlateOn = false, LoadEquivOn = false;
    bool LoadXOn = true, LoadYOn = true, LoadZOn = true, LoadTOn = true;
    bool Visible = true, Locked = false;
    int32_t DisplayMode = 0;
    bool HasAutoLoads = false; // ALoadTable holds the current automatic loads
    // The library sections, created on first use; kept across a
    // re-initialisation.
    SteelSectionTable& SSections();

    // ---- Tables (row 0 unused) -----------------------------------------------
    std::vector<DesignMaterialRecord> ConcreteTypes; // concrete classes of the RC design
    std::vector<DesignMaterialRecord> SteelTypes;    // reinforcement kinds (RC stage) or steel grades
    std::vector<JointRecord> JointTable;
    std::vector<ElementRecord> ElementTable;
    std::vector<RigidZoneRecord> OffsetTable;
    std::vector<MaterialRecord> MaterialTable;
    std::vector<ArbitrarySectionRecord> SectionTable;
    std::vector<RcSectionRecord> TSectionTable;
    std::vector<SpringRecord> SpringTable; // 1..7 built-in support kinds
    std::vector<FloorLinkRecord> FloorTable;
    std::vector<GroupLinkRecord> GroupTable;
    std::vector<LoadRecord> JLoadTable, CLoadTable, DLoadTable;
    std::vector<LoadRecord> ALoadTable; // automatic area loads, per case and element
    std::vector<LoadRecord> TLoadTable;
    std::vector<ReactionRecord> Reactions;
    std::vector<PlateBeamRecord> BeamTable;
    std::vector<PlateThicknessRecord> AreaSectionTable; // row 0: areas without thickness
    std::vector<JointIndexRecord> JointIndex;
    std::vector<PlateAreaRecord> AreaTable;
    LongList SelJoints{0}, UnselJoints{0};
    LongList SelElements{0}, UnselElements{0};
    LongList UnselAreas{0};
    std::vector<std::string> CaseNames; // 1..n; a TAB may precede the self-weight factor
    // Factor of case i in combination j at [i][j], i 1..n, j 1..m.
    std::vector<std::vector<float>> ComboMatrix;
    std::vector<PostCaseRecord> PostCases;
    LongList SelAreas{0};

    // ---- Property tables (by PropertyKind) -------------------------------------
    // The number of rows of the kind's table; empty for a kind without one.
    std::optional<int32_t> Count(int32_t items);
    // Row i of the kind's table as one line: a label and the values, sep
    // between items; use receives the row's Use. Empty for the built-in
    // supports and on failure.
    std::optional<std::string> PropertyText(int32_t i, int32_t items, int32_t& use,
                                            const std::string& sep);
    // Assigns row number to every selected element (kind 9: joint), keeping the
    // use counts; the result lists the use of every row (entry 0 is 0). All or
    // nothing: a failure changes nothing and gives an empty result.
    std::optional<LongList> SetProperty(int32_t propType, int32_t number, bool deselect);
    // Empties the kind's table (kind 9 keeps the built-in supports); the
    // references stay, for the dialogs that append the edited rows again.
    void RemoveProperties(int32_t item);
    // Removes the unused rows and renumbers every reference to the others.
    void Purge(int32_t what);
    // Brings the elements' library-section references along when the library
    // renumbers its identifiers to the row numbers.
    void ResetSections();
    void AddMaterial(float e, float n, float a, float g, int32_t use);
    void AddSpring(float kx, float ky, float km, float kxy, float kxm, float kym, int32_t use);
    void AddSection(float i, float a, float aq, float b, float h, float y, int32_t use);
    void AddTsection(float b, float h, float bf2, float hf2, float bf1, float hf1, int32_t use);
    // With unique, an equal row is returned unchanged instead of appending.
    int32_t AddOffset(float dx1, float dy1, float dx2, float dy2, float a1, float a2, int32_t use,
                      bool unique);
    void AddDesignMaterial(int32_t mType, const std::string& name, float e, float rc, float rt,
                           float rcn, float rtn, float epsU, int32_t use);
    void AddSteel(const std::string& name, const std::string& fabr, float t, float e, float rc,
                  float rt, float rcn, float rtn, int32_t use);
    // Copies the chosen properties (15 flags, by the working stage) of element
    // source to every selected element.
    void MatchProps(int32_t source, const std::array<bool, 15>& propList);

    // ---- Joints and elements ------------------------------------------------------
    // j 0: the joint within searchRadius (0: PickRadius) of the point, else a
    // new one; j not 0: SetJoint(j), the result the former count + 1.
    int32_t AddJoint(int32_t j, float x, float y, float searchRadius);
    // Sets joint j (0: the next free number; at most the next free number).
    void SetJoint(int32_t j, float x, float y);
    void GetJoint(int32_t i, float& x, float& y, int32_t& support, int32_t& use) const;
    int32_t JointCount() const { return Rows(JointTable); }
    void SetJointCount(int32_t n);
    // Adds (i 0: the next number) or replaces element i between two joints; a
    // joint 0 is found or made at its co-ordinates.
    void AddElement(int32_t& i, int32_t j1, int32_t j2, float x1, float y1, float x2, float y2,
                    bool draw);
    // Sets or appends (i 0) an element with all its properties; section is one
    // running number over the RC, library and arbitrary sections.
    void SetElement(int32_t i, int32_t j1, int32_t j2, uint8_t type1, int32_t material,
                    int32_t section, int32_t offset, float winkler);
    void GetElement(int32_t i, int32_t& end1, int32_t& end2, uint8_t& type1, int32_t& material,
                    int32_t& section, int32_t& offset, uint8_t& secType, float& winkler,
                    float& length) const;
    int32_t ElementCount() const { return Rows(ElementTable); }
    void SetElementCount(int32_t n);
    void SetType(uint8_t number);
    void SetWinkler(float value);
    void SwapEnds();
    // Deletes the selected elements that lie on no plate-area edge, then the
    // selected joints that no element uses; every reference is renumbered.
    void Remove();
    void RemoveBadElements();
    // Services of the model check, the document writer and the view.
    void RestoreElementIDs();
    LongList FindDuplicateElements(bool merge);
    void MarkPlateEdgeElements();
    int32_t FindElement(int32_t a, int32_t b) const; // needs IndexJointElements
    // The elements along the plate edge from joint a to joint b: the element
    // that joins them, else the chain of elements that leads from a to b on
    // the edge line (an edge divided into pieces), in order from a; empty
    // when no element or chain covers the whole edge. Needs IndexJointElements.
    // Written into `chain` (emptied first), whose room serves the next edge.
    void EdgeElements(int32_t a, int32_t b, std::vector<int32_t>& chain) const;
    void IndexJointElements();
    void IndexJointNeighbours();
    // The view's View_Change with the cached zoom, then a regeneration.
    void Refresh();

    // ---- Loads ----------------------------------------------------------------------
    // Put a load on every selected element (SetJLoad: joint). replace first
    // removes the loads of the same case and direction (temperature: case);
    // replacing with zero deletes. Directions: joint and concentrated 1, 2, 3
    // (frame Fx, Fy, Mz; grillage Mx, My, Fz); distributed frame 1 qx, 2 qy,
    // grillage 3 q, 4 t. Values in kN, kN/m, kNm, degrees; a, l in metres.
    void SetDLoad(int32_t loadCase, uint8_t loadType, float q1, float q2, float a, float l,
                  bool replace, bool autoLoad);
    void SetCLoad(int32_t loadCase, uint8_t loadType, float value, float a, bool replace,
                  bool autoLoad);
    void SetTLoad(int32_t loadCase, float tinf, float tsup, bool replace);
    void SetJLoad(int32_t loadCase, uint8_t loadType, float value, bool replace, bool autoLoad);
    std::vector<LoadTreeNode> GetLoadsOfJoint(int32_t joint);
    std::vector<LoadTreeNode> GetLoadsOfElement(int32_t element);
    // Drops the rows of the kind's load table (3..6) that nothing uses and
    // renumbers the load lists.
    void CompactLoadTable(int32_t kind);

    // ---- Load cases and combinations ------------------------------------------------
    std::vector<std::string> GetCases() const { return CaseNames; }
    // The new case list (entries 1..n'); oldCase[i] names the former number of
    // new case i, 0 for a new case. Factors, loads and area loads follow their
    // case; the loads of a case that is left out are deleted. Without oldCase
    // the cases are matched by position.
    void SetCases(const std::vector<std::string>& names, const LongList& oldCase);
    void SetCases(const std::vector<std::string>& names);
    std::vector<std::vector<float>> GetCombos() const { return ComboMatrix; }
    // The number of combinations (the columns of the factor matrix).
    int32_t CombinationCount() const { return ComboMatrix.empty() ? 0 : Rows(ComboMatrix[0]); }
    // The factors [case][combination]; fitted to the case list.
    void SetCombos(const std::vector<std::vector<float>>& matrix);
    // Names of the result rows, entries 1..R, entry 0 empty.
    std::vector<std::string> GetPostCases() const;
    // The self-weight factor written after the TAB of the case's name.
    float GetSelfWeightFactor(int32_t loadCase);

    // ---- Joint names and building-frame links -------------------------------------
    // Names a joint (0: the first selected one); "K0" clears the name; "SUP"
    // gives support kind 3 to every named joint.
    void SetJointName(const std::string& name, int32_t joint);
    // Names each joint of the list as SetJointName names it, one after the
    // other (the joints given, not 0; no "SUP"), in one pass over the model.
    void NameJoints(const std::vector<std::pair<std::string, int32_t>>& names);
    // The joint-names companion file, Windows-1251, CR LF lines: the joint
    // number in columns 1-5, a blank, the name. The caller opens the stream
    // (binary) and closes it.
    void SaveJointNames(std::ostream& file) const;
    // Reading stops, with its message, at a line it cannot take.
    void ReadJointNames(std::istream& file);
    // The (joint, name) pairs of such a file for a model of that many joints,
    // all or none: a malformed line or a joint beyond them raises a
    // ProgramError.
    static std::vector<std::pair<int32_t, std::string>> JointNamesOf(std::istream& file,
                                                                    int32_t joints);
    // Names of joints the model has.
    void SetJointNames(const std::vector<std::pair<int32_t, std::string>>& names);
    void AddFloor(const LongList& joints);
    // Raises a ProgramError (9) for a row outside the table.
    void GetFloor(int32_t i, LongList& joints) const;
    void AddGroup(int32_t number, float x, const LongList& joints);
    void GetGroup(int32_t i, int32_t& number, float& x, LongList& joints) const;
    int32_t LinksCount() const { return Rows(GroupTable); }
    // Chooses among several joints or elements under the cursor: leaves in
    // the list only the entries the user marked. The dialogs install it; by
    // default every entry stays.
    std::function<void(LongList& oldList, const std::string& text)> SelectWhat;

    // ---- Plate areas, thicknesses, beams (grillage and plate) -------------------------
    int32_t AreaCount() const { return Rows(AreaTable); }
    void SetAreaCount(int32_t n);
    void SetAreaSectionsCount(int32_t n);
    void SetBeamsCount(int32_t n);
    // Sets or appends (i 0) an area on 3 or 4 corner joints (entries from 0).
    void SetArea(int32_t i, LongList& joints, int32_t section, const SingleList& loads, bool draw);
    // One area of SetAreas: its corners, thickness row and loads.
    struct AreaRow {
        LongList Joints;
        int32_t Section = 0;
        SingleList Loads;
    };
    // Sets the areas first, first + 1, ... from the rows, each as SetArea
    // without drawing it; the thickness rows' lists of areas are made once,
    // after the last, so that a mesh of many areas costs one pass per area.
    void SetAreas(int32_t first, std::vector<AreaRow>& rows);
    void GetArea(int32_t i, float& h, uint8_t& hatch, int32_t& color, int32_t& use);
    void AddAreaSection(int32_t i, float h, uint8_t hatch, int32_t color);
    void GetBeam(int32_t i, float& b, float& h, int16_t& up, int32_t& color, int32_t& use);
    void AddBeam(int32_t i, float b, float h, int16_t up, int32_t color);
    LongList SetAreaSections(int32_t number);
    LongList SetBeams(int32_t number);
    // The use count of every beam type (entry 0 is 0), the types' element
    // lists brought up to date; no element changes.
    LongList BeamUses();
    // Area load (kN/m2) of one case on the selected areas: set or add.
    void SetAreaQ(float q, int32_t loadCase, bool replace);
    void RemoveAreas();
    void RemoveBadAreas();
    LongList MakeCounterClockwise(LongList& corners) const;

    // ---- Inserting, splitting, copying, transforming ----------------------------------
    // These leave the model as it was when they fail midway.
    // Element oldN takes number newN; the elements between move by one.
    void InsertElement(int32_t oldN, int32_t newN);
    // Every selected element moves delta places.
    void InsertElements(int32_t delta);
    // Joint oldN takes number newN; every reference follows.
    void InsertJoint(int32_t oldN, int32_t newN);
    // Every selected element becomes number equal pieces with its properties
    // and loads.
    void SplitElements(int32_t number);
    // Maps the selected joints (with copy and selected elements: copies the
    // elements) by (x, y) -> (c x + s1 s y + x0, s x + s2 c y + y0).
    void TransformJoints(bool copy, int32_t inc, float x0, float y0, float c, float s, float s1,
                         float s2);
    void TransformElements(bool copy, int32_t inc, float x0, float y0, float c, float s, float s1,
                           float s2);
    void CopyElements();
    void PasteElements(float dx, float dy);
    // The elements on the edges of the selected plate areas (all: selection
    // false), generated ones with Beam -1; their Use counts the edges.
    void MakeElements(bool selection);
    // A new plate area on the corners (entries from 0) with its edge elements.
    void AddArea(const SingleList& x, const SingleList& y);
    // Copied element ends: X1, Y1, X2, Y2.
    std::vector<std::array<float, 4>> CopyBuffer;

    // Parallel copies of the selected elements at distance towards the side
    // point (sx, sy) (away from it when negative), with the end release,
    // Winkler constant, material, section, rigid zone and beam type of the
    // element each is made from, and no loads; their ends merge with the
    // joints already there. copy clear moves the elements themselves. Stops
    // at the first element on whose line the side point lies.
    void Offset(float distance, float sx, float sy, bool copy);

    // ---- Joint renumbering ------------------------------------------------------------
    // A band profile BW (entries 0..n, filled from 1): BW(k) is 1 + the
    // largest amount by which the number of a neighbour of the joint numbered
    // k exceeds k; its largest entry is the band width.
    // Indexes the joints' neighbours, numbers the joints by their rows and
    // gives that profile; the index stays for OptimiseMeshEnd.
    void OptimiseMeshStart(LongList& BW);
    // Numbers the joints breadth-first from joint (not a joint number: the
    // joint nearest the corner that left and bottom name), gives the new
    // profile and moves every joint record, whole, to the row of its number,
    // every element end, area corner, link and reaction following. The
    // selection is cleared. No undo copy is taken; one of the elements
    // without the joints, which would no longer fit them, is dropped.
    void OptimiseMeshEnd(LongList& BW, int32_t joint, bool left, bool bottom);
    // The profile of the numbers held in JointIndex.
    void BandWidth(LongList& BW) const;

    // ---- Prestressing cables ----------------------------------------------------------
    // Adds the forces of one cable to load case psCase as concentrated loads
    // (not automatic) of the elements that targetElements names ("1,3,5-9"):
    // vertices 0..nl of x, y (entries from 0), the anchors 0 and nl, each
    // with its force fx, fy on the structure (model axes). The element
    // selection is empty afterwards.
    void SetCableForces(int32_t psCase, int32_t nl, const SingleList& x, const SingleList& y,
                        const SingleList& fx, const SingleList& fy,
                        const std::string& targetElements);
    // One anchor force (fx, fy) acting at (x0, y0) on the first of the
    // elements (entries from 1) under the point, else at the nearest element
    // end.
    void SetCableEndForce(int32_t psCase, float x0, float y0, float fx, float fy,
                          const LongList& elements);

    // ---- Automatic plate sections and loads ------------------------------------------
    // Area loads to distributed loads on the edge elements (ALoadTable, one row
    // per case and element) and, unless LockSections, RC sections from the
    // strip widths (rounded to round, m) and plate thicknesses.
    void AutoLoadsSections(float round);

    // ---- Cells of the HTML pages -----------------------------------------------
    // "<td>", the value written with a number mask of Functions::FormatDot
    // ("0", "0.000" and the like) with the decimal separator of the user's
    // regional settings, "</td>": the value cells of the results page and of
    // the design pages.
    static std::string FormatHtmlCell(double value, std::string_view mask);
    static std::string FormatHtmlCell(float value, std::string_view mask);
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    static std::string FormatHtmlCell(T value, std::string_view mask) {
        return FormatHtmlCell(static_cast<double>(value), mask);
    }

    // ---- Selection ------------------------------------------------------------
    void SelectAll();
    void DeSelectAll();
    // Selects by a typed list of numbers: "1,3,5-9,2-4-10"; whatToSelect 1
    // elements, 2 joints.
    void QuickSelect(const std::string& list, int32_t whatToSelect);
    // Selects the elements that satisfy a property query such as
    // "MAT = 1 AND NOT SEC = 2 ".
    void QSelByProp(const std::string& query);
    void SelectAllAreas();
    void DeSelectAllAreas();

    // Copies of the selected lists.
    LongList SelectedJoints() const { return SelJoints; }
    LongList SelectedElements() const { return SelElements; }
    LongList SelectedAreas() const;
    // Rebuilds both area lists from the areas' Selected flags.
    void IndexAreaSelection();

    // ---- Picking: what the view's pick handlers ask of the model --------------
    // Which kinds a click may pick now: joints while they are drawn (JointLabels
    // not 0), elements unless the plate display hides them (in the RC-design
    // stage they stay pickable there), areas only in the plate display of a
    // grillage or plate. Each also needs its Filter flag.
    bool JointsPickable() const;
    bool ElementsPickable() const;
    bool AreasPickable() const;
    // Joint j lies less than PickRadius from (x, y) in x and in y.
    bool IsNearJoint(int32_t j, double x, double y) const;
    // (x, y) lies within PickRadius of element i, between its ends moved by
    // its rigid zone. False for an element whose rows are not in the tables.
    bool IsNearElement(int32_t i, double x, double y) const;
    // Element i, between its ends moved by its rigid zone, crosses an edge of
    // the window with the corners (x1, y1) and (x2, y2).
    bool CrossesWindow(int32_t i, double x1, double y1, double x2, double y2) const;
    // (x, y) lies inside plate area a; holds for any simple outline, convex or
    // not. False for an area with a corner that is not a joint.
    bool IsPointInArea(double x, double y, int32_t a) const;
    // The drop of a dragged joint, one undo step (everything): with `into` 0
    // (or the joint itself) the joint moves to (x, y); otherwise it is merged
    // into joint `into`: its area corners and element ends go over to that
    // joint, the areas and elements that collapsed are deleted (in a grillage
    // or plate also the elements the merge doubled), the selection is cleared
    // and the joints nothing uses any more are removed.
    void StretchJoint(int32_t joint, float x, float y, int32_t into);

    // ---- Undo -----------------------------------------------------------------
    void BackUp(int32_t what);
    // Swaps the tables of the last backup's kind with the copy; nothing
    // before the first backup after the initialisation.
    void Undo();
    void Redo() { Undo(); }
    int32_t UndoKind() const { return undoKind_; }
    // The document's last undo copy was taken of another part of it (a
    // drawing layer alone): the model's copy belongs to an older edit, and
    // undoing that one too would lose it, so the model has nothing to undo
    // until its next backup.
    void ForgetBackUp() { undoTaken_ = false; }

private:
    struct UndoCopy {
        std::vector<LoadRecord> JLoadTable, CLoadTable, DLoadTable, TLoadTable;
        std::vector<RigidZoneRecord> OffsetTable;
        std::vector<MaterialRecord> MaterialTable;
        std::vector<ArbitrarySectionRecord> SectionTable;
        std::unique_ptr<SteelSectionTable> Sections;
        std::vector<RcSectionRecord> TSectionTable;
        std::vector<SpringRecord> SpringTable;
        std::vector<ElementRecord> ElementTable;
        std::vector<PlateAreaRecord> AreaTable;
        // A grillage's beam rows and plate thicknesses, with everything.
        std::vector<PlateBeamRecord> BeamTable;
        std::vector<PlateThicknessRecord> AreaSectionTable;
        std::vector<FloorLinkRecord> FloorTable;
        std::vector<GroupLinkRecord> GroupTable;
        std::vector<JointRecord> JointTable;
        LongList SelJoints{0}, UnselJoints{0}, SelElements{0}, UnselElements{0};
        std::vector<DesignMaterialRecord> ConcreteTypes, SteelTypes;
        // What else a document's model block holds, with everything: the
        // load cases and combinations, the title lines and the units.
        std::vector<std::string> CaseNames;
        std::vector<std::vector<float>> ComboMatrix;
        std::array<std::string, 6> Titles;
        int32_t Units = 0;
    };
    // The title lines, in the order of the document file.
    std::array<std::string*, 6> TitleLines();

    void Initialise();
    int32_t FindCornerJoint(bool left, bool bottom) const;
    void ResetJointNumbers();
    void NumberJointsFrom(int32_t start);
    void ApplyJointNumbers();
    // Where a point falls on an element: the foot of its perpendicular on the
    // element's line, between the ends its rigid zone places, and the foot's
    // distance A from the first end (not a number for an element of no
    // length).
    struct PointOnElement {
        double A = 0, Length = 0, FootX = 0, FootY = 0;
        // A moved onto the end it lies within a tenth of the length from.
        double Snapped() const;
    };
    PointOnElement PositionOnElement(int32_t element, double x, double y) const;
    // The loads of a cable force (fx, fy) acting at (px, py) on the element
    // at position a, the moment taken about (footX, footY).
    void PutCableForce(int32_t psCase, int32_t element, double a, double px, double py,
                       double footX, double footY, double fx, double fy);
    // The first six properties of the element itself (end release, Winkler
    // constant, material, section, rigid zone, beam type) of source given to
    // the new element target, whatever the working stage.
    void CopyModelProps(int32_t source, int32_t target);
    struct Snapshot {
        std::vector<JointRecord> Joints;
        std::vector<ElementRecord> Elements;
        std::vector<RigidZoneRecord> Offsets;
        std::vector<MaterialRecord> Materials;
        std::vector<ArbitrarySectionRecord> Sections;
        std::vector<RcSectionRecord> TSections;
        std::vector<SpringRecord> Springs;
        std::vector<FloorLinkRecord> Floors, Groups;
        std::vector<LoadRecord> JLoads, CLoads, DLoads, TLoads, ALoads;
        std::vector<PlateBeamRecord> Beams;
        std::vector<PlateThicknessRecord> Thicknesses;
        std::vector<PlateAreaRecord> Areas;
        std::array<LongList, 6> Selection;
        std::unique_ptr<SteelSectionTable> Library;
        bool HasAutoLoads = false;
    };
    Snapshot TakeSnapshot();
    void RestoreSnapshot(Snapshot& s);
    // Runs an edit; on a failure reports it and returns the model to the
    // state before. True when the edit succeeded.
    bool AllOrNothing(const std::function<void()>& edit);
    void MoveElementRow(int32_t oldN, int32_t newN);
    // The same for row i; false, and nothing set, when the element, its end
    // joints or its rigid zone are not rows of their tables.
    bool CheckedElementEnds(int32_t i, double& x1, double& y1, double& x2, double& y2) const;
    // Sets every element's Use to the number of plate-area edges it lies on.
    void CountPlateEdges();
    void TransferLoadsToPiece(int32_t source, int32_t piece, bool reversed, bool last);
    static void NormaliseSelection(LongList& selected, LongList& rest, int32_t n);
    // Half the distance of (x, y) from the line through joints a and b, by the
    // element's stored length (by the distance of the joints when the edge is
    // a chain of pieces, element 0).
    float HalfDistanceFromElement(int32_t a, int32_t b, double x, double y, int32_t element) const;
    // Sets every use count of the property tables from the references.
    void RecountUses();
    void CopyElementProps(int32_t source, int32_t target, const std::array<bool, 15>& propList);
    // The use count of the library section at row n (nullptr when none).
    int32_t* LibraryUse(int32_t n);
    // Raises (+1) or lowers (-1) the use of the section element e names.
    void ChangeSectionUse(const ElementRecord& e, int32_t delta);
    void RemoveSelectedJoints();
    // Every joint number the model holds outside the joint table: element
    // ends, plate-area corners, storey and group links.
    void ForEachJointReference(const std::function<void(int32_t&)>& visit);
    // Grows the element table to n rows of new elements (ends still 0).
    void GrowElements(int32_t n);
    // An empty JointIndex row for every joint, each with room for its ends;
    // the two ends of every element (row 0 unused).
    std::vector<std::array<int32_t, 2>> StartJointIndex();
    void AddToJointIndex(int32_t joint, int32_t value);
    std::vector<LoadRecord>& LoadTable(int32_t kind);
    void ForEachLoadList(int32_t kind, const std::function<void(LongList&)>& visit);
    static int32_t FindOrAddLoad(std::vector<LoadRecord>& table, const LoadRecord& load);
    static void RenumberList(LongList& list, const std::vector<int32_t>& shift);
    void PutLoad(int32_t kind, const LoadRecord& load, bool nonZero, bool replace, bool caseOnly);
    std::vector<LoadTreeNode> LoadTree(const std::vector<std::string>& names) const;
    void IndexThicknessAreas();
    // SetArea's storing of the area, without the lists of areas and the
    // drawing; false (after its message) when it has too few corners.
    bool StoreArea(int32_t i, LongList& joints, int32_t section, const SingleList& loads);
    void IndexBeamElements();
    bool ReadSupportSymbols();
    std::unique_ptr<SteelSectionTable> NewSectionTable() const;
    void ExchangeUndo();
    // After the joints were renumbered: an undo copy that holds the elements
    // but not the joints names the old numbers, and undoing it would join
    // the elements to other joints; the model then has nothing to undo.
    void ForgetBackUpWithoutJoints();
    void UpdateScreenPosition(JointRecord& joint) const;

    int32_t structureType_ = 0;
    int32_t job_ = 0;
    int32_t undoKind_ = 0;
    // The copy is the last edit's: a caller has backed up since the
    // initialisation (whose copy of the empty model is nothing to undo) and
    // no other part of the document has backed up alone since.
    bool undoTaken_ = false;
    ModelView* view_ = nullptr;
    double zoom_ = 0, screenLeft_ = 0, screenTop_ = 0;
    int32_t width_ = 2;
    int32_t plateColor_ = Rgb(150, 150, 150);
    std::vector<std::string> forceUnits_, lengthUnits_, tempUnits_; // 1..3
    std::vector<std::vector<std::array<int32_t, 2>>> loadArrows_;   // 1..3
    std::vector<SupportShape> supportShapes_;                       // 1..7, SpringSymbol
    std::unique_ptr<SteelSectionTable> sSections_;
    UndoCopy undo_;
};
