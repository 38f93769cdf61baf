#pragma once
// The numbers of a design run, converted from the fields' texts by the user's
// locale after the checks and the creep and shrinkage have passed.
#include "calc/DesignFields.h"

#include <array>
#include <stdexcept>

namespace calc {

struct SpanInputs {
    double length = 0;              // jannemitta, mm
    double slabThickness = 0;       // laatanpaksuus, mm
    double liveLoad = 0;            // hyötykuorma, kN/m²
    double longTermSharePercent = 0;   // pitkäaikaisosuus, %
    double screedThickness = 0;     // pintalaatanpaksuus, mm
    double deflectionLimitRatio = 0;   // sallittutaipuma, a of L/a
    int fireTimePosition = 0;       // palonkestoaika, list position
    double fireLiveLoad = 0;        // palokuorma, read only with a fire requirement
    double bondLength = 0;          // LCPM, read only while the bond lengths are given
    double spanBarArea = 0;         // kenttäteräs, mm²/m
    double spanBarDiameter = 0;     // from kenttänimi, 0 without bars
};

struct SupportInputs {
    double barArea = 0;             // tukiteräs, mm²/m
    double barDiameter = 0;         // from tukinimi, 0 without bars
};

struct DesignInputs {
    short spanCount = 1;
    short sheetProfile = 0;         // 0 profile 45, 1 profile 93
    double deadLoadFactor = 0;      // omapainovarmuus
    double liveLoadFactor = 0;      // hyötyvarmuus
    double bondFactor = 0;          // Tartuntavarmuus
    double fireLoadFactor = 0;      // palovarmuus: read, used by no formula of the run
    double finalCreep = 0;          // viruma
    double finalShrinkage = 0;      // kutistuma, per mille
    double sheetYieldStrength = 0;  // teräslaatu
    double concreteStrength = 0;    // betonilaatu
    double concretePartialFactor = 0;   // betoninvarmuus
    double nominalSheetThickness = 0;   // levypaksuus
    double barYieldStrength = 0;    // lisäteräs
    double barPartialFactor = 0;    // lisäteräsvarmuus
    bool bondLengthsGiven = false;  // muuta above 0
    double barDistance = 0;         // first two characters of kenttäsijainti
    double stripWidth = 0;          // laattakaistanleveys
    std::array<SpanInputs, kMaxSpans> spans;
    std::array<SupportInputs, kMaxSpans - 1> supports;
};

// A field text that the run must read as a number and cannot.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
};

// The diameter of a bar name: the number in front of the first separator
// within its first three characters, 0 when there is none.
double barDiameter(const std::string& name, const std::string& separator);

// Throws ConversionError for a text that is not a number.
DesignInputs ConvertDesignInputs(const DesignFields& fields);

}  // namespace calc
