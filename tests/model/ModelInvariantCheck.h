// The invariants of a model: every reference in range, every use count
// equal to the references that name its row, the derived member lists in
// step, and the selection a partition (every joint and element in exactly
// one of its two lists). Free of any test framework: the model core's tests
// and the shell's both check them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/clsFrame.h"

namespace model_test {

inline std::vector<std::string> CheckModelInvariants(clsFrame& f) {
    std::vector<std::string> bad;
    auto fail = [&bad](const std::string& what) { bad.push_back(what); };
    auto str = [](auto v) { return std::to_string(v); };
    const int32_t nj = Rows(f.JointTable), ne = Rows(f.ElementTable);

    // Row 0 present everywhere.
    if (f.JointTable.empty() || f.ElementTable.empty() || f.MaterialTable.empty() ||
        f.SpringTable.size() < 8 || f.TSectionTable.empty() || f.SectionTable.empty()) {
        fail("a table lost its row 0 or its built-in rows");
        return bad;
    }

    std::vector<int32_t> jointUse(nj + 1), material(f.MaterialTable.size()),
        tsection(f.TSectionTable.size()), section(f.SectionTable.size()),
        offset(f.OffsetTable.size()), spring(f.SpringTable.size()),
        concrete(f.ConcreteTypes.size()), steel(f.SteelTypes.size());
    std::map<int32_t, int32_t> library; // section id -> uses
    std::map<int32_t, int32_t> libraryRow;
    SteelSectionTable& lib = f.SSections();
    for (int32_t r = 1; r <= lib.Count(); ++r)
        libraryRow[lib.Row(r).ID] = r;

    auto inRange = [&](const char* what, int32_t e, int32_t v, int32_t lo, size_t rows) {
        if (v < lo || v >= static_cast<int32_t>(rows)) {
            fail(std::string(what) + " of element/joint " + str(e) + " is " + str(v));
            return false;
        }
        return true;
    };
    auto checkLoads = [&](const char* what, const LongList& list, std::vector<int32_t>& uses) {
        if (list.empty()) {
            fail(std::string(what) + " list without entry 0");
            return;
        }
        for (size_t k = 1; k < list.size(); ++k) {
            if (list[k] < 1 || list[k] >= static_cast<int32_t>(uses.size()))
                fail(std::string(what) + " entry " + str(list[k]) + " out of range");
            else
                ++uses[list[k]];
        }
    };
    std::vector<int32_t> jl(f.JLoadTable.size()), cl(f.CLoadTable.size()), dl(f.DLoadTable.size()),
        tl(f.TLoadTable.size());

    for (int32_t i = 1; i <= ne; ++i) {
        const ElementRecord& e = f.ElementTable[i];
        if (e.Id != i) fail("element " + str(i) + " has Id " + str(e.Id));
        if (inRange("End1", i, e.End1, 1, nj + 1)) ++jointUse[e.End1];
        if (inRange("End2", i, e.End2, 1, nj + 1)) ++jointUse[e.End2];
        if (inRange("Material", i, e.Material, 0, material.size())) ++material[e.Material];
        if (e.SecType == 0) {
            if (inRange("RC section", i, e.Section, 0, tsection.size())) ++tsection[e.Section];
        } else if (e.SecType == 2) {
            if (inRange("section", i, e.Section, 0, section.size())) ++section[e.Section];
        } else if (e.SecType == 1) {
            if (!libraryRow.count(e.Section))
                fail("library section id " + str(e.Section) + " of element " + str(i));
            else
                ++library[e.Section];
        } else {
            fail("SecType of element " + str(i));
        }
        if (inRange("Offset", i, e.Offset, 0, offset.size())) ++offset[e.Offset];
        inRange("Beam", i, e.Beam, -1, f.BeamTable.size());
        if (inRange("Concrete", i, e.Concrete, 0, concrete.size())) ++concrete[e.Concrete];
        if (inRange("Bars", i, e.Bars, 0, steel.size())) ++steel[e.Bars];
        if (inRange("Hoops", i, e.Hoops, 0, steel.size())) ++steel[e.Hoops];
        if (inRange("Steel", i, e.Steel, 0, steel.size())) ++steel[e.Steel];
        checkLoads("PointLoads", e.PointLoads, cl);
        checkLoads("DistLoads", e.DistLoads, dl);
        checkLoads("TempLoads", e.TempLoads, tl);
    }
    for (int32_t j = 1; j <= nj; ++j) {
        const JointRecord& p = f.JointTable[j];
        if (p.Id != j) fail("joint " + str(j) + " has Id " + str(p.Id));
        if (p.Use != jointUse[j])
            fail("joint " + str(j) + " Use " + str(p.Use) + ", ends " + str(jointUse[j]));
        if (inRange("Support", j, p.Support, 0, spring.size())) ++spring[p.Support];
        checkLoads("JLoads", p.JLoads, jl);
    }
    auto compareUses = [&](const char* what, const auto& table, const std::vector<int32_t>& refs) {
        for (size_t r = 1; r < table.size(); ++r)
            if (table[r].Use != refs[r])
                fail(std::string(what) + " row " + str(r) + " Use " + str(table[r].Use) +
                     ", refs " + str(refs[r]));
    };
    compareUses("material", f.MaterialTable, material);
    compareUses("RC section", f.TSectionTable, tsection);
    compareUses("section", f.SectionTable, section);
    compareUses("rigid zone", f.OffsetTable, offset);
    compareUses("spring", f.SpringTable, spring);
    compareUses("concrete", f.ConcreteTypes, concrete);
    compareUses("steel", f.SteelTypes, steel);
    compareUses("joint load", f.JLoadTable, jl);
    compareUses("point load", f.CLoadTable, cl);
    compareUses("distributed load", f.DLoadTable, dl);
    compareUses("temperature load", f.TLoadTable, tl);
    for (const auto& [id, row] : libraryRow)
        if (lib.Row(row).Use != library[id])
            fail("library section " + str(id) + " Use " + str(lib.Row(row).Use) + ", refs " +
                 str(library[id]));
    auto noUnusedLoads = [&](const char* what, const std::vector<LoadRecord>& t) {
        for (size_t r = 1; r < t.size(); ++r)
            if (t[r].Use == 0) fail(std::string(what) + " row " + str(r) + " unused");
    };
    noUnusedLoads("joint load", f.JLoadTable);
    noUnusedLoads("point load", f.CLoadTable);
    noUnusedLoads("distributed load", f.DLoadTable);
    noUnusedLoads("temperature load", f.TLoadTable);

    // Links of a building frame.
    for (const auto* links : {&f.FloorTable, &f.GroupTable})
        for (size_t r = 1; r < links->size(); ++r)
            for (size_t k = 1; k < (*links)[r].Joints.size(); ++k)
                if ((*links)[r].Joints[k] < 1 || (*links)[r].Joints[k] > nj)
                    fail("link " + str(r) + " names joint " + str((*links)[r].Joints[k]));

    // Plate areas: corners, thickness lists, element edge uses, beam lists.
    if (f.StructureType() == 2) {
        std::vector<int32_t> edgeUse(ne + 1);
        std::vector<LongList> byThickness(f.AreaSectionTable.size(), LongList{0});
        auto findElement = [&](int32_t a, int32_t b) {
            for (int32_t i = 1; i <= ne; ++i) {
                const ElementRecord& e = f.ElementTable[i];
                if ((e.End1 == a && e.End2 == b) || (e.End1 == b && e.End2 == a)) return i;
            }
            return 0;
        };
        for (int32_t a = 1; a <= Rows(f.AreaTable); ++a) {
            const PlateAreaRecord& area = f.AreaTable[a];
            const size_t m = area.Joints.size();
            if (m < 3 || m > 4) fail("area " + str(a) + " has " + str(m) + " corners");
            for (int32_t c : area.Joints)
                if (c < 1 || c > nj) fail("area " + str(a) + " corner " + str(c));
            if (static_cast<int32_t>(area.Loads.size()) != static_cast<int32_t>(f.CaseNames.size()))
                fail("area " + str(a) + " has loads for " + str(area.Loads.size() - 1) + " cases");
            if (area.Section < 0 || area.Section >= static_cast<int32_t>(byThickness.size()))
                fail("area " + str(a) + " thickness " + str(area.Section));
            else
                AppendToArray(byThickness[area.Section], a);
            for (size_t k = 0; k < m; ++k) {
                const int32_t el = findElement(area.Joints[k], area.Joints[(k + 1) % m]);
                if (el) ++edgeUse[el];
            }
        }
        for (int32_t i = 1; i <= ne; ++i)
            if (f.ElementTable[i].Use != edgeUse[i])
                fail("element " + str(i) + " Use " + str(f.ElementTable[i].Use) + ", plate edges " +
                     str(edgeUse[i]));
        for (size_t r = 0; r < byThickness.size(); ++r)
            if (f.AreaSectionTable[r].Areas != byThickness[r])
                fail("thickness " + str(r) + " area list out of step");
        for (size_t b = 1; b < f.BeamTable.size(); ++b) {
            LongList members{0};
            for (int32_t i = 1; i <= ne; ++i)
                if (f.ElementTable[i].Beam == static_cast<int32_t>(b)) AppendToArray(members, i);
            if (f.BeamTable[b].Elements != members)
                fail("beam " + str(b) + " element list out of step");
        }
        // Current automatic loads: one row per case and element.
        const size_t autoRows = static_cast<size_t>(Rows(f.CaseNames)) * ne + 1;
        if (f.HasAutoLoads && f.ALoadTable.size() != autoRows)
            fail("automatic loads of " + str(f.ALoadTable.size() - 1) + " rows, the model needs " +
                 str(autoRows - 1));
        std::vector<int> seen(Rows(f.AreaTable) + 1);
        for (size_t k = 1; k < f.SelAreas.size(); ++k) {
            const int32_t a = f.SelAreas[k];
            if (a < 1 || a > Rows(f.AreaTable) || !f.AreaTable[a].Selected)
                fail("SelAreas " + str(a));
            else
                ++seen[a];
        }
        for (size_t k = 1; k < f.UnselAreas.size(); ++k) {
            const int32_t a = f.UnselAreas[k];
            if (a < 1 || a > Rows(f.AreaTable) || f.AreaTable[a].Selected)
                fail("UnselAreas " + str(a));
            else
                ++seen[a];
        }
        for (size_t a = 1; a < seen.size(); ++a)
            if (seen[a] != 1)
                fail("area " + str(a) + " in the area selection " + str(seen[a]) + " times");
    }

    // The selection partition.
    auto partition = [&](const char* what, const LongList& sel, const LongList& unsel, int32_t n) {
        if (sel.empty() || unsel.empty()) {
            fail(std::string(what) + " list without entry 0");
            return;
        }
        std::vector<int> seen(n + 1);
        for (const LongList* list : {&sel, &unsel})
            for (size_t k = 1; k < list->size(); ++k) {
                const int32_t r = (*list)[k];
                if (r < 1 || r > n)
                    fail(std::string(what) + " list names row " + str(r));
                else
                    ++seen[r];
            }
        for (int32_t r = 1; r <= n; ++r)
            if (seen[r] != 1)
                fail(std::string(what) + " " + str(r) + " stands " + str(seen[r]) +
                     " times in the selection");
    };
    partition("joint", f.SelJoints, f.UnselJoints, nj);
    partition("element", f.SelElements, f.UnselElements, ne);
    for (size_t c = 1; c < f.ComboMatrix.size(); ++c)
        if (f.ComboMatrix[c].size() != f.ComboMatrix[1].size()) fail("combination matrix ragged");
    if (f.ComboMatrix.size() != f.CaseNames.size())
        fail("combination matrix rows differ from cases");
    return bad;
}

} // namespace model_test
