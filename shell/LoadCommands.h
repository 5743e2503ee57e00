#pragma once

#include <string>

namespace quarnel::shell {

class frmDocument;

// LOAD opens the load window of its option: "J"/"JOINT" joint loads,
// "PO"/"POINT" point loads, "L"/"LINE" distributed loads, "A"/"AREA" area
// loads on the plate areas, "T"/"TEMP" temperature loads, "PR"/"PRE" the
// preliminary loads of the construction layer. Each option first sets which
// loads the model draws, its labels and which kinds of objects a pick may
// take, and closes the other tool windows; it runs only while its menu item
// is enabled. Without an option, or with a word that is none, the option is
// asked until one matches or the answer is empty. An option whose window is
// not part of the build says so and changes nothing. COMB opens the
// combination table.
class LoadCommands {
public:
    // Adds LOAD (when a load window is in the build) and COMB (when the
    // combination table is) to the document window's command table.
    explicit LoadCommands(frmDocument& document);

    void Command_LOAD(std::string argument);
    void Command_COMB();
    // LOAD PRE: the construction layer shows its loads, the other tool
    // windows close and the area-load window opens on the layer's selected
    // elements.
    void Load_Pre();

private:
    // Runs the option's routine; false when the text is no option.
    bool RunOption(const std::string& option);
    void Load_Joint();
    void Load_Point();
    void Load_Line();
    void Load_Area();
    void Load_Temp();

    frmDocument& document_;
};

} // namespace quarnel::shell
