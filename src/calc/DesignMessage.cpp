/*
 * Builds message boxes from catalogue texts reached through a TextSource, keeping the offsets used
 * beside the finished texts; the span variant extends the general one.
 */
#include "calc/DesignMessage.h"

#include "platform/locale/Format.h"
#include "platform/text/Catalogue.h"

namespace calc {

TextSource catalogueTexts(int languageBase)
{
    // The base is captured by value, so the source outlives this call; base 2 with offset 1022
    // looks up 3022.
    return [languageBase](int offset) { return plat::text::lookup(languageBase * 1000 + offset); };
}

DesignMessage makeMessage(const TextSource& texts, int promptOffset, int titleOffset)
{
    DesignMessage m;
    m.prompt = texts(promptOffset);
    m.promptOffsets = {promptOffset};
    if (titleOffset != 0) {
        m.title = texts(titleOffset);
        m.titleOffset = titleOffset;
    }
    return m;
}

DesignMessage spanMessage(const TextSource& texts, int promptOffset, int spanNumber)
{
    DesignMessage m = makeMessage(texts, promptOffset, kErroneousValueTitle);
    // The number is appended as passed, so a 0-based index needs shifting by the caller.
    m.prompt += plat::trim(plat::numberText(spanNumber)) + ".";
    return m;
}

}  // namespace calc
