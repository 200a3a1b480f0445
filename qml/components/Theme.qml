pragma Singleton
import QtQuick
import Vornix

// The colour roles of every screen, light and dark: Material 3 roles derived from the brand colour
// (AppConstants.BUTTON_GRADIENT, a crimson of hue 347), and the app's named colours in the roles
// they play. Views read roles only; no view writes a colour of its own.
QtObject {
    readonly property bool dark: Appearance.dark

    // Primary: the brand. Light uses the brand itself (9:1 on white); dark its tone 80.
    readonly property color primary: dark ? "#FFB3B5" : AppConstants.BUTTON_GRADIENT
    readonly property color textOnPrimary: dark ? "#680014" : "#FFFFFF"
    readonly property color primaryContainer: dark ? "#7A0019" : "#FFDADB"
    readonly property color textOnPrimaryContainer: dark ? "#FFDADB" : "#40000A"
    readonly property color secondaryContainer: dark ? "#5D3F3F" : "#FFDAD9"
    readonly property color textOnSecondaryContainer: dark ? "#FFDAD9" : "#2C1515"

    // Surfaces, from the window's ground up to the raised containers (cards, dialogs, sheets).
    readonly property color surface: dark ? "#1A1111" : "#FFF8F7"
    readonly property color textOnSurface: dark ? "#F0DEDD" : "#231919"
    readonly property color surfaceVariant: dark ? "#534343" : "#F4DDDC"
    readonly property color textOnSurfaceVariant: dark ? "#D8C2C1" : "#534343"
    readonly property color surfaceContainerLowest: dark ? "#140C0C" : "#FFFFFF"
    readonly property color surfaceContainerLow: dark ? "#231919" : "#FFF0EF"
    readonly property color surfaceContainer: dark ? "#271D1D" : "#FCEAE9"
    readonly property color surfaceContainerHigh: dark ? "#322827" : "#F6E4E3"
    readonly property color surfaceContainerHighest: dark ? "#3D3232" : "#F0DEDD"
    readonly property color inverseSurface: dark ? "#F0DEDD" : "#382E2E"
    readonly property color inverseOnSurface: dark ? "#382E2E" : "#FFEDEC"
    readonly property color inversePrimary: dark ? AppConstants.BUTTON_GRADIENT : "#FFB3B5"

    readonly property color outline: dark ? "#A08C8B" : "#857372"
    readonly property color outlineVariant: dark ? "#534343" : "#D8C2C1"

    readonly property color error: dark ? "#FFB4AB" : "#BA1A1A"
    readonly property color textOnError: dark ? "#690005" : "#FFFFFF"
    readonly property color errorContainer: dark ? "#93000A" : "#FFDAD6"
    readonly property color textOnErrorContainer: dark ? "#FFDAD6" : "#410002"

    // A success (a saved or approved state), and a warning that is not an error.
    readonly property color success: dark ? "#7FDA9B" : "#1B6B34"
    readonly property color successContainer: dark ? "#0F5227" : "#D7F5DF"
    readonly property color textOnSuccessContainer: dark ? "#D7F5DF" : "#00210B"
    readonly property color warning: dark ? "#FFB95C" : "#8A5300"
    readonly property color warningContainer: dark ? "#663E00" : "#FFDDB4"
    readonly property color textOnWarningContainer: dark ? "#FFDDB4" : "#2B1700"
    // Information (an in-progress state).
    readonly property color info: dark ? "#A6C8FF" : "#1565C0"
    readonly property color infoContainer: dark ? "#0D3F80" : "#D8E6FA"
    readonly property color textOnInfoContainer: dark ? "#D8E6FA" : "#001C3B"

    // The ground of a screen, the cards and rows on it (pressed: a shade further), the bands that
    // head a screen (period bar, calendar month, review header) and the lines between rows.
    readonly property color ground: surface
    readonly property color card: dark ? surfaceContainer : surfaceContainerLowest
    readonly property color cardPressed: dark ? surfaceContainerHighest : surfaceContainerHigh
    readonly property color header: surfaceContainerHigh
    readonly property color textOnHeader: textOnSurface
    readonly property color textOnHeaderVariant: textOnSurfaceVariant
    readonly property color divider: outlineVariant

    // Days of the chosen pay period in the calendar: in the month shown, and spilling outside it.
    readonly property color periodDay: primaryContainer
    readonly property color periodDayOutside: dark ? "#3F2326" : "#FFEDED"
    // The camera's viewfinder and the controls on it are the same in both schemes.
    readonly property color viewfinder: "#000000"
    readonly property color viewfinderInk: "#FFFFFF"
    // A picture sits on a dark ground in both schemes (a photo reads best on one), with its message in light ink.
    readonly property color pictureGround: dark ? surfaceContainerLowest : inverseSurface
    readonly property color textOnPictureGround: dark ? textOnSurface : inverseOnSurface

    // Dims what lies under a modal dialog or sheet.
    readonly property color scrim: "#52000000"
    // Pressed and hovered states draw this layer over a control (textOnSurface at 12 %).
    readonly property color pressedLayer: dark ? "#1FF0DEDD" : "#1F231919"
    // Marks a drop-down's or a list's current row.
    readonly property color selectedRow: secondaryContainer

    // The app's named colours, in their roles. The marked tab of the employee home takes the accent
    // (near black on light; its dark counterpart is the light text tone), unmarked tabs the highlights.
    readonly property color accent: dark ? "#F0DEDD" : AppConstants.ACCENT_COLOR
    readonly property color highlight: dark ? "#FFB3B5" : AppConstants.HIGHLIGHT_COLOR
    readonly property color darkHighlight: dark ? "#FFB3B5" : AppConstants.DARK_HIGHLIGHT_COLOR
    // Text on the accent and on the highlights.
    readonly property color textOnAccent: dark ? "#231919" : "#FFFFFF"
    readonly property color textOnHighlight: dark ? "#680014" : "#FFFFFF"
    // A highlighted row (a chosen status, an attachment row waiting to be saved).
    readonly property color highlightContainer: primaryContainer
    readonly property color textOnHighlightContainer: textOnPrimaryContainer
    // The clock line: red while clocked in, green while clocked out (dark: their tone 80).
    readonly property color clockInRed: dark ? "#FFB4AB" : "#B3261E"
    readonly property color clockInGreen: dark ? "#7FDA9B" : "#1B6B34"
    // The login screen's ground; dark: the surface.
    readonly property color loginBackground: dark ? surface : AppConstants.LOGIN_BG_COLOR

    // A timesheet status: its text and mark colour, and the fill of its chip; each pair reaches
    // 4.5:1 in both schemes. Statuses come in any case.
    function statusColor(status: string): color {
        switch (status.trim().toLowerCase()) {
        case "in progress": return info;
        case "submitted": return warning;
        case "approved": return success;
        case "rejected": return error;
        }
        return textOnSurfaceVariant;
    }
    function statusTint(status: string): color {
        switch (status.trim().toLowerCase()) {
        case "in progress": return infoContainer;
        case "submitted": return warningContainer;
        case "approved": return successContainer;
        case "rejected": return errorContainer;
        }
        return surfaceContainerHighest;
    }
}
