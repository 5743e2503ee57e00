/*
 * Turns a picked joint or element into page texts and list positions, and writes the edited ones
 * back to the model. Show settles the object and the pages for the model's stage, then the Fill
 * methods load them; Save routes by the same Pages flags, so it depends on a Show before it. The
 * section list joins three tables into one running number, and SelectSection, Picture and
 * SaveElement rely on that order. The two save methods read and check the fields first, then take
 * the undo copy, then write. Step only moves the current numbers, which need another Show to
 * become valid again.
 */
#include "dialogs/ElementInspector.h"

#include "dialogs/Replication.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace quarnel::dialogs {

namespace {

// The document file writes the joint count in five digits: a renumbering
// past the last joint grows the table at most that far.
constexpr int32_t LargestJointNumber = 99999;

// The built-in support kinds 1 to 6 of a grillage or plate and of a frame;
// 7 is "All".
constexpr const char* GrillageSupports[] = {"RX", "RY", "TZ", "RX, RY", "RX, TZ", "RY, TZ"};
constexpr const char* FrameSupports[] = {"TX", "TY", "RZ", "TX, TY", "TX, RZ", "TY, RZ"};

// Rounds to the millimetre first and then scales, which leaves one decimal: 0.1234 gives 123 and
// then 12.3.
double TimesHundred(double metres) {
    return std::round(metres * 1000) / 10;
}

// The whole number a box holds (halves to even, clamped to 32 bits).
int32_t WholeNumber(const std::string& text) {
    return CopiesCount(text);
}

// A coordinate typed into a box, single precision.
float SingleOf(const std::string& text) {
    // The range is checked before the cast, because converting a double beyond the float range is
    // undefined.
    const double value = Functions::NumVal(text);
    if (std::fabs(value) > std::numeric_limits<float>::max()) RaiseError(ErrorNumber::Overflow);
    return static_cast<float>(value);
}

// Reads the rows `first` to the last of a property table. A row without text still adds an empty
// entry, so that entry i stays row `first` + i; skipping it would shift the positions after it. A
// table without a count gives an empty list.
std::vector<std::string> PropertyTexts(clsFrame& frame, int32_t kind, int32_t first) {
    std::vector<std::string> texts;
    const int32_t count = frame.Count(kind).value_or(0);
    for (int32_t i = first; i <= count; ++i) {
        int32_t use = 0;
        texts.push_back(frame.PropertyText(i, kind, use, "; ").value_or(""));
    }
    return texts;
}

// A list with nothing chosen holds position -1, which the callers turn into row 0, and that is
// what is refused here. Only the lower end is checked.
void RefuseMissing(int32_t row, const char* what) {
    if (row < 1) RaiseError(ErrorNumber::SubscriptOutOfRange, what + std::to_string(row) + ".");
}

} // namespace

SectionRecord RegularSectionPicture(double b, double h, double bf, double hf, double bfPrimed,
                                    double hfPrimed) {
    SectionRecord s;
    s.S = TimesHundred(b);
    s.H = TimesHundred(h);
    s.b2 = TimesHundred(bf);
    s.T2 = TimesHundred(hf);
    s.B1 = TimesHundred(bfPrimed);
    s.T1 = TimesHundred(hfPrimed);
    if (s.B1 == 0 || s.T1 == 0) {
        if (s.b2 == 0 || s.T2 == 0) {
            s.Shape = 'R';
            s.B1 = s.S;
            s.S = 0;
        } else {
            s.Shape = 'T';
        }
    } else {
        s.Shape = 'I';
    }
    return s;
}

