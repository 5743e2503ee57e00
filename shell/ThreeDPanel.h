#pragma once

#include <QWidget>

#include <string_view>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;

namespace quarnel::shell {

class UpDown;

// The main window's 3-D panel, shown while the 3-D window is active: the
// display switches, the view toolbar, the two view angles, the limits box
// and the list of the scene's groups (entry k−1 is group k). The controls
// start as a new run has them; the 3-D view binds their handlers.
class ThreeDPanel : public QWidget {
    Q_OBJECT

public:
    explicit ThreeDPanel(QWidget* parent);

    // A button of the view toolbar by its key ("ZoomIn", "ZoomOut",
    // "ZoomWindow", "ZoomLimits", "Pan"); null for another key.
    QAction* ViewButton(std::string_view key) const;

    // " Екран"
    QCheckBox* chkPerspective = nullptr;
    QToolBar* tbr3DView = nullptr;
    // " Зрителен ъгъл": degrees from the X axis and from the XY plane.
    QLineEdit* txtAlpha = nullptr;
    UpDown* udAlpha = nullptr;
    QLineEdit* txtBeta = nullptr;
    UpDown* udBeta = nullptr;
    QCheckBox* chkFit = nullptr;
    // " Граници"
    QLineEdit* txtXmin = nullptr;
    QLineEdit* txtXmax = nullptr;
    QLineEdit* txtYmin = nullptr;
    QLineEdit* txtYmax = nullptr;
    QLineEdit* txtZmin = nullptr;
    QLineEdit* txtZmax = nullptr;
    QPushButton* cmdSetLimits = nullptr;
    QPushButton* cmdResetLimits = nullptr;
    // " Чертай"
    QCheckBox* chkPoints = nullptr;
    QCheckBox* chkLabels = nullptr;
    QCheckBox* chkLines = nullptr;
    QCheckBox* chkOutline = nullptr;
    QCheckBox* chkShade = nullptr;
    QListWidget* lstSelect = nullptr;
    QPushButton* cmd3DAll = nullptr;
    QPushButton* cmd3DNone = nullptr;
    QPushButton* cmd3DInvert = nullptr;
    QPushButton* cmd3DVLS = nullptr;
    QPushButton* cmd3DPlates = nullptr;
    QPushButton* cmd3DBeams = nullptr;
    QPushButton* cmd3DColumns = nullptr;

private:
    QWidget* ScreenSection();
    QWidget* AnglesSection();
    QWidget* LimitsSection();
    QWidget* DrawSection();
};

} // namespace quarnel::shell
