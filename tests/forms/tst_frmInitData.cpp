#include "forms/custom_fields/StretchDataColumn.h"
#include "forms/custom_fields/frmInitData.h"
#include "platform/profile/ProfileFile.h"
#include "platform/ui/Topmost.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TemporarySettings.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace {

const QString FileName = QStringLiteral("Custom Fields.ini");

// A folder holding the profile file, named by the setting Path, and the test's own
// application services.
class Fixture {
public:
    explicit Fixture(const QByteArray& contents)
        : settings_({{QStringLiteral("Path"), folder_.path()}})
    {
        if (!contents.isNull())
            Write(contents);
    }

    QString Folder() const { return folder_.path(); }
    QString File() const { return folder_.filePath(FileName); }
    void Write(const QByteArray& contents) const
    {
        QFile f(File());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    QByteArray Contents() const
    {
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList Section(const QString& name) const { return profile::ProfileFile(File()).SectionEntries(name); }

    RecordingServices services;

private:
    QTemporaryDir folder_;
    TemporarySettings settings_;
};

// Shows the window modally and, once it is up, acts on it as a user would. The window
// goes with the test: the timer never outlives it.
void ShowAndThen(frmInitData& window, const std::function<void()>& act)
{
    QTimer::singleShot(0, &window, [&] {
        QVERIFY(QTest::qWaitForWindowActive(window.ClientWidget()));
        act();
        // Whatever the test did, the modal show must come back.
        if (window.IsLoaded())
            window.ClientWidget()->close();
    });
    window.ShowModal();
}

QWidget* CellArea(const frmInitData& window)
{
    return static_cast<QAbstractScrollArea*>(window.MSFlexGrid1.Widget())->viewport();
}

// The middle of a cell in the cell area; the grids here never scroll.
QPoint CenterOf(const flexgrid::FlexGrid& grid, int row, int col)
{
    double x = grid.ColWidth(col) / 2;
    for (int c = 0; c < col; ++c)
        x += grid.ColWidth(c);
    double y = grid.RowHeight(row) / 2;
    for (int r = 0; r < row; ++r)
        y += grid.RowHeight(r);
    return QPoint(int(x / 15), int(y / 15));
}

void ClickCell(const frmInitData& window, int row, int col)
{
    QTest::mouseClick(CellArea(window), Qt::LeftButton, {}, CenterOf(window.MSFlexGrid1, row, col));
}

// Clicks the data cell of a row and types over its text.
void EditDataCell(const frmInitData& window, int row, const QString& text)
{
    ClickCell(window, row, 1);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != CellArea(window) && editor != window.MSFlexGrid1.Widget());
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void ClickOk(const frmInitData& window) { QTest::mouseClick(window.Command1.Widget(), Qt::LeftButton); }

QStringList GridColumn(const flexgrid::FlexGrid& grid, int col)
{
    QStringList texts;
    for (int r = 0; r < grid.Rows(); ++r)
        texts << grid.TextMatrix(r, col);
    return texts;
}

// Something that stands in the way of a save, or takes it away again.
using Cause = std::function<void(const Fixture&)>;

// A profile file of the names section and the data section, in that order, each line
// "key=value" ended by CR LF.
QByteArray FieldsFile(const QStringList& names, const QStringList& data)
{
    QByteArray text = "[CustomFieldNames]\r\n";
    for (const QString& line : names)
        text += line.toLatin1() + "\r\n";
    text += "[CustomFieldData]\r\n";
    for (const QString& line : data)
        text += line.toLatin1() + "\r\n";
    return text;
}

const QByteArray ThreeFields =
    FieldsFile({"1=Company", "2=Street", "3=City"}, {"1=Harbor Light", "2=1200 Wharf Road", "3=Seaport"});

}  // namespace

Q_DECLARE_METATYPE(Cause)

class tst_frmInitData : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void columns_are_fitted_then_the_data_column_stretched();
    void stretch_rule_data();
    void stretch_rule();
    void file_cases_data();
    void file_cases();
    void edits_are_saved_by_ok_and_discarded_by_close_data();
    void edits_are_saved_by_ok_and_discarded_by_close();
    void escape_clicks_ok_and_saves_the_open_edit();
    void a_save_that_cannot_be_made_keeps_the_window_and_the_edits_data();
    void a_save_that_cannot_be_made_keeps_the_window_and_the_edits();
    void data_the_file_cannot_hold_are_refused_naming_the_field();
    void bytes_outside_the_data_section_stay_as_they_were();
};

