#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a baseline JPEG at an eighth of its size on several threads: one pixel per 8x8 block,
// from the blocks' DC coefficients, which is what libjpeg's 1/8 scaling gives for full-resolution
// components. A single entropy-coded scan has no points where decoding can start, so each thread
// guesses where a block starts in its slice of the data and the guesses are checked in order
// against where the decoder before it actually ended: Huffman codes fall into step within a few
// blocks, and only the blocks before that are decoded again.
// Gives a null image for anything else (progressive, arithmetic, restart intervals, CMYK, 12-bit,
// damaged data), and when the process may run on one processor only (threads 0: as many as it may
// use, at most 8), so the caller can use the platform's decoder.
namespace JpegEighthDecoder {
// ceil(width / 8) x ceil(height / 8), Format_RGB32, as stored (orientation not applied).
// The file's bytes are changed in place: hand them over (std::move) where they are not needed after.
[[nodiscard]] QImage decode(QByteArray file, int threads = 0);
} // namespace JpegEighthDecoder
