#include "solvers/building/InputEcho.h"

#include "solvers/building/BuildingModel.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/ListingLine.h"

#include <algorithm>

namespace quarnel::solvers::building {

namespace {

using Values = std::vector<FieldNotationWriter::Value>;

constexpr int kProjectNameWidth = 80;
constexpr int kWallsPerBlock = 10;

std::string SoilGroupText(int soilGroup) {
    switch (soilGroup) {
    case 1:
        return "A,B";
    case 2:
        return " C ";
    case 3:
        return " D ";
    default: // not one of the editor's groups: the number itself
        return NotationInteger(soilGroup, 3);
    }
}

void Titles(FieldNotationWriter& listing, const BuildingModel& model,
            const std::string& projectName) {
    listing.Print(R"(10X "BЪЗЛOЖИTEЛ                  :" 2X A)", {model.titles[0]});
    listing.Print(R"(10X "OБEKT                       :" 2X A)", {model.titles[1]});
    listing.Print(R"(10X "BЪBEДEHИ ДAHHИ OT/ДATA      :" 2X A)", {model.titles[2]});
    listing.Print(R"(10X "ПPOBEPEHИ OT (KTK)          :" 2X A)", {model.titles[3]});
    listing.Print(R"(10X "ИЗПOЛЗУBAHИ ДИMEHCИИ        :" 2X A)", {model.units});
    std::string name = ToListingPage(projectName);
    if (name.size() < kProjectNameWidth) name.resize(kProjectNameWidth, ' ');
    listing.Print(R"(10X "ДAHHИTE CA ЗAПИCAHИ BЪB ФAЙЛ:" 2X A)", {name});
}

void TemperatureCoefficient(FieldNotationWriter& listing, const BuildingModel& model) {
    listing.Print(R"(10X "TEMПEPATУPEH KOEФИЦИEHT   " F9.6)", {model.alpha});
}

void CaseData(FieldNotationWriter& listing, const BuildingModel& model) {
    const long long nvnk = model.nvnk;
    if (!model.Earthquake()) {
        listing.Print(R"(/ 10X "БPOЙ BHK     " 14X I2 / 10X "MOДУЛ HA EЛACTИЧHOCT " 5X F10.0)"
                      R"( / 10X "KOEФИЦИEHT HA ПOACOH" 8X F5.2)",
                      {nvnk, model.emod, model.pois});
        if (model.etype == 0 || model.tflag == 1) TemperatureCoefficient(listing, model);
        return;
    }
    listing.Print(R"(/,/ 10X "БPOЙ ШAЙБИ" 17X I2 13X "KOEФИЦИEHT HA PEAГИPAHE" 5X "R  =" F5.2)"
                  R"( / 10X "MOДУЛ HA EЛACTИЧHOCT" 6X F10.0 6X "KOEФИЦИEHT HA CEИЗMИЧHOCT  KC  =")"
                  R"( F5.2 / 10X "KOEФИЦИEHT HA ПOACOH" 6X F5.2 11X)"
                  R"( "KOEФИЦИEHT ЗA ЗHAЧИMOCT     C  =" F5.2)",
                  {nvnk, model.r, model.emod, model.kc, model.pois, model.c});
    listing.Print(R"(10X "ГPУПA ПOЧBИ" 16X A 12X "OTЧETEHИ ФOPMИ          NROOT  =" I2)"
                  R"( / 10X "KOEФИЦИEHT ЗA УBEЛИЧEHИE HA УCИЛИЯTA B KPAЙHИTE ШAЙБИ " 14X)"
                  R"( "KOR  =" F5.2)",
                  {SoilGroupText(model.soilGroup), static_cast<long long>(model.nroot), model.kor});
    if (model.tflag == 1) TemperatureCoefficient(listing, model);
}

void Storeys(FieldNotationWriter& listing, const BuildingModel& model) {
    Values rows;
    if (!model.Earthquake()) {
        listing.Print(R"(/ 10X "ETAЖ   XM" 6X "YM" 5X "BИCOЧИHA" /)");
        for (int i = 0; i < model.nst; ++i)
            rows.insert(rows.end(), {i + 1LL, model.xm[i], model.ym[i], model.hst[i]});
        listing.Print("10X I2 F8.2 F8.2 4X F6.2", rows);
        return;
    }
    listing.Print(std::string(model.etype == 3 ? "/,/" : "/") +
                  R"( 10X "ETAЖ" 2X "  Q  " 4X " IQ" 5X " XM" 5X " YM" 4X " BИCOЧ." 4X "BX")"
                  R"( 6X "BY" /)");
    for (int i = 0; i < model.nst; ++i)
        rows.insert(rows.end(), {i + 1LL, model.mass[3 * i], model.mass[3 * i + 2], model.xm[i],
                                 model.ym[i], model.hst[i], model.bx[i], model.by[i]});
    listing.Print("10X I2 F9.0 1X F9.0 F7.2 4F8.2", rows);
}

void Vnk(FieldNotationWriter& listing, const BuildingModel& model) {
    listing.Print(R"(/ 10X " BHK" 6X "X" 10X "Y" 9X "Alpha" 4X "БP.ETAЖИ" 8X "CV" 10X "CF")");
    Values walls, frames;
    for (int j = 1; j <= model.nvnk; ++j) {
        const BuildingVnk& vnk = model.vnk[j - 1];
        Values& rows = j <= model.nwall ? walls : frames;
        rows.insert(rows.end(), {static_cast<long long>(j), vnk.vx, vnk.vy, vnk.valpha,
                                 static_cast<long long>(vnk.vnst)});
        if (j <= model.nwall) rows.insert(rows.end(), {vnk.vcv, vnk.vcf});
    }
    listing.Print("9X I3 3F11.2 I10 3X 2F12.2", walls);
    listing.Print("9X I3 3F11.2 I8", frames);
}

// One table of a wall value per storey, the walls in blocks of ten.
void WallSections(FieldNotationWriter& listing, const BuildingModel& model,
                  std::string_view heading, std::vector<double> BuildingVnk::*value) {
    listing.Print(heading);
    std::string numbers = R"(4X "BHK   ")";
    for (int k = 0; k < kWallsPerBlock; ++k)
        numbers += " I6 4X";
    const std::string row = "I6 4X " + std::to_string(kWallsPerBlock) + "F10.4";
    for (int first = 1; first <= model.nwall; first += kWallsPerBlock) {
        const int last = std::min(model.nwall, first + kWallsPerBlock - 1);
        Values walls;
        for (int k = first; k <= last; ++k)
            walls.emplace_back(static_cast<long long>(k));
        listing.Print(numbers, walls);
        listing.Print(R"(3X "ETAЖ ")");
        for (int i = 0; i < model.nst; ++i) {
            Values values;
            values.emplace_back(i + 1LL);
            for (int k = first; k <= last; ++k)
                values.emplace_back((model.vnk[k - 1].*value)[i]);
            listing.Print(row, values);
        }
    }
}

} // namespace

void InputEcho(FieldNotationWriter& listing, const BuildingModel& model,
               const std::string& projectName) {
    Titles(listing, model, projectName);
    CaseData(listing, model);
    Storeys(listing, model);
    Vnk(listing, model);
    if (model.nwall == 0) return;
    WallSections(listing, model, R"(/ 10X "ИHEPЦИOHHИ MOMEHTИ:" /)", &BuildingVnk::wi);
    WallSections(listing, model, R"(/ 10X "CEЧEHИЯ ЗA ДEФOPMAЦИИ OT HAПPEЧHИ CИЛИ:" /)",
                 &BuildingVnk::wa);
}

} // namespace quarnel::solvers::building