void tst_frmInitData::layout()
{
    Fixture fixture(ThreeFields);
    frmInitData window;
    const QWidget* w = window.ClientWidget();
    QCOMPARE(w->size(), QSize(345, 277));  // 5175 x 4155 twips
    QCOMPARE(window.Caption(), QStringLiteral("Quorvane"));
    const QList<QSize> iconSizes = w->windowIcon().availableSizes();
    QVERIFY2(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(16, 16)),
             qPrintable(QStringLiteral("icon sizes: %1").arg(iconSizes.size())));

    QCOMPARE(window.Label1.Widget()->geometry(), QRect(8, 8, 321, 57));
    QCOMPARE(window.Label1.Caption(),
             QStringLiteral("The following information will appear in the documents and templates supplied by the "
                            "program.  You should change this data now to your company/personal information. This "
                            "information  can be changed at any time with the Quorvane \"Options\" feature."));
    QCOMPARE(window.Picture1.Widget()->geometry(), QRect(8, 72, 329, 169));
    QCOMPARE(window.Picture1.BorderStyle(), short(0));
    QCOMPARE(&window.MSFlexGrid1.ContainerObject(), static_cast<ui::Container*>(&window.Picture1));
    QCOMPARE(window.MSFlexGrid1.Widget()->geometry(), QRect(0, 0, 329, 169));
    QCOMPARE(window.Command1.Widget()->geometry(), QRect(272, 248, 65, 21));
    QCOMPARE(window.Command1.Widget()->geometry().right(), window.Picture1.Widget()->geometry().right());
    QCOMPARE(window.Command1.Caption(), QStringLiteral("OK"));
    QVERIFY(window.Command1.Cancel());
    QVERIFY(!window.Command1.Default());
    QCOMPARE(window.Label1.TabIndex(), 0);
    QCOMPARE(window.Picture1.TabIndex(), 1);
    QCOMPARE(window.MSFlexGrid1.TabIndex(), 2);
    QCOMPARE(window.Command1.TabIndex(), 3);

    ShowAndThen(window, [&] {
        QVERIFY(ui::IsTopmost(window.hWnd()));
        QVERIFY(window.MSFlexGrid1.Widget()->isVisible());
        // The editable grid is attached and configured: a click on a data cell edits it.
        QVERIFY(window.Controls().Find(QStringLiteral("tbFgEdit1")));
        QCOMPARE(window.MSFlexGrid1.FixedRows(), 1);
        QCOMPARE(window.MSFlexGrid1.FixedCols(), 1);
        QCOMPARE(window.MSFlexGrid1.ColAlignment(0), 1);
        QCOMPARE(window.MSFlexGrid1.ColAlignment(1), 1);
    });
}

void tst_frmInitData::columns_are_fitted_then_the_data_column_stretched()
{
    Fixture fixture(ThreeFields);
    frmInitData window;
    ShowAndThen(window, [&] {
        const flexgrid::FlexGrid& grid = window.MSFlexGrid1;
        // "Field Name" is the longest text of the name column.
        const double nameWidth = std::nearbyint(window.TextWidth(QStringLiteral("Field Name"))) + 300;
        QCOMPARE(grid.ColWidth(0), nameWidth);
        QCOMPARE(grid.ColWidth(1), 4935 - nameWidth - 350);
    });
}

