#pragma once
// The session's one change notification on the GUI side: whoever changes the session says what
// changed, and each window that shows that part reacts (the core itself stays free of Qt).
#include <QFlags>
#include <QObject>

enum class SessionPart {
    InputData = 0x1, // the data set: a new or opened case, an input dialog, the output name
    Climate = 0x2,   // another climate file chosen
    Results = 0x4,   // a run wrote the result files
};
Q_DECLARE_FLAGS(SessionParts, SessionPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(SessionParts)

class SessionEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Changed(SessionParts what) { emit changed(what); }

signals:
    void changed(SessionParts what);
};
