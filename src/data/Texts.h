#pragma once
// Catalogue texts of the program: a text is named by its offset and looked up
// anew each time in the block of the current language.
#include <string>

namespace vm {

// The text of id languageBase * 1000 + offset; plat::text::MissingText when
// the catalogue has no entry for it.
std::string CatalogueText(int languageBase, int offset);

// Whether languageBase names one of the four language blocks (1, 5, 9, 13).
bool IsLanguageBase(int languageBase);

}  // namespace vm
