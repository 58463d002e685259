#include "core/app/EditionRules.h"

#include "core/model/Defaults.h"

EditionRules KeltraRules() {
    EditionRules r;
    r.ProgramName = "Keltra";
    r.DataFileVersion = "2.0";
    r.LoadDefaultValues = &LoadKeltraDefaultValues;
    return r;
}