void tst_frmInitData::stretch_rule_data()
{
    QTest::addColumn<double>("gridWidth");
    QTest::addColumn<double>("fitted0");
    QTest::addColumn<double>("fitted1");
    QTest::addColumn<double>("expected1");
    QTest::newRow("room to spare") << 4935.0 << 1200.0 << 2000.0 << 3385.0;
    QTest::newRow("less than 350 to spare: narrower") << 4935.0 << 2500.0 << 2200.0 << 2085.0;
    QTest::newRow("no room: as fitted") << 4935.0 << 2500.0 << 2600.0 << 2600.0;
    QTest::newRow("exactly full: as fitted") << 4935.0 << 2500.0 << 2435.0 << 2435.0;
    QTest::newRow("a half down to even") << 4934.5 << 1200.0 << 2000.0 << 3384.0;
    QTest::newRow("a half up to even") << 4935.5 << 1200.0 << 2000.0 << 3386.0;
}

void tst_frmInitData::stretch_rule()
{
    QFETCH(double, gridWidth);
    QFETCH(double, fitted0);
    QFETCH(double, fitted1);
    QFETCH(double, expected1);
    RecordingServices services;
    frmInitData window;  // not loaded: only its grid is used
    window.Picture1.setWidth(gridWidth);
    window.MSFlexGrid1.setWidth(gridWidth);
    window.MSFlexGrid1.setColWidth(0, fitted0);
    window.MSFlexGrid1.setColWidth(1, fitted1);
    StretchDataColumn(window.MSFlexGrid1);
    QCOMPARE(window.MSFlexGrid1.ColWidth(0), fitted0);
    QCOMPARE(window.MSFlexGrid1.ColWidth(1), expected1);
}

void tst_frmInitData::file_cases_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");  // the grid's name column, header included
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("saved");  // the data section after OK

    const QString longValue = QString(300, QLatin1Char('x')) + QStringLiteral("END");
    QTest::newRow("data keys 1 and 3 only")
        << FieldsFile({"1=Company", "2=Street", "3=City"}, {"1=Harbor", "3=Seaport"})
        << QStringList{"Field Name", "Company", "Street", "City"} << QStringList{"Field Data", "Harbor", "", "Seaport"}
        << QStringList{"1=Harbor", "2=", "3=Seaport"};
    QTest::newRow("surplus data keys")
        << FieldsFile({"1=Company", "2=Street"}, {"1=Harbor", "2=Wharf", "3=old", "4=older"})
        << QStringList{"Field Name", "Company", "Street"} << QStringList{"Field Data", "Harbor", "Wharf"}
        << QStringList{"1=Harbor", "2=Wharf"};
    QTest::newRow("names keyed 1, 2 and 5")
        << FieldsFile({"1=Company", "2=Street", "5=Fax"}, {"1=Harbor", "3=third", "5=555"})
        << QStringList{"Field Name", "Company", "Street", ""} << QStringList{"Field Data", "Harbor", "", "third"}
        << QStringList{"1=Harbor", "2=", "3=third"};
    QTest::newRow("no names section")
        << QByteArray("[Other]\r\nk=v\r\n[CustomFieldData]\r\n1=Harbor\r\n") << QStringList{"Field Name"}
        << QStringList{"Field Data"} << QStringList{};
    QTest::newRow("no file") << QByteArray() << QStringList{"Field Name"} << QStringList{"Field Data"}
                             << QStringList{};
    QTest::newRow("a value of 303 characters")
        << FieldsFile({"1=Notes"}, {"1=" + longValue})
        << QStringList{"Field Name", "Notes"} << QStringList{"Field Data", longValue}
        << QStringList{"1=" + longValue};
}