// Works in a fixed order: turn away picks that are not for the inspector, bring the numbers into
// range, choose the pages, then fill them. A refused pick returns before the pages, the current
// numbers or SectionKind are touched, so the previous contents stay.
bool ElementInspector::Show(int32_t joint, int32_t element, int16_t button) {
    if (button != 2 || Frame == nullptr) return false;
    clsFrame& frame = *Frame;
    const int32_t job = frame.Job();
    // With the design values drawn, a pick in a design stage is for the
    // design results page, not for the inspector.
    if (((job == 3 && element > 0) || job == 2) && frame.AsLabels != 0) return false;
    if ((job == 2 || job == 3) && element == 0 && joint != 0) return false;

    // The last test of each group catches an empty table: with no elements, 5 becomes 1, which is
    // still past the end and so becomes 0. A 0 passes through unchanged as "none".
    const int32_t elements = frame.ElementCount(), joints = frame.JointCount();
    if (element > elements) element = 1;
    if (element < 0) element = elements;
    if (element > elements) element = 0; // no element at all
    if (joint > joints) joint = 1;
    if (joint < 0) joint = joints;
    if (joint > joints) joint = 0;

    int32_t end1 = 0, end2 = 0, material = 0, section = 0, offset = 0;
    uint8_t type1 = 0, secType = 0;
    float winkler = 0, length = 0;
    if (element > 0) {
        frame.GetElement(element, end1, end2, type1, material, section, offset, secType, winkler,
                         length);
        SectionKind = secType;
    }
    // Design and Steel start false here and are set further down only if a design page was really
    // filled. Save chooses its branch by them.
    Pages = {};
    Pages.Joint = job == 0 && joint > 0;
    Pages.Element = job == 0 && element > 0;
    Pages.Post = job == 1;
    Pages.Picture = job != 1 && element > 0;
    Pages.Holes = job == 3 && element > 0;

    frame.DeSelectAll();
    CurrentJoint = joint;
    CurrentElement = element;

    // An element takes precedence over a joint when both numbers are set, as it does in the
    // filling below and in Save.
    if (job == 1) {
        if (element < 1 && joint > 0) {
            Post.Header = " Възел " + std::to_string(joint);
            files::GetJointResults(frame, joint, Post.Grid);
        } else if (element >= 1) {
            Post.Header = " Елемент " + std::to_string(element);
            files::GetElementResults(frame, element, Post.Grid);
        }
    }
    if (element > 0) {
        FillSections();
        // The model counts a section within its own kind, the list counts through all kinds. With
        // 3 regular and 5 library sections, the arbitrary section 2 becomes 2 + 3 + 5 = 10, at
        // position 9. SelectSection then derives SectionKind again from that position.
        int32_t running = section;
        if (SectionKind > 0) running += RegularCount();
        if (SectionKind > 1) running += LibraryCount();
        SelectSection(running - 1);
        // Design pages exist for a regular section in stage 2 and a library section in stage 3.
        // Other pairs never call FillDesignPage, and the base version returns false, so both cases
        // end on the element page.
        const bool design = (SectionKind == 0 && job == 2) || (SectionKind == 1 && job == 3);
        if (design && FillDesignPage(job)) {
            Pages.Design = job == 2;
            Pages.Steel = job == 3;
        } else {
            // Filled in every stage; it shows only in the editing stage.
            FillElementPage(end1, end2, type1, material, offset, winkler, length);
        }
    } else if (joint > 0) {
        FillJointPage();
    }
    return true;
}

int32_t ElementInspector::RegularCount() const {
    return Frame->Count(pkTSections).value_or(0);
}

int32_t ElementInspector::LibraryCount() const {
    return Frame->SSections().Count();
}

// The order regular, library, arbitrary must match the sums in Show and the limits in
// SelectSection and Picture. Changing it here alone would make a save store a different section
// from the one chosen.
void ElementInspector::FillSections() {
    clsFrame& frame = *Frame;
    Element.Sections = PropertyTexts(frame, pkTSections, 1);
    const SteelSectionTable& library = frame.SSections();
    for (int32_t i = 1; i <= library.Count(); ++i)
        Element.Sections.push_back(library.Row(i).Caption);
    for (std::string& text : PropertyTexts(frame, pkSections, 1))
        Element.Sections.push_back(std::move(text));
}

std::string ElementInspector::Shown(float value) const {
    std::string text = Functions::SingleText(value);
    for (char& c : text)
        if (c == '.') c = DecimalSeparator;
    return text;
}

// Rows count from 1 and list positions from 0, so material 3 is shown at position 2. The zone is
// not shifted, because the empty entry put first already takes position 0. The section is missing
// here since SelectSection has set it before.
void ElementInspector::FillElementPage(int32_t end1, int32_t end2, uint8_t type1,
                                       int32_t material, int32_t offset, float winkler,
                                       float length) {
    clsFrame& frame = *Frame;
    Element.Materials = PropertyTexts(frame, pkMaterials, 1);
    Element.Zones = {""};
    for (std::string& text : PropertyTexts(frame, pkOffsets, 1))
        Element.Zones.push_back(std::move(text));
    Element.JointCount = frame.JointCount();

    Element.Material = material - 1;
    Element.Zone = offset;
    Element.StartJoint = end1 - 1;
    Element.Type = type1 - 1;
    Element.EndJoint = end2 - 1;

    Element.Winkler = Shown(winkler);
    // The length keeps its point whatever DecimalSeparator is; unlike the bedding coefficient it
    // is not read back by SaveElement.
    Element.Length = Functions::FormatDot(length, PrecisionFormat);
    Element.Number = std::to_string(CurrentElement);
    Element.Loads = frame.GetLoadsOfElement(CurrentElement);
}

