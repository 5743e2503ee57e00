// The column reactions file of a building project (ColumnReactionsFile,
// p.K beside p.dvk): the vertical force of every named column at every
// storey, from the plates' support reactions of that storey and of all the
// storeys above it, per user case and per combination. For the engineer to
// read, and read back by the foundation loading by the positions of its
// columns.
//
// Layout (Windows-1251, CR LF; the Latin capitals of the fixed texts stand as
// written):
//   "OПOPHИ PEAKЦИИ B KOЛOHИ", an empty line;
//   per storey from the top down: "ETAЖ" + the storey's number + " H = " +
//   its height ("0.00"); an empty line;
//   per result, the user cases first and then the combinations: an empty
//   line, "CЪCTOЯHИE" + the case's name or "KOMБИHAЦИЯ" + the combination's
//   number, an empty line, the header "ET.\K" and four blanks followed by
//   every column's name in 10 columns (cut when longer), then per storey
//   from the top down its number in 3 columns and per column 10 columns: the
//   column's running sum (F10.3) where the column has a joint on the
//   storey's plate and a force there, else blanks.
// So column c has its name in the header's columns 10 + 10(c - 1) to
// 19 + 10(c - 1) and its forces in columns 4 + 10(c - 1) to 13 + 10(c - 1).
// A running sum starts at the top storey and adds the column's force on the
// plate of every storey down, printed or not.
#pragma once

#include "project/ColumnList.h"
#include "project/ProjectData.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarnel::project {

// p.K of the project p.dvk, its letter in the case of the extension's first
// letter: house.dvk gives house.k, HOUSE.DVK gives HOUSE.K. Raises 5 for a
// name without a three-letter extension.
std::string ColumnReactionsFileName(std::string_view project);

// The file's bytes for the project's storeys, user cases and combinations;
// the columns' values per plate and result as the load transfer took them
// (results 1 .. nCases the user cases, then the combinations).
std::string ComposeColumnReactions(const ProjectData& data,
                                   const std::vector<ColumnEntry>& columns);

} // namespace quarnel::project
