#pragma once
// The Solving window: hosts a run on the GUI thread, shows its progress and offers Stop.
// The run starts when the window has appeared and the window closes itself 100 ms after it.
// It runs the loop with the run views it is given, adding its own progress texts and timer.
#include <QDialog>

#include "core/engine/RunLoop.h"

class QLabel;
class QPushButton;
class QTimer;

class SolvingWindow : public QDialog {
    Q_OBJECT
public:
    SolvingWindow(Session& s, UserPrompts& prompts, QWidget* parent);

    // The views of the coming run.
    void SetViews(RunViews views) { m_views = std::move(views); }
    // The six files of the coming run, named and later closed by the run command.
    void SetOutputFiles(OutputFiles* files) { m_files = files; }
    // Shows the window modally and runs the loop on `files` with `views` once it has appeared;
    // returns how the run ended. The host of the case path (RunViews::Host).
    RunOutcome Run(OutputFiles& files, const RunViews& views);
    RunOutcome Outcome() const { return m_outcome; }

    // Starts the run unless one is going on; called once the window has appeared.
    void FormActivate();
    void stopRun();
    void startRunOnce();
    void refreshProgress();
    // Writes the four progress texts from the current state.
    void ShowProgress();

    QLabel* Label1;
    QLabel* Done;
    QLabel* Iterations;
    QLabel* Iter;
    QLabel* Label2;
    QLabel* time1;
    QLabel* Label3;
    QLabel* dtstring;
    QPushButton* Button1;
    QTimer* Timer1;
    QTimer* Timer2;

public slots:
    // The close box stops the run as the Stop button does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing here: pressed to close a menu or a message, it must not end a run;
    // only the button stops it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Session& m_s;
    UserPrompts& m_prompts;
    RunViews m_views;
    OutputFiles* m_files = nullptr;
    RunOutcome m_outcome = RunOutcome::StoppedByUser; // a window closed before its run began
    bool m_activationPending = false;
    bool m_maxRHRaised = false; // a new maximum not yet shown

    void showMaxRHIfRaised();
    // The progress texts of the run about to start, before anything else is shown.
    void resetProgress();
};
