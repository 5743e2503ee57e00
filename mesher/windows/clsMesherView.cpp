#include "mesher/windows/clsMesherView.h"

#include "files/DocumentFile.h"
#include "shell/ShellServices.h"

#include "view/clsView.h"

namespace quarnel::mesher {

void clsMesherView::Viewer(view::clsView& view) {
    change_ = view.Events().Change.Subscribe(
        [this](float zoomFactor, float left, float top) { View_Change(zoomFactor, left, top); });
    SetBackColor(view.BackColor());
    View_Change(view.ZoomFactor(), view.ScrLeft(), view.ScrTop());
}

void InstallConstructionLayer(shell::ShellServices& services, platform::Prompter& prompter) {
    const auto newLayer = [&prompter] { return std::make_unique<clsMesherView>(prompter); };
    services.newConstructionLayer = newLayer;
    files::DocumentFile::MesherFactory = newLayer;
}

} // namespace quarnel::mesher
