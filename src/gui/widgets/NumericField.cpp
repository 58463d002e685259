#include "gui/widgets/NumericField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <QValidator>

#include "core/session/UserPrompts.h"

namespace {

// Keeps pasted or dropped text to the characters the mask allows; typed keys are checked
// (with the width of the mask) before they reach the line edit, so they can beep.
class MaskValidator : public QValidator {
public:
    MaskValidator(const NumericFieldRule& rule, QObject* parent) : QValidator(parent), m_rule(rule) {}
    State validate(QString& input, int&) const override {
        const std::string text = input.toStdString();
        if (!MaskAcceptsCharacters(m_rule, text)) return Invalid;
        return ReadFieldText(m_rule, text).Value ? Acceptable : Intermediate;
    }

private:
    const NumericFieldRule& m_rule;
};

} // namespace

NumericField::NumericField(QWidget* parent) : NumericField(NumericFieldRule{}, parent) {}

NumericField::NumericField(const NumericFieldRule& rule, QWidget* parent) : QLineEdit(parent), m_rule(rule) {
    auto* validator = new MaskValidator(m_rule, this);
    validator->setLocale(QLocale::c());
    setValidator(validator);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void NumericField::SetRule(const NumericFieldRule& rule) {
    const bool hadText = !text().isEmpty();
    const double value = Value();
    m_rule = rule;
    if (hadText) SetValue(value);
}

void NumericField::SetValue(double value) {
    setText(QString::fromStdString(MaskText(m_rule.Mask, value)));
    if (hasFocus() && m_entryMode == EntryMode::SelectAll) selectAll();
}

FieldReading NumericField::Reading() const {
    return ReadFieldText(m_rule, text().toStdString());
}

double NumericField::Value() const {
    return Reading().Value.value_or(0.0);
}

void NumericField::keyPressEvent(QKeyEvent* event) {
    m_typedSinceFocus = true;
    QString inserted;
    if (event->matches(QKeySequence::Paste)) {
        inserted = QApplication::clipboard()->text();
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        inserted = event->text();
    }
    if (!inserted.isEmpty()) {
        QString candidate = text();
        int at = cursorPosition();
        if (hasSelectedText()) {
            at = selectionStart();
            candidate.remove(at, selectedText().size());
        }
        candidate.insert(at, inserted);
        if (!MaskAcceptsText(m_rule, candidate.toStdString())) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void NumericField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_typedSinceFocus = false;
    // After the mouse press that may have brought the focus has placed the caret; a grid cell
    // opened by a key has already taken that key and keeps it.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus() || m_typedSinceFocus) return;
        if (m_entryMode == EntryMode::SelectAll) {
            selectAll();
        } else {
            deselect();
            end(false);
        }
    });
}

void ReportInvalidField(NumericField* field, const std::string& error, UserPrompts& prompts) {
    prompts.Show(MsgKind::Information, error, MsgButtons::Ok);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

bool CheckFields(std::initializer_list<NumericField*> fields, UserPrompts& prompts) {
    for (NumericField* field : fields) {
        if (!field->isEnabled()) continue;
        const FieldReading reading = field->Reading();
        if (!reading.Value) {
            ReportInvalidField(field, reading.Error, prompts);
            return false;
        }
    }
    return true;
}
