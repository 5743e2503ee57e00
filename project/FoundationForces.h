#pragma once

// The result listing of the foundation slab (p + "ps0") merged from the
// listings of its two zup runs: the static variant (p + "psv") and the
// seismic variant with the raised Winkler constants (p + "pss").
//
// The earthquake cases (a case heading holding "EMETP") are taken from the
// seismic variant, all other cases from the static one; the combination
// factors are those of the static listing. The element forces of every
// combination are then formed again, per element end, for each of M, T and
// Q, with v(m) = value(m)·factor(m, k):
//   S = sgn(Σe) · √|Σe|, Σe = Σ over the earthquake cases of sgn(factor)·v²,
//   then S + Σ over the other cases of v,
// the signed square root of the sum of squares of the earthquake forms
// followed by the linear sum. M and T in force times length, Q in force; a
// moment at the face of a rigid zone is used where the listing gives one.

#include <string>
#include <string_view>

namespace quarnel::project {

// The merged listing's bytes. Raises FoundationStop "Грешка при четене на
// данни за комбинаци." for a factor line of the wrong length, and a
// ProgramError for listings that end early, do not match each other line
// for line, or hold no number where one belongs.
std::string CombineFoundationForces(std::string_view staticListing,
                                    std::string_view seismicListing);

} // namespace quarnel::project
