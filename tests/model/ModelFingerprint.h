// The whole state of a model's tables as one text, to compare two models.
#pragma once

#include <sstream>
#include <string>

#include "model/clsFrame.h"

namespace model_test {

inline std::string Fingerprint(clsFrame& f) {
    std::ostringstream o;
    auto list = [&o](const LongList& l) {
        o << "[";
        for (int32_t v : l)
            o << v << " ";
        o << "]";
    };
    for (size_t r = 1; r < f.JointTable.size(); ++r) {
        const JointRecord& p = f.JointTable[r];
        o << "J" << p.Id << "," << p.Use << "," << p.Name << "," << p.Support << "," << p.X << ","
          << p.Y;
        list(p.JLoads);
    }
    for (const ElementRecord& e : f.ElementTable) {
        o << "\nE" << e.Id << "," << e.Use << "," << e.End1 << "," << e.End2 << "," << int(e.Type1)
          << "," << int(e.SecType) << "," << e.Material << "," << e.Section << "," << e.Offset
          << "," << e.Winkler << "," << e.Beam << "," << e.Length << "," << e.Concrete << ","
          << e.Bars << "," << e.Hoops << "," << e.Steel;
        o << ";" << e.L << "," << e.LeffY << "," << e.LeffZ << "," << e.LeffB << ","
          << int(e.LoadPos) << "," << e.LoadType << "," << e.A1 << "," << e.a2 << "," << e.c
          << "," << int(e.nw) << "," << e.Plate << "," << e.Symmetry << ";";
        for (const WorkingFactors& factors : e.GAMA)
            for (float g : factors)
                o << g << " ";
        list(e.PointLoads);
        list(e.DistLoads);
        list(e.TempLoads);
    }
    for (const auto* t : {&f.JLoadTable, &f.CLoadTable, &f.DLoadTable, &f.TLoadTable})
        for (const LoadRecord& l : *t)
            o << "\nL" << l.Use << "," << l.LoadCase << "," << l.LoadType << "," << l.Q1 << ","
              << l.Q2 << "," << l.A << "," << l.L << "," << l.Auto;
    // Property rows from 1: the use count of row 0 means nothing.
    for (size_t r = 1; r < f.MaterialTable.size(); ++r)
        o << "\nM" << f.MaterialTable[r].E << "," << f.MaterialTable[r].Use;
    for (size_t r = 1; r < f.SectionTable.size(); ++r)
        o << "\nG" << f.SectionTable[r].I << "," << f.SectionTable[r].Use;
    for (size_t r = 1; r < f.TSectionTable.size(); ++r)
        o << "\nR" << f.TSectionTable[r].B << "," << f.TSectionTable[r].H << ","
          << f.TSectionTable[r].Use;
    for (size_t r = 1; r < f.OffsetTable.size(); ++r)
        o << "\nZ" << f.OffsetTable[r].DX1 << "," << f.OffsetTable[r].DX2 << ","
          << f.OffsetTable[r].Use;
    for (size_t r = 1; r < f.SpringTable.size(); ++r)
        o << "\nK" << f.SpringTable[r].Kx << "," << f.SpringTable[r].Use;
    for (int32_t r = 1; r <= f.SSections().Count(); ++r)
        o << "\nS" << f.SSections().Row(r).ID << "," << f.SSections().Row(r).Use;
    for (const auto* t : {&f.ConcreteTypes, &f.SteelTypes})
        for (const DesignMaterialRecord& d : *t)
            o << "\nD" << d.Name << "," << d.Use;
    for (const PlateAreaRecord& a : f.AreaTable) {
        o << "\nA" << a.Section << "," << a.Selected;
        list(a.Joints);
        for (float q : a.Loads)
            o << q << " ";
    }
    // The derived member lists of the thickness and beam rows.
    for (const PlateThicknessRecord& t : f.AreaSectionTable) {
        o << "\nT" << t.H;
        list(t.Areas);
    }
    for (const PlateBeamRecord& b : f.BeamTable) {
        o << "\nB" << b.B << "," << b.H << "," << b.Up;
        list(b.Elements);
    }
    for (const auto* t : {&f.FloorTable, &f.GroupTable})
        for (const FloorLinkRecord& r : *t) {
            o << "\nF" << r.Number;
            list(r.Joints);
        }
    for (const LongList* l : {&f.SelJoints, &f.UnselJoints, &f.SelElements, &f.UnselElements,
                              &f.SelAreas, &f.UnselAreas})
        list(*l);
    return o.str();
}

} // namespace model_test
