// The section pictures of the RC design results page drawn by the section
// editor's drawing on a Qt image, straight into PNG files.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "design/model/DesignSectionPicture.h"
#include "design/model/windows/DesignSectionPictures.h"

using namespace quarnel;

class DesignSectionPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A T section 30 × 50 cm with a top flange 80 × 12 cm: 3000 twips at
    // 96 dpi, 200 × 200 pixels, white, the section filled in its middle.
    void aSectionRowBecomesAPngOfTheEditorsDrawing() {
        QTemporaryDir folder;
        const std::string path = folder.filePath("s1.png").toStdString();
        design::InstallDesignSectionPictures();
        const SectionRecord section =
            design::RcPictureSection(RcSectionRecord{0.3f, 0, 0.8f, 0.5f, 0, 0.12f, 1}, 100);
        QCOMPARE(section.Shape, 'T');
        QVERIFY(design::DesignSectionPicture::Draw(section, path,
                                                  design::DesignSectionPicture::Style::Compact));
        design::DesignSectionPicture::Draw = nullptr;

        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage image(QString::fromStdString(path));
        QCOMPARE(image.size(), QSize(design::kRcPictureSide, design::kRcPictureSide));
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(100, 110), QColor(150, 175, 200)); // in the web
        QVERIFY(!QFile::exists(folder.filePath("s1.bmp")));
    }
};

QTEST_MAIN(DesignSectionPicturesTest)
#include "DesignSectionPictures_test.moc"
