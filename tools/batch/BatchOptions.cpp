#include "BatchOptions.h"

#include <algorithm>

#include "Console.h"
#include "core/session/FileNames.h"
#include "core/text/NumberText.h"
#include "core/text/PrintableText.h"

namespace {

// Why an option's value is refused (the usage error); nothing when it is taken.
using Refusal = std::optional<std::string>;
// Sets an option from its value (empty for a flag).
using Setter = Refusal (*)(Options& o, const std::string& value);

struct KnownOption {
    const char* Name;
    bool TakesValue;
    const char* Commands; // the commands it belongs to, each followed by a blank
    Setter Set;
};

const KnownOption Table[] = {
    {"--climate-dir", true, "run check sweep set show ",
     [](Options& o, const std::string& v) -> Refusal {
         o.ClimateDir = v;
         return std::nullopt;
     }},
    {"--out", true, "run sweep mould ",
     [](Options& o, const std::string& v) -> Refusal {
         o.OutDir = v;
         return std::nullopt;
     }},
    {"--edition", true, "run check convert sweep set ",
     [](Options& o, const std::string& v) -> Refusal {
         if (v != "keltra" && v != "ostrum") return "unknown edition " + v;
         o.Edition = v;
         o.EditionGiven = true;
         return std::nullopt;
     }},
    {"--solver", true, "run sweep ",
     [](Options& o, const std::string& v) -> Refusal {
         if (v != "explicit" && v != "implicit") return std::string("--solver needs explicit or implicit");
         o.Solver = v == "implicit" ? SolverKind::Implicit : SolverKind::Explicit;
         return std::nullopt;
     }},
    {"--stop-at-rh100", false, "run ",
     [](Options& o, const std::string&) -> Refusal {
         o.StopAtRH100 = true;
         return std::nullopt;
     }},
    {"--profiles", true, "run sweep ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Profiles = v;
         return std::nullopt;
     }},
    {"--series", true, "run sweep ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Series = v;
         return std::nullopt;
     }},
    {"--mould", true, "run sweep ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Mould.push_back(v);
         return std::nullopt;
     }},
    {"--materials", true, "sweep set ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Materials = v;
         return std::nullopt;
     }},
    {"-o", true, "set ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Output = v;
         return std::nullopt;
     }},
    {"--progress", true, "sweep ",
     [](Options& o, const std::string& v) -> Refusal {
         if (v != "bar" && v != "lines") return std::string("--progress needs bar or lines");
         o.Progress = v;
         return std::nullopt;
     }},
    {"--record", true, "run ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Record = v;
         return std::nullopt;
     }},
    {"--jobs", true, "sweep ",
     [](Options& o, const std::string& v) -> Refusal {
         const auto jobs = ParseInteger(v);
         if (!jobs || *jobs < 1) return std::string("--jobs needs a number of at least 1");
         o.Jobs = *jobs;
         return std::nullopt;
     }},
    {"--emit", false, "sweep ",
     [](Options& o, const std::string&) -> Refusal {
         o.Emit = true;
         return std::nullopt;
     }},
    {"--quiet", false, "run check convert sweep summarize mould ",
     [](Options& o, const std::string&) -> Refusal {
         o.Quiet = true;
         return std::nullopt;
     }},
    {"--cell", true, "mould ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Cell = v;
         return std::nullopt;
     }},
    {"--x", true, "mould ",
     [](Options& o, const std::string& v) -> Refusal {
         o.X = v;
         return std::nullopt;
     }},
    {"--class", true, "mould ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Class = v;
         return std::nullopt;
     }},
    {"--decline", true, "mould ",
     [](Options& o, const std::string& v) -> Refusal {
         o.Decline = v;
         return std::nullopt;
     }},
};

constexpr const char* Commands = "run check convert sweep summarize mould set show ";

// Whether `command` is one of the blank-ended words of `list`.
bool Among(const char* list, const std::string& command) {
    return !command.empty() && (std::string(" ") + list).find(" " + command + " ") != std::string::npos;
}

const KnownOption* Find(const std::string& name) {
    const std::string wanted = name == "-q" ? "--quiet" : name;
    for (const KnownOption& known : Table)
        if (wanted == known.Name) return &known;
    return nullptr;
}

} // namespace

std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, Options& o) {
    std::vector<std::pair<const KnownOption*, std::string>> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-') {
            // --name=value as well as --name value.
            const std::size_t eq = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
            const std::string name = a.substr(0, eq);
            const KnownOption* known = Find(name);
            if (!known) return "unknown option " + name;
            if (eq != std::string::npos && !known->TakesValue) return name + " takes no value";
            if (eq != std::string::npos)
                given.emplace_back(known, a.substr(eq + 1));
            else if (known->TakesValue && i + 1 >= args.size())
                return a + " needs a value";
            else
                given.emplace_back(known, known->TakesValue ? args[++i] : std::string());
        } else if (o.Command.empty()) {
            o.Command = a;
        } else {
            o.Files.push_back(a);
        }
    }
    for (const auto& [known, value] : given) {
        // An unknown command is told as such, not by its options.
        if (Among(Commands, o.Command) && !Among(known->Commands, o.Command))
            return std::string(known->Name) + " does not belong to " + o.Command;
        if (auto error = known->Set(o, value)) return error;
    }
    if (o.Solver == SolverKind::Implicit && o.Edition == "ostrum")
        return std::string("the classic edition has the explicit solver only");
    return std::nullopt;
}

std::optional<std::string> ParseMouldOptions(const Options& o, std::vector<MouldPlaceRequest>& places) {
    std::vector<std::string> names;
    for (const std::string& text : o.Mould) {
        std::string error;
        const auto place = ParseMouldPlace(text, error);
        if (!place) return "--mould " + error;
        for (const std::string& name : MouldPlaceNames(*place)) {
            if (std::find(names.begin(), names.end(), name) != names.end())
                return "--mould " + WithControlCharsEscaped(text) + ": the place " + name + " is named twice";
            names.push_back(name);
        }
        places.push_back(*place);
    }
    return std::nullopt;
}

std::string InputFolderOf(const Options& o) {
    return o.ClimateDir ? AbsoluteFolder(*o.ClimateDir) : WorkingDirectoryPath();
}
