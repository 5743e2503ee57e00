#pragma once

// The run of the replication dialog apart from its widgets: what the user
// chose, how many steps and passes that makes, the plane map of one step
// from two picked points, and the run itself over a document.

#include "shell/Neighbours.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::dialogs {

enum class Operation { Move, Rotate, Scale, Mirror };
// How the picked points give the copies: the picked vector is one step
// (Unit) or the whole run (Total), or every copy's point is picked.
enum class Distribution { Unit, Total, OneByOne };

struct ReplicationChoice {
    Operation operation = Operation::Move;
    Distribution distribution = Distribution::Unit;
    std::string copies = "1"; // the copies box as typed
    bool copy = false;        // copies are made; else the selection moves
};

// The whole number in the copies box: the number read as Functions::NumVal
// reads it (no number reads 0), rounded to the nearest, halves to even.
std::int32_t CopiesCount(std::string_view text);

// A run: `steps` applications of the map in each of `passes` passes, each
// pass from its own pair of points.
struct ReplicationPlan {
    bool copy = false;
    std::int32_t steps = 1;
    std::int32_t passes = 1;
};
ReplicationPlan PlanOf(const ReplicationChoice& choice);

// The map of one step of `steps` from the base point (x1, y1) to the next
// point (x2, y2): a move by the vector (with Total, by its steps-th part); a
// rotation about the base point by the direction angle of the vector over
// steps; a scale about the base point by the vector's length; a mirror
// across the line through the two points. None for a scale factor of 0.
std::optional<shell::AffineStep> StepOf(Operation operation, Distribution distribution,
                                        std::int32_t steps, bool copy, float x1, float y1,
                                        float x2, float y2);

// The prompts of the base point and of the next point.
struct PointPrompts {
    std::string_view base, next;
};
PointPrompts PromptsOf(Operation operation);

// Picks the points in the document's view and applies the map to every
// drawing layer, the model's joints (or, when copying, its selected
// elements) and the construction layer, under one undo copy taken after
// the base point. A cancelled next point keeps the passes done and
// deselects everything; a scale factor of 0 ends the run where it is.
void Replicate(shell::frmDocument& document, const ReplicationChoice& choice);

} // namespace quarnel::dialogs
