#pragma once
// The engine's state. Cells are 1..N from the outdoor side; node 0 is the outdoor air,
// node N+1 the indoor air. Every array has room for 102 entries.
#include <array>
#include <cstdint>

#include "core/engine/ImplicitState.h"
#include "core/model/InputData.h"
#include "core/session/ProgramState.h"

constexpr int NodeSlots = MaxCells + 2;
using NodeArray = std::array<double, NodeSlots>;

struct TSolverState {
    // Mesh and cell properties
    std::int32_t CellCount = 0;
    NodeArray CellWidth{};        // [m]
    NodeArray NodePosition{};     // [m] from the outdoor surface
    NodeArray CellLambda{};       // [W/(m K)]
    NodeArray CellHeatCapacity{}; // [J/(m2 K)]
    NodeArray CellDv{};           // [m2/s]
    NodeArray CellW1{};           // [kg/m3]
    NodeArray CellW2{};           // [kg/m3]
    NodeArray CellPhi1{};         // [-]
    // Which layer each cell belongs to, and each layer's cells: LastCell[j - 1] + 1 ..
    // LastCell[j], empty for a layer without cells (LastCell[0] is 0). Built with the mesh.
    std::array<std::int32_t, NodeSlots> CellLayer{};
    std::array<std::int32_t, MaxLayers + 1> LastCell{};

    // Profiles
    NodeArray Temperature{};     // [C]
    NodeArray MoistureContent{}; // [kg/m3]
    NodeArray VapourContent{};   // [kg/m3]

    // Boundary values
    double OutdoorTemperature = 0, IndoorTemperature = 0;     // [C]
    double OutdoorVapourContent = 0, IndoorVapourContent = 0; // [kg/m3]
    double OutdoorRadiation = 0, IndoorRadiation = 0;         // [W/m2] absorbed
    double PressureDifference = 0;                            // [Pa]
    double PreviousPressureDifference = 0;                    // [Pa]
    float SaturationSlope = 0;                                // [kg/(m3 K)] at the warmer first-record air

    // Air flow
    double AirFlow = 0;         // q [m/s], positive from outdoor to indoor
    double AirHeatCapacity = 0; // [J/(m3 K)]
    double AirHeatFlow = 0;     // a = q * AirHeatCapacity [W/(m2 K)]

    // Conductances
    NodeArray HeatConductance{};   // K [W/(m2 K)]: 0 outdoor film, k half cell, N+1 indoor film
    NodeArray VapourConductance{}; // Kv [m/s]
    NodeArray HeatLink{};          // U[i] between node i and i+1
    NodeArray VapourLink{};        // Uv[i]
    double OutdoorRadiationShare = 0, IndoorRadiationShare = 0;

    // Transport step
    NodeArray MoistureFlow{};                        // G [kg/(m2 s)]
    NodeArray LatentHeat{};                          // [W/m2]
    NodeArray HeatFlow{};                            // Q [W/m2]
    double HeatStepLimit = 0, MoistureStepLimit = 0; // [s]
    double TimeStep = 0;                             // [s]
    double StoredLimitTemperature = 0;               // [C] classic moisture limit temperature

    // Time stepping
    SolverKind RunSolver = SolverKind::Explicit; // chosen at the fresh start, kept by a continued run
    ImplicitState Implicit;
    std::int32_t StepCount = 0;
    float NextPrintTime = 0; // [s]
    std::int32_t ClimatePointer = 0;

    // Print-interval integrals
    double IntegratedTime = 0;
    std::array<double, MaxLayers + 1> LayerMoistureIntegral{};
    double OutdoorTemperatureIntegral = 0, IndoorTemperatureIntegral = 0;
    double OutdoorVapourIntegral = 0, IndoorVapourIntegral = 0;
    double SurfaceHeatFlowIntegral = 0, AirHeatIntegral = 0;
    double AirFlowIntegral = 0, OutdoorRadiationIntegral = 0;
    std::int32_t PrintCount = 0;
};
