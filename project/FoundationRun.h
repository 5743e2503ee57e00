#pragma once

// "Анализ &фундаменти": the foundation slab p.ds0 solved by zup twice, as
// it is (the static variant p.dsv) and with its Winkler constants raised for
// the earthquake (the seismic variant p.dss), and the two listings merged
// into the slab's own listing p.ps0 (CombineFoundationForces). p.ds0 itself
// is never changed.
//
// The answer files p.v and p.s (the layout of a document's answer file for
// zup: the variant's name, an empty line, the torsion coefficient, an empty
// line, one empty line per load case of the slab, "n") are read by the two
// stages of job.bat, each stage only after the one before ended normally;
// each answer file is removed once its stage is done, and the program waits
// for p.s to go before it merges.

#include "project/StagedJob.h"

#include <optional>
#include <string>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class FoundationRun {
public:
    // The run of the project file's slab; zup is taken from `solverFolder`.
    FoundationRun(std::string project, std::string solverFolder);

    // What the user gives: the factor of the Winkler constants for the
    // earthquake (asked only with `earthquake`, else 1) and the torsion
    // correction (0 to 1, asked again outside that range) as the answer
    // file's text. Nothing when a box was cancelled or left empty.
    struct Answers {
        double WinklerFactor = 1;
        std::string Torsion;
    };
    static std::optional<Answers> Ask(platform::Prompter& prompter, bool earthquake);

    // Writes p.dsv, p.dss and the two answer files; the job of the two zup
    // stages. Raises a ProgramError when a file cannot be read or written or
    // a name holds a line break.
    StagedJob Prepare(const Answers& answers) const;

    // The answer file the wait waits for: p.s.
    std::string LastAnswerFile() const;
    // The slab's document p.ds0.
    std::string Document() const;

    // Merges p.psv and p.pss into p.ps0 (written whole, in one step) with
    // its messages; on a failure p.ps0 stays as it was.
    void Combine() const;

private:
    std::string Name(const std::string& extension) const;

    std::string project_, solverFolder_;
};

} // namespace quarnel::project
