#pragma once

// The construction layer of one floor plate as the building generators see
// it: the VNK numbers its members carry, the members of each VNK and the
// VNK whose walls cross. The frame-model generator reads one for every plate
// of a run, each from the plate's own document.

#include "project/VLSOutlines.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::project {

class PlateLayer {
public:
    virtual ~PlateLayer() = default;
    // The highest VNK number any member carries (0 to 255); 0 when none does.
    virtual int GetMaxVLS() const = 0;
    // The members of VNK `vnk` in the layer's order: first its walls and
    // beams and the columns under none of its beams, then the columns at
    // the ends of its beams, beam by beam.
    virtual std::vector<VLSMember> GetVLS(int vnk) const = 0;
    // For every two walls with VNK numbers whose centre lines meet, the VNK
    // number of each.
    virtual std::vector<std::pair<int, int>> GetLinks() const = 0;
};

// Where the layers of the plates come from.
class PlateLayerSource {
public:
    virtual ~PlateLayerSource() = default;
    // Whether the plate document exists.
    virtual bool Exists(const std::string& document) const = 0;
    // The layer of the plate document: a fresh layer for every call, empty
    // when the document has none. Raises a ProgramError for a document that
    // cannot be read.
    virtual std::unique_ptr<PlateLayer> Read(const std::string& document) = 0;
};

} // namespace quarnel::project
