// keltra-batch: the simulation without windows. One case per process, so sweeps can run
// cases side by side (GNU parallel); messages go to standard error, results to files.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "BatchHelp.h"
#include "Commands.h"
#include "Console.h"
#include "core/text/StandardOutput.h"

#ifndef KELTRA_VERSION
#define KELTRA_VERSION "unknown"
#endif

namespace {

int Main(const std::string& program, const std::vector<std::string>& args) {
    if (args.empty()) return UsageError("no command given");
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::printf("%s%s", Usage, Help);
            return 0;
        }
        if (a == "--version") {
            std::printf("keltra-batch %s\n", KELTRA_VERSION);
            return 0;
        }
    }
    Options o;
    if (const auto error = ParseCommandLine(args, o)) return UsageError(*error);
    if (o.Command == "run") return RunCommand(o);
    if (o.Command == "check") return CheckCommand(o);
    if (o.Command == "convert") return ConvertCommand(o);
    if (o.Command == "sweep") return SweepCommand(o, program);
    if (o.Command == "summarize") return SummarizeCommand(o);
    if (o.Command == "mould") return MouldCommand(o);
    if (o.Command == "set") return SetCommand(o);
    if (o.Command == "show") return ShowCommand(o);
    return UsageError(o.Command.empty() ? "no command given" : "unknown command " + o.Command);
}

} // namespace

// Whatever the input, the program ends with a message and an exit status of its own.
int main(int argc, char** argv) {
    try {
        const int status = Main(argv[0], std::vector<std::string>(argv + 1, argv + argc));
        return StatusWithStandardOutputChecked("keltra-batch", status, ExitFailure);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "keltra-batch: out of memory\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "keltra-batch: %s\n", Shown(e.what()).c_str());
    }
    return ExitFailure;
}
