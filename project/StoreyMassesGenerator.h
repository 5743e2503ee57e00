#pragma once

// The storey masses of a building project copied from the floor plates:
// every plate's storey mass file (the "i" companion of its document, written
// by the plate's storey mass report) gives the weight Q, the weighted
// inertia moment IQ = I1 + I2 and the mass centre XM, YM of every storey on
// that plate. A storey without a plate gets zeros.

#include <string>
#include <vector>

namespace quarnel::project {

class GeneratorPages;
class ProjectData;

class StoreyMassesGenerator {
public:
    StoreyMassesGenerator(ProjectData& data, GeneratorPages& pages) : data_(data), pages_(pages) {}

    // True when it failed: a storey names a plate above the plate count
    // (nothing is read then), a mass file is missing (its plate's storeys
    // get zeros) or a file cannot be read. Every failure is reported.
    bool Generate();

    // The four values of one plate: the last block of its mass file that
    // begins with a line holding "I1   =", each value the number in the
    // last 10 characters of its line; zeros without such a block.
    struct PlateMass {
        float Q = 0, IQ = 0, XM = 0, YM = 0;
    };
    static PlateMass ReadMassLines(const std::vector<std::string>& lines);

private:
    bool Run();

    ProjectData& data_;
    GeneratorPages& pages_;
};

} // namespace quarnel::project
