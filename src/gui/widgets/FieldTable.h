#pragma once
// The layout the small input dialogs share: a table of numeric fields, each row a label, one
// field per column and a unit, optional column headings, and a Close button below. Each dialog
// gives its table as data; the fields are created row by row, so that is their tab order.
#include <QSize>

#include <vector>

#include "core/dialogs/PictureMask.h"
#include "gui/widgets/NumericField.h"

class QDialog;
class QPushButton;

// A field of the table: its object name, its rule and the dialog's pointer that receives it
// (nullptr: the dialog finds it by its name).
struct FieldTableEntry {
    const char* Name;
    NumericFieldRule Rule;
    NumericField** Field;
};

struct FieldTableRow {
    const char* Label;
    std::vector<FieldTableEntry> Fields; // one per column
    const char* Unit;
};

struct FieldTableLayout {
    const char* Name;                  // the dialog's object name
    const char* Title;                 // its caption
    std::vector<const char*> Headings; // above the field columns; none for a single column
    std::vector<FieldTableRow> Rows;
    int FieldWidth = 70;
    NumericField::EntryMode Entry = NumericField::EntryMode::SelectAll;
    bool CentreFields = false; // each field centred in its column (under its heading)
    int RowSpacing = -1;       // pixels between rows; -1: the style's
    QSize ClientSize;          // the design size (FixClientSize)
};

// Builds the table into `dialog`, in the design font, and fixes the dialog's client size. Returns
// the "Close" button (object name BitBtn1), which accepts the dialog.
QPushButton* BuildFieldTable(QDialog& dialog, const FieldTableLayout& layout);