void ElementInspector::FillJointPage() {
    clsFrame& frame = *Frame;
    // The list is built so that position equals support number: the empty entry is 0, the built-in
    // kinds are 1 to 6, "All" is 7, and the spring rows follow from 8. Adding or dropping an entry
    // would break both the assignment below and SaveJoint, which use the number without
    // conversion.
    Joint.Supports = {""};
    for (const char* kind : frame.StructureType() == 2 ? GrillageSupports : FrameSupports)
        Joint.Supports.push_back(kind);
    Joint.Supports.push_back("All");
    for (std::string& text : PropertyTexts(frame, pkSprings, 8))
        Joint.Supports.push_back(std::move(text));

    float x = 0, y = 0;
    int32_t support = 0, use = 0;
    frame.GetJoint(CurrentJoint, x, y, support, use);
    Joint.Support = support;
    Joint.X = Shown(x);
    Joint.Y = Shown(y);
    Joint.Elements = std::to_string(use);
    Joint.Number = std::to_string(CurrentJoint);
    Joint.Loads = frame.GetLoadsOfJoint(CurrentJoint);
}

// With 3 regular and 5 library sections, positions 0 to 2 are regular, 3 to 7 library, and 8
// onwards arbitrary. Position -1, nothing chosen, falls into the regular branch.
void ElementInspector::SelectSection(int32_t position) {
    Element.Section = position;
    const int32_t p = position + 1;
    const int32_t regular = RegularCount(), library = LibraryCount();
    if (p > regular + library) {
        SectionKind = 2;
        Element.SectionTip = Frame->StructureType() == 2 ? "Произволно сечение: I, It, Aq, b, h, yc"
                                                         : "Произволно сечение: I, A, Aq, b, h, yc";
    } else if (p > regular) {
        SectionKind = 1;
        Element.SectionTip = "Стоманен профил";
    } else {
        SectionKind = 0;
        Element.SectionTip = "Правилно сечение: b, h, bf, bh, bf', hf'";
    }
}

SectionView ElementInspector::Picture() const {
    SectionView view;
    if (!Pages.Picture || Frame == nullptr) return view;
    const int32_t p = Element.Section + 1;
    if (SectionKind == 1) {
        view.kind = SectionView::Kind::Library;
        // Takes the regular sections off the running number: with 3 of them, position 3 gives p =
        // 4 and library row 1.
        view.LibraryRow = p - RegularCount();
        view.Holes = Pages.Steel;
    } else if (SectionKind == 2) {
        view.kind = SectionView::Kind::Arbitrary;
    } else {
        view.kind = SectionView::Kind::Regular;
        // A row label, then b, h, bf, hf, bf', hf' after the ";"s.
        double values[6] = {};
        if (Element.Section >= 0 && Element.Section < static_cast<int32_t>(Element.Sections.size())) {
            const std::string_view text = Element.Sections[Element.Section];
            std::size_t from = text.find(';');
            for (double& value : values) {
                if (from == std::string_view::npos) break;
                const std::size_t to = text.find(';', from + 1);
                // The last part has no ";" behind it and runs to the end of the text; `from` then
                // becomes npos and ends the loop at its next turn.
                value = Functions::NumVal(text.substr(from + 1, to == std::string_view::npos
                                                                    ? std::string_view::npos
                                                                    : to - from - 1));
                from = to;
            }
        }
        view.Regular =
            RegularSectionPicture(values[0], values[1], values[2], values[3], values[4], values[5]);
    }
    return view;
}

// A joint is saved only when no element is current. In the results stage no editable page is set,
// so nothing is written.
ElementInspector::SaveOutcome ElementInspector::Save() {
    if (Frame == nullptr) return SaveOutcome::Nothing;
    if (CurrentElement < 1) {
        if (CurrentJoint < 1 || !Pages.Joint) return SaveOutcome::Nothing;
        return SaveJoint();
    }
    if (Pages.Design || Pages.Steel) return SaveDesignPage();
    if (Pages.Element) return SaveElement();
    return SaveOutcome::Nothing;
}

