pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One item of the calendar grid: a weekday header, or a day with its today and pay-period marks.
Item {
    id: cell

    required property bool isHeader
    required property string label
    required property CalendarIListDay day

    // The skin passes the application's cell height on.
    property int cellHeight: 50

    // A tap on a day of the month shown.
    signal chosen(CalendarIListDay day)

    readonly property bool isDay: !isHeader && day !== null
    readonly property bool inMonth: isDay && day.currentMonth
    readonly property bool today: isDay && day.isSelected
    readonly property bool inPeriod: isDay && day.inSelectedRange

    implicitWidth: 48
    // The application's cell height is a minimum: larger text makes the cells taller.
    height: Metrics.grown(cellHeight)

    Accessible.role: isHeader ? Accessible.ColumnHeader : Accessible.Button
    Accessible.name: isDay ? day.date.toLocaleDateString() : label
    Accessible.focusable: inMonth

    Rectangle {
        anchors.fill: parent
        visible: cell.isHeader
        color: Theme.header
    }

    // The in-period mark: a band running through the days of the period. Opaque and one pixel
    // wider than the cell, so neighbouring cells at fractional widths join without seams.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        anchors.rightMargin: -1
        visible: cell.inPeriod
        color: cell.inMonth ? Theme.periodDay : Theme.periodDayOutside
    }

    // The today mark.
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(cell.width, cell.height) - 6
        height: width
        radius: width / 2
        visible: cell.today
        color: Theme.highlight
    }

    Label {
        anchors.centerIn: parent
        text: cell.label
        font.pixelSize: Math.round(Math.max(10, Math.min(16, cell.cellHeight * 0.4)) * Metrics.textScale)
        font.bold: cell.isHeader || cell.today
        color: cell.today ? Theme.textOnHighlight : cell.isHeader ? Theme.textOnHeaderVariant : (cell.inMonth ? Theme.textOnSurface : Theme.outline)
    }

    TapHandler {
        enabled: cell.inMonth
        onTapped: cell.chosen(cell.day)
    }
}
