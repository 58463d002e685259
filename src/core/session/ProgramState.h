#pragma once
// The program-wide state around the one data set: the files, the save and run flags and the
// simulation clock, and the highest relative humidity of the running case.
#include <cstdint>
#include <string>

// How the run loop advances the transport: the explicit step within its stability limits (the
// model's own), or the implicit one, whose step is bounded only by the climate records and the
// print times.
enum class SolverKind { Explicit, Implicit };

struct ProgramState {
    std::string ProgramDirectory; // working directory at start-up, ends in "/"
    // The working folder, kept as two: where names without a folder are looked up (the classic
    // edition's climate file) and where results land (the six files, the cell profiles, the
    // output viewer's files). The program keeps both at its working folder: the start folder,
    // then the folder of the last confirmed file dialog; a batch run reads from one folder and
    // writes into another. Each ends in "/"; empty means the process's working directory,
    // which itself is never changed, so sessions do not disturb each other.
    std::string InputFolder;
    std::string OutputFolder;
    std::string CurrentFileName = "UNTITLED.DAT";
    bool DataSaved = true;
    bool InputChangedSinceRun = false;
    bool RestartPending = true;
    double SimulationTime = 0; // [s]
    double ClimateTime = 0;    // [s]
    bool ShowGraphics = false;
    bool ShowMaxRH = true;
    bool StopAtRH100 = false;
    SolverKind Solver = SolverKind::Explicit; // for the next fresh start; not in the data file
    bool RunInputError = false;
    bool SaveCompleted = false;
    bool ShowChartEnabled = false; // the "Show chart" menu item
};

struct RunFlags {
    bool RunActive = false;
    bool StopRequested = false;
};

// The highest relative humidity seen since the last fresh start.
struct MaxRHRecord {
    float MaxRH = 0;         // [-]
    float MaxRHTime = 0;     // [s]
    float MaxRHPosition = 0; // [m]
    std::int32_t MaxRHLayer = 0;
};
