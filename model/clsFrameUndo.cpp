// clsFrame: the one-level undo copy (BackUp, Undo, Redo).
#include <utility>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"

namespace {

// Every kind that saves the elements saves the load rows their lists name.
bool SavesLoads(int32_t k) {
    return k != ekSelection && k != ekDesignMaterials;
}
bool SavesJoints(int32_t k) {
    return k == ekLoads || k == ekSupports || k == ekElements || k == ekJointsElements ||
           k == ekEverything;
}
bool Saves(int32_t k, int32_t kind) {
    return k == kind || k == ekEverything;
}
// The regular RC sections of a grillage or plate are derived with the
// elements (AutoLoadsSections may rebuild them between a backup and its
// undo): they go with every copy of the elements, so that the sections the
// restored elements name are there.
bool SavesRcSections(int32_t k, int32_t structureType) {
    return Saves(k, ekTSections) || (structureType == 2 && k != ekSelection);
}
// Everything of a grillage or plate includes its beam rows and plate
// thicknesses: the mesh generator rewrites both with the elements and areas
// that name them.
bool SavesPlateTypes(int32_t k, int32_t structureType) {
    return k == ekEverything && structureType == 2;
}

} // namespace

void clsFrame::BackUp(int32_t what) {
    if (!Visible || Locked) return;
    quarnel::Guard([&] {
        undoKind_ = what;
        undoTaken_ = true;
        Changed.Raise();
        if (what != ekSelection && what != ekDesignMaterials) SetJob(0);
        UndoCopy& u = undo_;
        if (SavesLoads(what)) {
            u.JLoadTable = JLoadTable;
            u.CLoadTable = CLoadTable;
            u.DLoadTable = DLoadTable;
            u.TLoadTable = TLoadTable;
        }
        if (Saves(what, ekRigidZones)) u.OffsetTable = OffsetTable;
        if (Saves(what, ekMaterials)) u.MaterialTable = MaterialTable;
        if (Saves(what, ekSections)) {
            u.SectionTable = SectionTable;
            if (!u.Sections) u.Sections = NewSectionTable();
            u.Sections->Clear();
            u.Sections->Import(SSections());
        }
        if (SavesRcSections(what, structureType_)) u.TSectionTable = TSectionTable;
        if (SavesPlateTypes(what, structureType_)) {
            u.BeamTable = BeamTable;
            u.AreaSectionTable = AreaSectionTable;
        }
        if (Saves(what, ekSupports)) u.SpringTable = SpringTable;
        if (what != ekSelection) {
            u.ElementTable = ElementTable;
            u.SelElements = SelElements;
            u.UnselElements = UnselElements;
        }
        if (SavesJoints(what)) {
            u.JointTable = JointTable;
            u.SelJoints = SelJoints;
            u.UnselJoints = UnselJoints;
            if (structureType_ == 2) u.AreaTable = AreaTable;
            if (structureType_ == 3) {
                u.FloorTable = FloorTable;
                u.GroupTable = GroupTable;
            }
        }
        if (what == ekSelection) {
            u.SelJoints = SelJoints;
            u.UnselJoints = UnselJoints;
            u.SelElements = SelElements;
            u.UnselElements = UnselElements;
        }
        if (what == ekDesignMaterials) {
            if (job_ == 2) u.ConcreteTypes = ConcreteTypes;
            u.SteelTypes = SteelTypes;
        }
        if (what == ekEverything) {
            u.CaseNames = CaseNames;
            u.ComboMatrix = ComboMatrix;
            const auto titles = TitleLines();
            for (std::size_t t = 0; t < titles.size(); ++t)
                u.Titles[t] = *titles[t];
            u.Units = Units;
        }
    });
}

std::array<std::string*, 6> clsFrame::TitleLines() {
    return {&Obect, &Podobect, &Shifur, &Zadacha, &Data, &KTK};
}

void clsFrame::ForgetBackUpWithoutJoints() {
    if (!SavesJoints(undoKind_)) undoTaken_ = false;
}

void clsFrame::Undo() {
    // Swapped with the copy of the empty model, the tables would be lost.
    if (!Visible || Locked || !undoTaken_) return;
    quarnel::Guard([&] { ExchangeUndo(); });
}

