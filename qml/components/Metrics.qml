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
    readonly property real scale: tablet ? 1.2 : 1.0

    // Type sizes in pixels.
    readonly property int fontCaption: Math.round(12 * scale)
    readonly property int fontSmall: Math.round(13 * scale)
    readonly property int fontBody: Math.round(15 * scale)
    readonly property int fontLarge: Math.round(16 * scale)
    readonly property int fontTitle: Math.round(18 * scale)
    readonly property int fontHeadline: Math.round(22 * scale)

    // Spacing: gaps between items and the margin at a screen's edges.
    readonly property int gapSmall: tablet ? 6 : 4
    readonly property int gap: tablet ? 12 : 8
    readonly property int margin: tablet ? 24 : 16

    // The smallest touch target, and the usual height of buttons, rows and bars.
    readonly property int touchMinimum: 44
    readonly property int touchTarget: 48
    readonly property int rowHeight: tablet ? 56 : 48
    readonly property int barHeight: compact ? 48 : tablet ? 64 : 56

    // Widths: a readable text column, and the largest dialog.
    readonly property int readableWidth: 680
    readonly property int dialogMaxWidth: tablet ? 560 : 440
    readonly property int dialogMargin: compact ? 8 : 16

    // The width a column of at most `maximum` gets inside `available`, keeping the side margins.
    function columnWidth(available: real, maximum: real): real {
        return Math.max(0, Math.min(available - 2 * margin, maximum));
    }
}