void tst_frmInitData::file_cases()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, data);
    QFETCH(QStringList, saved);
    Fixture fixture(file);
    const QStringList namesBefore = fixture.Section(QStringLiteral("CustomFieldNames"));
    frmInitData window;
    ShowAndThen(window, [&] {
        QCOMPARE(window.MSFlexGrid1.Rows(), names.size());
        QCOMPARE(window.MSFlexGrid1.Cols(), 2);
        QCOMPARE(GridColumn(window.MSFlexGrid1, 0), names);
        QCOMPARE(GridColumn(window.MSFlexGrid1, 1), data);
        ClickOk(window);
        QVERIFY(!window.IsLoaded());
    });
    QCOMPARE(fixture.services.ends, 1);
    QVERIFY(fixture.services.messages.isEmpty());
    QCOMPARE(fixture.Section(QStringLiteral("CustomFieldData")), saved);
    QCOMPARE(fixture.Section(QStringLiteral("CustomFieldNames")), namesBefore);
    // An empty section is no section at all: its header goes with its keys.
    if (saved.isEmpty() && !file.isNull())
        QVERIFY(!fixture.Contents().contains("[CustomFieldData]"));
}

void tst_frmInitData::edits_are_saved_by_ok_and_discarded_by_close_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("title-bar close") << false;
}

void tst_frmInitData::edits_are_saved_by_ok_and_discarded_by_close()
{
    QFETCH(bool, ok);
    Fixture fixture(ThreeFields);
    frmInitData window;
    ShowAndThen(window, [&] {
        EditDataCell(window, 1, QStringLiteral("North Star"));
        EditDataCell(window, 3, QStringLiteral("Portland"));  // the click on row 3 wrote row 1
        QCOMPARE(window.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("North Star"));
        if (ok)
            ClickOk(window);
        else
            window.ClientWidget()->close();
        QVERIFY(!window.IsLoaded());
    });
    QCOMPARE(fixture.services.ends, 1);
    if (ok) {
        QCOMPARE(fixture.Section(QStringLiteral("CustomFieldData")),
                 (QStringList{"1=North Star", "2=1200 Wharf Road", "3=Portland"}));
    } else {
        QCOMPARE(fixture.Contents(), ThreeFields);
    }
}

