#pragma once

#include <QString>

// Maps each request name to the server script that answers it.
namespace ScriptCatalogue {
// The script for a request name; the name followed by ".php" where no other script is fixed.
[[nodiscard]] QString scriptFor(const QString& requestName);
inline const QString AttachmentUpload = QStringLiteral("uploadExpenseAttachment.php");
inline const QString SimpleEntryDaySave = QStringLiteral("updateAdminEmployeeCheckin.php");
}
