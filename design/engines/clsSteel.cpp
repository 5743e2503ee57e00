// clsSteel: the driver of the check, the validation of its input, the
// slender-web reduction and the reporting of failures.
#include "design/engines/clsSteel.h"

#include "design/engines/SteelTableFailure.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/ProgramFolder.h"
#include "sections/clsSection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using quarnel::ErrorNumber::ObjectNotSet;

clsSteel::clsSteel(quarnel::platform::Prompter& prompter)
    : TableFolder(quarnel::platform::ProgramFolder()), prompter_(prompter) {}

clsSection& clsSteel::Sec() const {
    if (!Section) quarnel::RaiseError(ObjectNotSet);
    return *Section;
}

clsSteel::Plates clsSteel::PlatesOf(const clsSection& s) const {
    const auto f = [](double v) { return static_cast<float>(v); };
    return {s.Shape(), f(s.H()), f(s.S()), f(s.B1()), f(s.T1()), f(s.b2()), f(s.T2()), f(s.ri())};
}

void clsSteel::Show(const std::string& text) {
    prompter_.Inform(text, "Quarnel");
}

void clsSteel::Checked(const std::function<void()>& body) {
    try {
        body();
    } catch (const SteelTableFailure& failure) {
        if (!failure.shown) Show(failure.text);
        if (failure_.empty()) failure_ = failure.text;
    } catch (...) {
        const quarnel::ProgramError error = quarnel::CurrentError();
        const std::string text = std::to_string(error.Number()) + ": " + error.Description();
        Show(text);
        if (failure_.empty()) failure_ = text;
    }
}

bool clsSteel::Failed() {
    if (failure_.empty()) return false;
    IsError = true;
    ErrMessage = failure_;
    return true;
}

std::string clsSteel::NumberText(float value) const {
    std::string text = quarnel::Functions::SingleText(value);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator);
    return text;
}

bool clsSteel::ValidateInput() {
    if (Gammac <= 0) Gammac = 1;
    bool valid = true;
    if (Ry <= 0) {
        ErrMessage = "Невалидна якост на стоманата - " + NumberText(Ry);
        valid = false;
    }
    if (E <= 0) {
        ErrMessage = "Невалиден E модул - " + NumberText(E);
        valid = false;
    }
    if (L <= 0) {
        ErrMessage = "Невалиднa дължина на елемента - " + NumberText(L);
        valid = false;
    }
    return valid;
}

void clsSteel::SteelCheck() {
    failure_.clear();
    Checked([&] {
        if (!ValidateInput()) {
            IsError = true;
            return;
        }
        IsError = false;
        ErrMessage.clear();
        clsSection& section = Sec();
        WebReduction = false;
        if (section.Rotate()) {
            quarnel::Functions::Swap(My, Mz);
            quarnel::Functions::Swap(Qy, Qz);
        }
        section.Properties();
        if (!Pass() || !LocalBuckling || !WebReduction) return;
        if (ReduceWeb()) Pass();
    });
    Failed();
}

// The checks in their order: Bending leaves Wc and PhiB for the compression
// checks, Compression the slenderness and buckling coefficients, ComprBendZ
// the PhiEZ of ComprBendYZ. Beyond the slenderness limit the pass stops. A
// pass that begins with WebReduction set is the reduced one; its web check
// clears the flag.
bool clsSteel::Pass() {
    for (void (clsSteel::*check)() : {&clsSteel::SectionCheck, &clsSteel::Bending, &clsSteel::Compression}) {
        (this->*check)();
        if (Failed()) return false;
    }
    if (IsError) return false;
    for (void (clsSteel::*check)() :
         {&clsSteel::ComprBendY, &clsSteel::ComprBendZ, &clsSteel::ComprBendYBuckZ, &clsSteel::ComprBendYZ,
          &clsSteel::BeamFlangeBuckling, &clsSteel::BeamWebBuckling, &clsSteel::ColFlangeBuckling,
          &clsSteel::ColWebBuckling}) {
        (this->*check)();
        if (Failed()) return false;
    }
    return true;
}

// A web thinner than required is taken with its effective zones of depth
// hef = 0.65·s·√(E/Ry) at either end only: the middle h0 = H − 2·hef is left
// out of A and Iy ("T": the web is shortened by hef, every property follows).
// Zones that meet (h0 ≤ 0) leave the whole web.
bool clsSteel::ReduceWeb() {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(maxHefS));
    std::string limit = buffer;
    std::replace(limit.begin(), limit.end(), '.', DecimalSeparator);
    ErrMessage = "hef/s > " + limit + " Прието стебло с зони с hef=0.65s(E/Ry)^(1/2)";
    clsSection& section = Sec();
    const float s = static_cast<float>(section.S());
    const float hef = 0.65f * s * std::sqrt(E / Ry);
    if (hef < 0) return false;
    const double H = section.H();
    if (section.Shape() == "T") {
        section.SetH(H - hef);
        section.Properties();
        section.SetH(H);
    } else {
        const double h0 = H - 2 * hef;
        if (h0 <= 0) return true;
        const double offset = H / 2 - section.Cz();
        section.SetA(section.A() - h0 * s);
        section.SetIy(section.Iy() - s * h0 * h0 * h0 / 12 - offset * offset * h0 * s);
    }
    return true;
}
