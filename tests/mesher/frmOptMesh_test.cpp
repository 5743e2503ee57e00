// The optimal joint renumbering dialog on a hand-numbered 3 × 3 grid. Every
// profile and numbering below is worked out by hand: BW(k) = 1 + the most
// by which a neighbour's number exceeds k, and the breadth-first walk visits
// a joint's neighbours in the order of the elements that join them.

#include "mesher/windows/frmOptMesh.h"
#include "model/clsFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using quarnel::mesher::frmOptMesh;

namespace {

using Profile = std::vector<std::int32_t>;
using Points = QList<QPointF>;

// The grid of unit squares, joint numbers as laid out:
//   y 2:  8  2  9
//   y 1:  4  7  1
//   y 0:  3  6  5
// elements, in this order: the rows from the bottom (3-6, 6-5, 4-7, 7-1,
// 8-2, 2-9), then the columns from the left (3-4, 4-8, 6-7, 7-2, 5-1, 1-9).
std::unique_ptr<clsFrame> Grid() {
    auto frame = std::make_unique<clsFrame>();
    for (const auto& [x, y] : {std::pair{2.f, 1.f}, {1.f, 2.f}, {0.f, 0.f}, {0.f, 1.f}, {2.f, 0.f},
                               {1.f, 0.f}, {1.f, 1.f}, {0.f, 2.f}, {2.f, 2.f}})
        frame->SetJoint(0, x, y);
    for (const auto& [a, b] : {std::pair{3, 6}, {6, 5}, {4, 7}, {7, 1}, {8, 2}, {2, 9}, {3, 4},
                               {4, 8}, {6, 7}, {7, 2}, {5, 1}, {1, 9}}) {
        std::int32_t element = 0;
        frame->AddElement(element, a, b, 0, 0, 0, 0, false);
    }
    return frame;
}

// A model of n joints on a line whose first `linked` joints each share an
// element with the joint `linked` numbers further on.
std::unique_ptr<clsFrame> Band(int n, int linked) {
    auto frame = std::make_unique<clsFrame>();
    for (int j = 1; j <= n; ++j)
        frame->SetJoint(0, float(j), 0);
    for (int j = 1; j <= linked; ++j) {
        std::int32_t element = 0;
        frame->AddElement(element, j, j + linked, 0, 0, 0, 0, false);
    }
    return frame;
}

Points Joints(const clsFrame& frame) {
    Points points;
    for (int j = 1; j <= frame.JointCount(); ++j)
        points << QPointF(frame.JointTable[std::size_t(j)].X, frame.JointTable[std::size_t(j)].Y);
    return points;
}

template <class Widget> Widget* Control(QWidget& window, const char* name) {
    auto* control = window.findChild<Widget*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

class OptMeshTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void profileText_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("w");
        QTest::addColumn<QString>("text");
        // 3·10·4 − 4·3/2 = 114; 3·9·9 − 9·8/2 = 207; 3·9·4 − 4·3/2 = 102.
        QTest::newRow("10 joints, width 4") << 10 << 4 << Text("Ширина:    4; Размер:      114");
        QTest::newRow("9 joints, width 9") << 9 << 9 << Text("Ширина:    9; Размер:      207");
        QTest::newRow("9 joints, width 4") << 9 << 4 << Text("Ширина:    4; Размер:      102");
        // 3·100000·9999 − 9999·9998/2 = 2949714999: wider than its columns.
        QTest::newRow("written whole")
            << 100000 << 9999 << Text("Ширина: 9999; Размер: 2949714999");
    }
    void profileText() {
        QFETCH(int, n);
        QFETCH(int, w);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(frmOptMesh::ProfileText(n, w)), text);
    }

    // Joint 1 reaches 9, 2 reaches 9, 3 reaches 6, 4 reaches 8, 5 and 6
    // reach the next number, 7, 8 and 9 no higher one.
    void displayShowsTheProfileAsNumbered() {
        auto frame = Grid();
        frmOptMesh dialog(nullptr);
        dialog.Display(*frame);
        QCOMPARE(dialog.OldProfile(), (Profile{0, 9, 8, 4, 5, 2, 2, 1, 1, 1}));
        QCOMPARE(dialog.NewProfile(), Profile{0});
        QCOMPARE(Control<QLabel>(dialog, "lblSizeOld")->text(),
                 Text("Старо: Ширина:    9; Размер:      207"));
        QCOMPARE(Control<QLabel>(dialog, "lblSizeNew")->text(), Text("Ново:"));
        QCOMPARE(frame->JointTable[7].X, 1.f); // nothing renumbered yet
        QVERIFY(!dialog.Renumbered());
    }

    void startRenumbers_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("top");
        QTest::addColumn<QString>("joint"); // empty: from the corner
        QTest::addColumn<Profile>("profile");
        QTest::addColumn<Points>("joints"); // where joints 1..9 lie afterwards
        const Profile diagonal{0, 3, 4, 4, 4, 4, 3, 3, 2, 1};
        const Points bottomLeft{{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                                {0, 2}, {2, 1}, {1, 2}, {2, 2}};
        const Points topRight{{2, 2}, {1, 2}, {2, 1}, {0, 2}, {1, 1},
                              {2, 0}, {0, 1}, {1, 0}, {0, 0}};
        QTest::newRow("bottom left") << false << false << "" << diagonal << bottomLeft;
        QTest::newRow("bottom right")
            << true << false << "" << diagonal
            << Points{{2, 0}, {1, 0}, {2, 1}, {0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {0, 2}};
        QTest::newRow("top left")
            << false << true << "" << diagonal
            << Points{{0, 2}, {1, 2}, {0, 1}, {2, 2}, {1, 1}, {0, 0}, {2, 1}, {1, 0}, {2, 0}};
        QTest::newRow("top right") << true << true << "" << diagonal << topRight;
        // From the middle: its four neighbours first, then the corners.
        QTest::newRow("from joint 7")
            << false << false << "7" << Profile{0, 5, 6, 7, 5, 5, 1, 1, 1, 1}
            << Points{{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}, {0, 0}, {0, 2}, {2, 0}, {2, 2}};
        QTest::newRow("joint 0: the corner") << true << true << "0" << diagonal << topRight;
        QTest::newRow("joint 10 is none: the corner") << true << true << "10" << diagonal << topRight;
        QTest::newRow("no number reads as 0") << false << false << "abc" << diagonal << bottomLeft;
        QTest::newRow("7,4 rounds to 7")
            << false << false << "7,4" << Profile{0, 5, 6, 7, 5, 5, 1, 1, 1, 1}
            << Points{{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}, {0, 0}, {0, 2}, {2, 0}, {2, 2}};
    }
    void startRenumbers() {
        QFETCH(bool, right);
        QFETCH(bool, top);
        QFETCH(QString, joint);
        QFETCH(Profile, profile);
        QFETCH(Points, joints);
        auto frame = Grid();
        frame->QuickSelect("1-3", 2);
        frmOptMesh dialog(nullptr);
        dialog.Display(*frame);
        Control<QRadioButton>(dialog, right ? "optRight" : "optLeft")->click();
        Control<QRadioButton>(dialog, top ? "optTop" : "optBottom")->click();
        if (!joint.isEmpty()) {
            Control<QRadioButton>(dialog, "optJoint")->click();
            Control<QLineEdit>(dialog, "txtJoint")->setText(joint);
        }
        Control<QPushButton>(dialog, "cmdStart")->click();
        QCOMPARE(dialog.NewProfile(), profile);
        QCOMPARE(Joints(*frame), joints);
        QCOMPARE(dialog.OldProfile(), (Profile{0, 9, 8, 4, 5, 2, 2, 1, 1, 1}));
        const int w = *std::max_element(profile.begin(), profile.end());
        QCOMPARE(Control<QLabel>(dialog, "lblSizeNew")->text(),
                 Text("Ново:  ") + QString::fromStdString(frmOptMesh::ProfileText(9, w)));
        QCOMPARE(Rows(frame->SelectedJoints()), 0);
        QVERIFY(dialog.Renumbered());
        // Each element still joins the same two places.
        for (int i = 1; i <= frame->ElementCount(); ++i) {
            const ElementRecord& e = frame->ElementTable[std::size_t(i)];
            const auto& a = frame->JointTable[std::size_t(e.End1)];
            const auto& b = frame->JointTable[std::size_t(e.End2)];
            QCOMPARE(std::abs(a.X - b.X) + std::abs(a.Y - b.Y), 1.f);
        }
    }

    void startOptionsEnableTheirControls() {
        frmOptMesh dialog(nullptr);
        QLineEdit* joint = Control<QLineEdit>(dialog, "txtJoint");
        QVERIFY(Control<QRadioButton>(dialog, "optCorner")->isChecked());
        QVERIFY(Control<QRadioButton>(dialog, "optLeft")->isChecked());
        QVERIFY(Control<QRadioButton>(dialog, "optBottom")->isChecked());
        QVERIFY(!joint->isEnabled());
        QCOMPARE(joint->text(), QString("0"));
        Control<QRadioButton>(dialog, "optJoint")->click();
        QVERIFY(!Control<QRadioButton>(dialog, "optCorner")->isChecked());
        QVERIFY(Control<QRadioButton>(dialog, "optLeft")->isChecked()); // kept, disabled
        QVERIFY(joint->isEnabled());
        QCOMPARE(joint->text(), QString("1"));
        for (const char* side : {"optLeft", "optRight", "optTop", "optBottom"})
            QVERIFY(!Control<QRadioButton>(dialog, side)->isEnabled());
        Control<QRadioButton>(dialog, "optCorner")->click();
        QVERIFY(!joint->isEnabled());
        QCOMPARE(joint->text(), QString("0"));
        for (const char* side : {"optLeft", "optRight", "optTop", "optBottom"})
            QVERIFY(Control<QRadioButton>(dialog, side)->isEnabled());
    }

    // Inside the band (2000, 1000 twips): rows of 400 twips show their fill,
    // rows of 2 twips (far below 4 pixels) only their outline colour.
    void thinRowsAreDrawnInTheOutlineColour_data() {
        QTest::addColumn<int>("joints");
        QTest::addColumn<QColor>("inside");
        QTest::newRow("10 joints") << 10 << QColor(50, 50, 50);
        QTest::newRow("2000 joints") << 2000 << QColor(100, 100, 100);
    }
    void thinRowsAreDrawnInTheOutlineColour() {
        QFETCH(int, joints);
        QFETCH(QColor, inside);
        auto frame = Band(joints, joints / 2);
        frmOptMesh dialog(nullptr);
        dialog.Display(*frame);
        const QImage picture = Control<QLabel>(dialog, "pcr")->pixmap().toImage();
        const double pixelsPerTwip = picture.width() / frmOptMesh::PictureTwips;
        QCOMPARE(picture.pixelColor(int(2000 * pixelsPerTwip), int(1000 * pixelsPerTwip)), inside);
        // Below the diagonal, the background.
        QCOMPARE(picture.pixelColor(int(1000 * pixelsPerTwip), int(3000 * pixelsPerTwip)),
                 QColor(64, 64, 64));
    }
};

QTEST_MAIN(OptMeshTests)
#include "frmOptMesh_test.moc"
