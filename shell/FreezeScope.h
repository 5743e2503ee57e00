#pragma once

#include "shell/frmDocument.h"

namespace quarnel::shell {

// Freezes the document window's commands for its lifetime: the freeze is
// released on every way out of the scope, an error or a cancelled input
// included.
class FreezeScope {
public:
    explicit FreezeScope(frmDocument& document) : document_(document) {
        document_.FreezeCommands(true);
    }
    ~FreezeScope() { document_.FreezeCommands(false); }
    FreezeScope(const FreezeScope&) = delete;
    FreezeScope& operator=(const FreezeScope&) = delete;

private:
    frmDocument& document_;
};

} // namespace quarnel::shell
