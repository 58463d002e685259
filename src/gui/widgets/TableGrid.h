#pragma once
// The table grid of the layer dialogs: a locked heading row, cells edited in place by numeric
// fields or a combo box, Enter moving on like the right-arrow key. A cell whose entry its mask
// or range refuses stays in edit: the grid will not move away from it, and ending the edit
// (as a dialog's close check does) reports why.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/PictureMask.h"

class NumericField;
class QComboBox;

// How the cells of one column are edited.
struct GridColumnEditor {
    enum class Kind { None, Number, Combo };
    Kind EditorKind = Kind::None;
    NumericFieldRule Rule; // Number
    int MaxLength = 0;     // Combo: longest text accepted
    int DropDownCount = 0; // Combo: lines of the drop-down list
};

// Combo cells hold their text in Qt::EditRole and the chosen item in Qt::UserRole (-1 typed).
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(std::vector<GridColumnEditor> columns, QObject* parent = nullptr);

    void SetColumnRule(int column, const NumericFieldRule& rule);
    void SetComboItems(const QStringList& items) { m_comboItems = items; }
    const QStringList& ComboItems() const { return m_comboItems; }
    const GridColumnEditor& ColumnEditor(int column) const { return m_columns.at(column); }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }

    // The editor open now, if any, and why its entry is refused (empty when it is valid).
    QWidget* OpenEditor() const { return m_editor; }
    std::string OpenEditorError() const;
    // The grid has closed this editor; it is deleted later.
    void ForgetEditor(QWidget* editor);
    // Puts the open combo box back to what the model holds, without firing its change.
    void RevertComboEditor();

    // Shows why an entry is refused (the dialog's message box).
    std::function<void(const std::string&)> ReportError = [](const std::string&) {};

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // Reports the refused entry of the open editor and gives it the focus back.
    void ReportOpenEditor();

signals:
    // The user chose an item of a combo cell's list.
    void ComboItemChosen(const QModelIndex& index, int item);
    // Enter ended an edit: the grid moves on.
    void MoveRightRequested();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::vector<GridColumnEditor> m_columns;
    QStringList m_comboItems;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editorIndex;
    bool m_reporting = false;
};

class TableGrid : public QTableView {
    Q_OBJECT
public:
    explicit TableGrid(QWidget* parent = nullptr);

    void SetGridDelegate(GridDelegate* delegate);
    GridDelegate* Delegate() const { return m_delegate; }

    // Where the move-right command (right arrow, Enter) takes the active cell.
    std::function<QModelIndex(const QModelIndex& current)> NextRight;

    // Ends an edit in progress and saves its value; false, after reporting why, when the entry
    // is refused and the cell stays in edit.
    bool EndEdit();
    void MoveToNextRight();

    // Widens each number column so the widest value its mask allows fits in the grid's font
    // (never narrower than now).
    void FitNumberColumns();
    // The width the grid needs to show every column without scrolling sideways.
    int ContentWidth() const;

    // Rows of one height without row numbers, scrolled up and down only.
    void UseFixedRows(int rowHeight);

    // Keeps the first column in place when the grid scrolls sideways (call after setModel).
    void LockFirstColumn();
    QTableView* LockedColumn() const { return m_locked; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // True when no refused entry holds the grid; otherwise reports it.
    bool MayLeaveCell();
    void UpdateLockedColumn();

    GridDelegate* m_delegate = nullptr;
    QTableView* m_locked = nullptr; // a view of the first column laid over the grid
};
