// clsFrame: the shared load rows of the joint, concentrated, distributed and
// temperature loads, and the listing of the loads of one joint or element.
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

using quarnel::Functions::SingleText;

namespace {

bool SameLoad(const LoadRecord& a, const LoadRecord& b) {
    return a.LoadCase == b.LoadCase && a.LoadType == b.LoadType && a.Q1 == b.Q1 && a.Q2 == b.Q2 &&
           a.A == b.A && a.L == b.L && a.Auto == b.Auto;
}

std::string CaseTitle(const std::string& name) {
    return name.substr(0, name.find('\t'));
}

} // namespace

std::vector<LoadRecord>& clsFrame::LoadTable(int32_t kind) {
    switch (kind) {
    case pkTempLoads:
        return TLoadTable;
    case pkPointLoads:
        return CLoadTable;
    case pkDistLoads:
        return DLoadTable;
    case pkJointLoads:
        return JLoadTable;
    default:
        quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall);
    }
}

void clsFrame::ForEachLoadList(int32_t kind, const std::function<void(LongList&)>& visit) {
    if (kind == pkJointLoads) {
        for (int32_t j = 1; j <= Rows(JointTable); ++j)
            visit(JointTable[j].JLoads);
        return;
    }
    for (int32_t i = 1; i <= Rows(ElementTable); ++i) {
        ElementRecord& e = ElementTable[i];
        visit(kind == pkTempLoads    ? e.TempLoads
              : kind == pkPointLoads ? e.PointLoads
                                     : e.DistLoads);
    }
}

int32_t clsFrame::FindOrAddLoad(std::vector<LoadRecord>& table, const LoadRecord& load) {
    for (int32_t r = 1; r <= Rows(table); ++r)
        if (SameLoad(table[r], load)) return r;
    table.push_back(load);
    return Rows(table);
}

void clsFrame::CompactLoadTable(int32_t kind) {
    std::vector<LoadRecord>& table = LoadTable(kind);
    const int32_t n = Rows(table);
    std::vector<int32_t> shift(static_cast<size_t>(n) + 1, 0);
    int32_t dropped = 0;
    for (int32_t r = 1; r <= n; ++r) {
        if (table[r].Use == 0)
            ++dropped;
        else
            shift[r] = dropped;
    }
    if (dropped == 0) return;
    ForEachLoadList(kind, [&shift](LongList& list) { RenumberList(list, shift); });
    for (int32_t r = 1; r <= n; ++r)
        if (table[r].Use != 0 && shift[r]) table[r - shift[r]] = table[r];
    table.resize(static_cast<size_t>(n - dropped) + 1);
}

void clsFrame::RenumberList(LongList& list, const std::vector<int32_t>& shift) {
    for (size_t k = 1; k < list.size(); ++k)
        if (list[k] > 0 && list[k] < static_cast<int32_t>(shift.size())) list[k] -= shift[list[k]];
}

void clsFrame::PutLoad(int32_t kind, const LoadRecord& load, bool nonZero, bool replace,
                       bool caseOnly) {
    if (!replace && !nonZero) return;
    quarnel::Guard([&] {
        std::vector<LoadRecord>& table = LoadTable(kind);
        const bool joints = kind == pkJointLoads;
        const LongList& selection = joints ? SelJoints : SelElements;
        const int32_t targets = joints ? Rows(JointTable) : Rows(ElementTable);
        for (size_t k = 1; k < selection.size(); ++k)
            if (selection[k] < 1 || selection[k] > targets)
                quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        const int32_t row = nonZero ? FindOrAddLoad(table, load) : 0;
        for (size_t k = 1; k < selection.size(); ++k) {
            const int32_t t = selection[k];
            LongList& list = joints                 ? JointTable[t].JLoads
                             : kind == pkTempLoads  ? ElementTable[t].TempLoads
                             : kind == pkPointLoads ? ElementTable[t].PointLoads
                                                    : ElementTable[t].DistLoads;
            if (replace) {
                LongList kept{0};
                for (size_t l = 1; l < list.size(); ++l) {
                    LoadRecord& old = table.at(list[l]);
                    if (old.LoadCase == load.LoadCase &&
                        (caseOnly || old.LoadType == load.LoadType))
                        --old.Use;
                    else
                        kept.push_back(list[l]);
                }
                list = std::move(kept);
            }
            if (nonZero) {
                AppendToArray(list, row);
                ++table[row].Use;
            }
        }
        CompactLoadTable(kind);
    });
}

void clsFrame::SetDLoad(int32_t loadCase, uint8_t loadType, float q1, float q2, float a, float l,
                        bool replace, bool autoLoad) {
    PutLoad(pkDistLoads, LoadRecord{0, loadCase, loadType, q1, q2, a, l, autoLoad},
            q1 != 0 || q2 != 0, replace, false);
}

