/*
 * Chooses between inline panel and bottom sheet by height; an exact fit stays inline.
 */
#include "ChoicePlacement.h"

bool ChoicePlacement::asSheet(qreal viewHeight, qreal above, qreal panelHeight, qreal rowBottom)
{
    if (viewHeight <= 0)
        return false;
    return above + panelHeight + rowBottom > viewHeight;
}
