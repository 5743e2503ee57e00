// A VNK frame document written for the tests of the project's commands.
#pragma once

#include "files/DeckText.h"
#include "files/ModelBlockWriter.h"
#include "model/clsFrame.h"

#include <string>
#include <vector>

namespace quarnel::project::testing {

// The built-in support row fixed in every direction.
inline constexpr std::int32_t kFixed = 7;

// A VNK frame of two storeys: joint 1 fixed at (0, 0), joints 2 (0, 3) and
// 3 (0, 6) on storeys 1 and 2, the columns 1 (1-2) and 2 (2-3), one load
// case after the building cases E, W and T (all off). Only the model block
// is written, as the solvers read it.
inline void WriteFrame(const std::string& path) {
    clsFrame frame;
    frame.SetStructureType(3);
    for (const float y : {0.f, 3.f, 6.f}) frame.SetJoint(0, 0, y);
    frame.JointTable[1].Support = kFixed;
    ++frame.SpringTable[kFixed].Use;
    frame.SetElement(0, 1, 2, 3, 1, 1, 0, 0);
    frame.SetElement(0, 2, 3, 3, 1, 1, 0, 0);
    for (const int32_t joint : {2, 3}) frame.AddFloor({0, joint});
    frame.CaseNames = {"", "E", "W", "T", "Вертикален товар"};
    frame.ComboMatrix.assign(5, std::vector<float>(1, 0.f));
    files::DeckWriter out;
    files::ModelBlockWriter::Save(out, frame);
    files::DeckWriter::WriteBytes(path, out.Bytes());
}

} // namespace quarnel::project::testing
