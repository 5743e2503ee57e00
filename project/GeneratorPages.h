#pragma once

// What the building generators ask of the project window once they have
// changed the project data: its pages shown again from the data.

namespace quarnel::project {

class GeneratorPages {
public:
    virtual ~GeneratorPages() = default;
    // The Floors page with the storeys' four mass values.
    virtual void FillFloorsPage() = 0;
    // The VNK count, the project's document list and the VNK table; with
    // `groups` the groups list too.
    virtual void FillVLSPages(bool groups) = 0;
};

} // namespace quarnel::project
