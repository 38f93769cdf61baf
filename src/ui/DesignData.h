#pragma once
#include "calc/DesignFields.h"

namespace vm {

// Procedures on the design data held by the two input windows.
class Program;

// The fields of the two input windows as one value: what a design run, the
// propping and sheet data windows and the design report read of them.
calc::DesignFields ReadDesignFields(Program& program);

// How far WriteDesignFields got: the steps it carried out, and whether it
// stopped at a field that refused its value.
struct FieldsWritten {
    int steps = 0;
    bool refused = false;
};

// Puts a value of design inputs into the fields of the two input windows, one
// step after the other, each as the user would set it (so the option and
// change handling runs in between), in this order: the profile option, the
// span-count option (both run their handling also when the option is the
// selected one), the position of levypaksuus, the teräslaatu item with the
// value's text, lisäteräs, lisäteräsvarmuus, betoninvarmuus, the position of
// suhtkosteus, Ikäkuormitettaessa, the position of betonilaatu,
// maaritaviruma, viruma, kutistuma, tukileveys, työtuki, tukitaipuma,
// omapainovarmuus, palovarmuus, hyötyvarmuus; one step that switches every
// same-for-all flag off, so that the spans take their own values; for each
// of the value's spanCount spans jannemitta, laatanpaksuus, hyötykuorma,
// pitkäaikaisosuus, pintalaatanpaksuus, the positions of sallittutaipuma and
// palonkestoaika, palokuorma; the nine flags; the position of kenttäsijainti; for each span
// the position of kenttäteräs and, but after the last span, of tukiteräs;
// muuta, which empties and greys the bond lengths when it is 0 and otherwise
// switches their flag off; when muuta is 1 the bond length of each span, and
// after the last one their flag is set to the value's.
// A position outside its list, an option or item that does not exist and a
// check value other than 0 or 1 are refused: the write stops there, and the
// fields set before keep their values. The write also stops after `steps`
// steps; a negative count writes all. written counts the steps as they are
// done, so that it also tells where a handler that threw stopped the write.
void WriteDesignFields(Program& program, const calc::DesignFields& fields, FieldsWritten& written, int steps = -1);

// spanCount := i + 1 for the first selected span-count option i of the main
// window; unchanged when none is selected.
void RecountSpans(Program& program);

// Refills the slab thickness and reinforcement lists of the spans in use for
// the sheet profile, keeping what was selected, and sets the rail width and
// the propping deflection of the profile.
void FillProfileLists(Program& program);

}  // namespace vm
