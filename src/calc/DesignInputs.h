#pragma once
// The numbers of a design run, converted from the fields' texts by the user's
// locale after the checks and the creep and shrinkage have passed.
#include "calc/DesignFields.h"

#include <array>
#include <stdexcept>

namespace calc {

struct SpanInputs {
    double length = 0;              // mm, jannemitta
    double slabThickness = 0;       // mm, laatanpaksuus
    double liveLoad = 0;            // kN/m², hyötykuorma
    double longTermSharePercent = 0;   // %, pitkäaikaisosuus
    double screedThickness = 0;     // mm, pintalaatanpaksuus
    double deflectionLimitRatio = 0;   // -, sallittutaipuma, a of L/a
    int fireTimePosition = 0;       // -, palonkestoaika, list position
    double fireLiveLoad = 0;        // kN/m², palokuorma, read only with a fire requirement
    double bondLength = 0;          // mm, LCPM, read only while the bond lengths are given
    double spanBarArea = 0;         // mm²/m, kenttäteräs
    double spanBarDiameter = 0;     // mm, from kenttänimi, 0 without bars
};

struct SupportInputs {
    double barArea = 0;             // mm²/m, tukiteräs
    double barDiameter = 0;         // mm, from tukinimi, 0 without bars
};

struct DesignInputs {
    short spanCount = 1;            // -, 1 to 4
    short sheetProfile = 0;         // -, 0 profile 45, 1 profile 93
    double deadLoadFactor = 0;      // -, omapainovarmuus
    double liveLoadFactor = 0;      // -, hyötyvarmuus
    double bondFactor = 0;          // -, Tartuntavarmuus
    double fireLoadFactor = 0;      // -, palovarmuus: read, used by no formula of the run
    double finalCreep = 0;          // -, viruma
    double finalShrinkage = 0;      // ‰, kutistuma
    double sheetYieldStrength = 0;  // N/mm², teräslaatu
    double concreteStrength = 0;    // N/mm², betonilaatu
    double concretePartialFactor = 0;   // -, betoninvarmuus
    double nominalSheetThickness = 0;   // mm, levypaksuus
    double barYieldStrength = 0;    // N/mm², lisäteräs
    double barPartialFactor = 0;    // -, lisäteräsvarmuus
    bool bondLengthsGiven = false;  // -, muuta above 0
    double barDistance = 0;         // mm, first two characters of kenttäsijainti
    double stripWidth = 0;          // mm, laattakaistanleveys
    double propRailWidth = 0;       // mm, tukileveys
    double propSafetyFactor = 0;    // -, työtuki
    double propDeflectionRatio = 0; // -, tukitaipuma, a of L/a
    std::array<SpanInputs, kMaxSpans> spans;
    std::array<SupportInputs, kMaxSpans - 1> supports;
};

// A field text that the run must read as a number and cannot.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
};

// The number a field's text holds, read by the user's locale: the one way the
// program reads a number from a field. A text that holds no number (empty,
// blanks, or anything but a number) throws ConversionError.
double fieldNumber(const std::string& text);

// The diameter of a bar name: the number in front of the first separator
// within its first three characters, 0 when there is none.
double barDiameter(const std::string& name, const std::string& separator);

// Throws ConversionError for a text that is not a number.
DesignInputs ConvertDesignInputs(const DesignFields& fields);

}  // namespace calc
