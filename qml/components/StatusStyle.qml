pragma Singleton
import QtQuick

// The look of a timesheet status, the same on every screen: its label and its colours.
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

    // Text and mark colour; all reach 4.5:1 on white and on their tint.
    function color(status: string): color {
        switch (key(status)) {
        case "in progress": return "#1565C0";
        case "submitted": return "#8A5300";
        case "approved": return "#1B6B34";
        case "rejected": return "#B3261E";
        }
        return "#4B5563";
    }

    // A light fill behind the label (a chip).
    function tint(status: string): color {
        switch (key(status)) {
        case "in progress": return "#E3EEFB";
        case "submitted": return "#FFF1DB";
        case "approved": return "#E2F4E7";
        case "rejected": return "#FCE4E2";
        }
        return "#EEF0F3";
    }
}
