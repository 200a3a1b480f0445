pragma Singleton
import QtQuick

// The label of a timesheet status, the same on every screen (Theme gives its colours).
// Statuses come from the server in any case ("In Progress", "approved"); unknown ones keep their text.
QtObject {
    function key(status: string): string {
        return status.trim().toLowerCase();
    }

    function label(status: string): string {
        switch (key(status)) {
        case "in progress": return qsTr("In Progress");
        case "submitted": return qsTr("Submitted");
        case "approved": return qsTr("Approved");
        case "rejected": return qsTr("Rejected");
        }
        // Capitalise each word of a status this app does not know.
        return status.trim().replace(/\b\w/g, c => c.toUpperCase());
    }
}
