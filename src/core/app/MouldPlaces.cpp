#include "core/app/MouldPlaces.h"

#include <algorithm>
#include <cmath>

#include "core/engine/ProfileCsv.h"
#include "core/text/NumberText.h"
#include "core/text/PrintableText.h"

namespace {

std::string ClassName(MouldSensitivity sensitivity) {
    std::string name = MouldClassOf(sensitivity).Name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

} // namespace

std::optional<MouldPlaceRequest> ParseMouldPlace(std::string_view text, std::string& error) {
    MouldPlaceRequest r;
    r.Text = std::string(text);
    bool placed = false, classed = false;
    const std::string shown = WithControlCharsEscaped(text);
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const std::size_t equals = part.find('=');
        const std::string_view key = part.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : part.substr(equals + 1);
        if (key == "cell" || key == "x" || key == "interface") {
            if (placed) {
                error = shown + ": one place (cell=, x= or interface=) per --mould";
                return std::nullopt;
            }
            placed = true;
            if (key == "x") {
                const auto x = ParseReal(value);
                if (!x || !std::isfinite(*x) || *x < 0) {
                    error = shown + ": x needs a position in metres from the outdoor surface";
                    return std::nullopt;
                }
                r.Kind = MouldPlaceKind::Position;
                r.X = *x;
                r.XText = std::string(value);
            } else {
                const auto n = ParseInteger(value);
                if (!n || *n < 1) {
                    error = shown + ": " + std::string(key) + " needs a number from 1";
                    return std::nullopt;
                }
                r.Kind = key == "cell" ? MouldPlaceKind::Cell : MouldPlaceKind::Interface;
                r.Number = *n;
            }
        } else if (key == "class") {
            const auto sensitivity = ParseMouldSensitivity(value);
            if (!sensitivity) {
                error = shown + ": unknown class " + WithControlCharsEscaped(value) +
                        " (very-sensitive, sensitive, medium-resistant or resistant)";
                return std::nullopt;
            }
            r.Sensitivity = *sensitivity;
            classed = true;
        } else if (key == "decline") {
            const auto decline = ParseReal(value);
            if (!decline || !std::isfinite(*decline) || *decline < 0) {
                error = shown + ": decline needs a number of 0 or more";
                return std::nullopt;
            }
            r.Decline = *decline;
        } else {
            error = shown + ": unknown part " + WithControlCharsEscaped(part) +
                    " (cell=N, x=METRES or interface=N, class=CLASS, decline=C)";
            return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!placed || !classed) {
        error = shown + ": a place (cell=N, x=METRES or interface=N) and class=CLASS are needed";
        return std::nullopt;
    }
    return r;
}

std::vector<std::string> MouldPlaceNames(const MouldPlaceRequest& r) {
    const std::string suffix = "_" + ClassName(r.Sensitivity);
    switch (r.Kind) {
    case MouldPlaceKind::Cell:
        return {"cell" + std::to_string(r.Number) + suffix};
    case MouldPlaceKind::Position:
        return {"x" + r.XText + suffix};
    case MouldPlaceKind::Interface:
        return {"interface" + std::to_string(r.Number) + "_out" + suffix,
                "interface" + std::to_string(r.Number) + "_in" + suffix};
    }
    return {};
}

std::optional<std::vector<MouldPlace>> FindMouldPlaces(const std::vector<MouldPlaceRequest>& requests,
                                                       const TSolverState& st, int layers,
                                                       std::string& error) {
    std::vector<MouldPlace> places;
    const int cells = st.CellCount;
    for (const MouldPlaceRequest& r : requests) {
        const std::vector<std::string> names = MouldPlaceNames(r);
        std::vector<int> found;
        switch (r.Kind) {
        case MouldPlaceKind::Cell:
            if (r.Number > cells) {
                error = "mould index at " + WithControlCharsEscaped(r.Text) + ": the wall has " +
                        std::to_string(cells) + " cells";
                return std::nullopt;
            }
            found = {r.Number};
            break;
        case MouldPlaceKind::Position: {
            // The nearest centre as the profile file holds it, the first of equals: as `mould --x`.
            int best = 0;
            double distance = 0;
            for (int k = 1; k <= cells; ++k) {
                const double d = std::fabs(ProfileCellX(st, k) - r.X);
                if (best == 0 || d < distance) {
                    best = k;
                    distance = d;
                }
            }
            if (best == 0) {
                error = "mould index at " + WithControlCharsEscaped(r.Text) + ": the wall has no cells";
                return std::nullopt;
            }
            found = {best};
            break;
        }
        case MouldPlaceKind::Interface: {
            const int outdoor =
                r.Number < std::min(layers, MaxLayers) ? st.LastCell[std::size_t(r.Number)] : 0;
            if (outdoor < 1 || outdoor >= cells) {
                error = "mould index at " + WithControlCharsEscaped(r.Text) + ": the wall has no interface " +
                        std::to_string(r.Number) + " with a cell on each side";
                return std::nullopt;
            }
            found = {outdoor, outdoor + 1};
            break;
        }
        }
        for (std::size_t i = 0; i < found.size(); ++i)
            places.push_back({names[i], found[i], r.Sensitivity, r.Decline});
    }
    return places;
}

void MouldWatch::Start(const std::vector<MouldPlace>& places) {
    m_places = places;
    m_index.clear();
    for (const MouldPlace& p : places)
        m_index.emplace_back(p.Sensitivity, p.Decline);
}

void MouldWatch::Observe(const TSolverState& st, double simulationTime) {
    if (m_places.empty()) return;
    const double time = ProfileTime(simulationTime);
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const ProfileConditions c = ProfileCellConditions(st, m_places[i].Cell);
        m_index[i].Add(time, c.T, c.RH);
    }
}

std::vector<MouldWatch::Result> MouldWatch::Results() const {
    std::vector<Result> results;
    for (std::size_t i = 0; i < m_places.size(); ++i)
        results.push_back({m_places[i].Name, m_places[i].Cell, m_index[i].MaxM(), m_index[i].MaxTime()});
    return results;
}

bool MouldWatch::CoarseInterval() const {
    return std::any_of(m_index.begin(), m_index.end(),
                       [](const MouldIndexTracker& m) { return m.CoarseInterval(); });
}
