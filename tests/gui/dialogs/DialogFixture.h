#pragma once
// A default data set, scripted answers and a program directory of its own for one dialog test.
#include <QLineEdit>
#include <QtTest>

#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

struct DialogFixture {
    DialogFixture() {
        s.State.ProgramDirectory = dir.Path().string() + "/";
        SetDefaults(s.Input, s.State, s.Rules);
    }
    TempDir dir;
    Session s{KeltraRules()};
    ScriptedPrompts prompts;
};

// Types into a field as a user does after entering it: the content is selected first.
inline void TypeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}
