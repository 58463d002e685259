#pragma once
// The mould growth index M of the VTT model: 0 no growth, 1 growth seen under a microscope,
// 3 visible growth, 6 the whole surface covered. M grows while the surface is warm and humid
// enough, up to a limit set by the humidity, and declines in dry periods.
//
// Growth (Hukka & Viitanen 1999, with the sensitivity classes of Ojanen et al. 2010):
//   dM/dt = k1 k2 / (7 exp(-0.68 ln T - 13.9 ln RH + 66.02))    [1/day], T [C], RH [%]
// (the pine sapwood regression with W = 0 and SQ = 0), while 0 < T < 50 C and RH > RHcrit:
//   RHcrit = max(-0.00267 T^3 + 0.160 T^2 - 3.13 T + 100, RHmin)  for T <= 20 C, RHmin above;
//   k1 = the class's factor below M = 1 and from M = 1 on;
//   k2 = max(1 - exp(2.3 (M - Mmax)), 0),
//   Mmax = A + B (RHcrit - RH)/(RHcrit - 100) - C ((RHcrit - RH)/(RHcrit - 100))^2.
// Decline, counted from the start of the unfavourable period, times the material's decline
// coefficient (1 for pine sapwood, 0.5 relatively large, 0.25 small, 0.1 almost none):
//   -0.00133 per hour in the first 6 hours, none from 6 to 24 hours, -0.000667 per hour after.
//
// A. Hukka, H. A. Viitanen: A mathematical model of mould growth on wooden material. Wood
//   Science and Technology 33 (1999) 475-485.
// T. Ojanen, H. Viitanen, R. Peuhkuri, K. Lahdesmaki, J. Vinha, K. Salminen: Mold growth
//   modeling of building structures using sensitivity classes of materials. Thermal
//   Performance of the Exterior Envelopes of Whole Buildings XI, ASHRAE, 2010.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class MouldSensitivity { VerySensitive, Sensitive, MediumResistant, Resistant };

// The constants of a sensitivity class.
struct MouldClass {
    double K1Below1;  // k1 while M < 1
    double K1From1;   // k1 from M = 1 on
    double A, B, C;   // of Mmax
    double RHMin;     // [%] lowest critical RH
    const char* Name; // "very sensitive", ...
};
const MouldClass& MouldClassOf(MouldSensitivity sensitivity);

// "very-sensitive", "sensitive", "medium-resistant", "resistant" (blanks for dashes allowed).
std::optional<MouldSensitivity> ParseMouldSensitivity(std::string_view text);

// [%] the RH above which mould grows at T [C].
double CriticalRH(MouldSensitivity sensitivity, double T);
// The highest index reachable at T [C] and RH [%] (may be negative when RH < RHcrit).
double MouldIndexLimit(MouldSensitivity sensitivity, double T, double RH);
// True when mould grows at T [C] and RH [%].
bool FavoursMould(MouldSensitivity sensitivity, double T, double RH);
// [1/h] growth rate at T [C], RH [%] and index M; 0 where mould does not grow.
double MouldGrowthRate(MouldSensitivity sensitivity, double T, double RH, double M);

// The index of one surface, stepped through its conditions.
class MouldIndex {
public:
    explicit MouldIndex(MouldSensitivity sensitivity, double declineCoefficient = 1, double M = 0)
        : m_sensitivity(sensitivity), m_decline(declineCoefficient), m_M(M) {}

    // `hours` at constant T [C] and RH [%]; taken in steps of at most an hour.
    void Step(double hours, double T, double RH);
    double M() const { return m_M; }

private:
    void Decline(double hours);

    MouldSensitivity m_sensitivity;
    double m_decline;
    double m_M;
    double m_dryHours = 0; // time since the conditions last favoured growth [h]
};

// The index along conditions given one at a time, each holding until the next time: M = 0 at
// the first, the largest M and when it was first reached.
class MouldIndexTracker {
public:
    MouldIndexTracker(MouldSensitivity sensitivity, double declineCoefficient)
        : m_index(sensitivity, declineCoefficient) {}
    // The conditions at `time` [s]: T [C], RH [%].
    void Add(double time, double T, double RH);
    double M() const { return m_index.M(); }
    double MaxM() const { return m_maxM; }
    double MaxTime() const { return m_maxTime; }     // [s]
    bool CoarseInterval() const { return m_coarse; } // some interval is longer than an hour

private:
    MouldIndex m_index;
    bool m_started = false, m_coarse = false;
    double m_time = 0, m_T = 0, m_RH = 0; // the conditions last added
    double m_maxM = 0, m_maxTime = 0;
};

// The index along a series of conditions, each holding until the next time.
struct MouldSeries {
    std::vector<double> M; // at each time, from M = 0 at the first
    double MaxM = 0;
    double MaxTime = 0;          // [s] first time the largest M was reached
    bool CoarseInterval = false; // some interval is longer than an hour
};
MouldSeries MouldIndexSeries(const std::vector<double>& time, const std::vector<double>& T,
                             const std::vector<double>& RH, MouldSensitivity sensitivity,
                             double declineCoefficient);

constexpr const char* CoarseIntervalWarning =
    "The print interval is longer than one hour: the mould index takes the conditions as constant "
    "between print-outs, so it is unreliable.";
