#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QListWidget;

namespace quarnel::dialogs {

// "Избери": the candidate picker. When a click in the drawing hits several
// joints or several elements, their numbers are listed with a tick box each
// and the user ticks the ones meant. Enter, Esc and the close box all end the
// choice and keep the ticks.
class frmSelect final : public QDialog {
    Q_OBJECT

public:
    // Shows the candidates (entries 1..n, entry 0 unused), each as the label
    // followed by its number (" Възел " 12), modally over the owner, and
    // leaves in the list only the ticked ones, in the candidates' order (an
    // upper bound of 0 when none is ticked).
    static void SelectWhat(QWidget* owner, std::vector<std::int32_t>& oldList,
                           const std::string& text);

    frmSelect(QWidget* owner, const std::vector<std::int32_t>& candidates,
              const std::string& text);

    // The ticked candidates, entries 1..k in the candidates' order.
    std::vector<std::int32_t> Ticked() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every way of closing keeps the ticks.
    void reject() override { accept(); }

private:
    std::vector<std::int32_t> candidates_;
    QListWidget* List_ = nullptr;
};

} // namespace quarnel::dialogs
