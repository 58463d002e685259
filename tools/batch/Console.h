#pragma once
// What every command of keltra-batch shares: text as printed, usage errors, the messages of the
// core on standard error, the progress bar, absolute paths and the edition's rules.
#include <chrono>
#include <string>
#include <vector>

#include "CollectingPrompts.h"
#include "core/app/CaseRun.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"

// Text from files and the command line as printed: control characters escaped, so no escape
// sequence in a name reaches the terminal.
std::string Shown(const std::string& text);

// Prints the error and the usage lines; returns the exit status of a usage error.
int UsageError(const std::string& text);

// Messages of the core on standard error, each prefixed by the case. Questions are not asked
// in a batch run: they answer No or Cancel. A run may repeat one message at every step (a
// climate file that ends too early), so after a while further messages are only counted.
class BatchPrompts : public UserPrompts {
public:
    explicit BatchPrompts(const std::string& prefix) : m_prefix(Shown(prefix)) {}

    Answer Show(MsgKind, const std::string& text, MsgButtons buttons) override {
        if (m_shown < MaxShown) {
            std::fprintf(stderr, "%s%s%s\n", m_progressShown ? "\n" : "", m_prefix.c_str(),
                         Shown(text).c_str());
            m_progressShown = false;
        }
        ++m_shown;
        return buttons == MsgButtons::Ok      ? Answer::Ok
               : buttons == MsgButtons::YesNo ? Answer::No
                                              : Answer::Cancel;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }

    void Summarise() const {
        if (m_shown > MaxShown)
            std::fprintf(stderr, "%s%ld further messages not shown\n", m_prefix.c_str(), m_shown - MaxShown);
    }
    void ProgressShown() { m_progressShown = true; }
    long Count() const { return m_shown; }

private:
    static constexpr long MaxShown = 100;
    std::string m_prefix;
    long m_shown = 0;
    bool m_progressShown = false;
};

// A progress bar with the percentage, redrawn at most five times a second.
class ProgressBar {
public:
    ProgressBar(const Session& s, BatchPrompts& prompts, bool enabled)
        : m_s(s), m_prompts(prompts), m_enabled(enabled) {}
    void Update(bool force);
    void Finish();

private:
    const Session& m_s;
    BatchPrompts& m_prompts;
    bool m_enabled;
    std::chrono::steady_clock::time_point m_last{};
};

EditionRules RulesOf(const std::string& edition);

// `path` made absolute, ".." and "." resolved by name; a folder ends in "/".
std::string Absolute(const std::string& path);
std::string AbsoluteFolder(const std::string& dir);

// The exit status of an outcome; a stop by a signal other than Ctrl-C as shells count it.
int ExitStatusOf(RunOutcome outcome);
