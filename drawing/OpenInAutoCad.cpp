#include "drawing/OpenInAutoCad.h"

#include "model/CadProcedure.h"
#include "platform/CadLink.h"
#include "platform/Prompter.h"

#include <memory>

namespace quarnel::drawing {

namespace {

// The automation error of a component that cannot create its object.
constexpr int kCannotCreateObject = 429;

void NotFound(platform::Prompter& prompter) {
    prompter.Inform("AutoCAD не може да бъде намерен.", "");
}

} // namespace

bool OpenInAutoCad(const std::string& fileName, platform::Prompter& prompter) {
    try {
        const std::unique_ptr<platform::CadApplication> autoCad = ConnectCad("AutoCAD");
        if (!autoCad) {
            NotFound(prompter);
            return false;
        }
        autoCad->SetVisible(true);
        if (autoCad->DocumentCount() == 0) autoCad->AddDocument();
        autoCad->ActiveDocument().Import(fileName, {0, 0, 0}, 1);
        autoCad->ZoomAll();
        return true;
    } catch (const platform::CadError& error) {
        if (error.Number() == kCannotCreateObject || error.Number() == 0)
            NotFound(prompter);
        else
            prompter.ShowError(error.what());
    } catch (const platform::CadProgramMissing&) {
        NotFound(prompter);
    }
    return false;
}

} // namespace quarnel::drawing
