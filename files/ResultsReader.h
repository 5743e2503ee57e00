// Reading the solver's result listing into the model (the POST command).
//
// The listing (files/ResultsListing.h) gives, per result row, the joint
// displacements, the support reactions and the element end forces of every
// load case and the element end forces of every combination. The reader
// stores them in the model:
//   - PostCases: the load-case rows 1..n, then the combination rows;
//   - JointRecord::Displacements: per row U, V, PHI (grillage PHI X, PHI Y,
//     W), the printed values divided by 1000 (m and rad);
//   - Reactions: one row per supported joint, per result row RX, RY, RM
//     (grillage RMx, RMy, RZ) as printed, the second with its sign reversed;
//   - ElementRecord::EndM, EndN, EndQ: per row and end as printed; the moment
//     at the face of a rigid zone replaces M at an end that has one.
// A plane frame or grillage also gets the document's combinations of the
// displacements and reactions, formed here (the solver prints only the
// combined element forces): with f_i the factor of case i, the earthquake
// cases (names holding the Latin letters "EMETP") combine by the signed square
// root of the sum of signed squares, sgn(S) sqrt|S| with
// S = sum sgn(f_i) (f_i v_i)^2, and the other cases add linearly on top,
// wherever the earthquake cases stand in the case list. They are formed in
// double precision and stored as Singles.
//
// A listing that cannot be trusted stores nothing: the model keeps no result
// rows and the user gets the reason. So is a listing whose values are sound
// but combine beyond single precision. A listing whose combination count
// differs from the document's is read, with a message, and its combination
// rows get no displacements or reactions (their slots do not exist). So is a
// listing that ends after its last load case without the solvers' end-of-run
// line while the document has combinations (a run that stopped there): its
// load cases are read, and the message says the run was cut short.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>

class clsFrame;

namespace quarnel::files {

// Reads an open listing into the model. True when at least one load case was
// read and the listing is sound; every failure is reported through
// Global::Message.
bool ReadPost(clsFrame& frame, std::istream& listing);

// The factor with which load case `loadCase` enters result row `row`: 0 for
// a sub-row of a building-frame combination and for the building-system rows
// (wind, earthquake form, temperature); the document's factor for a
// combination row; 1 for the row's own load case and 0 for another.
float GetCaseFactor(const clsFrame& frame, int32_t row, int32_t loadCase);

// The local time of a file as the messages give it ("18.12.2026 02:55:16").
std::string FileTimeText(std::filesystem::file_time_type time);

// The non-window part of POST for the document `documentName`: finds its "p"
// listing, warns when it is older than the document, reads it, enters the
// post-processor stage and, for a building frame, reads the project's column
// loads, and writes the results page (ResultsHtml). `saved` is the document
// window's flag of no unsaved changes. True on success; false also when the
// page could not be written (a style sheet missing): the stage is then the
// one before and no page is left.
bool ReadResults(clsFrame& frame, const std::string& documentName, bool saved);

// The file the results window shows of the document `documentName`: its "p"
// listing, or with `html` the listing's results page. Empty, after the
// message, when the document is untitled or not on disk (an untitled
// document has no listing, saved or not) or the file does not exist.
std::string PostFileName(const std::string& documentName, bool saved, bool html);

} // namespace quarnel::files