void clsFrame::ExchangeUndo() {
    const int32_t what = undoKind_;
    UndoCopy& u = undo_;
    if (SavesLoads(what)) {
        std::swap(u.JLoadTable, JLoadTable);
        std::swap(u.CLoadTable, CLoadTable);
        std::swap(u.DLoadTable, DLoadTable);
        std::swap(u.TLoadTable, TLoadTable);
    }
    if (Saves(what, ekRigidZones)) std::swap(u.OffsetTable, OffsetTable);
    if (Saves(what, ekMaterials)) std::swap(u.MaterialTable, MaterialTable);
    if (Saves(what, ekSections)) {
        std::swap(u.SectionTable, SectionTable);
        if (!u.Sections) u.Sections = NewSectionTable();
        auto temporary = NewSectionTable();
        temporary->Import(SSections());
        SSections().Clear();
        SSections().Import(*u.Sections);
        u.Sections->Clear();
        u.Sections->Import(*temporary);
    }
    if (SavesRcSections(what, structureType_)) std::swap(u.TSectionTable, TSectionTable);
    if (SavesPlateTypes(what, structureType_)) {
        std::swap(u.BeamTable, BeamTable);
        std::swap(u.AreaSectionTable, AreaSectionTable);
    }
    if (Saves(what, ekSupports)) std::swap(u.SpringTable, SpringTable);
    if (what != ekSelection) {
        std::swap(u.ElementTable, ElementTable);
        std::swap(u.SelElements, SelElements);
        std::swap(u.UnselElements, UnselElements);
    }
    if (SavesJoints(what)) {
        std::swap(u.JointTable, JointTable);
        std::swap(u.SelJoints, SelJoints);
        std::swap(u.UnselJoints, UnselJoints);
        if (structureType_ == 2) std::swap(u.AreaTable, AreaTable);
        if (structureType_ == 3) {
            std::swap(u.FloorTable, FloorTable);
            std::swap(u.GroupTable, GroupTable);
        }
    }
    if (what == ekSelection) {
        std::swap(u.SelJoints, SelJoints);
        std::swap(u.UnselJoints, UnselJoints);
        std::swap(u.SelElements, SelElements);
        std::swap(u.UnselElements, UnselElements);
    }
    if (what == ekDesignMaterials) {
        if (job_ == 2) std::swap(u.ConcreteTypes, ConcreteTypes);
        std::swap(u.SteelTypes, SteelTypes);
    }
    if (what == ekEverything) {
        std::swap(u.CaseNames, CaseNames);
        std::swap(u.ComboMatrix, ComboMatrix);
        const auto titles = TitleLines();
        for (std::size_t t = 0; t < titles.size(); ++t)
            std::swap(u.Titles[t], *titles[t]);
        std::swap(u.Units, Units);
    }
    SnapJoint = 0;
    // The element and joint references came back: so do the use counts of
    // every property table they name.
    if (what != ekSelection) RecountUses();
    if (structureType_ == 2) {
        // The automatic loads were made for the tables just exchanged away;
        // the next AutoLoadsSections makes them again.
        if (what != ekSelection) HasAutoLoads = false;
        IndexBeamElements();
        IndexThicknessAreas();
        IndexAreaSelection();
    }
}

void clsFrame::RecountUses() {
    auto count = [](auto& table, auto refs) {
        for (size_t r = 1; r < table.size(); ++r)
            table[r].Use = 0;
        refs([&table](int32_t r) {
            if (r >= 1 && r <= Rows(table)) ++table[r].Use;
        });
    };
    auto elements = [this](auto field) {
        return [this, field](auto add) {
            for (int32_t i = 1; i <= Rows(ElementTable); ++i)
                field(ElementTable[i], add);
        };
    };
    count(MaterialTable, elements([](const ElementRecord& e, auto add) { add(e.Material); }));
    count(OffsetTable, elements([](const ElementRecord& e, auto add) { add(e.Offset); }));
    count(TSectionTable, elements([](const ElementRecord& e, auto add) {
              if (e.SecType == 0) add(e.Section);
          }));
    count(SectionTable, elements([](const ElementRecord& e, auto add) {
              if (e.SecType == 2) add(e.Section);
          }));
    count(ConcreteTypes, elements([](const ElementRecord& e, auto add) { add(e.Concrete); }));
    count(SteelTypes, elements([](const ElementRecord& e, auto add) {
              add(e.Bars);
              add(e.Hoops);
              add(e.Steel);
          }));
    count(SpringTable, [this](auto add) {
        for (int32_t j = 1; j <= Rows(JointTable); ++j)
            add(JointTable[j].Support);
    });
    SteelSectionTable& lib = SSections();
    for (int32_t r = 1; r <= lib.Count(); ++r)
        lib.Row(r).Use = 0;
    for (int32_t i = 1; i <= Rows(ElementTable); ++i)
        if (ElementTable[i].SecType == 1)
            if (int32_t* use = LibraryUse(ElementTable[i].Section)) ++*use;
}
