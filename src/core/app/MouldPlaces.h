#pragma once
// The mould index at named places of the wall, stepped during the run through the conditions
// of each print-out, as `keltra-batch mould` steps it through the cell profiles afterwards:
// a cell by number, the cell nearest to a position, or the two cells either side of the
// interface between two layers, each with its sensitivity class and decline coefficient.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/MouldIndex.h"
#include "core/engine/SolverState.h"

enum class MouldPlaceKind { Cell, Position, Interface };

// One place as asked for: "cell=5,class=sensitive", "x=0.02725,class=resistant,decline=0.5",
// "interface=2,class=very-sensitive".
struct MouldPlaceRequest {
    std::string Text; // as given
    MouldPlaceKind Kind = MouldPlaceKind::Cell;
    int Number = 0;    // the cell, or the interface between layer Number and Number + 1
    double X = 0;      // [m] from the outdoor surface
    std::string XText; // the position as given, for the place's name
    MouldSensitivity Sensitivity = MouldSensitivity::Sensitive;
    double Decline = 1;
};

// The request, or nothing with the reason in `error`.
std::optional<MouldPlaceRequest> ParseMouldPlace(std::string_view text, std::string& error);

// The names of the places a request gives, as the summary's columns carry them:
// "cell5_sensitive", "x0.02725_resistant", "interface2_out_very_sensitive" and
// "interface2_in_very_sensitive" (the cells on its outdoor and its indoor side).
std::vector<std::string> MouldPlaceNames(const MouldPlaceRequest& r);

// A place found in the mesh.
struct MouldPlace {
    std::string Name;
    int Cell = 0;
    MouldSensitivity Sensitivity = MouldSensitivity::Sensitive;
    double Decline = 1;
};

// The places of the requests in the mesh of `st` (built for a data set of `layers` layers), or
// nothing with the reason in `error` (a cell or an interface the wall does not have).
std::optional<std::vector<MouldPlace>> FindMouldPlaces(const std::vector<MouldPlaceRequest>& requests,
                                                       const TSolverState& st, int layers,
                                                       std::string& error);

// The index at every place, stepped at each print-out through the cell's conditions as its
// profile row holds them.
class MouldWatch {
public:
    void Start(const std::vector<MouldPlace>& places);
    void Observe(const TSolverState& st, double simulationTime);

    struct Result {
        std::string Name;
        int Cell = 0;
        double MaxM = 0;
        double MaxTime = 0; // [s] when it was first reached
    };
    std::vector<Result> Results() const;
    // Some print-outs lie more than an hour apart (CoarseIntervalWarning).
    bool CoarseInterval() const;
    bool Empty() const { return m_places.empty(); }

private:
    std::vector<MouldPlace> m_places;
    std::vector<MouldIndexTracker> m_index;
};
