/*
 * Builds the item texts of the choice lists and keeps list positions meaningful when the sheet
 * profile changes. Most lists are made anew on each call, while the bar lists are static tables
 * returned by reference. Positions are the shared key: a bar's area and name sit at the same
 * position, and the two slab thickness lists differ by a fixed shift of four.
 */
#include "data/ChoiceLists.h"

#include "data/Texts.h"
#include "platform/locale/Format.h"

namespace vm {

namespace {

ItemList fixedItems(std::initializer_list<double> values)
{
    ItemList items;
    for (double v : values)
        items.push_back(plat::formatFixed(v));
    return items;
}

// Whole numbers from first to last in steps, in the plain number-to-text form.
ItemList numberItems(int first, int last, int step)
{
    // The last value is included when the steps land on it, so 0 to 120 by 30 gives five items.
    // The step must be positive for the loop to end.
    ItemList items;
    for (int v = first; v <= last; v += step)
        items.push_back(plat::numberText(v));
    return items;
}

}  // namespace

ItemList SheetThicknessList() { return fixedItems({0.70, 0.80, 0.90}); }

ItemList SteelGradeList(int steelGradeFlag)
{
    if (steelGradeFlag == 1)
        return {"320", "350", "400"};
    return {"350"};
}

// Both answers point at "350", which is second in the longer list and alone in the other.
int SteelGradeDefaultPosition(int steelGradeFlag) { return steelGradeFlag == 1 ? 1 : 0; }

ItemList ConcreteGradeList() { return {"20", "25", "30", "35", "40", "45", "50"}; }
ItemList HumidityList() { return {"50", "80"}; }
ItemList PropFactorList() { return fixedItems({1.55, 1.70, 1.90, 2.10}); }
ItemList PropDeflectionList() { return {"200", "300", "400", "500"}; }

ItemList DeflectionLimitList() { return numberItems(200, 500, 50); }
ItemList FireTimeList() { return numberItems(0, 120, 30); }
ItemList ScreedThicknessList() { return {"0", "50", "60", "70", "80", "90"}; }
ItemList BarDistanceList() { return {"10 mm", "40 mm"}; }

ItemList SlabThicknessList(int sheetProfile)
{
    return numberItems(sheetProfile == 1 ? 140 : 100, 300, 10);
}

const BarList& SpanBarList(int sheetProfile)
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Both columns must keep equal length and order.
    static const BarList profile45{{"0", "131", "190", "335", "523", "753"}, {0, 700, 701, 702, 703, 704}};
    static const BarList profile93{{"0", "162", "287", "449", "645", "1149"}, {0, 705, 706, 707, 708, 709}};
    return sheetProfile == 1 ? profile93 : profile45;
}

const BarList& SupportBarList(int sheetProfile)
{
    static const BarList profile45{{"0", "168", "262", "335", "392", "523", "753", "1340"},
                                   {0, 710, 711, 712, 713, 714, 715, 716}};
    static const BarList profile93{{"0", "144", "225", "287", "449", "646", "1149", "1794"},
                                   {0, 717, 718, 719, 720, 721, 722, 723}};
    return sheetProfile == 1 ? profile93 : profile45;
}

ItemList BarNames(const BarList& list, int languageBase)
{
    ItemList names;
    // Offset 0 means no bars and has no catalogue text, so a blank keeps the names level with the
    // areas.
    for (int offset : list.nameOffsets)
        names.push_back(offset == 0 ? std::string(" ") : CatalogueText(languageBase, offset));
    return names;
}


// Profile 0 starts at 100 mm and profile 1 at 140 mm, both in steps of 10, so the same thickness
// lies four positions later in the list of profile 0. An empty list starts at 140 mm for either
// profile.
int KeptThicknessPosition(int sheetProfile, int previousSheetProfile, int itemCount, int currentPosition)
{
    const bool sameProfile = previousSheetProfile == sheetProfile;
    if (sheetProfile == 0) {
        if (itemCount == 0)
            return 4;
        return sameProfile ? currentPosition : currentPosition + 4;
    }
    if (itemCount == 0)
        return 0;
    // A hidden column can still hold the longer list of profile "45" when a
    // project of profile "93" was opened meanwhile; a position beyond the list
    // of profile "93" is read as that profile's thickness.
    const bool beyondList = currentPosition >= static_cast<int>(SlabThicknessList(1).size());
    // Position 20 of the longer list, 300 mm, becomes 16, again 300 mm. Position 2, 120 mm, would
    // become -2 and is raised to 0, the thinnest slab of profile 1.
    const int p = sameProfile && !beyondList ? currentPosition : currentPosition - 4;
    return p < 0 ? 0 : p;
}

}  // namespace vm
