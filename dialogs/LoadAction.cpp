#include "dialogs/LoadAction.h"

#include <algorithm>

namespace quarnel::dialogs {

std::int32_t FirstListedCase(std::int32_t structureType) {
    // A building frame's own cases: earthquake, wind, temperature.
    constexpr std::int32_t BuildingFrame = 3, OwnCases = 3;
    return structureType == BuildingFrame ? OwnCases + 1 : 1;
}

std::vector<std::string> ListedCases(const std::vector<std::string>& cases, std::int32_t first) {
    std::vector<std::string> names;
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 1)); i < cases.size(); ++i)
        names.push_back(cases[i].substr(0, cases[i].find('\t')));
    return names;
}

LoadMessages MessagesFor(const std::string& objects, const std::string& onto) {
    return {"Товарът добавен към маркираните " + objects + ".",
            "Товарът изтрит от маркираните " + objects + ".",
            "Товарът приложен " + onto + " маркираните " + objects + "."};
}

std::optional<LoadChange> ChangeOf(LoadAction action, std::vector<float> values,
                                   const LoadMessages& messages) {
    switch (action) {
    case LoadAction::Add:
        if (std::ranges::all_of(values, [](float value) { return value == 0; })) return {};
        return LoadChange{std::move(values), false, messages.added};
    case LoadAction::Delete:
        std::ranges::fill(values, 0.f);
        return LoadChange{std::move(values), true, messages.deleted};
    case LoadAction::Replace:
        return LoadChange{std::move(values), true, messages.replaced};
    }
    return {};
}

} // namespace quarnel::dialogs
