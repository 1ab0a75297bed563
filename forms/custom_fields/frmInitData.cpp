#include "forms/custom_fields/frmInitData.h"

#include "forms/custom_fields/StretchDataColumn.h"
#include "platform/settings/Settings.h"
#include "platform/system/Application.h"
#include "platform/system/Text.h"
#include "utility/modUtilityCode.h"

namespace {

constexpr const char16_t* NamesSection = u"CustomFieldNames";
constexpr const char16_t* DataSection = u"CustomFieldData";

// The profile file, named afresh from the setting Path each time. Nothing is tested or
// inserted: the add-in gives Path without a closing backslash.
std::u16string ProfileFileName()
{
    return settings::GetSetting(u"QRVN", u"Settings", u"Path") + u"\\Custom Fields.ini";
}

}  // namespace

frmInitData::frmInitData()
    : Form({.caption = u"Quorvane", .icon = u"QRVN", .widthTwips = 5175, .heightTwips = 4155}),
      Label1(Controls().Add<ui::Label>(u"Label1")),
      Picture1(Controls().Add<ui::PictureBox>(u"Picture1")),
      MSFlexGrid1(Controls().Add<flexgrid::FlexGrid>(u"MSFlexGrid1", &Picture1)),
      Command1(Controls().Add<ui::CommandButton>(u"Command1"))
{
    Label1.Move(120, 120, 4815, 855);
    Label1.setCaption(
        u"The following information will appear in the documents and templates supplied by the program.  You should "
        u"change this data now to your company/personal information. This information  can be changed at any time "
        u"with the Quorvane \"Options\" feature.");
    Label1.setTabIndex(0);
    setAccessibleDescription(Label1.Caption());

    // The grid draws its own border; one around the picture box would hide its edges.
    Picture1.Move(120, 1080, 4935, 2535);
    Picture1.setBorderStyle(0);
    Picture1.setTabIndex(1);
    Picture1.setAccessibleName(u"Custom fields");

    MSFlexGrid1.Move(0, 0, 4935, 2535);
    MSFlexGrid1.setTabIndex(2);
    MSFlexGrid1.setAccessibleName(u"Custom fields");

    Command1.Move(4080, 3720, 975, 315);
    Command1.setCaption(u"OK");
    Command1.setCancel(true);
    Command1.setTabIndex(3);
    Command1.Click.Connect([this] { Command1_Click(); });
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

    const std::u16string file = ProfileFileName();
    // The count and every field come from one state of the file, which is looked at once:
    // were the add-in to replace it meanwhile, the grid shows the old fields or the new.
    const modUtilityCode::ProfileReadScope oneView;
    const int N = modUtilityCode::CountSectionEntries(NamesSection, file);

    MSFlexGrid1.setVisible(false);
    MSFlexGrid1.Clear();
    MSFlexGrid1.setRedraw(false);
    MSFlexGrid1.setRows(N + 1);
    MSFlexGrid1.setCols(2);
    MSFlexGrid1.setFixedCols(1);
    MSFlexGrid1.setTextMatrix(0, 0, u"Field Name");
    MSFlexGrid1.setTextMatrix(0, 1, u"Field Data");
    MSFlexGrid1.setColAlignment(0, 1);
    MSFlexGrid1.setColAlignment(1, 1);
    // Field r stands in row r, whatever keys the names section uses.
    for (int r = 1; r <= N; ++r) {
        const std::u16string key = sys::Number(r);
        MSFlexGrid1.setTextMatrix(r, 0, modUtilityCode::ReadProfileValue(NamesSection, key, file));
        MSFlexGrid1.setTextMatrix(r, 1, modUtilityCode::ReadProfileValue(DataSection, key, file));
    }
    MSFlexGrid1.setRedraw(true);

    modUtilityCode::AutoFitColumns(MSFlexGrid1);
    StretchDataColumn(MSFlexGrid1);
    sys::App().DoEvents();
    MSFlexGrid1.setVisible(true);
}

std::u16string frmInitData::UnsavableFieldMessage(const std::u16string& file) const
{
    // In the file's own encoding: one with a byte-order mark holds any character. The file
    // is looked at once for all the fields.
    const modUtilityCode::ProfileReadScope oneView;
    for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
        const std::u16string why = modUtilityCode::ProfileCannotHold(MSFlexGrid1.TextMatrix(r, 1), file);
        if (!why.empty())
            return sys::Format(u"The data of field %1, \"%2\", cannot be saved: %3.",
                               {sys::Number(r), MSFlexGrid1.TextMatrix(r, 0), why});
    }
    return {};
}

void frmInitData::Command1_Click()
{
    // The data section is written whole, keys "1" to N in row order, an empty cell as an
    // empty value, in one atomic write: a failure leaves the file as it was and the window
    // open with every edit, so the user can remove the cause and press OK again.
    const std::u16string file = ProfileFileName();
    profile::Entries entries;
    for (int i = 1; i < MSFlexGrid1.Rows(); ++i)
        entries.push_back({sys::Number(i), MSFlexGrid1.TextMatrix(i, 1)});
    const profile::WriteResult saved = modUtilityCode::ReplaceProfileSection(DataSection, entries, file);
    if (!saved) {
        // A character the file cannot hold is the user's to change, in a field we name.
        std::u16string why = UnsavableFieldMessage(file);
        if (why.empty())
            why = saved.Reason();
        sys::App().ShowMessage(Caption(), u"The field data have not been saved.\n\n" + why);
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