void tst_frmInitData::escape_clicks_ok_and_saves_the_open_edit()
{
    Fixture fixture(ThreeFields);
    frmInitData window;
    ShowAndThen(window, [&] {
        EditDataCell(window, 2, QStringLiteral("Quay"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.IsLoaded());
    });
    QCOMPARE(fixture.services.ends, 1);
    QCOMPARE(fixture.Section(QStringLiteral("CustomFieldData")),
             (QStringList{"1=Harbor Light", "2=Quay", "3=Seaport"}));
}

void tst_frmInitData::a_save_that_cannot_be_made_keeps_the_window_and_the_edits_data()
{
    QTest::addColumn<Cause>("make");
    QTest::addColumn<Cause>("remove");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << Cause([](const Fixture& f) {
        QVERIFY(QFile::setPermissions(f.File(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }) << Cause([](const Fixture& f) {
        QVERIFY(QFile::setPermissions(f.File(), QFile::ReadOwner | QFile::WriteOwner));
    }) << "read-only";
    QTest::newRow("missing folder") << Cause([](const Fixture& f) {
        QVERIFY(QDir().rename(f.Folder(), f.Folder() + ".away"));
    }) << Cause([](const Fixture& f) {
        QVERIFY(QDir().rename(f.Folder() + ".away", f.Folder()));
    }) << "does not exist";
    QTest::newRow("a folder where the file should be") << Cause([](const Fixture& f) {
        QVERIFY(QDir().rename(f.File(), f.File() + ".away"));
        QVERIFY(QDir().mkdir(f.File()));
    }) << Cause([](const Fixture& f) {
        QVERIFY(QDir().rmdir(f.File()));
        QVERIFY(QDir().rename(f.File() + ".away", f.File()));
    }) << "folder";
}

void tst_frmInitData::a_save_that_cannot_be_made_keeps_the_window_and_the_edits()
{
    QFETCH(Cause, make);
    QFETCH(Cause, remove);
    QFETCH(QString, reason);
    Fixture fixture(ThreeFields);
    frmInitData window;
    ShowAndThen(window, [&] {
        EditDataCell(window, 2, QStringLiteral("Quay"));
        make(fixture);
        ClickOk(window);
        QCOMPARE(fixture.services.messages.size(), 1);
        const QString message = fixture.services.messages.first();
        QVERIFY2(message.contains(FileName) && message.contains(reason), qPrintable(message));
        QVERIFY(window.IsLoaded());
        QVERIFY(window.ClientWidget()->isVisible());
        QCOMPARE(window.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("Quay"));
        QCOMPARE(fixture.services.ends, 0);

        remove(fixture);
        QCOMPARE(fixture.Contents(), ThreeFields);
        ClickOk(window);
        QVERIFY(!window.IsLoaded());
    });
    QCOMPARE(fixture.services.messages.size(), 1);
    QCOMPARE(fixture.services.ends, 1);
    QCOMPARE(fixture.Section(QStringLiteral("CustomFieldData")),
             (QStringList{"1=Harbor Light", "2=Quay", "3=Seaport"}));
}

void tst_frmInitData::data_the_file_cannot_hold_are_refused_naming_the_field()
{
    Fixture fixture(ThreeFields);
    frmInitData window;
    ShowAndThen(window, [&] {
        EditDataCell(window, 1, QStringLiteral("Caf\u00e9"));  // Windows-1252 holds this one
        EditDataCell(window, 2, QStringLiteral("\u0141\u00f3d\u017a"));  // but not these
        ClickOk(window);
        QCOMPARE(fixture.services.messages.size(), 1);
        const QString message = fixture.services.messages.first();
        QVERIFY2(message.contains("field 2") && message.contains("\"Street\"") && message.contains(QChar(0x0141)),
                 qPrintable(message));
        QVERIFY(window.IsLoaded());
        QCOMPARE(window.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("\u0141\u00f3d\u017a"));
        QCOMPARE(fixture.Contents(), ThreeFields);

        EditDataCell(window, 2, QStringLiteral("Lodz"));
        ClickOk(window);
        QVERIFY(!window.IsLoaded());
    });
    QCOMPARE(fixture.Section(QStringLiteral("CustomFieldData")),
             (QStringList{"1=Caf\u00e9", "2=Lodz", "3=Seaport"}));
    QVERIFY(fixture.Contents().contains("1=Caf\xe9\r\n"));  // one byte in Windows-1252
}

void tst_frmInitData::bytes_outside_the_data_section_stay_as_they_were()
{
    const QByteArray before = "; Quorvane custom fields\r\n"
                              "[Settings]\r\nTemplates=C:\\Templates\r\n\r\n"
                              "[CustomFieldNames]\r\n; shown in the documents\r\n1=Company\r\n2=Street\r\n\r\n"
                              "[CustomFieldData]\r\n1=Harbor\r\n2=Wharf\r\n\r\n"
                              "[After]\r\nkey = spaced value \r\n";
    const QByteArray outside = "; Quorvane custom fields\r\n"
                               "[Settings]\r\nTemplates=C:\\Templates\r\n\r\n"
                               "[CustomFieldNames]\r\n; shown in the documents\r\n1=Company\r\n2=Street\r\n\r\n"
                               "[After]\r\nkey = spaced value \r\n";
    Fixture fixture(before);
    frmInitData window;
    ShowAndThen(window, [&] {
        EditDataCell(window, 2, QStringLiteral("Quay"));
        ClickOk(window);
    });
    QCOMPARE(fixture.Contents(), outside + "[CustomFieldData]\r\n1=Harbor\r\n2=Quay\r\n");
}

QTEST_MAIN(tst_frmInitData)
#include "tst_frmInitData.moc"
