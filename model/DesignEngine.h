// The reinforced-concrete design object a model owns (its field Design). The
// program installs the real one, clsDesign of the design engines, through
// clsFrame::DesignFactory; without a factory (the model's own tests) the
// model holds this empty object.
#pragma once

class DesignEngine {
public:
    virtual ~DesignEngine() = default;
};
