// keltra-climate: climate files from EPW weather data, and a summary of any climate file.
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "Conversion.h"
#include "Epw.h"
#include "Summary.h"
#include "core/climate/ClimateFile.h"
#include "core/climate/ClimateRange.h"
#include "core/session/FileNames.h"
#include "core/session/SafeSave.h"
#include "core/session/UserPrompts.h"
#include "core/text/NumberText.h"
#include "core/text/PrintableText.h"
#include "core/text/StandardOutput.h"
#include "core/text/TokenReader.h"

#ifndef KELTRA_VERSION
#define KELTRA_VERSION "unknown"
#endif

namespace {

constexpr const char* Usage =
    "usage:\n"
    "  keltra-climate from-epw WEATHER.epw -o OUT.CLI [--azimuth DEG] [--tilt DEG]\n"
    "                 [--indoor en15026-normal|en15026-high|iso13788-class1..5|fixed:T,RH]\n"
    "                 [--pressure 0|PA|stack:HEIGHT]\n"
    "  keltra-climate summary FILE.CLI\n"
    "  keltra-climate --help | --version\n"
    "\n"
    "from-epw writes 8761 hourly records (0 to 31536000 s) for a wall whose outward normal\n"
    "faces --azimuth degrees clockwise from north (default 180, south) at --tilt degrees from\n"
    "horizontal (default 90, vertical). Indoor climate: EN 15026 annex C from the daily mean\n"
    "outdoor temperature (default en15026-normal), an ISO 13788 humidity class at 20 C, or a\n"
    "fixed temperature [C] and relative humidity [%]. Pressure difference outdoor minus indoor\n"
    "[Pa] (positive pushes air in): 0 (default), a constant, or the stack effect at HEIGHT m\n"
    "above the neutral plane. An existing OUT.CLI is replaced in one step, keeping its\n"
    "permissions; a write-protected one, or one that is not a regular file, is refused.\n"
    "\n"
    "summary reads any climate file and tells its records, time span, gaps and monthly means,\n"
    "and the first record holding a value outside the physical range (temperatures beyond\n"
    "+-100 C, vapour contents outside 0..1 kg/m3, radiation beyond +-5000 W/m2, pressure\n"
    "differences beyond +-10000 Pa).\n"
    "\n"
    "Control characters in printed names are shown as \\xHH.\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  a file could not be read, converted or written (or out of memory)\n"
    "  2  usage error\n"
    "  3  summary: the climate file holds a value outside the physical range\n";

constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int UsageFault = 2;
constexpr int OutOfRange = 3;

// Text from files and the command line as printed: no escape sequence reaches the terminal.
std::string Shown(const std::string& text) {
    return WithControlCharsEscaped(text);
}

// Messages of the core (a too large climate file) go to the error stream.
class ConsolePrompts : public UserPrompts {
public:
    Answer Show(MsgKind, const std::string& text, MsgButtons) override {
        std::cerr << Shown(text) << '\n';
        return Answer::Ok;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
};

int UsageError(const std::string& message) {
    std::cerr << "keltra-climate: " << Shown(message) << "\n\n" << Usage;
    return UsageFault;
}

int Fail(const std::string& message) {
    std::cerr << "keltra-climate: " << Shown(message) << '\n';
    return Failed;
}

int FromEpw(const std::vector<std::string>& args) {
    std::string input, output;
    ConversionOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "-o" || a == "--azimuth" || a == "--tilt" || a == "--indoor" || a == "--pressure") {
            if (!hasValue) return UsageError(a + " needs a value");
            const std::string& v = args[++i];
            if (a == "-o") {
                output = v;
            } else if (a == "--azimuth") {
                const std::optional<double> deg = ParseReal(v);
                if (!deg || *deg < -360 || *deg > 360)
                    return UsageError("--azimuth takes degrees from -360 to 360, not " + v);
                options.Azimuth = *deg < 0 ? *deg + 360 : *deg;
            } else if (a == "--tilt") {
                const std::optional<double> deg = ParseReal(v);
                if (!deg || *deg < 0 || *deg > 180)
                    return UsageError("--tilt takes degrees from 0 to 180, not " + v);
                options.Tilt = *deg;
            } else if (a == "--indoor") {
                const std::optional<IndoorClimate> indoor = ParseIndoorOption(v);
                if (!indoor) return UsageError("unknown indoor climate " + v);
                options.Indoor = *indoor;
            } else {
                const std::optional<PressureSetting> pressure = ParsePressureOption(v);
                if (!pressure) return UsageError("unknown pressure difference " + v);
                options.Pressure = *pressure;
            }
        } else if (!a.empty() && a[0] == '-') {
            return UsageError("unknown option " + a);
        } else if (input.empty()) {
            input = a;
        } else {
            return UsageError("more than one weather file");
        }
    }
    if (input.empty()) return UsageError("no weather file");
    if (output.empty()) return UsageError("no output file (-o OUT.CLI)");
    if (SameTarget(input, output))
        return UsageError(output + " is the weather file being read; choose another name");

