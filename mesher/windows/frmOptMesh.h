#pragma once

#include <QColor>
#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class clsFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;

namespace quarnel::shell {
class frmDocument;
struct ShellServices;
}

namespace quarnel::mesher {

// "Оптимално преномериране": renumbers the model's joints breadth-first from
// a corner or a chosen joint, for a narrow band of the stiffness matrix, and
// draws the band profile before (grey) and after (green) the renumbering.
// Each "Старт" renumbers the model at once, from the numbering then current.
class frmOptMesh final : public QDialog {
    Q_OBJECT

public:
    // The picture of the profiles: a square of 4000 twips (1440 to the inch
    // at the screen's logical resolution), one row a joint, the first joint
    // at the top left.
    static constexpr double PictureTwips = 4000;

    explicit frmOptMesh(QWidget* owner);

    // NUM: the dialog over the document's model, shown modally over the
    // main window; the document is changed once a renumbering has run, and
    // the view shows the new numbers.
    static void ShowModal(shell::frmDocument& document);

    // Keeps the model, takes the profile of its numbering as it stands and
    // draws it.
    void Display(clsFrame& frame);
    // "Старт": renumbers from the joint typed (0 or a number that is no
    // joint: from the chosen corner) and draws the new profile beside the old.
    void cmdStart_Click();

    // Band profiles, entries 1..n by joint number: 1 + the most by which a
    // neighbour's number exceeds the joint's. NewProfile holds only entry 0
    // until the first "Старт".
    const std::vector<std::int32_t>& OldProfile() const { return oldProfile_; }
    const std::vector<std::int32_t>& NewProfile() const { return newProfile_; }
    bool Renumbered() const { return Rows(newProfile_) > 0; }

    // The statistics of a profile of n joints and band width w:
    // "Ширина: " w in 4 columns, "; Размер: " the stored entries of the
    // band, 3 n w − w (w − 1) / 2, in 8 columns.
    static std::string ProfileText(std::int64_t n, std::int64_t w);

private:
    static std::int32_t Rows(const std::vector<std::int32_t>& profile) {
        return static_cast<std::int32_t>(profile.size()) - 1;
    }
    void DrawProfiles();
    // One profile: a box per joint from the diagonal over its band width and
    // the edge of the constant band of the largest width; returns that width
    // (0 for an empty profile, which draws nothing).
    std::int32_t DrawProfile(QPainter& painter, const std::vector<std::int32_t>& profile,
                             QColor outline, QColor fill, QColor edge) const;
    void UpdateStartControls();

    clsFrame* frame_ = nullptr;
    // The document of NUM, whose window shows the renumbering as busy work;
    // none for a dialog made on its own.
    shell::frmDocument* document_ = nullptr;
    std::vector<std::int32_t> oldProfile_{0}, newProfile_{0};
    QLabel* lblSizeOld_ = nullptr;
    QLabel* lblSizeNew_ = nullptr;
    QLabel* pcr_ = nullptr;
    QRadioButton* optCorner_ = nullptr;
    QRadioButton* optJoint_ = nullptr;
    QRadioButton* optLeft_ = nullptr;
    QRadioButton* optRight_ = nullptr;
    QRadioButton* optBottom_ = nullptr;
    QRadioButton* optTop_ = nullptr;
    QLineEdit* txtJoint_ = nullptr;
};

// Sets the shell's `optimalNumbering`.
void InstallOptimalNumbering(shell::ShellServices& services);

} // namespace quarnel::mesher
