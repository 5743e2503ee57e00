#include "report/ReportPage.h"

namespace quarnel::report {

void ReportPage::SetResults(BoxState state) {
    results_ = state;
    if (state == BoxState::Checked) reinforcement_ = BoxState::Unchecked;
}

void ReportPage::SetReinforcement(BoxState state) {
    reinforcement_ = state;
    if (state == BoxState::Checked) results_ = BoxState::Unchecked;
}

} // namespace quarnel::report
