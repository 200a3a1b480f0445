/*
 * Puts the session's request and error paths back to their values without company.
 */
#include "VornixMobileApp.h"
#include "periods/Utils.h"

void Utils::setToDefault(VornixMobileApp& app)
{
    app.setPhpPath(app.phpPathWithoutCompany());
    app.setErrorPHPPath(app.errorPHPPathWithoutCompany());
}
