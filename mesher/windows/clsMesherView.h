// The construction layer bound to a document's 2-D view: it takes the view's
// background for its colours, answers the view's events (changes, redraws,
// picks, windows, object snaps, point drags, ESC) and reaches the view's
// input services through a view::ViewBinding, and paints its figures into
// the view's back buffer. A layer binds to one view at a time; binding again
// puts it last among the view's objects, so that it is drawn over them.
#pragma once

#include "mesher/clsMesher.h"
#include "view/ViewBinding.h"

#include <QPointer>

#include <optional>

namespace quarnel::platform {
class Prompter;
}
namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::mesher {

class clsMesherView final : public clsMesher, private LayerPainter {
public:
    explicit clsMesherView(platform::Prompter& prompter);
    ~clsMesherView() override;

    void Viewer(view::clsView& view) override;

private:
    // LayerPainter
    void DrawElement(std::int32_t row, bool withGrips) override;
    void DrawGrip(std::int32_t point) override;
    void Regen() override;

    QPointer<view::clsView> view_;
    std::optional<view::ViewBinding> binding_;
};

// The construction layer of the program: every document's, new or read from
// its file, is a clsMesherView asking its questions through the prompter.
void InstallConstructionLayer(shell::ShellServices& services, platform::Prompter& prompter);

} // namespace quarnel::mesher
