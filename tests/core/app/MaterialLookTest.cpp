#include <gtest/gtest.h>

#include "core/app/MaterialLook.h"

TEST(MaterialLook, KindFromTheNameElseFromTheDensity) {
    const struct {
        const char* name;
        double capacity; // [J/(m3 K)]
        MaterialKind kind;
        bool byName;
    } rows[] = {
        {"Gypsum board 5 50 1 20 0.25 0.85", 850000, MaterialKind::Gypsum, true},
        {"Plasterboard", 850000, MaterialKind::Gypsum, true},
        {"Lime plaster", 1500000, MaterialKind::Concrete, true},
        {"Brick 2 95 1 150 0.6 1.8", 1800000, MaterialKind::Masonry, true},
        {"MINERAL WOOL", 16800, MaterialKind::Insulation, true},
        {"Wood fibre insulation board", 400000, MaterialKind::Insulation, true},
        {"Wood fibre softboard", 400000, MaterialKind::Wood, true},
        {"Spruce", 900000, MaterialKind::Wood, true},
        {"PE vapour barrier", 1000000, MaterialKind::Membrane, true},
        {"Paper", 700000, MaterialKind::Membrane, true},
        {"Pine", 900000, MaterialKind::Wood, true}, // "pine" is not "pe"
        {"Air gap", 1200, MaterialKind::Air, true},
        {"Steel sheet", 3600000, MaterialKind::Metal, true},
        // Names that say nothing: by the density.
        {"none", 16800, MaterialKind::Insulation, false},
        {"Layer 3", 500000, MaterialKind::Wood, false},
        {"", 1000000, MaterialKind::Gypsum, false},
        {"X", 1800000, MaterialKind::Masonry, false},
        {"none", 0, MaterialKind::Insulation, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const MaterialLook look = LookOfMaterial(r.name, r.capacity);
        EXPECT_EQ(look.Kind, r.kind);
        EXPECT_EQ(look.KnownByName, r.byName);
    }
}

TEST(MaterialLook, SameMaterialSameLookAndGypsumIsNotBrick) {
    const MaterialLook gypsum = LookOfMaterial("Gypsum board", 850000);
    const MaterialLook again = LookOfMaterial("gypsum BOARD", 850000);
    EXPECT_EQ(gypsum.Red, again.Red);
    EXPECT_EQ(gypsum.Hatch, again.Hatch);
    const MaterialLook brick = LookOfMaterial("Brick", 1800000);
    EXPECT_NE(gypsum.Red, brick.Red);
    EXPECT_NE(gypsum.Hatch, brick.Hatch);
    // Every kind looks different from every other.
    const MaterialKind kinds[] = {MaterialKind::Masonry, MaterialKind::Concrete,   MaterialKind::Gypsum,
                                  MaterialKind::Wood,    MaterialKind::Insulation, MaterialKind::Membrane,
                                  MaterialKind::Metal,   MaterialKind::Air};
    const char* names[] = {"brick", "concrete", "gypsum", "wood", "wool", "foil", "zinc", "air"};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        for (std::size_t j = i + 1; j < std::size(kinds); ++j) {
            const MaterialLook a = LookOfMaterial(names[i], 0), b = LookOfMaterial(names[j], 0);
            ASSERT_EQ(a.Kind, kinds[i]);
            EXPECT_TRUE(a.Red != b.Red || a.Green != b.Green || a.Blue != b.Blue)
                << names[i] << " " << names[j];
        }
}
