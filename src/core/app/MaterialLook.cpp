#include "core/app/MaterialLook.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace {

struct KindWords {
    MaterialKind Kind;
    std::vector<std::string_view> Words; // whole words up to three letters, else parts of words
};

// In order: the first kind with a word in the name wins ("wood fibre insulation" is insulation,
// "plasterboard" gypsum before "plaster" is concrete).
const std::vector<KindWords>& Vocabulary() {
    static const std::vector<KindWords> words = {
        {MaterialKind::Membrane,
         {"membrane", "foil", "barrier", "retarder", "paper", "film", "polyethylene", "pe", "felt", "bitumen",
          "tape"}},
        {MaterialKind::Air, {"air", "cavity", "gap"}},
        {MaterialKind::Insulation,
         {"insulat", "wool", "eps", "xps", "polystyren", "polyurethan", "pur", "pir", "cellulose", "foam",
          "cork", "perlite"}},
        {MaterialKind::Gypsum, {"gypsum", "plasterboard", "drywall", "gips", "gyproc"}},
        {MaterialKind::Wood,
         {"wood", "timber", "plywood", "osb", "chipboard", "particle", "fibreboard", "fiberboard",
          "softboard", "hardboard", "mdf", "spruce", "pine", "oak", "lumber", "clt"}},
        {MaterialKind::Masonry,
         {"brick", "masonry", "clinker", "stone", "tile", "block", "limestone", "granite"}},
        {MaterialKind::Concrete, {"concrete", "cement", "mortar", "render", "plaster", "screed", "stucco"}},
        {MaterialKind::Metal, {"steel", "alumin", "metal", "zinc", "copper", "iron"}},
    };
    return words;
}

MaterialLook Look(MaterialKind kind) {
    switch (kind) {
    case MaterialKind::Masonry:
        return {kind, 178, 90, 70, MaterialHatch::Diagonal};
    case MaterialKind::Concrete:
        return {kind, 170, 170, 162, MaterialHatch::Dots};
    case MaterialKind::Gypsum:
        return {kind, 238, 236, 226, MaterialHatch::SparseDots};
    case MaterialKind::Wood:
        return {kind, 205, 160, 100, MaterialHatch::Grain};
    case MaterialKind::Insulation:
        return {kind, 245, 220, 110, MaterialHatch::Woolly};
    case MaterialKind::Membrane:
        return {kind, 60, 90, 150, MaterialHatch::None};
    case MaterialKind::Metal:
        return {kind, 150, 160, 175, MaterialHatch::Vertical};
    case MaterialKind::Air:
        return {kind, 225, 240, 250, MaterialHatch::None};
    }
    return {kind, 200, 200, 200, MaterialHatch::None};
}

std::vector<std::string> LowerWords(const std::string& text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            words.back() += static_cast<char>(std::tolower(u));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool NameSays(const std::vector<std::string>& words, std::string_view key) {
    for (const std::string& w : words) {
        if (key.size() <= 3 ? w == key : w.find(key) != std::string::npos) return true;
    }
    return false;
}

MaterialKind KindOfDensity(double density) {
    if (density < 150) return MaterialKind::Insulation;
    if (density < 750) return MaterialKind::Wood;
    if (density < 1300) return MaterialKind::Gypsum;
    if (density < 3000) return MaterialKind::Masonry;
    return MaterialKind::Metal;
}

} // namespace

MaterialLook LookOfMaterial(const std::string& name, double capacity) {
    const std::vector<std::string> words = LowerWords(name);
    for (const KindWords& kind : Vocabulary())
        for (std::string_view key : kind.Words)
            if (NameSays(words, key)) {
                MaterialLook look = Look(kind.Kind);
                look.KnownByName = true;
                return look;
            }
    constexpr double TypicalSpecificHeat = 1000; // [J/(kg K)]
    return Look(KindOfDensity(capacity > 0 ? capacity / TypicalSpecificHeat : 0));
}
