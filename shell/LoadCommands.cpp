#include "shell/LoadCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/CommandProtocol.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"

#include <array>

namespace quarnel::shell {

namespace {

constexpr const char* OptionTitle = "Quarnel: Команда LOAD: ";
constexpr const char* OptionPrompt =
    "Въведете тип натоварване\r\n [PRe | Joint | POint | Line | Area | Temp ]: ";
constexpr const char* OptionReport =
    "Комманда LOAD: Въведете опция [PRe | Joint | POint | Line | Area | Temp ]: ";
// The label codes of the elements: none, the plate display.
constexpr std::uint8_t NoElementLabel = 0;
constexpr std::uint8_t PlateLabels = 6;
constexpr std::int32_t Grillage = 2;

} // namespace

LoadCommands::LoadCommands(frmDocument& document) : document_(document) {
    const ShellServices& services = document.Main().Services();
    if (services.jointLoads || services.pointLoads || services.lineLoads ||
        services.temperatureLoads || services.plateLoads)
        document.RegisterCommand("LOAD",
                                 [this](const std::string& argument) { Command_LOAD(argument); });
    if (services.combinations)
        document.RegisterCommand("COMB", [this](const std::string&) { Command_COMB(); });
}

void LoadCommands::Command_LOAD(std::string argument) {
    Guard([&] {
        while (true) {
            if (argument.empty()) {
                argument = UpperCase(
                    document_.Main().Services().prompter->Input(OptionPrompt, OptionTitle, "")
                        .value_or(""));
                Global::Message(OptionReport + argument);
            }
            if (RunOption(argument) || argument.empty()) return;
            argument.clear();
        }
    });
}

bool LoadCommands::RunOption(const std::string& option) {
    const ShellServices& services = document_.Main().Services();
    struct Option {
        const char* brief;
        const char* word;
        bool runs;
        bool built;
        void (LoadCommands::*routine)();
    };
    // The area option runs in a grillage only while its plate menu item is
    // enabled, in the other kinds always.
    const bool areaRuns =
        document_.StructureType() != Grillage || document_.MenuItemEnabled("mnuPlateLoads");
    const std::array<Option, 6> options{{
        {"J", "JOINT", document_.MenuItemEnabled("mnuLoadJoint"), bool(services.jointLoads),
         &LoadCommands::Load_Joint},
        {"PO", "POINT", document_.MenuItemEnabled("mnuLoadPoint"), bool(services.pointLoads),
         &LoadCommands::Load_Point},
        {"L", "LINE", document_.MenuItemEnabled("mnuLoadLine"), bool(services.lineLoads),
         &LoadCommands::Load_Line},
        {"A", "AREA", areaRuns, bool(services.plateLoads), &LoadCommands::Load_Area},
        {"T", "TEMP", document_.MenuItemEnabled("mnuLoadTemperature"),
         bool(services.temperatureLoads), &LoadCommands::Load_Temp},
        {"PR", "PRE", document_.MenuItemEnabled("mnuModifyLoadPre") && document_.Mesher,
         bool(services.plateLoads), &LoadCommands::Load_Pre},
    }};
    for (const Option& entry : options) {
        if (option != entry.brief && option != entry.word) continue;
        if (!entry.runs) return true;
        if (!entry.built) {
            Global::Message("Командата LOAD " + std::string(entry.word) + " не е налична.");
            return true;
        }
        (this->*entry.routine)();
        return true;
    }
    return false;
}

void LoadCommands::Load_Joint() {
    document_.Frame->Filter(true, false, false);
    document_.Main().HideTools();
    document_.Main().Services().jointLoads(document_);
}

void LoadCommands::Load_Point() {
    clsFrame& frame = *document_.Frame;
    frame.LoadPointOn = true;
    frame.LoadPlateOn = false;
    frame.Filter(false, true, false);
    frame.ElementLabels = NoElementLabel;
    document_.Main().HideTools();
    document_.Main().Services().pointLoads(document_);
}

void LoadCommands::Load_Line() {
    clsFrame& frame = *document_.Frame;
    frame.Filter(false, true, false);
    frame.LoadDistributedOn = true;
    frame.LoadPlateOn = false;
    frame.ElementLabels = NoElementLabel;
    document_.Main().HideTools();
    document_.Main().Services().lineLoads(document_);
}

void LoadCommands::Load_Area() {
    clsFrame& frame = *document_.Frame;
    frame.ElementLabels = PlateLabels;
    frame.Filter(false, false, true);
    frame.LoadPlateOn = true;
    frame.LoadDistributedOn = false;
    frame.LoadPointOn = false;
    frame.LoadHeatOn = false;
    document_.Main().HideTools();
    document_.Main().Services().plateLoads(document_, false);
}

void LoadCommands::Load_Temp() {
    clsFrame& frame = *document_.Frame;
    frame.Filter(false, true, false);
    frame.ElementLabels = NoElementLabel;
    document_.Main().HideTools();
    document_.Main().Services().temperatureLoads(document_);
}

void LoadCommands::Load_Pre() {
    if (!document_.Mesher) return;
    ConstructionLayer& layer = *document_.Mesher;
    layer.SetDrawLabels(false);
    layer.SetDrawSections(false);
    layer.SetDrawQ(true);
    document_.Main().HideTools();
    document_.Main().Services().plateLoads(document_, true);
}

void LoadCommands::Command_COMB() {
    if (!document_.MenuItemEnabled("mnuLoadCombos")) return;
    document_.Main().HideTools();
    document_.Main().Services().combinations(document_);
}

} // namespace quarnel::shell
