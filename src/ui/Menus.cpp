#include "ui/Menus.h"

void BuildMainWindowMenus(liittolev&)
{
}

void BuildSpanWindowMenus(mitoitus&)
{
}

void DisableProjectMenuItems(Program&)
{
}

void DisableResistancesMenuItems(Program&)
{
}
