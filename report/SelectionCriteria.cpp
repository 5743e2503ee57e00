#include "report/SelectionCriteria.h"

#include <iterator>

namespace quarnel::report {

std::optional<std::string> AddCriterion(std::string_view criteria, int connector, int key,
                                        int comparison, std::string_view value) {
    if (key < 0 || key >= static_cast<int>(std::size(CriterionKeys))) return std::nullopt;
    std::string term(criteria);
    if (!criteria.empty()) {
        if (connector == static_cast<int>(CriterionConnector::And)) term += " AND ";
        if (connector == static_cast<int>(CriterionConnector::Or)) term += " OR ";
    }
    if (comparison == static_cast<int>(CriterionComparison::NotEqual)) term += "NOT ";
    term += CriterionKeys[key];
    term += '=';
    term += value;
    return term;
}

} // namespace quarnel::report
