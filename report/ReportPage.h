// One page of a report template as the page dialog holds it: the heading,
// the selection, the labels, the loads shown, the symbol scale and text
// size, and the results or the reinforcement drawn.
//
// Every field is the value of one control of the dialog, so that a page read
// from its file and written again is what the user saw. A check box has
// three states; Grayed means "not set" and writes nothing. A list index of -1
// means nothing is chosen. Texts are kept as typed (UTF-8); the heading's
// lines are separated by "\n".
//
// Results and reinforcement exclude each other: checking one unchecks the
// other (a grayed one too), so the page never has both checked.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quarnel::report {

enum class BoxState { Unchecked = 0, Checked = 1, Grayed = 2 };

enum class SelectionOption { All, None, Some };

// The number of items of each list, the first item being index 0.
inline constexpr int JointLabelKinds = 4;        // " - - -", points, numbers, supports
inline constexpr int ElementLabelKinds = 7;      // " - - -", numbers ... plate
inline constexpr int ResultKinds = 6;            // " - - -", 1 displacements ... 5 shear forces
inline constexpr int ReinforcementKinds = 6;     // " - - -", 1 bottom ... 5 transverse torsion
inline constexpr int DisplacementComponents = 4; // X, Y, Z, total

// The letters the load boxes stand for, in the order they are written.
inline constexpr std::string_view LoadTypeLetters = "DCTAEJ"; // distributed ... joint
inline constexpr std::string_view DirectionLetters = "XYZT";  // T: the direction "mt"

// The result kind of displacements, the one whose values are a component.
inline constexpr int DisplacementsKind = 1;

class ReportPage {
public:
    std::string heading;

    BoxState selection = BoxState::Grayed;
    SelectionOption option = SelectionOption::All;
    std::string criteria;

    int jointLabels = -1;
    int elementLabels = -1;

    BoxState loads = BoxState::Grayed;
    std::string loadCase;
    std::array<BoxState, LoadTypeLetters.size()> loadTypes = Grayed<LoadTypeLetters.size()>();
    std::array<BoxState, DirectionLetters.size()> directions = Grayed<DirectionLetters.size()>();
    BoxState loadValues = BoxState::Grayed;
    BoxState average = BoxState::Grayed;

    std::string symbolScale; // per cent
    std::string textSize;    // points

    int resultKind = -1;
    std::string resultsRow; // load case or combination
    BoxState diagramValues = BoxState::Grayed;
    int component = -1; // displayed displacement component
    BoxState perMeter = BoxState::Grayed;
    std::string maxOrdinate;

    int reinforcementKind = -1;

    BoxState Results() const { return results_; }
    BoxState Reinforcement() const { return reinforcement_; }
    void SetResults(BoxState state);
    void SetReinforcement(BoxState state);

private:
    template <std::size_t N> static std::array<BoxState, N> Grayed() {
        std::array<BoxState, N> boxes;
        boxes.fill(BoxState::Grayed);
        return boxes;
    }

    BoxState results_ = BoxState::Grayed;
    BoxState reinforcement_ = BoxState::Grayed;
};

} // namespace quarnel::report
