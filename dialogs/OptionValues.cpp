#include "dialogs/OptionValues.h"

#include "files/DeckText.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "view/clsView.h"

#include <algorithm>
#include <cstdio>

namespace quarnel::dialogs {

OptionValues CurrentOptions(const shell::frmDocument& document) {
    OptionValues values;
    values.program = {Global::PrecisionFormat, Global::TemplateFrame, Global::TemplatePlate,
                      Global::TemplateVLS, Global::TemplateProject};
    const view::clsView& view = document.View();
    DocumentOptions& d = values.document;
    d.LimitLeft = view.LimitLeft;
    d.LimitRight = view.LimitRight;
    d.LimitBottom = view.LimitBottom;
    d.LimitTop = view.LimitTop;
    d.GridOn = view.GridOn;
    d.GridStepX = view.GridStepX;
    d.GridStepY = view.GridStepY;
    d.SnapOn = view.SnapOn;
    d.SnapStepX = view.SnapStepX;
    d.SnapStepY = view.SnapStepY;
    d.OrthoOn = view.OrthoOn;
    d.OSnapOn = view.OSnapOn;
    d.WCSOn = view.WCSOn;
    d.WCSFollow = view.WCSFollow;
    d.BackColor = view.BackColor();
    d.GridColor = view.GridColor();
    d.WCSColor = view.WCSColor();
    if (const clsFrame* frame = document.Frame.get()) {
        d.ElementColor = frame->ElementColor;
        d.OffsetColor = frame->OffsetColor;
        d.JointColor = frame->JointColor;
        d.SupportColor = frame->SupportColor;
        d.LoadColor = frame->LoadColor;
        d.Width = frame->Width();
        d.AutoSections = !frame->LockSections;
    }
    d.Round = document.Round;
    return values;
}

void ApplyOptions(shell::frmDocument& document, const OptionValues& values) {
    const bool changed = CurrentOptions(document).document != values.document;
    const ProgramOptions& p = values.program;
    Global::PrecisionFormat = p.PrecisionFormat;
    Global::TemplateFrame = p.TemplateFrame;
    Global::TemplatePlate = p.TemplatePlate;
    Global::TemplateVLS = p.TemplateVLS;
    Global::TemplateProject = p.TemplateProject;

    const DocumentOptions& d = values.document;
    view::clsView& view = document.View();
    view.GridOn = d.GridOn;
    view.SnapOn = d.SnapOn;
    view.OSnapOn = d.OSnapOn;
    view.OrthoOn = d.OrthoOn;
    view.WCSOn = d.WCSOn;
    view.WCSFollow = d.WCSFollow;
    view.GridStepX = d.GridStepX;
    view.GridStepY = d.GridStepY;
    view.SnapStepX = d.SnapStepX;
    view.SnapStepY = d.SnapStepY;
    view.LimitBottom = d.LimitBottom;
    view.LimitTop = d.LimitTop;
    view.LimitLeft = d.LimitLeft;
    view.LimitRight = d.LimitRight;
    view.SetGridColor(d.GridColor);
    view.SetWCSColor(d.WCSColor);
    view.SetBackColor(d.BackColor);
    // The switches of the status bar show the drawing aids as they are now.
    shell::frmMain& main = document.Main();
    main.SetPanelSwitch("Grid", d.GridOn);
    main.SetPanelSwitch("Snap", d.SnapOn);
    main.SetPanelSwitch("Ortho", d.OrthoOn);
    main.SetPanelSwitch("OSnap", d.OSnapOn);

    if (clsFrame* frame = document.Frame.get()) {
        frame->ElementColor = d.ElementColor;
        frame->JointColor = d.JointColor;
        frame->OffsetColor = d.OffsetColor;
        frame->LoadColor = d.LoadColor;
        frame->SupportColor = d.SupportColor;
        frame->SetWidth(d.Width);
        document.SetViewers();
        view.Regen();
        frame->LockSections = !d.AutoSections;
    }
    document.Round = d.Round;
    if (changed) document.SetSaved(false);
}

int PrecisionIndex(std::string_view mask) {
    const int last = static_cast<int>(PrecisionMasks.size()) - 1;
    return std::clamp(static_cast<int>(mask.size()) - 2, 0, last);
}

std::string TemplateFilter(TemplateKind kind) {
    switch (kind) {
    case TemplateKind::Project:
        return "Проект (*.dvk)|*.dvk";
    case TemplateKind::Frame:
        return "Рамка (*.dra)|*.dra";
    case TemplateKind::Plate:
        return "Скара/Плоча (*.dsk)|*.dsk";
    case TemplateKind::BuildingFrame:
        return "ВНК (*.d?" "?)|*.d?" "?"; // "??" split: no trigraph
    }
    return {};
}

std::string PlainNumberText(double value) {
    if (value == 0) return "0"; // also -0
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

std::string NormalisedNumberText(std::string_view text) {
    if (text.find_first_of("0123456789") == std::string_view::npos) return std::string(text);
    return PlainNumberText(Functions::NumVal(text));
}

std::optional<double> BoxNumber(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
    if (!files::IsNumberText(text)) return std::nullopt;
    try {
        return Functions::NumVal(text);
    } catch (const ProgramError&) {
        return std::nullopt; // beyond a double
    }
}

} // namespace quarnel::dialogs
