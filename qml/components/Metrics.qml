pragma Singleton
import QtQuick

// Sizes every screen shares, following the window: phone portrait, phone landscape, tablet.
// The shell writes the window size; everything else is derived, so views only read.
QtObject {
    property real windowWidth: 360
    property real windowHeight: 640

    // Tablet layouts: a readable centred column or panes across the width, larger type.
    readonly property bool tablet: windowWidth >= 768
    // Room for two panes side by side (phone landscape and tablet).
    readonly property bool wide: windowWidth >= 600
    // Short windows (phone landscape): bars and gaps shrink so content keeps its room.
    readonly property bool compact: windowHeight < 480
    // The factor of the type scale: larger type on a tablet (never smaller than on a phone), times
    // the user's text scale (--text-scale), which the shell writes.
    property real textScale: 1.0
    readonly property real scale: (tablet ? 1.2 : 1.0) * textScale

    // The Material 3 type scale, in pixels. Views name a style, never a size.
    readonly property int displaySmall: Math.round(36 * scale)
    readonly property int headlineMedium: Math.round(28 * scale)
    readonly property int headlineSmall: Math.round(24 * scale)
    readonly property int titleLarge: Math.round(22 * scale)
    readonly property int titleMedium: Math.round(16 * scale)
    readonly property int titleSmall: Math.round(14 * scale)
    readonly property int bodyLarge: Math.round(16 * scale)
    readonly property int bodyMedium: Math.round(14 * scale)
    readonly property int bodySmall: Math.round(12 * scale)
    readonly property int labelLarge: Math.round(14 * scale)
    readonly property int labelMedium: Math.round(12 * scale)
    readonly property int labelSmall: Math.round(11 * scale)
    // The app's older names for the same styles.
    readonly property int fontCaption: bodySmall
    readonly property int fontSmall: bodyMedium
    readonly property int fontBody: Math.round(15 * scale)
    readonly property int fontLarge: titleMedium
    readonly property int fontTitle: Math.round(18 * scale)
    readonly property int fontHeadline: headlineSmall

    // Spacing: gaps between items and the margin at a screen's edges.
    readonly property int gapSmall: tablet ? 6 : 4
    readonly property int gap: tablet ? 12 : 8
    readonly property int margin: tablet ? 24 : 16

    // The smallest touch target, and the usual height of buttons, rows and bars.
    readonly property int touchMinimum: 44
    readonly property int touchTarget: 48
    // Heights grow with the text scale so two lines of larger type still fit.
    readonly property int rowHeight: Math.round((tablet ? 56 : 48) * Math.max(1, textScale))
    readonly property int barHeight: compact ? 48 : tablet ? 64 : 56
    // A fixed height of the layout (a row 70 high) as a minimum that grows with the text.
    function grown(height: real): real {
        return Math.round(height * Math.max(1, textScale));
    }

    // Material's window classes: compact below 600, medium to 839, expanded from 840.
    readonly property string windowClass: windowWidth >= 840 ? "expanded" : windowWidth >= 600 ? "medium" : "compact"
    // Widths: the column of a one-pane screen (it grows with an expanded window, so the content
    // does not float in empty space), and the largest dialog.
    readonly property int readableWidth: windowClass === "expanded" ? Math.round(Math.min(960, windowWidth * 0.8)) : 720
    readonly property int dialogMaxWidth: tablet ? 560 : 440
    readonly property int dialogMargin: compact ? 8 : 16

    // The width a column of at most `maximum` gets inside `available`, keeping the side margins.
    function columnWidth(available: real, maximum: real): real {
        return Math.max(0, Math.min(available - 2 * margin, maximum));
    }
}
