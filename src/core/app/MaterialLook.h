#pragma once
// How the construction picture draws a layer: a colour and a hatch chosen from what the
// material is, known from words of its name ("Gypsum board", "Mineral wool", "Brick") or, when
// the name says nothing, from its density (its volumetric heat capacity over a typical
// 1000 J/(kg K)). The same material always gets the same look.
#include <string>

enum class MaterialKind { Masonry, Concrete, Gypsum, Wood, Insulation, Membrane, Metal, Air };

enum class MaterialHatch { None, Diagonal, Dots, SparseDots, Grain, Woolly, Vertical };

struct MaterialLook {
    MaterialKind Kind = MaterialKind::Insulation;
    unsigned char Red = 0, Green = 0, Blue = 0;
    MaterialHatch Hatch = MaterialHatch::None;
    bool KnownByName = false; // else guessed from the density
};

// `name` as stored (it may end in the list line's numbers); `capacity` in J/(m³ K).
MaterialLook LookOfMaterial(const std::string& name, double capacity);
