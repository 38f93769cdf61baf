#include "calc/DesignInputs.h"

#include "platform/locale/Format.h"

namespace calc {

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("not a number: \"" + text + "\"")
{
}

double fieldNumber(const std::string& text)
{
    const auto v = plat::parseNumber(text);
    if (!v)
        throw ConversionError(text);
    return *v;
}

namespace {

double number(const std::string& text) { return fieldNumber(text); }

// The number formed by the leading characters of a text, 0 when they form none.
double leadingNumber(const std::string& text)
{
    return plat::parseNumber(text).value_or(0);
}

// Byte length of the first n characters of a UTF-8 text.
std::size_t prefixBytes(const std::string& text, int n)
{
    std::size_t pos = 0;
    for (int k = 0; k < n && pos < text.size(); ++k) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return pos;
}

}  // namespace

double barDiameter(const std::string& name, const std::string& separator)
{
    if (separator.empty())
        return 0;
    // Positions 1 to 3: the first that holds the separator.
    for (int j = 0; j < 3; ++j) {
        const std::size_t at = prefixBytes(name, j);
        if (at >= name.size())
            break;
        if (name.compare(at, separator.size(), separator) == 0)
            return leadingNumber(name.substr(0, at));
    }
    return 0;
}

DesignInputs ConvertDesignInputs(const DesignFields& fields)
{
    const GeneralFields& g = fields.general;
    DesignInputs in;
    in.spanCount = fields.spanCount;
    in.sheetProfile = g.sheetProfile;
    in.deadLoadFactor = number(g.omapainovarmuus);
    in.liveLoadFactor = number(g.hyötyvarmuus);
    in.bondFactor = number(g.Tartuntavarmuus);
    in.fireLoadFactor = number(g.palovarmuus);
    in.finalCreep = number(g.viruma);
    in.finalShrinkage = number(g.kutistuma);
    in.sheetYieldStrength = number(g.teräslaatu);
    in.concreteStrength = number(g.betonilaatu);
    in.concretePartialFactor = number(g.betoninvarmuus);
    in.nominalSheetThickness = number(g.levypaksuus);
    in.barYieldStrength = number(g.lisäteräs);
    in.barPartialFactor = number(g.lisäteräsvarmuus);
    in.bondLengthsGiven = fields.muuta > 0;
    in.barDistance = number(fields.kenttäsijainti.substr(0, prefixBytes(fields.kenttäsijainti, 2)));
    in.stripWidth = number(g.laattakaistanleveys);
    in.propRailWidth = number(g.tukileveys);
    in.propSafetyFactor = number(g.työtuki);
    in.propDeflectionRatio = number(g.tukitaipuma);

    const int n = fields.spanCount;
    for (int i = 0; i < n && i < kMaxSpans; ++i) {
        const SpanFields& f = fields.spans[i];
        SpanInputs& s = in.spans[i];
        s.fireTimePosition = f.palonkestoaika;
        s.length = number(f.jannemitta);
        if (in.bondLengthsGiven)
            s.bondLength = number(f.LCPM);
        s.slabThickness = number(f.laatanpaksuus);
        s.deflectionLimitRatio = number(f.sallittutaipuma);
        s.liveLoad = number(f.hyötykuorma);
        s.screedThickness = number(f.pintalaatanpaksuus);
        s.longTermSharePercent = number(f.pitkäaikaisosuus);
        s.spanBarArea = number(f.kenttäteräs);
        s.spanBarDiameter = s.spanBarArea > 0 ? barDiameter(f.kenttänimi, fields.barSeparator) : 0;
        if (f.palonkestoaika > 0)
            s.fireLiveLoad = number(f.palokuorma);
    }
    for (int k = 0; k + 1 < n && k < kMaxSpans - 1; ++k) {
        SupportInputs& s = in.supports[k];
        s.barArea = number(fields.supports[k].tukiteräs);
        s.barDiameter = s.barArea > 0 ? barDiameter(fields.supports[k].tukinimi, fields.barSeparator) : 0;
    }
    return in;
}

}  // namespace calc
