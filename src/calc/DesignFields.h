#pragma once
// What a design run reads from the two input windows at the moment of the run:
// the fields' texts and list positions exactly as the fields hold them. The run
// keeps no other copy; the glue that starts a run fills this record from the
// windows, and writes back the few corrections the run makes (see InputCheck.h
// and CreepShrinkage.h). The positions of the lists that a project file stores
// by position are here too (the `...Position` members), read by no formula.
// The comment of a field gives the unit of its number first, - for a number
// without one.
#include <array>
#include <string>

namespace calc {

inline constexpr int kMaxSpans = 4;

// General data: fields of the main window `liittolev`.
struct GeneralFields {
    short sheetProfile = 0;            // -, module state: 0 profile 45, 1 profile 93
    std::string levypaksuus;           // mm, nominal sheet thickness, item text ("0.70" in the locale's form)
    int levypaksuusPosition = -1;      // -, its list position
    std::string teräslaatu;            // N/mm², sheet yield strength, item text
    std::string lisäteräs;             // N/mm², yield strength of the bars
    std::string lisäteräsvarmuus;      // -, partial factor of the bars
    std::string betonilaatu;           // N/mm², concrete strength f_ck, item text ("20")
    int betonilaatuPosition = -1;      // -, its list position
    std::string betoninvarmuus;        // -, partial factor of concrete
    std::string suhtkosteus;           // %, relative humidity, item text ("50" or "80")
    int suhtkosteusPosition = -1;      // -, its list position
    std::string Ikäkuormitettaessa;    // days, age at loading
    int maaritaviruma = 0;             // -, check value: 1 the designer gives creep and shrinkage
    std::string viruma;                // -, final creep coefficient
    std::string kutistuma;             // ‰, final shrinkage
    std::string tukileveys;            // mm, propping rail width
    std::string työtuki;               // -, propping safety factor (editable list text)
    std::string tukitaipuma;           // -, a of the propping admissible deflection L/a (editable list text)
    std::string omapainovarmuus;       // -, dead-load partial factor
    std::string hyötyvarmuus;          // -, live-load partial factor
    std::string palovarmuus;           // -, fire-design load factor
    std::string Tartuntavarmuus;       // -, partial factor of bond
    std::string laattakaistanleveys = " 1000";   // mm, caption of the strip width label

    bool operator==(const GeneralFields&) const = default;
};

// Inputs of one span: indexed fields of the span data window `mitoitus`.
struct SpanFields {
    std::string jannemitta;            // mm, span length
    std::string laatanpaksuus;         // mm, slab thickness (editable list text)
    std::string hyötykuorma;           // kN/m², live load
    std::string pitkäaikaisosuus;      // %, long-term share of the live load
    std::string pintalaatanpaksuus;    // mm, screed thickness (editable list text)
    std::string sallittutaipuma;       // -, a of the admissible deflection L/a, item text (" 250")
    int sallittutaipumaPosition = -1;  // -, its list position
    int palonkestoaika = 0;            // -, fire resistance time, list position (0 none, 1..4 = 30..120 min)
    std::string palokuorma;            // kN/m², live load in fire design
    std::string LCPM;                  // mm, bond length
    std::string kenttäteräs;           // mm²/m, span bar area, item text of the area list ("335")
    int kenttäteräsPosition = -1;      // -, its list position
    std::string kenttänimi;            // -, span bar name, item text of the name list ("8c150")

    bool operator==(const SpanFields&) const = default;
};

// Bars over inner support j (between span j and span j + 1).
struct SupportFields {
    std::string tukiteräs;             // mm²/m, bar area, item text
    int tukiteräsPosition = -1;        // -, its list position
    std::string tukinimi;              // -, bar name, item text

    bool operator==(const SupportFields&) const = default;
};

struct DesignFields {
    short spanCount = 1;                        // -, 1 to 4
    GeneralFields general;
    std::array<SpanFields, kMaxSpans> spans;
    std::array<SupportFields, kMaxSpans - 1> supports;
    std::string kenttäsijainti = "40 mm";       // mm, distance of the span bars from the bottom face, item text
    int kenttäsijaintiPosition = -1;            // -, its list position
    int muuta = 0;                              // -, check value: the bond lengths are given
    std::array<int, 9> samatChk{};              // -, check values of the same-for-all flags, by span data row
    std::string barSeparator = "c";             // -, text 725 of the current language: the spacing letter of bar names

    bool operator==(const DesignFields&) const = default;
};

// The fields a failed check puts the focus on.
enum class Field {
    jannemitta,
    laatanpaksuus,
    hyötykuorma,
    pitkäaikaisosuus,
    pintalaatanpaksuus,
    palokuorma,
    LCPM,
    työtuki,
    tukitaipuma,
    tukileveys,
    Ikäkuormitettaessa,
    teräslaatu,
    lisäteräs,
    hyötyvarmuus,
    omapainovarmuus,
    palovarmuus,
    lisäteräsvarmuus,
    betoninvarmuus,
    Tartuntavarmuus,
    maaritaviruma,
};

}  // namespace calc
