#pragma once

#include <functional>

class QWidget;

namespace quarnel::shell {

class frmDocument;
struct SelectionKinds;

// One change of the document made from a tool window: the window remembers
// its place and hides, the commands are frozen, the objects of the kinds are
// selected (an existing selection is taken as it is), the caller takes its
// undo copy (`backUp`) and makes the change (`set`), the selection is
// cleared, the freeze is released and the window shows again at its place.
// A cancelled or empty pick takes no undo copy and changes nothing; an error
// is reported and the freeze is released before the window comes back.
// True when the change was made.
bool ChangeSelected(frmDocument& document, QWidget& window, const SelectionKinds& kinds,
                    const std::function<void()>& backUp, const std::function<void()>& set);
// The same, with a last word on the picked objects before the undo copy:
// when `accept` says no, nothing changes and the selection stays, so that a
// corrected value can go to the same objects.
bool ChangeSelected(frmDocument& document, QWidget& window, const SelectionKinds& kinds,
                    const std::function<bool()>& accept, const std::function<void()>& backUp,
                    const std::function<void()>& set);

} // namespace quarnel::shell
