/*
 * Language bases lie four apart, so offsets up to 3999 stay within their block: base 5 with offset
 * 1014 gives 6014.
 */
#include "data/Texts.h"

#include "platform/text/Catalogue.h"

namespace vm {

std::string CatalogueText(int languageBase, int offset)
{
    return plat::text::lookup(languageBase * 1000 + offset);
}

bool IsLanguageBase(int languageBase)
{
    return languageBase == 1 || languageBase == 5 || languageBase == 9 || languageBase == 13;
}

}  // namespace vm
