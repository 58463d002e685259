#include "gui/widgets/TableGrid.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

#include "gui/widgets/NumericField.h"

namespace {

bool IsMoveKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The material cell's editor: typing keeps what is typed (no completion, and Enter does not
// turn a typed text into the list entry it matches); only an entry chosen from the list, in the
// drop-down or with the arrow keys, counts as chosen.
class ListChoiceCombo : public QComboBox {
public:
    explicit ListChoiceCombo(QWidget* parent) : QComboBox(parent) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    }
    // Whether the activation under way comes from the list.
    bool ChoosingFromList() const { return m_choosing; }
    // Whether the text was typed since the last entry chosen from the list.
    bool Typed() const { return m_typed; }
    void ListEntryTaken() { m_typed = false; }

    void hidePopup() override {
        // An entry picked in the drop-down is activated right after the list closes.
        m_choosing = true;
        QComboBox::hidePopup();
        QMetaObject::invokeMethod(
            this, [this] { m_choosing = false; }, Qt::QueuedConnection);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        m_choosing = arrow;
        QComboBox::keyPressEvent(event);
        m_choosing = false;
    }

private:
    bool m_choosing = false;
    bool m_typed = false;
};

// Room a cell needs beside its text: the item margins, the editor's frame and the grid line.
int CellPadding(const QWidget& widget) {
    return 2 * (widget.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &widget) + 1) + 2 * 2 + 1;
}

int ComboListWidth(const QComboBox& combo) {
    const QFontMetrics fm(combo.view()->font());
    int longest = 0;
    for (int i = 0; i < combo.count(); ++i)
        longest = std::max(longest, fm.horizontalAdvance(combo.itemText(i)));
    const int scrollBar = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    int width = longest + scrollBar + CellPadding(combo) + 2 * combo.view()->frameWidth();
    if (const QScreen* screen = combo.screen()) width = std::min(width, screen->availableGeometry().width());
    return width;
}

} // namespace

GridDelegate::GridDelegate(std::vector<GridColumnEditor> columns, QObject* parent)
    : QStyledItemDelegate(parent), m_columns(std::move(columns)) {}

void GridDelegate::SetColumnRule(int column, const NumericFieldRule& rule) {
    if (column >= 0 && column < static_cast<int>(m_columns.size())) m_columns[column].Rule = rule;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const int column = index.column();
    if (column < 0 || column >= static_cast<int>(m_columns.size())) return nullptr;
    const GridColumnEditor& editorKind = m_columns[column];
    QWidget* editor = nullptr;
    if (editorKind.EditorKind == GridColumnEditor::Kind::Number) {
        auto* field = new NumericField(editorKind.Rule, parent);
        field->setFrame(false);
        editor = field;
    } else if (editorKind.EditorKind == GridColumnEditor::Kind::Combo) {
        auto* combo = new ListChoiceCombo(parent);
        combo->setMaxVisibleItems(editorKind.DropDownCount);
        combo->addItems(m_comboItems);
        combo->lineEdit()->setMaxLength(editorKind.MaxLength);
        // The list as wide as its longest line (within the screen), so no line is cut.
        combo->view()->setTextElideMode(Qt::ElideRight);
        combo->view()->setMinimumWidth(ComboListWidth(*combo));
        const QPersistentModelIndex cell(index);
        // createEditor is const by the delegate interface; the signal is not.
        auto* self = const_cast<GridDelegate*>(this);
        connect(combo, &QComboBox::activated, self, [self, cell, combo](int item) {
            if (!combo->ChoosingFromList()) return; // a typed text that happens to match
            combo->ListEntryTaken();
            if (cell.isValid()) emit self->ComboItemChosen(cell, item);
        });
        editor = combo;
    } else {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    m_editor = editor;
    m_editorIndex = index;
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* field = qobject_cast<NumericField*>(editor)) {
        field->SetValue(index.data(Qt::EditRole).toDouble());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QSignalBlocker blocker(combo);
        const QString text = index.data(Qt::EditRole).toString();
        const int item = index.data(Qt::UserRole).toInt();
        const int maxLength = combo->lineEdit()->maxLength();
        if (item >= 0 && item < combo->count() && combo->itemText(item).left(maxLength) == text) {
            combo->setCurrentIndex(item);
        } else {
            combo->setCurrentIndex(-1);
        }
        combo->setEditText(text);
        // Entering a cell selects its content: a typed name replaces the old one.
        combo->lineEdit()->selectAll();
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* field = qobject_cast<NumericField*>(editor)) {
        // A refused entry never reaches the data; the cell keeps its value.
        if (const auto value = field->Reading().Value) model->setData(index, *value, Qt::EditRole);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QString text = combo->currentText().left(combo->lineEdit()->maxLength());
        int item = combo->currentIndex();
        if (item >= 0 && combo->itemText(item).left(combo->lineEdit()->maxLength()) != text) item = -1;
        if (const auto* choice = dynamic_cast<const ListChoiceCombo*>(combo); choice && choice->Typed())
            item = -1;
        model->setData(index, text, Qt::EditRole);
        model->setData(index, item, Qt::UserRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

std::string GridDelegate::OpenEditorError() const {
    if (auto* field = qobject_cast<NumericField*>(m_editor.data())) return field->Reading().Error;
    return {};
}

void GridDelegate::ForgetEditor(QWidget* editor) {
    if (editor != m_editor) return;
    m_editor = nullptr;
    m_editorIndex = QPersistentModelIndex();
}

void GridDelegate::RevertComboEditor() {
    if (m_editor && m_editorIndex.isValid()) setEditorData(m_editor, m_editorIndex);
}

void GridDelegate::ReportOpenEditor() {
    const std::string error = OpenEditorError();
    if (error.empty() || !m_editor) return;
    QApplication::beep();
    m_reporting = true;
    ReportError(error);
    m_reporting = false;
    if (auto* field = qobject_cast<NumericField*>(m_editor.data())) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor || editor != m_editor) return QStyledItemDelegate::eventFilter(object, event);
    const bool refused = !OpenEditorError().empty();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (refused) {
                ReportOpenEditor();
                return true;
            }
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit MoveRightRequested();
            return true;
        }
        if (refused && IsMoveKey(key)) {
            ReportOpenEditor();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A refused entry stays in edit; so does any entry while its report is on screen.
        if (refused || m_reporting) return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

TableGrid::TableGrid(QWidget* parent) : QTableView(parent) {
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
}

void TableGrid::UseFixedRows(int rowHeight) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
}

void TableGrid::LockFirstColumn() {
    if (m_locked || !model()) return;
    setHorizontalScrollMode(ScrollPerPixel);
    m_locked = new QTableView(this);
    m_locked->setObjectName(objectName() + "Locked");
    m_locked->setModel(model());
    m_locked->setFocusPolicy(Qt::NoFocus);
    m_locked->setSelectionModel(selectionModel());
    m_locked->verticalHeader()->hide();
    m_locked->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_locked->horizontalHeader()->setSectionsClickable(false);
    m_locked->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    m_locked->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_locked->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_locked->setFrameShape(QFrame::NoFrame);
    viewport()->stackUnder(m_locked);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_locked->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateLockedColumn(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { UpdateLockedColumn(); });
    UpdateLockedColumn();
    m_locked->show();
}

void TableGrid::FitNumberColumns() {
    if (!m_delegate) return;
    const QFontMetrics fm(font());
    for (int c = 0; c < m_delegate->ColumnCount(); ++c) {
        const GridColumnEditor& editor = m_delegate->ColumnEditor(c);
        if (editor.EditorKind != GridColumnEditor::Kind::Number) continue;
        const QString widest = QString::fromStdString(WidestMaskText(editor.Rule.Mask));
        setColumnWidth(c, std::max(columnWidth(c), fm.horizontalAdvance(widest) + CellPadding(*this)));
    }
}

int TableGrid::ContentWidth() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; model() && c < model()->columnCount(); ++c)
        width += columnWidth(c);
    return width;
}