void ElementInspector::TakeBackUp(int32_t kind) {
    if (BackUp)
        BackUp(kind);
    else
        Frame->BackUp(kind);
}

// The joint is written under its old number first and moved afterwards, so the coordinates and the
// support travel with it. A typed number of 0 or less, or the same number, means no renumbering.
ElementInspector::SaveOutcome ElementInspector::SaveJoint() {
    return Guard([&] {
        clsFrame& frame = *Frame;
        const int32_t n = WholeNumber(Joint.Number);
        const float x = SingleOf(Joint.X), y = SingleOf(Joint.Y);
        const int32_t support = std::max(Joint.Support, 0);
        const bool renumber = n != CurrentJoint && n > 0;
        // The larger of the two limits applies, so a table already longer than 99999 can still be
        // renumbered within its own length.
        if (renumber && n > std::max(LargestJointNumber, frame.JointCount()))
            RaiseError(ErrorNumber::SubscriptOutOfRange,
                       "Стоп!Несъществуващ възел " + std::to_string(n) + ".");

        TakeBackUp(ekJointsElements);
        frame.SetJoint(CurrentJoint, x, y);
        // SetProperty is given no joint number, so the joint has to be selected before the support
        // is set.
        frame.QuickSelect(std::to_string(CurrentJoint), 2);
        frame.SetProperty(pkSprings, support, true);
        // With 10 joints and n = 12, joints 11 and 12 are added before the move, so that the
        // target number exists. For n within the table the loop does nothing.
        if (renumber) {
            // Past the last joint the table grows by joints at the origin.
            for (int32_t k = frame.JointCount() + 1; k <= n; ++k)
                frame.SetJoint(k, 0, 0);
            frame.InsertJoint(CurrentJoint, n);
            CurrentJoint = n;
        }
        return SaveOutcome::Saved;
    });
}

// Checks in the order below, and the first failure ends the save. An element can only take a
// number that exists already; its table does not grow as the joint table does.
ElementInspector::SaveOutcome ElementInspector::SaveElement() {
    return Guard([&] {
        clsFrame& frame = *Frame;
        const int32_t n = WholeNumber(Element.Number);
        const int32_t material = Element.Material + 1, section = Element.Section + 1;
        const int32_t zone = std::max(Element.Zone, 0);
        const int32_t end1 = Element.StartJoint + 1, end2 = Element.EndJoint + 1;
        const int32_t type = std::clamp(Element.Type + 1, 1, 3);
        // Without a reader the result is empty as well, so the bedding coefficient is refused
        // rather than taken as 0.
        const std::optional<float> winkler =
            ReadLocaleNumber ? ReadLocaleNumber(Element.Winkler) : std::nullopt;
        if (!winkler) RaiseError(ErrorNumber::TypeMismatch);
        // Two empty joint lists both give 0 and so are reported here as equal ends, before the
        // tests for missing rows.
        if (end1 == end2) {
            Global::Message("Стоп!!!Втори възел трябва да е различен от първи.");
            return SaveOutcome::Refused;
        }
        RefuseMissing(material, "Стоп!Несъществуващ материал ");
        RefuseMissing(section, "Стоп!Несъществуващо сечение ");
        RefuseMissing(end1, "Стоп!Несъществуващ възел ");
        RefuseMissing(end2, "Стоп!Несъществуващ възел ");
        const bool renumber = n != CurrentElement && n > 0;
        if (renumber && n > frame.ElementCount())
            RaiseError(ErrorNumber::SubscriptOutOfRange,
                       "Стоп!Несъществуващ елемент " + std::to_string(n) + ".");

        TakeBackUp(ekElements);
        // Unlike the joint, the element is moved first and then written, so SetElement must use
        // the updated CurrentElement.
        if (renumber) {
            frame.InsertElement(CurrentElement, n);
            frame.DeSelectAll();
            CurrentElement = n;
        }
        frame.SetElement(CurrentElement, end1, end2, static_cast<uint8_t>(type), material, section,
                         zone, *winkler);
        return SaveOutcome::Saved;
    });
}

// A 0 stays 0, so stepping through elements never brings up a joint. Going back from 1 skips 0,
// since 0 would mean no object. Next may go one past the last number, which Show wraps to 1.
void ElementInspector::Step(int direction) {
    for (int32_t* current : {&CurrentJoint, &CurrentElement}) {
        if (*current <= 0) continue;
        if (direction < 0)
            *current = *current == 1 ? -1 : *current - 1;
        else
            *current += 1;
    }
}

} // namespace quarnel::dialogs
