// The reinforced-concrete design object a model owns (its field Design). The
// design engines provide the real one through clsFrame::DesignFactory; until
// then the model holds this empty object.
#pragma once

class DesignEngine {
public:
    virtual ~DesignEngine() = default;
};
