// clsFrame: joint names with their companion file, and the storey and group
// links of a frame of a building project.
#include <istream>
#include <ostream>
#include <unordered_map>
#include <utility>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/CodePage.h"
#include "platform/Utf8Text.h"

namespace text = quarnel::platform;

namespace {

void RequireJoints(const LongList& joints, int32_t count) {
    for (size_t k = 1; k < joints.size(); ++k)
        if (joints[k] < 1 || joints[k] > count)
            quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange,
                                "Стоп!Несъществуващ възел " + std::to_string(joints[k]) + ".");
}

// A joint number of columns 1 to 5: blanks and digits only.
bool WholeNumberField(const std::string& field) {
    bool digit = false;
    for (char c : field) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != ' ')
            return false;
    }
    return digit;
}

} // namespace

void clsFrame::SetJointName(const std::string& name, int32_t joint) {
    quarnel::Guard([&] {
        if (name == "SUP") {
            for (int32_t j = 1; j <= Rows(JointTable); ++j) {
                JointRecord& p = JointTable[j];
                if (p.Name.empty()) continue;
                if (p.Support >= 0 && p.Support <= Rows(SpringTable)) --SpringTable[p.Support].Use;
                p.Support = 3;
                ++SpringTable.at(3).Use;
            }
            return;
        }
        if (joint == 0) {
            // No selected joint: nothing is named.
            if (Rows(SelJoints) == 0) return;
            joint = SelJoints[1];
        }
        NameJoints({{name, joint}});
    });
}

void clsFrame::NameJoints(const std::vector<std::pair<std::string, int32_t>>& names) {
    quarnel::Guard([&] {
        LongList joints{0};
        for (const auto& entry : names)
            joints.push_back(entry.second);
        RequireJoints(joints, Rows(JointTable));
        const auto written = [](const std::string& name) {
            return name == "K0" ? std::string() : name;
        };
        // A name is taken from the joint that holds it: from the joints of
        // the model in one pass, then from a joint named earlier in the list.
        std::unordered_map<std::string, int32_t> holder;
        for (const auto& entry : names)
            if (const std::string text = written(entry.first); !text.empty())
                holder.emplace(text, 0);
        if (!holder.empty())
            for (int32_t j = 1; j <= Rows(JointTable); ++j)
                if (holder.count(JointTable[j].Name) != 0) JointTable[j].Name.clear();
        for (const auto& [name, joint] : names) {
            const std::string text = written(name);
            if (!text.empty()) {
                int32_t& previous = holder[text];
                if (previous != 0 && JointTable[previous].Name == text)
                    JointTable[previous].Name.clear();
                previous = joint;
            }
            JointTable[joint].Name = text;
        }
    });
}

void clsFrame::SaveJointNames(std::ostream& file) const {
    quarnel::Guard([&] {
        for (int32_t j = 1; j <= Rows(JointTable); ++j) {
            const std::string& name = JointTable[j].Name;
            if (name.empty()) continue;
            file << text::EncodeText(quarnel::Functions::FL(j, 5) + " " + name,
                                     text::CodePage::Windows1251)
                 << "\r\n";
        }
        if (!file) quarnel::RaiseError(quarnel::ErrorNumber::DeviceIoError);
    });
}

namespace {

// One line of the joint-names file: the joint (1..joints) and its name.
std::pair<int32_t, std::string> JointNameLine(std::string bytes, int32_t joints) {
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    const std::string line = text::DecodeText(bytes, text::CodePage::Windows1251);
    if (text::Len(line) < 6 || !WholeNumberField(text::Mid(line, 1, 5)))
        quarnel::RaiseError(quarnel::ErrorNumber::TypeMismatch);
    const double j = quarnel::Functions::NumVal(text::Mid(line, 1, 5));
    if (j < 1 || j > joints) quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
    return {static_cast<int32_t>(j), text::Mid(line, 7)};
}

} // namespace

std::vector<std::pair<int32_t, std::string>> clsFrame::JointNamesOf(std::istream& file,
                                                                   int32_t joints) {
    std::vector<std::pair<int32_t, std::string>> names;
    for (std::string bytes; std::getline(file, bytes);)
        names.push_back(JointNameLine(bytes, joints));
    return names;
}

void clsFrame::ReadJointNames(std::istream& file) {
    quarnel::Guard([&] {
        for (std::string bytes; std::getline(file, bytes);) {
            const auto [joint, name] = JointNameLine(bytes, Rows(JointTable));
            JointTable[joint].Name = name;
        }
    });
}

void clsFrame::SetJointNames(const std::vector<std::pair<int32_t, std::string>>& names) {
    for (const auto& [joint, name] : names)
        JointTable[joint].Name = name;
}

void clsFrame::AddFloor(const LongList& joints) {
    quarnel::Guard([&] {
        RequireJoints(joints, Rows(JointTable));
        FloorLinkRecord row;
        row.Joints = joints.empty() ? LongList{0} : joints;
        FloorTable.push_back(row);
    });
}

void clsFrame::GetFloor(int32_t i, LongList& joints) const {
    if (i < 1 || i > Rows(FloorTable))
        quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
    joints = FloorTable[i].Joints;
}

void clsFrame::AddGroup(int32_t number, float x, const LongList& joints) {
    quarnel::Guard([&] {
        RequireJoints(joints, Rows(JointTable));
        GroupLinkRecord row;
        row.Number = number;
        row.X = x;
        row.Joints = joints.empty() ? LongList{0} : joints;
        GroupTable.push_back(row);
    });
}

void clsFrame::GetGroup(int32_t i, int32_t& number, float& x, LongList& joints) const {
    quarnel::Guard([&] {
        const GroupLinkRecord& row = GroupTable.at(i);
        if (i < 1) quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        number = row.Number;
        x = row.X;
        joints = row.Joints;
    });
}
