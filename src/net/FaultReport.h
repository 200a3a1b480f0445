#pragma once

#include "FormFields.h"
#include "RequestFault.h"

// The fields of a fault report to the server's error log: url, error and what came back, with the
// values of authenticationKey and password taken out, so no secret leaves the device in a report.
namespace FaultReport {
[[nodiscard]] FormFields fields(const RequestFault& fault);
// The answer as text with every authenticationKey and password value replaced by "[removed]".
[[nodiscard]] QString withoutSecrets(const QByteArray& returned);
}
