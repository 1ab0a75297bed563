#include "forms/custom_fields/frmInitData.h"

#include "app/modUtilityCode.h"
#include "forms/custom_fields/StretchDataColumn.h"
#include "platform/settings/Settings.h"
#include "platform/system/Application.h"
#include "platform/system/CodePage.h"

namespace {

const QString NamesSection = QStringLiteral("CustomFieldNames");
const QString DataSection = QStringLiteral("CustomFieldData");

// The profile file, named afresh from the setting Path each time. Nothing is tested or
// inserted: the add-in gives Path without a closing backslash.
QString ProfileFileName()
{
    return settings::GetSetting(QStringLiteral("QRVN"), QStringLiteral("Settings"), QStringLiteral("Path"))
           + QStringLiteral("\\Custom Fields.ini");
}

}  // namespace

frmInitData::frmInitData()
    : Label1(Controls().Add<ui::Label>(QStringLiteral("Label1"))),
      Picture1(Controls().Add<ui::PictureBox>(QStringLiteral("Picture1"))),
      MSFlexGrid1(Controls().Add<flexgrid::FlexGrid>(QStringLiteral("MSFlexGrid1"), &Picture1)),
      Command1(Controls().Add<ui::CommandButton>(QStringLiteral("Command1")))
{
    setCaption(QStringLiteral("Quorvane"));
    setIcon({QStringLiteral(":/icons/QRVN.png"), QStringLiteral(":/icons/QRVN16.png")});
    setClientSize(5175, 4155);

    Label1.Move(120, 120, 4815, 855);
    Label1.setCaption(QStringLiteral(
        "The following information will appear in the documents and templates supplied by the program.  You should "
        "change this data now to your company/personal information. This information  can be changed at any time "
        "with the Quorvane \"Options\" feature."));
    Label1.setTabIndex(0);

    // The grid draws its own border; one around the picture box would hide its edges.
    Picture1.Move(120, 1080, 4935, 2535);
    Picture1.setBorderStyle(0);
    Picture1.setTabIndex(1);

    MSFlexGrid1.Move(0, 0, 4935, 2535);
    MSFlexGrid1.setTabIndex(2);

    Command1.Move(4080, 3720, 975, 315);
    Command1.setCaption(QStringLiteral("OK"));
    Command1.setCancel(true);
    Command1.setTabIndex(3);
    connect(&Command1, &ui::Control::Click, this, &frmInitData::Command1_Click);
}

void frmInitData::Form_Load()
{
    modUtilityCode::MakeTopmost(hWnd());
    LoadCustomFields();
}

void frmInitData::LoadCustomFields()
{
    EditGrid = std::make_unique<CEditFlexGrid>();
    EditGrid->setFlexGridControl(&MSFlexGrid1);
    EditGrid->setEnterKeyBehaviour(2);  // down the column
    EditGrid->setTabKeyBehaviour(1);    // along the row
    EditGrid->setRightClickable(sys::vbFalse);
    EditGrid->setRightClickable2(sys::vbFalse);
    EditGrid->setEnabled(sys::vbTrue);

    const QString file = ProfileFileName();
    const int N = modUtilityCode::CountSectionEntries(NamesSection, file);

    MSFlexGrid1.setVisible(false);
    MSFlexGrid1.Clear();
    MSFlexGrid1.setRedraw(false);
    MSFlexGrid1.setRows(N + 1);
    MSFlexGrid1.setCols(2);
    MSFlexGrid1.setFixedCols(1);
    MSFlexGrid1.setTextMatrix(0, 0, QStringLiteral("Field Name"));
    MSFlexGrid1.setTextMatrix(0, 1, QStringLiteral("Field Data"));
    MSFlexGrid1.setColAlignment(0, 1);
    MSFlexGrid1.setColAlignment(1, 1);
    // Field r stands in row r, whatever keys the names section uses.
    for (int r = 1; r <= N; ++r) {
        const QString key = QString::number(r);
        MSFlexGrid1.setTextMatrix(r, 0, modUtilityCode::ReadProfileValue(NamesSection, key, file));
        MSFlexGrid1.setTextMatrix(r, 1, modUtilityCode::ReadProfileValue(DataSection, key, file));
    }
    MSFlexGrid1.setRedraw(true);

    modUtilityCode::AutoFitColumns(MSFlexGrid1);
    StretchDataColumn(MSFlexGrid1);
    sys::App().DoEvents();
    MSFlexGrid1.setVisible(true);
}

QString frmInitData::UnsavableFieldMessage() const
{
    const sys::CodePage page;  // the file's code page
    for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
        const sys::Encoded data = page.Encode(MSFlexGrid1.TextMatrix(r, 1));
        if (!data.Ok())
            return QStringLiteral("The data of field %1, \"%2\", cannot be saved: %3.")
                .arg(r)
                .arg(MSFlexGrid1.TextMatrix(r, 0), data.Error);
    }
    return {};
}

void frmInitData::Command1_Click()
{
    // The data section is written whole, keys "1" to N in row order, an empty cell as an
    // empty value, in one atomic write: a failure leaves the file as it was and the window
    // open with every edit, so the user can remove the cause and press OK again.
    const QString file = ProfileFileName();
    profile::Entries entries;
    for (int i = 1; i < MSFlexGrid1.Rows(); ++i)
        entries.append({QString::number(i), MSFlexGrid1.TextMatrix(i, 1)});
    const profile::WriteResult saved = modUtilityCode::WriteProfileSection(DataSection, entries, file);
    if (!saved) {
        // A character the file cannot hold is the user's to change, in a field we name.
        QString why = UnsavableFieldMessage();
        if (why.isEmpty())
            why = saved.Reason();
        sys::App().ShowMessage(Caption(), QStringLiteral("The field data have not been saved.\n\n%1").arg(why));
        return;
    }
    sys::App().DoEvents();
    Unload();
}

void frmInitData::Form_Unload(std::int16_t& Cancel)
{
    (void)Cancel;
    sys::App().End();
}
