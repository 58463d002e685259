#pragma once
// The one numeric entry field of every dialog and grid cell: a picture mask ("####.##",
// "iiiiii", ...) fixes the decimals shown and accepted, a range bounds the value, "." is the
// decimal point whatever the locale, and a typed comma is taken as the point. A key the mask
// refuses beeps and, since a beep goes unheard on many desktops, also frames the field in red
// for a moment with a hint beneath saying what it accepts; an entry outside the range is reported
// when the dialog checks its fields. A decimal point refused by a whole-number field refuses the
// whole entry (the frame stays red) until it is corrected, so "0,024" never becomes 24.
#include <QLineEdit>
#include <QPointer>
#include <initializer_list>
#include <string>

#include "core/dialogs/PictureMask.h"

class QLabel;
class QTimer;
class UserPrompts;

class NumericField : public QLineEdit {
    Q_OBJECT
public:
    // What entering the field does with its text.
    enum class EntryMode { SelectAll, CaretAtEnd };

    explicit NumericField(QWidget* parent = nullptr);
    NumericField(const NumericFieldRule& rule, QWidget* parent = nullptr);
    ~NumericField() override;

    void SetRule(const NumericFieldRule& rule);
    const NumericFieldRule& Rule() const { return m_rule; }
    void SetEntryMode(EntryMode mode) { m_entryMode = mode; }

    // Shows the value rounded to the mask.
    void SetValue(double value);
    // The rounded value of the text; 0 when the text is not a valid entry.
    double Value() const;
    // The rounded value, or why the entry is refused.
    FieldReading Reading() const;
    bool IsValid() const { return Reading().Value.has_value(); }
    // True while the field shows that it refused a key.
    bool ShowsRefusal() const { return m_showsRefusal || m_fractionRefused; }
    // What the field says it accepts while it shows a refusal; empty otherwise.
    QString RefusalHint() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowRefusal();
    std::string WholeNumberRefusal() const;

    NumericFieldRule m_rule;
    EntryMode m_entryMode = EntryMode::SelectAll;
    bool m_typedSinceFocus = false; // a key typed right after entering keeps its caret
    bool m_showsRefusal = false;
    bool m_fractionRefused = false; // a decimal point refused by a whole-number mask, not yet corrected
    QPointer<QLabel> m_hint;        // in the window, deleted with it
    QTimer* m_refusalTimer;
};

// The check a dialog makes before it closes: the first enabled field holding an invalid entry
// reports why, takes the focus with its text selected, and the check fails.
bool CheckFields(std::initializer_list<NumericField*> fields, UserPrompts& prompts);

// Reports an invalid entry of one field as an information box and puts the focus back on it.
void ReportInvalidField(NumericField* field, const std::string& error, UserPrompts& prompts);
