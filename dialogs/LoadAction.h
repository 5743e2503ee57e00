// What the load windows share apart from their controls: which load cases
// they list, and what each of their three commands does with the values
// read from the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::dialogs {

// The case number of a load window's first list entry: 4 in a frame of a
// building system (document kind 3), whose cases 1 to 3 are the building's
// own "E", "W" and "T", else 1.
std::int32_t FirstListedCase(std::int32_t structureType);

// The names of the cases `first` to n of the case texts (entry 0 empty),
// each cut before its first TAB (a case may carry its self-weight factor
// after one); empty when there are fewer cases.
std::vector<std::string> ListedCases(const std::vector<std::string>& cases, std::int32_t first);

// The menu commands of a load window, by their index.
enum class LoadAction { Add = 1, Delete = 2, Replace = 3 };

// The status lines of the three commands.
struct LoadMessages {
    std::string added, deleted, replaced;
};
// The messages for the selected objects of the word (elements "елементи",
// joints "възли", plate areas and layer objects "обекти"); `onto` is the
// preposition of the replaced message ("на", or "върху" for point loads).
LoadMessages MessagesFor(const std::string& objects, const std::string& onto = "на");

// The refusal of Add with a load that is zero.
inline constexpr const char* ZeroLoadRefusal = "Стоп!Товарът е нулев.";

// What a command does to the selected objects: the values to set, whether
// they replace the objects' loads of the case (and direction) or are added
// to them, and the message reported before the change.
struct LoadChange {
    std::vector<float> values;
    bool replace = false;
    std::string message;
};

// The change of the command on the load values read from the window (the
// values a zero load is told by: q1 and q2, the one value, or the two
// temperatures). Add adds the values; Delete replaces with zeros, which
// removes; Replace replaces. Add of a load whose values are all 0 is
// refused: no change.
std::optional<LoadChange> ChangeOf(LoadAction action, std::vector<float> values,
                                   const LoadMessages& messages);

} // namespace quarnel::dialogs
