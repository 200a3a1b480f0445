import QtQuick
import Vornix

// The attachment mark: a small paperclip drawn in the given colour.
Canvas {
    id: mark

    property color color: Theme.textOnSurfaceVariant

    implicitWidth: 18
    implicitHeight: 22
    onColorChanged: requestPaint()
    onPaint: {
        const c = getContext("2d");
        c.reset();
        c.strokeStyle = mark.color;
        c.lineWidth = 2;
        c.lineCap = "round";
        const w = width, h = height;
        c.beginPath();
        c.moveTo(w * 0.70, h * 0.30);
        c.lineTo(w * 0.70, h * 0.78);
        c.arc(w * 0.50, h * 0.78, w * 0.20, 0, Math.PI, false);
        c.lineTo(w * 0.30, h * 0.18);
        c.arc(w * 0.45, h * 0.18, w * 0.15, Math.PI, 0, false);
        c.lineTo(w * 0.60, h * 0.70);
        c.stroke();
    }
}
