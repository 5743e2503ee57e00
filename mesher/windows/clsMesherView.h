// The construction layer bound to a document's 2-D view: it takes the view's
// background and follows the view's changes (zoom factor, buffer origin),
// which set the layer's pick tolerance and screen outlines. A layer binds to
// one view at a time; binding again replaces the binding.
#pragma once

#include "mesher/clsMesher.h"
#include "view/ViewEvent.h"

namespace quarnel::platform {
class Prompter;
}
namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::mesher {

class clsMesherView final : public clsMesher {
public:
    using clsMesher::clsMesher;

    void Viewer(view::clsView& view) override;

private:
    view::ViewConnection change_;
};

// The construction layer of the program: every document's, new or read from
// its file, is a clsMesherView asking its questions through the prompter.
void InstallConstructionLayer(shell::ShellServices& services, platform::Prompter& prompter);

} // namespace quarnel::mesher
