// Reading a document of the project (a VNK frame, a floor plate, the
// foundation) from disk into a model of the caller's own, outside the
// document window: the model block without its loads and without the
// progress texts, nothing picked (all three pick filters off). A plate
// document also gives its plate block (behind a version line of 5.0 or
// later) and, when its joint-names companion exists, the names of its
// joints.
//
// Failure rules: a file that cannot be read raises 53; a malformed or
// truncated one raises the DocumentFormatError naming its line.
#pragma once

#include <string>

class clsFrame;

namespace quarnel::project {

void ReadFrameModel(const std::string& path, clsFrame& frame);
void ReadPlateModel(const std::string& path, const std::string& jointNames, clsFrame& frame);

} // namespace quarnel::project
