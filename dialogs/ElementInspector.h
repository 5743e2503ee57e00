// The contents of the element and joint inspector, apart from its widgets:
// which pages show for a picked object, what every list holds and which of
// its entries is chosen, the texts of the boxes, the results grid, and the
// saving of a joint or an element from the texts the window reads back.
//
// The window (frmElement) copies these into its controls after Show and
// back before Save. Positions are list positions from 0, as the controls
// count them; -1 is no entry chosen.
//
// Numbers typed into the boxes are read with Functions::NumVal, the bedding
// coefficient with the user's locale (ReadLocaleNumber). A save checks every
// field before it takes the undo copy: one that fails changes nothing, and
// one UNDO takes back a whole save.
#pragma once

#include "files/ResultQueries.h"
#include "model/clsFrame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::dialogs {

// A regular reinforced-concrete section as a steel-section row for its
// picture. The six dimensions in metres: web width b and height h, the
// flange (bf, hf) and the primed flange (bf', hf'); the row holds each times
// 100, rounded to one decimal: S = b, H = h, b2 = bf, T2 = hf, B1 = bf',
// T1 = hf'. With the primed flange empty (a width or thickness 0) the shape
// is "T", or "R" when the other flange is empty too (then B1 takes the web
// width and S is 0); with the primed flange the shape is "I".
SectionRecord RegularSectionPicture(double b, double h, double bf, double hf, double bfPrimed,
                                    double hfPrimed);

// The joint page.
struct JointPage {
    std::vector<std::string> Supports; // the support list
    int32_t Support = 0;               // its position: the joint's support number
    std::string Number, Elements, X, Y;
    std::vector<LoadTreeNode> Loads;
};

// The element page.
struct ElementPage {
    std::string Number;
    int32_t Type = 0;       // end-release type - 1
    int32_t JointCount = 0; // both joint lists hold "1" .. JointCount
    int32_t StartJoint = 0, EndJoint = 0; // joint - 1
    std::string Length, Winkler;
    std::vector<std::string> Materials;
    int32_t Material = 0; // material row - 1
    // The regular, then the library, then the arbitrary sections.
    std::vector<std::string> Sections;
    int32_t Section = 0; // the running section number - 1
    std::string SectionTip;
    std::vector<std::string> Zones; // an empty entry (no zone), then the rigid zones
    int32_t Zone = 0;               // the rigid-zone row
    std::vector<LoadTreeNode> Loads;
};

// The results page.
struct ResultsPage {
    std::string Header = " Резултати";
    files::ResultGrid Grid;
};

// What the dialog shows.
struct InspectorPages {
    bool Joint = false, Element = false, Post = false, Design = false, Steel = false;
    bool Picture = false; // the section picture and its header
    bool Holes = false;   // the bolt-hole check box of the steel stage
    // The pages whose data a save writes back.
    bool Editable() const { return Joint || Element || Design || Steel; }
};

// What the section picture shows.
struct SectionView {
    enum class Kind { None, Regular, Library, Arbitrary };
    Kind kind = Kind::None;
    SectionRecord Regular; // Regular: the temporary section
    int32_t LibraryRow = 0; // Library: the row of the model's library sections
    // Library: the row is drawn with the holes of the model's section table,
    // which the steel page has set for this element; any other page draws
    // the section bare, for the list may hold the holes of another element.
    bool Holes = false;
};

class ElementInspector {
public:
    virtual ~ElementInspector() = default;

    enum class SaveOutcome { Refused = 0, Nothing, Saved };

    clsFrame* Frame = nullptr;
    int32_t CurrentJoint = 0;   // 0 none
    int32_t CurrentElement = 0; // 0 none
    // The kind of the section chosen in the list: 0 regular RC, 1 library
    // steel, 2 arbitrary.
    int32_t SectionKind = 0;

    JointPage Joint;
    ElementPage Element;
    ResultsPage Post;
    InspectorPages Pages;

    // The number format of the element length.
    std::string PrecisionFormat = "0.000";
    // The user's decimal separator, in the coordinates and the bedding
    // coefficient shown.
    char DecimalSeparator = '.';
    // Reads a number written in the user's locale; empty when it cannot.
    std::function<std::optional<float>(const std::string&)> ReadLocaleNumber;
    // The undo copy of an edit kind before a save writes (clsFrame EditKind);
    // empty takes the model's own copy.
    std::function<void(int32_t kind)> BackUp;

    // The object of a pick (joint 0 for an element, element 0 for a joint)
    // or of a step: a number past the last becomes 1, a negative one the
    // last. Fills the pages by the model's stage; false when the pick shows
    // nothing (a button other than 2, a joint in a design stage).
    bool Show(int32_t joint, int32_t element, int16_t button);

    // The section list's choice: SectionKind and the list's tool tip.
    void SelectSection(int32_t position);
    // The picture of the chosen section, while the picture shows.
    SectionView Picture() const;

    // Writes the page shown back into the model from the texts and
    // positions read back: Saved when it went through, Refused (reported)
    // when a field was refused, Nothing when no page saves.
    SaveOutcome Save();

    // Prev (-1) and Next (+1): each current number that is not 0 moves one
    // place; 1 steps back to -1, which Show turns into the last.
    void Step(int direction);

protected:
    // The design pages of the element: fill the one that applies to the
    // stage and section kind (true), else the element page is filled; save
    // the design page shown. The section list is filled and the element's
    // section chosen before.
    virtual bool FillDesignPage(int32_t /*job*/) { return false; }
    virtual SaveOutcome SaveDesignPage() { return SaveOutcome::Nothing; }
    // The undo copy of the edit kind that a save takes.
    void TakeBackUp(int32_t kind);
    // The number of regular RC sections, which come first in the section
    // list.
    int32_t RegularCount() const;

private:
    void FillSections();
    void FillElementPage(int32_t end1, int32_t end2, uint8_t type1, int32_t material,
                         int32_t offset, float winkler, float length);
    void FillJointPage();
    SaveOutcome SaveJoint();
    SaveOutcome SaveElement();
    std::string Shown(float value) const;
    int32_t LibraryCount() const;
};

} // namespace quarnel::dialogs
