// The selection criteria text of a report page: terms "KEY=value", the
// second and later ones preceded by " AND " or " OR ", any one preceded by
// "NOT " (after its connector), as the page dialog builds it one term at a
// time. The keys: DIR direction, TYP element type, SEC section, MAT
// material, OFF rigid zones, BEA beam.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnel::report {

// The items of the dialog's lists, by index.
enum class CriterionConnector { None = 0, And = 1, Or = 2 };
enum class CriterionComparison { Equal = 0, NotEqual = 1 };
inline constexpr std::string_view CriterionKeys[] = {"DIR", "TYP", "SEC", "MAT", "OFF", "BEA"};

// The criteria text with one term more: the connector (none for the first
// term), "NOT " when the comparison is "not equal", the key of list index
// `key`, "=" and the value as typed. nullopt when no key is chosen (an index
// outside the keys); a connector index outside the list counts as none.
std::optional<std::string> AddCriterion(std::string_view criteria, int connector, int key,
                                        int comparison, std::string_view value);

} // namespace quarnel::report
