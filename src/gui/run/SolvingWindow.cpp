#include "gui/run/SolvingWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Qt's drawing code may use AVX and return with the upper halves of the vector registers
// still in use; the engine's SSE arithmetic then pays a state-transition penalty on every
// call into the maths library (about ten times slower runs, measured). Clearing them each
// time the loop takes over again keeps a run as fast as without windows.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) void ZeroUpperVectorHalves() {
    __builtin_ia32_vzeroupper();
}
void ResumeEngine() {
    if (__builtin_cpu_supports("avx")) ZeroUpperVectorHalves();
}
#else
void ResumeEngine() {}
#endif

// Lets pending window messages through and hands the processor back to the run.
void LetMessagesThrough() {
    QCoreApplication::processEvents();
    ResumeEngine();
}

// Message boxes shown from inside the run hand the processor back in the same way.
class ResumingPrompts : public UserPrompts {
public:
    explicit ResumingPrompts(UserPrompts& inner) : m_inner(inner) {}
    Answer Show(MsgKind kind, const std::string& text, MsgButtons buttons) override {
        const Answer a = m_inner.Show(kind, text, buttons);
        ResumeEngine();
        return a;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        auto chosen = m_inner.ChooseFile(options);
        ResumeEngine();
        return chosen;
    }

private:
    UserPrompts& m_inner;
};

} // namespace

SolvingWindow::SolvingWindow(Session& s, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_s(s), m_prompts(prompts) {
    setObjectName(QStringLiteral("SolveForm"));
    setWindowTitle(QStringLiteral("Solving..."));
    setModal(true);
    setFixedSize(200, 110);
    move(14, 53);

    QPalette maroon = palette();
    maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
    auto label = [&](const char* name, const char* caption, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        l->setObjectName(QString::fromUtf8(name));
        l->setPalette(maroon);
        l->move(x, y);
        l->resize(200 - x - 4, l->sizeHint().height());
        return l;
    };
    Label1 = label("Label1", "Simulation done:", 8, 8);
    Done = label("Done", "1", 112, 8);
    Iterations = label("Iterations", "Iterations:", 8, 24);
    Iter = label("Iter", "Iter", 72, 24);
    Label2 = label("Label2", "Time:", 8, 40);
    time1 = label("time1", "time1", 48, 40);
    Label3 = label("Label3", "Time step:", 8, 56);
    dtstring = label("dtstring", "dtstring", 80, 56);
    for (QLabel* l : {Label1, Iterations, Label2, Label3})
        l->adjustSize();

    Button1 = new QPushButton(QStringLiteral("Stop"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(24, 80, 153, 25);
    connect(Button1, &QPushButton::clicked, this, &SolvingWindow::stopRun);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &SolvingWindow::startRunOnce);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(m_s.Rules.ProgressIntervalMs);
    connect(Timer2, &QTimer::timeout, this, &SolvingWindow::refreshProgress);
}

void SolvingWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    resetProgress();
    // The run begins once the window is on screen and the modal loop runs; activation events
    // are not relied on, since not every platform delivers them. A direct call that comes
    // first takes the place of this one.
    m_activationPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_activationPending) FormActivate();
        },
        Qt::QueuedConnection);
}

RunOutcome SolvingWindow::Run(OutputFiles& files, const RunViews& views) {
    m_views = views;
    m_files = &files;
    m_outcome = RunOutcome::StoppedByUser;
    exec();
    m_files = nullptr;
    return m_outcome;
}

void SolvingWindow::FormActivate() {
    m_activationPending = false;
    // A re-activation during a run (a message box or the max-RH window closing) must not
    // start a second run.
    if (m_s.Run.RunActive || !m_files) return;
    m_s.Run.StopRequested = false;
    Timer1->stop();
    Button1->setText(QStringLiteral("Cancel"));
    setWindowTitle(SolverOfNextRun(m_s) == SolverKind::Implicit ? QStringLiteral("Solving... (implicit)")
                                                                : QStringLiteral("Solving..."));
    LetMessagesThrough();
    m_s.Run.RunActive = true;

    // The run's views with the window's own part: its progress, and the max-RH window brought up
    // to date only where messages go through.
    RunViews hosted = m_views;
    hosted.LetMessagesThrough = [this] {
        showMaxRHIfRaised();
        m_views.LetMessagesThrough();
        LetMessagesThrough();
    };
    // Called as the loop begins and as it ends: the progress timer runs in between.
    hosted.ShowProgress = [this] {
        if (Timer2->isActive())
            Timer2->stop();
        else
            Timer2->start();
        ShowProgress();
        m_views.ShowProgress();
        ResumeEngine();
    };
    hosted.FreshStart = [this] {
        m_maxRHRaised = false;
        m_views.FreshStart();
        ResumeEngine();
    };
    // The maximum can rise in almost every step; the window is only seen when messages go
    // through, so it is brought up to date just before that.
    hosted.MaxRHRaised = [this] { m_maxRHRaised = true; };
    hosted.StoppedAtRH100 = [this] {
        showMaxRHIfRaised();
        m_views.StoppedAtRH100();
    };
    ResumingPrompts prompts(m_prompts);
    ResumeEngine();
    m_outcome = RunSimulation(m_s, *m_files, prompts, hosted);
    showMaxRHIfRaised();
    Timer2->stop();
    m_s.Run.RunActive = false;
    if (isVisible()) Timer1->start(); // after Stop the window has already closed
}

void SolvingWindow::resetProgress() {
    // Nothing of the previous run stays on screen, not even behind a message the run shows
    // before its first step: a fresh start shows no progress yet, a continuation where it is.
    if (!m_s.State.RestartPending) {
        ShowProgress();
        return;
    }
    Done->setText(QStringLiteral("0 %"));
    Iter->setText(QStringLiteral("0"));
    time1->clear();
    dtstring->clear();
}

void SolvingWindow::showMaxRHIfRaised() {
    if (!m_maxRHRaised) return;
    m_maxRHRaised = false;
    m_views.MaxRHRaised();
}

void SolvingWindow::stopRun() {
    m_s.Run.RunActive = false;
    m_s.Run.StopRequested = true;
    done(QDialog::Rejected);
}

void SolvingWindow::reject() {
    stopRun();
}

void SolvingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SolvingWindow::startRunOnce() {
    Timer1->stop();
    done(QDialog::Accepted);
}

void SolvingWindow::refreshProgress() {
    ShowProgress();
    m_views.ShowProgress();
    LetMessagesThrough();
}

void SolvingWindow::ShowProgress() {
    const ProgressLabelTexts t = ProgressTexts(m_s);
    Done->setText(QString::fromStdString(t.Done));
    Iter->setText(QString::fromStdString(t.Iter));
    time1->setText(QString::fromStdString(t.time1));
    dtstring->setText(QString::fromStdString(t.dtstring));
}