void clsFrame::SetCLoad(int32_t loadCase, uint8_t loadType, float value, float a, bool replace,
                        bool autoLoad) {
    PutLoad(pkPointLoads, LoadRecord{0, loadCase, loadType, value, 0, a, 0, autoLoad}, value != 0,
            replace, false);
}

void clsFrame::SetTLoad(int32_t loadCase, float tinf, float tsup, bool replace) {
    PutLoad(pkTempLoads, LoadRecord{0, loadCase, 0, tinf, tsup, 0, 0, false},
            tinf != 0 || tsup != 0, replace, true);
}

void clsFrame::SetJLoad(int32_t loadCase, uint8_t loadType, float value, bool replace,
                        bool autoLoad) {
    PutLoad(pkJointLoads, LoadRecord{0, loadCase, loadType, value, 0, 0, 0, autoLoad}, value != 0,
            replace, false);
}

// ---- Listing ------------------------------------------------------------------------

std::vector<LoadTreeNode> clsFrame::LoadTree(const std::vector<std::string>& names) const {
    std::vector<LoadTreeNode> tree;
    for (int32_t c = 1; c < static_cast<int32_t>(CaseNames.size()); ++c) {
        const std::string key = "Key" + std::to_string(c);
        tree.push_back({key, "", CaseTitle(CaseNames[c])});
        for (const std::string& n : names)
            tree.push_back({key + n, key, n});
    }
    return tree;
}

namespace {
// Adds a child under the direction node; a load whose case or direction has
// no node fails, as the tree control refuses the node.
void AddLoadNode(std::vector<LoadTreeNode>& tree, const std::string& parent,
                 const std::string& text) {
    for (const LoadTreeNode& n : tree)
        if (n.Key == parent) {
            tree.push_back({"", parent, text});
            return;
        }
    quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall, "Element not found");
}
} // namespace

std::vector<LoadTreeNode> clsFrame::GetLoadsOfJoint(int32_t joint) {
    std::vector<LoadTreeNode> tree;
    quarnel::Guard([&] {
        const std::vector<std::string> names = structureType_ == 2
                                                   ? std::vector<std::string>{"Mx", "My", "Fz"}
                                                   : std::vector<std::string>{"Fx", "Fy", "Mz"};
        tree = LoadTree(names);
        const LongList& loads = JointTable.at(joint).JLoads;
        for (size_t k = 1; k < loads.size(); ++k) {
            const LoadRecord& l = JLoadTable.at(loads[k]);
            const std::string& name = names.at(l.LoadType - 1);
            AddLoadNode(tree, "Key" + std::to_string(l.LoadCase) + name,
                        name + " = " + SingleText(l.Q1));
        }
    });
    return tree;
}

std::vector<LoadTreeNode> clsFrame::GetLoadsOfElement(int32_t element) {
    std::vector<LoadTreeNode> tree;
    quarnel::Guard([&] {
        const bool plate = structureType_ == 2;
        const std::vector<std::string> names =
            plate ? std::vector<std::string>{"Mx", "My", "Fz", "q", "t", "T"}
                  : std::vector<std::string>{"Fx", "Fy", "Mz", "qx", "qy", "T"};
        tree = LoadTree(names);
        const ElementRecord& e = ElementTable.at(element);
        auto key = [](const LoadRecord& l, const std::string& name) {
            return "Key" + std::to_string(l.LoadCase) + name;
        };
        for (size_t k = 1; k < e.PointLoads.size(); ++k) {
            const LoadRecord& l = CLoadTable.at(e.PointLoads[k]);
            const std::string& name = names.at(l.LoadType - 1);
            AddLoadNode(tree, key(l, name),
                        name + " = " + SingleText(l.Q1) + ", A = " + SingleText(l.A));
        }
        for (size_t k = 1; k < e.DistLoads.size(); ++k) {
            const LoadRecord& l = DLoadTable.at(e.DistLoads[k]);
            const std::string& name = names.at(l.LoadType + (plate ? 1 : 3) - 1);
            AddLoadNode(tree, key(l, name),
                        name + "1 = " + SingleText(l.Q1) + ", " + name + "2 = " + SingleText(l.Q2) +
                            ", A = " + SingleText(l.A) + ", L = " + SingleText(l.L));
        }
        for (size_t k = 1; k < e.TempLoads.size(); ++k) {
            const LoadRecord& l = TLoadTable.at(e.TempLoads[k]);
            AddLoadNode(tree, key(l, "T"),
                        "Tinf = " + SingleText(l.Q1) + ", Tsup = " + SingleText(l.Q2));
        }
    });
    return tree;
}
