#include "ViewRegistry.h"

#include "ViewStack.h"
#include "VornixMobileApp.h"

void registerViews(VornixMobileApp& app)
{
    Q_UNUSED(app)
}
