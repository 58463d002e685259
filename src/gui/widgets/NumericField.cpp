#include "gui/widgets/NumericField.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <QValidator>

#include "core/session/UserPrompts.h"

namespace {

constexpr int RefusalShownMs = 2500; // how long a refused key marks the field

// Keeps pasted or dropped text to the characters the mask allows; typed keys are checked
// (with the width of the mask) before they reach the line edit, so they can beep.
class MaskValidator : public QValidator {
public:
    MaskValidator(const NumericFieldRule& rule, QObject* parent) : QValidator(parent), m_rule(rule) {}
    State validate(QString& input, int&) const override {
        input.replace(QLatin1Char(','), QLatin1Char('.'));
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
    m_refusalTimer = new QTimer(this);
    m_refusalTimer->setSingleShot(true);
    m_refusalTimer->setInterval(RefusalShownMs);
    connect(m_refusalTimer, &QTimer::timeout, this, [this] {
        m_showsRefusal = false;
        if (m_hint) m_hint->hide();
        update();
    });
}

// A grid cell's editor goes when the edit ends; its hint, living in the window, goes with it.
NumericField::~NumericField() {
    delete m_hint;
}

void NumericField::SetRule(const NumericFieldRule& rule) {
    const bool hadText = !text().isEmpty();
    const double value = Value();
    m_rule = rule;
    if (hadText) SetValue(value);
}

void NumericField::SetValue(double value) {
    m_fractionRefused = false;
    setText(QString::fromStdString(MaskText(m_rule.Mask, value)));
    if (hasFocus() && m_entryMode == EntryMode::SelectAll) selectAll();
}

FieldReading NumericField::Reading() const {
    if (m_fractionRefused) return {std::nullopt, WholeNumberRefusal()};
    return ReadFieldText(m_rule, text().toStdString());
}

std::string NumericField::WholeNumberRefusal() const {
    return "The decimal part typed here was refused, so the entry is not taken: correct it. " +
           AcceptedEntryHint(m_rule);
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
    inserted = QString::fromStdString(WithDecimalPoint(inserted.toStdString()));
    if (!inserted.isEmpty()) {
        QString candidate = text();
        int at = cursorPosition();
        const bool replacesAll = hasSelectedText() && selectedText().size() == text().size();
        if (hasSelectedText()) {
            at = selectionStart();
            candidate.remove(at, selectedText().size());
        }
        candidate.insert(at, inserted);
        // After a refused decimal point the digits that follow are its decimals: they are
        // refused too, until the entry is corrected or typed afresh.
        if (m_fractionRefused && !replacesAll) {
            ShowRefusal();
            event->accept();
            return;
        }
        if (!MaskAcceptsText(m_rule, candidate.toStdString())) {
            if (IsWholeNumberMask(m_rule.Mask) && inserted.contains(QLatin1Char('.')))
                m_fractionRefused = true;
            ShowRefusal();
            event->accept();
            return;
        }
        m_fractionRefused = false;
        if (inserted != event->text()) {
            // A comma typed or pasted goes in as the point.
            insert(inserted);
            event->accept();
            return;
        }
    } else if (m_fractionRefused && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                                     event->matches(QKeySequence::Cut))) {
        m_fractionRefused = false;
        update();
    }
    QLineEdit::keyPressEvent(event);
}

void NumericField::ShowRefusal() {
    QApplication::beep();
    m_showsRefusal = true;
    m_refusalTimer->start();
    update();
    // A label in the tool tip's look beneath the field; a real tool tip would vanish at the
    // next key event, the release of the refused key included.
    QWidget* host = window();
    if (!m_hint || m_hint->parentWidget() != host) {
        delete m_hint;
        m_hint = new QLabel(host);
        m_hint->setObjectName(QStringLiteral("RefusalHint"));
        m_hint->setForegroundRole(QPalette::ToolTipText);
        m_hint->setBackgroundRole(QPalette::ToolTipBase);
        m_hint->setAutoFillBackground(true);
        m_hint->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_hint->setMargin(2);
    }
    m_hint->setText(
        QString::fromStdString(m_fractionRefused ? WholeNumberRefusal() : AcceptedEntryHint(m_rule)));
    // The whole hint within the window, wrapped to its width where it is wider.
    m_hint->setWordWrap(false);
    m_hint->adjustSize();
    const int width = std::min(m_hint->width(), std::max(40, host->width() - 2));
    m_hint->setWordWrap(true);
    m_hint->setFixedWidth(width);
    m_hint->setFixedHeight(m_hint->heightForWidth(width));
    const QPoint below = mapTo(host, QPoint(0, height() + 1));
    const int above = mapTo(host, QPoint(0, 0)).y() - m_hint->height() - 1;
    QPoint at = below;
    at.setX(std::clamp(at.x(), 0, std::max(0, host->width() - width)));
    if (at.y() + m_hint->height() > host->height())
        at.setY(above >= 0 ? above : std::max(0, host->height() - m_hint->height()));
    m_hint->move(at);
    m_hint->raise();
    m_hint->show();
}

QString NumericField::RefusalHint() const {
    return m_hint && m_hint->isVisible() ? m_hint->text() : QString();
}

void NumericField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!m_showsRefusal && !m_fractionRefused) return;
    QPainter p(this);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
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
