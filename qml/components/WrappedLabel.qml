import QtQuick
import QtQuick.Controls
import Vornix

// A text that wraps at word boundaries and never splits a word: a layout gives it at least
// widestWord, the width of its longest word.
Label {
    id: label

    readonly property real widestWord: widestWordAt(metrics)

    // The width of the longest word in the font of the given FontMetrics.
    function widestWordAt(fontMetrics: FontMetrics): real {
        // Read so that a binding on this follows a change of the font.
        let widest = fontMetrics.height > 0 ? 0 : 0;
        for (const word of label.text.split(/\s+/))
            widest = Math.max(widest, fontMetrics.advanceWidth(word));
        return Math.ceil(widest) + 1;
    }

    wrapMode: Text.WordWrap
    textFormat: Text.PlainText

    FontMetrics {
        id: metrics
        font: label.font
    }
}