    EpwData epw;
    std::string error;
    if (!ReadEpwFile(input, epw, error)) return Fail(error);
    const std::vector<ClimateRecord> records = ConvertEpw(epw, options);
    const std::string text = ClimateFileText(records, ClimateTitle(epw, FileNamePart(input), options));
    const SaveResult saved = SaveFileSafely(output, text);
    if (!saved.Saved) return Fail("cannot write " + output + " (" + saved.Reason + ")");
    return Done;
}

// The text after the count on line 1 of a climate file, at most 200 characters of it.
std::string FileTitle(const std::string& path) {
    constexpr std::size_t shown = 200;
    constexpr std::size_t countAndBlanks = 64;
    auto reader = TokenReader::OpenFile(path);
    if (!reader) return {};
    const std::string line = reader->ReadLine(countAndBlanks + shown);
    std::size_t p = line.find_first_not_of(" \t");
    p = line.find_first_of(" \t", p == std::string::npos ? line.size() : p);
    p = line.find_first_not_of(" \t", p == std::string::npos ? line.size() : p);
    return p == std::string::npos ? std::string() : line.substr(p, shown);
}

int Summary(const std::vector<std::string>& args) {
    if (args.size() != 1) return UsageError("summary takes one climate file");
    const std::string& path = args[0];
    ConsolePrompts prompts;
    TClimateData climate;
    std::string reason;
    if (ReadClimateFile(path, climate, prompts, &reason) == ClimateReadResult::NotOpened)
        return Fail("cannot read " + path + " (" + reason + ")");
    std::cout << "File: " << Shown(path) << '\n' << ClimateSummaryText(climate, Shown(FileTitle(path)));
    if (const auto fault = FirstOutOfRangeValue(climate)) {
        std::cout << "Out of range: " << ClimateRangeText(*fault) << '\n';
        return OutOfRange;
    }
    return Done;
}

int Main(const std::vector<std::string>& all) {
    if (all.empty()) return UsageError("no command");
    const std::string& command = all[0];
    const std::vector<std::string> args(all.begin() + 1, all.end());
    if (command == "from-epw") return FromEpw(args);
    if (command == "summary") return Summary(args);
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage;
        return Done;
    }
    if (command == "--version") {
        std::cout << "keltra-climate " << KELTRA_VERSION << '\n';
        return Done;
    }
    return UsageError("unknown command " + command);
}

} // namespace

// Whatever the input, the program ends with a message and an exit status of its own.
int main(int argc, char** argv) {
    try {
        return StatusWithStandardOutputChecked("keltra-climate",
                                               Main(std::vector<std::string>(argv + 1, argv + argc)), Failed);
    } catch (const std::bad_alloc&) {
        std::cerr << "keltra-climate: out of memory\n";
    } catch (const std::exception& e) {
        std::cerr << "keltra-climate: " << Shown(e.what()) << '\n';
    }
    return Failed;
}
