#pragma once
// A default data set, scripted answers and a program directory of its own for one dialog test.
#include <QLineEdit>
#include <QtTest>

#include "support/Fixtures.h"

using DialogFixture = SessionCase;

// Types into a field as a user does after entering it: the content is selected first.
inline void TypeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}
