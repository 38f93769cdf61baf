#pragma once
// The fixed choice lists of the two input windows and the profile-dependent
// lists (slab thicknesses and reinforcement bars). Items are exact texts; a
// leading blank is part of an item.
#include <string>
#include <vector>

namespace vm {

using ItemList = std::vector<std::string>;

// Main window.
ItemList SheetThicknessList();                  // levypaksuus: 0.70, 0.80, 0.90 ("Fixed")
ItemList SteelGradeList(int steelGradeFlag);    // teräslaatu: "350", or "320" "350" "400" with flag 1
int SteelGradeDefaultPosition(int steelGradeFlag);
ItemList ConcreteGradeList();                   // betonilaatu: "20" ... "50"
ItemList HumidityList();                        // suhtkosteus: "50", "80"
ItemList PropFactorList();                      // työtuki: 1.55, 1.70, 1.90, 2.10 ("Fixed")
ItemList PropDeflectionList();                  // tukitaipuma: "200" ... "500"

// Span data window (once per span).
ItemList DeflectionLimitList();                 // sallittutaipuma: " 200" ... " 500", step 50
ItemList FireTimeList();                        // palonkestoaika: " 0", " 30", " 60", " 90", " 120"
ItemList ScreedThicknessList();                 // pintalaatanpaksuus: "0", "50" ... "90"
ItemList BarDistanceList();                     // kenttäsijainti: "10 mm", "40 mm"

// Profile "45" is sheet profile 0, profile "93" sheet profile 1.
ItemList SlabThicknessList(int sheetProfile);   // laatanpaksuus: " 100".." 300" or " 140".." 300"

// One reinforcement list of the bar catalogue: areas in mm²/m and the
// catalogue offsets of the bar names, paired by position. Position 0 is
// "no bars": area "0", name " ", offset 0.
struct BarList {
    std::vector<std::string> areas;
    std::vector<int> nameOffsets;
};
const BarList& SpanBarList(int sheetProfile);
const BarList& SupportBarList(int sheetProfile);
// The bar names of a list in the language of languageBase.
ItemList BarNames(const BarList& list, int languageBase);


// The slab thickness position that FillProfileLists selects after refilling a
// span's thickness list: itemCount and currentPosition describe the list as it
// was before (currentPosition -1 for a typed value that is not an item).
int KeptThicknessPosition(int sheetProfile, int previousSheetProfile, int itemCount, int currentPosition);

}  // namespace vm
