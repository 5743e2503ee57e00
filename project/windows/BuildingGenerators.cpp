/*
 * Runs the generators with the options read from the window's boxes at the moment of the command.
 * Masses and Models each build a generator for one call and pass this object as the pages it fills
 * again. The single commands call them directly, while RunGenerator hands them as callbacks to a
 * GeneratorSequence, which gets the links and the load transfer from the window's other command
 * groups.
 */
#include "project/windows/BuildingGenerators.h"

#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "project/GeneratorSequence.h"
#include "project/StoreyMassesGenerator.h"
#include "project/StraightWallsGenerator.h"
#include "project/VLSModelsGenerator.h"
#include "project/windows/PirunPages.h"
#include "project/windows/frmPirun.h"
#include "shell/Global.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>

namespace quarnel::project {
namespace {

std::string Text(const QLineEdit& box) {
    return box.text().toStdString();
}

} // namespace

BuildingGenerators::BuildingGenerators(frmPirun& window, shell::frmMain* main,
                                       platform::Prompter& prompter)
    : window_(window), main_(main), prompter_(prompter), layers_(prompter) {}

void BuildingGenerators::FillFloorsPage() {
    window_.FillFloorsPage();
}

void BuildingGenerators::FillVLSPages(bool groups) {
    window_.Pages().txtNVLS->setText(QString::number(window_.Data().NVLS));
    // The tree's filler is a callback that may not be set; the tables are filled either way.
    if (window_.FillProjectTree) window_.FillProjectTree();
    window_.FillTableVLS();
    if (groups) window_.FillGroupsPage();
}

bool BuildingGenerators::TooManyPlates() {
    if (window_.Data().NPlates <= kGeneratorPlateMax) return false;
    prompter_.Inform(kTooManyPlates, "Quarnel");
    return true;
}

std::optional<float> BuildingGenerators::Tolerance() const {
    const double tolerance = Functions::NumVal(Text(*window_.Pages().txtTol));
    // Zero, negative and infinite values are refused, and so is a NaN, for which the comparison
    // with 0 is false.
    if (tolerance > 0 && std::isfinite(tolerance)) return static_cast<float>(tolerance);
    Global::Message("Допускът за размери трябва да е положително число, например 0.1.");
    return std::nullopt;
}

bool BuildingGenerators::Masses() {
    return StoreyMassesGenerator(window_.Data(), *this).Generate();
}

bool BuildingGenerators::Models(float tolerance) {
    // The outlines belong to the window and not to the generator, so the members stored in them
    // are still there after this call returns.
    VLSModelsGenerator generator(window_.Data(), window_.Outlines, layers_, *this, prompter_);
    generator.TemplateFile = Global::TemplateDocument;
    VLSModelsGenerator::Options options;
    options.Tolerance = tolerance;
    // The cast drops a fraction, so 4.7 gives 4 parts; the range is not checked here.
    options.Divisions = static_cast<int>(Functions::NumVal(Text(*window_.Pages().txtDivisions)));
    // RunGenerator reads the same box for its links step, so one tick both has the models
    // generator gather the contacts and asks the sequence for the links.
    options.Links = window_.Pages().chkGenLinks->isChecked();
    return generator.Generate(options);
}

void BuildingGenerators::ReadMasses() {
    if (!TooManyPlates()) Masses();
}

void BuildingGenerators::GenerateVLS() {
    if (TooManyPlates()) return;
    // The question comes before the tolerance is read, and any answer but Yes ends the command
    // with nothing changed.
    if (prompter_.Ask(kOverwriteAllVLS, kVLSGeneratorTitle, platform::Prompter::Buttons::YesNo) !=
        platform::Prompter::Answer::Yes)
        return;
    if (const std::optional<float> tolerance = Tolerance()) Models(*tolerance);
}

void BuildingGenerators::RunGenerator() {
    const PirunPages& p = window_.Pages();
    GeneratorSequence::Steps steps;
    steps.Masses = p.chkGenMasses->isChecked();
    steps.VLS = p.chkGenVLS->isChecked();
    steps.Links = p.chkGenLinks->isChecked();
    steps.LoadVLS = p.chkGenLoadVLS->isChecked();
    // The masses alone need no tolerance.
    if (steps.VLS || steps.Links || steps.LoadVLS) {
        const std::optional<float> tolerance = Tolerance();
        // Tolerance has already shown its message, so the sequence is given up here before any of
        // its steps, the masses included.
        if (!tolerance) return;
        steps.Tolerance = *tolerance;
    }
    GeneratorSequence::Generators generators;
    // The callbacks hold a bare this, which is enough because the sequence is a temporary that
    // runs and ends within this method.
    generators.Masses = [this] { return Masses(); };
    generators.VLS = [this](float t) { return Models(t); };
    generators.Links = window_.Building().Links;
    generators.LoadTransfer = window_.Building().LoadTransfer;
    GeneratorSequence(window_.Data(), prompter_, std::move(generators)).Run(steps);
}

void BuildingGenerators::GenerateStraightWalls() {
    StraightWallsGenerator generator(window_.Data(), prompter_);
    generator.TemplateFile = Global::TemplateDocument;
    generator.Generate();
    if (main_) main_->ShowProject();
}

} // namespace quarnel::project
