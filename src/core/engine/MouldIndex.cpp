#include "core/engine/MouldIndex.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double HoursPerDay = 24;
constexpr double FirstDeclineHours = 6;      // [h] the fast decline at the start of a dry period
constexpr double SecondDeclineHours = 24;    // [h] then no decline up to here
constexpr double FirstDeclineRate = 0.00133; // [1/h]
constexpr double LateDeclineRate = 0.000667; // [1/h]
constexpr double MaxStepHours = 1;           // [h]
constexpr double SecondsPerHour = 3600;
// [s] a print time may land a little late, and far into a run the 32-bit clock holds times
// only to 16 or 32 s
constexpr double IntervalTolerance = 60;

const MouldClass Classes[] = {
    {1, 2, 1, 7, 2, 80, "very sensitive"},
    {0.578, 0.386, 0.3, 6, 1, 80, "sensitive"},
    {0.072, 0.097, 0, 5, 1.5, 85, "medium resistant"},
    {0.033, 0.014, 0, 3, 1, 85, "resistant"},
};

// Length of the overlap of [a, b] and [lo, hi].
double Overlap(double a, double b, double lo, double hi) {
    return std::max(0.0, std::min(b, hi) - std::max(a, lo));
}

} // namespace

const MouldClass& MouldClassOf(MouldSensitivity sensitivity) {
    return Classes[static_cast<int>(sensitivity)];
}

std::optional<MouldSensitivity> ParseMouldSensitivity(std::string_view text) {
    std::string name(text);
    std::replace(name.begin(), name.end(), '-', ' ');
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    for (int i = 0; i < 4; ++i)
        if (name == Classes[i].Name) return static_cast<MouldSensitivity>(i);
    return std::nullopt;
}

double CriticalRH(MouldSensitivity sensitivity, double T) {
    const double minimum = MouldClassOf(sensitivity).RHMin;
    if (T > 20) return minimum;
    return std::max(-0.00267 * T * T * T + 0.160 * T * T - 3.13 * T + 100.0, minimum);
}

double MouldIndexLimit(MouldSensitivity sensitivity, double T, double RH) {
    const MouldClass& c = MouldClassOf(sensitivity);
    const double crit = CriticalRH(sensitivity, T);
    const double r = (crit - RH) / (crit - 100);
    return c.A + c.B * r - c.C * r * r;
}

bool FavoursMould(MouldSensitivity sensitivity, double T, double RH) {
    return T > 0 && T < 50 && RH > CriticalRH(sensitivity, T);
}

double MouldGrowthRate(MouldSensitivity sensitivity, double T, double RH, double M) {
    if (!FavoursMould(sensitivity, T, RH)) return 0;
    const MouldClass& c = MouldClassOf(sensitivity);
    const double k1 = M < 1 ? c.K1Below1 : c.K1From1;
    const double k2 = std::max(1 - std::exp(2.3 * (M - MouldIndexLimit(sensitivity, T, RH))), 0.0);
    // weeks to M = 1 at k1 = k2 = 1: exp(-0.68 ln T - 13.9 ln RH + 66.02)
    const double days = 7 * std::exp(-0.68 * std::log(T) - 13.9 * std::log(RH) + 66.02);
    return k1 * k2 / (days * HoursPerDay);
}

void MouldIndex::Step(double hours, double T, double RH) {
    if (!(hours > 0)) return;
    if (!FavoursMould(m_sensitivity, T, RH)) {
        Decline(hours);
        return;
    }
    m_dryHours = 0;
    const int steps = static_cast<int>(std::ceil(hours / MaxStepHours));
    const double dt = hours / steps;
    for (int i = 0; i < steps; ++i)
        m_M += dt * MouldGrowthRate(m_sensitivity, T, RH, m_M);
}

void MouldIndex::Decline(double hours) {
    const double from = m_dryHours;
    const double to = m_dryHours + hours;
    m_dryHours = to;
    const double loss = FirstDeclineRate * Overlap(from, to, 0, FirstDeclineHours) +
                        LateDeclineRate * Overlap(from, to, SecondDeclineHours, to);
    m_M = std::max(0.0, m_M - m_decline * loss);
}

void MouldIndexTracker::Add(double time, double T, double RH) {
    if (m_started) {
        const double seconds = time - m_time;
        if (seconds > SecondsPerHour + IntervalTolerance) m_coarse = true;
        m_index.Step(seconds / SecondsPerHour, m_T, m_RH);
    }
    if (!m_started || m_index.M() > m_maxM) {
        m_maxM = m_index.M();
        m_maxTime = time;
    }
    m_started = true;
    m_time = time;
    m_T = T;
    m_RH = RH;
}

MouldSeries MouldIndexSeries(const std::vector<double>& time, const std::vector<double>& T,
                             const std::vector<double>& RH, MouldSensitivity sensitivity,
                             double declineCoefficient) {
    MouldSeries out;
    const std::size_t n = std::min({time.size(), T.size(), RH.size()});
    out.M.reserve(n);
    MouldIndexTracker tracker(sensitivity, declineCoefficient);
    for (std::size_t i = 0; i < n; ++i) {
        tracker.Add(time[i], T[i], RH[i]);
        out.M.push_back(tracker.M());
    }
    out.MaxM = tracker.MaxM();
    out.MaxTime = tracker.MaxTime();
    out.CoarseInterval = tracker.CoarseInterval();
    return out;
}
