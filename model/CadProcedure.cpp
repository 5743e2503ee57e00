#include "model/CadProcedure.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"

namespace quarnel {

platform::CadConnector CadConnect;

namespace {

constexpr const char* PleaseWait = "Моля изчакайте, изчертава се...";

std::string NotFound(const std::string& name) {
    return name + " не може да бъде намерен.";
}

} // namespace

std::unique_ptr<platform::CadApplication> ConnectCad(const std::string& name) {
    try {
        return CadConnect ? CadConnect(name) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

void DrawInCad(const std::string& name, const CadDrawingAction& draw, bool quitAtEnd) {
    Global::Message("Свързване с " + name + "...");
    const std::unique_ptr<platform::CadApplication> app = ConnectCad(name);
    if (!app) {
        Global::Message(NotFound(name));
        return;
    }
    platform::CadDocument* document = nullptr;
    try {
        app->SetVisible(false);
        if (app->DocumentCount() == 0) app->AddDocument();
        document = &app->ActiveDocument();
        Global::Message(PleaseWait);
        document->Prompt(std::string(PleaseWait) + "\r\n");
        draw(*document);
        Global::Message("Край на изчертаване. Активиране на " + name + "...");
    } catch (...) {
        const ProgramError error = CurrentError();
        Global::Message(ErrorMessageText(error));
        if (error.Number() == platform::CadServerGone) return;
    }
    try {
        if (quitAtEnd) {
            app->Quit();
            return;
        }
        app->SetVisible(true);
        app->SetWindowState(3);
        app->ZoomExtents();
        app->PlaceMainWindow();
        if (name == "ZWCAD" && document) document->Regen();
    } catch (const platform::CadProgramMissing&) {
        Global::Message(NotFound(name));
    } catch (...) {
        Global::Message(ErrorMessageText(CurrentError()));
    }
}

} // namespace quarnel
