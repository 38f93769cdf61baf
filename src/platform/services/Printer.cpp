/*
 * Builds print statements, zones and tabs from the primitives a concrete printer supplies, with
 * column positions derived afresh from the current font's average character width.
 */
#include "platform/services/Printer.h"

#include <cmath>

namespace plat {

namespace {

constexpr int zoneColumns = 14;
// Positions closer than this count as equal (twips), against rounding.
constexpr double slack = 1e-6;

}  // namespace

double Printer::columnX(int column)
{
    return (column - 1) * averageCharWidth();
}

void Printer::print(const std::string& text, PrintSeparator after)
{
    printText(text);
    switch (after) {
    case PrintSeparator::EndLine: endLine(); break;
    case PrintSeparator::Continue: break;
    case PrintSeparator::NextZone: nextZone(); break;
    }
}

void Printer::nextZone()
{
    const double zone = zoneColumns * averageCharWidth();
    if (zone <= 0)
        return;
    // With characters 100 twips wide a zone is 1400, so X 1400 moves to 2800. The slack makes
    // 1399.9999999 do the same instead of stopping at 1400.
    setCurrentX((std::floor(currentX() / zone + slack) + 1) * zone);
}

void Printer::tab(int column)
{
    const double x = columnX(column);
    if (currentX() > x + slack)
        endLine();
    setCurrentX(x);
}

}  // namespace plat
