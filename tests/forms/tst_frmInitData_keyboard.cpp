// The data window filled from the keyboard alone: the first click opens the edit box, then
// typing with Enter (down the column) and Tab (along the row, which in the one data
// column also goes down) fills the fields, and OK saves them all.
#include "forms/custom_fields/frmInitData.h"
#include "platform/profile/ProfileFile.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TemporarySettings.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class FrmInitDataKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void typingWithEnterAndTabThenOkSavesEveryField();
};

void FrmInitDataKeyboardTest::typingWithEnterAndTabThenOkSavesEveryField()
{
    QTemporaryDir folder;
    TemporarySettings settings({{QStringLiteral("Path"), folder.path()}});
    RecordingServices services;
    const QString file = folder.filePath(QStringLiteral("Custom Fields.ini"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[CustomFieldNames]\r\n1=Company\r\n2=Street\r\n3=City\r\n"
                "[CustomFieldData]\r\n1=old one\r\n2=old two\r\n3=old three\r\n");
    }

    frmInitData window;
    QTimer::singleShot(0, &window, [&] {
        QVERIFY(QTest::qWaitForWindowActive(window.ClientWidget()));
        const flexgrid::FlexGrid& grid = window.MSFlexGrid1;
        auto* area = static_cast<QAbstractScrollArea*>(grid.Widget())->viewport();
        const QPoint firstData(int((grid.ColWidth(0) + grid.ColWidth(1) / 2) / 15),
                               int((grid.RowHeight(0) + grid.RowHeight(1) / 2) / 15));
        QTest::mouseClick(area, Qt::LeftButton, {}, firstData);
        QWidget* box = QApplication::focusWidget();
        QVERIFY(box && box != area && box != grid.Widget());

        QTest::keyClicks(box, QStringLiteral("Harbor Light"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("1200 Wharf Road"));
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);  // Tab stayed in the grid
        QTest::keyClicks(box, QStringLiteral("Seaport"));
        QTest::mouseClick(window.Command1.Widget(), Qt::LeftButton);
        if (window.IsLoaded())
            window.ClientWidget()->close();
    });
    window.ShowModal();

    QCOMPARE(services.ends, 1);
    QVERIFY(!services.reported);
    QCOMPARE(profile::ProfileFile(file).SectionEntries(QStringLiteral("CustomFieldData")),
             (QStringList{"1=Harbor Light", "2=1200 Wharf Road", "3=Seaport"}));
}

QTEST_MAIN(FrmInitDataKeyboardTest)
#include "tst_frmInitData_keyboard.moc"
