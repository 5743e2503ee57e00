#pragma once

#include "solvers/common/SolverModel.h"

#include <functional>
#include <string>

namespace quarnel::solvers {

class ListingWriter;
class SolverConsole;
class SolverDeck;
struct SolverProgram;

// Reads the input deck of one model into a SolverModel and echoes the model
// block into the listing as its opening sections. In kif this is
// ReadModelFrame, in zup ReadModelGrillage: one routine, the program's
// capacities and abilities as a parameter.
//
// The dialogue questions that belong to the reading are asked on the way: the
// route of a building frame, the torsion coefficient of a grillage and, once
// the band fits, the element whose stiffness matrix is to be shown.
//
// Every count is checked against the program's capacity and every number of a
// joint, element, material, section or rigid zone against the model's counts
// before it is stored; a fault stops the run with a "*****" message.
class SolverDeckReader {
public:
    SolverDeckReader(const SolverProgram& program, SolverDeck& deck, SolverConsole& console,
                     ListingWriter& listing);

    // The model block, from the kind line to the last element line, with its
    // echo and the band check (`inputName` as the user gave it, UTF-8).
    SolverModel ReadModel(const std::string& inputName);

    // Called with the model (its input name and route set) as soon as the
    // route of a building frame has been chosen.
    void OnRouteChosen(std::function<void(const SolverModel&)> callback) {
        routeChosen_ = std::move(callback);
    }

    // The element stiffness question, repeated until 0; `print` shows the
    // matrix of one element on the console.
    void AskElementPrints(const SolverModel& model, const std::function<void(int)>& print);

    // The rest of the deck: supports and springs, the block between the "$"
    // lines (storeys and group links of a building frame), the load cases and
    // the combinations.
    void ReadLoadsAndSupports(SolverModel& model);

private:
    void ReadKind(SolverModel& model);
    void AskRoute(SolverModel& model);
    void AskTorsionFactor(SolverModel& model);
    void WriteHeader();
    void ReadTitles(SolverModel& model, const std::string& inputName);
    void ReadCounts();
    void ReadJoints(SolverModel& model);
    void ReadMaterials(SolverModel& model);
    void ReadSections(SolverModel& model);
    void ReadTSection(SolverModel& model, int type);
    void ReadOtherSection(SolverModel& model, int type);
    void ReadRigidZones(SolverModel& model);
    void ReadElements(SolverModel& model);
    SolverElement ReadElement(const SolverModel& model, int number);
    void WriteElement(const SolverModel& model, const SolverElement& element);
    void CheckBand(const SolverModel& model);

    void ReadSprings(SolverModel& model);
    void SkipToSeparator(std::string_view record);
    void ReadBuildingBlock(SolverModel& model);
    void ReadLoadCase(SolverModel& model, LoadCase& loadCase);
    void ReadCombinations(SolverModel& model);

    // One free-format number per line up to a number <= 0, each checked
    // to lie in 1..count.
    std::vector<int> ReadNumberList(int count, std::string_view what, std::string_view record);
    // A free-format count checked to lie in 0..limit.
    int ReadCount(long long value, int limit, std::string_view what);
    int CheckedNumber(long long value, int low, int high, std::string_view what,
                      std::string_view record);

    const SolverProgram& program_;
    SolverDeck& deck_;
    SolverConsole& console_;
    ListingWriter& listing_;
    std::function<void(const SolverModel&)> routeChosen_;

    bool buildingFlag_ = false; // the kind line's third value is not 0
    // Counts of the counts line, kept until their tables are read.
    int joints_ = 0;
    int elements_ = 0;
    int materials_ = 0;
    int tSections_ = 0;
    int otherSections_ = 0;
    int rigidZones_ = 0;
    int loadCases_ = 0;
    int combinations_ = 0;
};

} // namespace quarnel::solvers
