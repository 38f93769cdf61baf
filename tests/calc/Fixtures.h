#pragma once
// Fields of a small project as the input windows hold them in a new project,
// with the worked example of the bending, shear and bond calculation in span 1.
#include "calc/DesignFields.h"

namespace calctest {

inline calc::SpanFields workedSpan()
{
    calc::SpanFields s;
    s.jannemitta = "4000";
    s.laatanpaksuus = " 150";
    s.hyötykuorma = "2.50";
    s.pitkäaikaisosuus = "30";
    s.pintalaatanpaksuus = "0";
    s.sallittutaipuma = " 300";
    s.palonkestoaika = 0;
    s.kenttäteräs = "0";
    s.kenttänimi = " ";
    return s;
}

// Profile 45, 0.90 mm sheet, f_yp 350, C25 with 1.5, creep 2.0 and shrinkage 0.5
// given, one span of 4000 mm, 150 mm slab, live load 2.5 kN/m² (30 %), L/300.
inline calc::DesignFields workedProject()
{
    calc::DesignFields f;
    f.spanCount = 1;
    calc::GeneralFields& g = f.general;
    g.sheetProfile = 0;
    g.levypaksuus = "0.90";
    g.teräslaatu = "350";
    g.lisäteräs = "500";
    g.lisäteräsvarmuus = "1.15";
    g.betonilaatu = "25";
    g.betoninvarmuus = "1.50";
    g.suhtkosteus = "50";
    g.Ikäkuormitettaessa = "28";
    g.maaritaviruma = 1;
    g.viruma = "2.0";
    g.kutistuma = "0.5";
    g.tukileveys = "50";
    g.työtuki = "1.90";
    g.tukitaipuma = "300";
    g.omapainovarmuus = "1.35";
    g.hyötyvarmuus = "1.50";
    g.palovarmuus = "1.00";
    g.Tartuntavarmuus = "1.25";
    for (auto& s : f.spans)
        s = workedSpan();
    for (auto& s : f.supports) {
        s.tukiteräs = "0";
        s.tukinimi = " ";
    }
    f.kenttäsijainti = "40 mm";
    return f;
}

}  // namespace calctest
