#pragma once

#include "grid/CEditFlexGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <cstdint>
#include <memory>
#include <string>

// The custom-field data window: the add-in's custom fields from "Custom Fields.ini" in
// the folder of the per-user setting Path, names in a fixed column and data edited in
// place beside them. OK writes the data back; closing the window discards the edits.
class frmInitData : public ui::Form {
public:
    frmInitData();

    ui::Label& Label1;
    ui::PictureBox& Picture1;
    flexgrid::FlexGrid& MSFlexGrid1;  // inside Picture1
    ui::CommandButton& Command1;      // OK; the Cancel button, so Escape saves too

protected:
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;

private:
    void LoadCustomFields();
    void Command1_Click();
    // Names the first field whose data hold a character the file cannot hold; empty when
    // every field can be saved.
    std::u16string UnsavableFieldMessage(const std::u16string& file) const;

    // Created by the load and kept while the window lives. A member of the window, it goes
    // before the form's controls do, so it removes its edit box from a form still whole.
    std::unique_ptr<CEditFlexGrid> EditGrid;
};
