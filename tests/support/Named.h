#pragma once
// A window, control or menu item found by its object name, the stable name it is known by outside
// the code; a missing one ends the test at once with its name.
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QString>

template <class T> T* Named(QObject* root, const char* name) {
    T* found = root->findChild<T*>(QString::fromUtf8(name));
    if (!found) qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// A menu item or menu of a main window; the windows it owns have menu items of the same names.
template <class T = QAction> T* Item(QMainWindow& window, const char* name) {
    return Named<T>(window.menuBar(), name);
}
