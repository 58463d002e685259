#include "Console.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "BatchHelp.h"
#include "classic/core/OstrumRules.h"
#include "core/model/Defaults.h"
#include "core/platform/Files.h"
#include "core/platform/StopSignals.h"
#include "core/text/PrintableText.h"

namespace fs = std::filesystem;

std::string Shown(const std::string& text) {
    return WithControlCharsEscaped(text);
}

int UsageError(const std::string& text) {
    std::fprintf(stderr, "keltra-batch: %s\n%s", Shown(text).c_str(), Usage);
    return ExitRefused;
}

void ProgressBar::Update(bool force) {
    if (!m_enabled) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - m_last < std::chrono::milliseconds(200)) return;
    m_last = now;
    const std::string done = ProgressTexts(m_s).Done;
    const double fraction =
        (m_s.State.SimulationTime - m_s.Input.Starttime) / (m_s.Input.Stoptime - m_s.Input.Starttime);
    const int width = 40;
    const int filled = fraction >= 1 ? width : fraction > 0 ? int(fraction * width) : 0;
    std::fprintf(stderr, "\r[%s%s] %6s", std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), done.c_str());
    std::fflush(stderr);
    m_prompts.ProgressShown();
}

void ProgressBar::Finish() {
    if (!m_enabled || m_last == std::chrono::steady_clock::time_point{}) return;
    Update(true);
    std::fputc('\n', stderr);
}

EditionRules RulesOf(const std::string& edition) {
    return edition == "ostrum" ? OstrumRules() : KeltraRules();
}

std::string AbsoluteFolder(const std::string& dir) {
    std::error_code ec;
    std::string path = PathText(fs::absolute(NativePath(dir), ec).lexically_normal());
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += '/';
    return path;
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    const fs::path p = fs::absolute(NativePath(path), ec);
    return ec ? path : PathText(p.lexically_normal());
}

int ExitStatusOf(RunOutcome outcome) {
    if (outcome == RunOutcome::StoppedByUser && CaughtStopSignal() != 0)
        return StopSignalExitStatus(CaughtStopSignal());
    return DescribeOutcome(outcome).ExitStatus;
}
