#pragma once

// The plates' construction layers read from their documents: for every
// document a fresh construction layer, so that a plate without one never
// takes the members of the plate read before it.

#include "project/PlateLayer.h"

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class MesherPlateLayers final : public PlateLayerSource {
public:
    explicit MesherPlateLayers(platform::Prompter& prompter) : prompter_(prompter) {}

    bool Exists(const std::string& document) const override;
    // The block after the document's line "MESHER" (any letter case) with
    // the version of its last "V" line before it; a document without that
    // line has an empty layer.
    std::unique_ptr<PlateLayer> Read(const std::string& document) override;

private:
    platform::Prompter& prompter_;
};

} // namespace quarnel::project
