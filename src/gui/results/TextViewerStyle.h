#pragma once
// What the two programs' text viewers differ in: size, editor font, the open and save dialogs,
// whether the view commands pick the dialogs' extension and filter, and whether closing asks
// about unsaved changes. The defaults are keltra's.
#include <QSize>
#include <QString>

#include "core/app/ViewerFiles.h"
#include "core/session/UserPrompts.h"

struct TextViewerStyle {
    QSize Size{753, 305};
    QString FontFamily; // empty: the system's fixed-pitch font
    int FontPointSize = 9;
    FileDialogOptions OpenDialog = [] {
        FileDialogOptions o;
        o.Title = "Open file";
        o.Filters = ViewerFilters();
        o.DefaultExtension = "out";
        return o;
    }();
    // Starts in the program directory while the text has no folder of its own (set by the window).
    FileDialogOptions SaveDialog = [] {
        FileDialogOptions o;
        o.Save = true;
        o.Title = "Save file";
        o.Filters = ViewerFilters();
        o.DefaultExtension = "cli";
        o.OverwritePrompt = true;
        return o;
    }();
    bool ViewCommandsSetFilter = true; // each view command picks the kind's extension and filter entry
    bool AskToSaveOnClose = true;      // else changes are dropped on closing
};
