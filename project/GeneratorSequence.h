#pragma once

// The generator of the Floors page: the storey masses, the VNK frames, the
// links and the load transfer from the plates, each as its check box asks,
// in that order. The links and the load transfer come from their own
// command groups; a build without one skips its step and says so.

#include <functional>
#include <utility>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class LinksCommands;
class LoadTransferCommands;
class ProjectData;

class GeneratorSequence {
public:
    // The check boxes of the generator and its tolerance (`txtTol`).
    struct Steps {
        bool Masses = true, VLS = true, Links = true, LoadVLS = false;
        float Tolerance = 0.1f;
    };
    // The steps of this build: the masses and the frame generators (true
    // when they failed), the links and the load transfer (null: not built).
    struct Generators {
        std::function<bool()> Masses;
        std::function<bool(float tolerance)> VLS;
        LinksCommands* Links = nullptr;
        LoadTransferCommands* LoadTransfer = nullptr;
    };

    GeneratorSequence(const ProjectData& data, platform::Prompter& prompter, Generators generators)
        : data_(data), prompter_(prompter), generators_(std::move(generators)) {}

    // With the frames ticked, asks first whether every VNK may be
    // overwritten; a project of more than 15 plates is refused. The load
    // transfer runs only when no step before it failed. Any failure ends
    // with the box that sends the user to the messages. True when a step
    // failed.
    bool Run(const Steps& steps);

private:
    const ProjectData& data_;
    platform::Prompter& prompter_;
    Generators generators_;
};

// The box and its title before the VNK documents are overwritten.
extern const char* const kOverwriteAllVLS;
extern const char* const kVLSGeneratorTitle;
// The box of a project of more plates than the generators take.
extern const char* const kTooManyPlates;
constexpr int kGeneratorPlateMax = 15;

} // namespace quarnel::project