void TableGrid::UpdateLockedColumn() {
    if (!m_locked) return;
    for (int c = 1; c < model()->columnCount(); ++c)
        m_locked->setColumnHidden(c, true);
    m_locked->setColumnWidth(0, columnWidth(0));
    m_locked->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    m_locked->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_locked->setGeometry(frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0),
                          frameWidth(), columnWidth(0), viewport()->height() + horizontalHeader()->height());
    m_locked->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void TableGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdateLockedColumn();
}

void TableGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!m_locked || !index.isValid() || index.column() == 0) return;
    // A cell scrolled in from the right must not end up beneath the locked column.
    const int hidden = columnWidth(0) - visualRect(index).left();
    if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

void TableGrid::SetGridDelegate(GridDelegate* delegate) {
    m_delegate = delegate;
    setItemDelegate(delegate);
    connect(delegate, &GridDelegate::MoveRightRequested, this, &TableGrid::MoveToNextRight);
}

bool TableGrid::MayLeaveCell() {
    if (!m_delegate || !m_delegate->OpenEditor() || m_delegate->OpenEditorError().empty()) return true;
    m_delegate->ReportOpenEditor();
    return false;
}

bool TableGrid::EndEdit() {
    if (!m_delegate) return true;
    QWidget* editor = m_delegate->OpenEditor();
    if (!editor) return true;
    if (!MayLeaveCell()) return false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void TableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (m_delegate) m_delegate->ForgetEditor(editor);
    QTableView::closeEditor(editor, hint);
}

void TableGrid::MoveToNextRight() {
    const QModelIndex next = moveCursor(MoveRight, Qt::NoModifier);
    if (next.isValid()) setCurrentIndex(next);
}

QModelIndex TableGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if (cursorAction == MoveRight && NextRight && currentIndex().isValid()) return NextRight(currentIndex());
    return QTableView::moveCursor(cursorAction, modifiers);
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        MoveToNextRight();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableGrid::mousePressEvent(QMouseEvent* event) {
    if (!MayLeaveCell()) return;
    QTableView::mousePressEvent(event);
}

void TableGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!MayLeaveCell()) return;
    QTableView::mouseDoubleClickEvent(event);
}
