#pragma once

// The seismic variant of the foundation slab (p + "dss"): the foundation
// document with every element's Winkler constant (the soil's modulus of
// subgrade reaction, columns 36 to 45 of the element line, no decimals)
// multiplied by the factor for the earthquake cases; every other byte as
// it was.

#include <string>
#include <string_view>

namespace quarnel::project {

// The bytes of the seismic variant of the document's bytes. Raises 62 for a
// document that ends before its last element and 13 for a count or a
// Winkler constant that is no number.
std::string SeismicFoundation(std::string_view document, double factor);

// The load cases of the document: columns 31 to 35 of its counts line.
int FoundationLoadCases(std::string_view document);

} // namespace quarnel::project
