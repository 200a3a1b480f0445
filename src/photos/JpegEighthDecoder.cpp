#include "JpegEighthDecoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>

#include <QThread>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif
#include <vector>

namespace {

struct Huffman {
    static constexpr int FastBits = 11;
    // Codes of up to FastBits bits: (length << 8) | symbol, 0 where no such code starts.
    std::array<uint16_t, 1 << FastBits> fast {};
    // For AC tables: (code length + value bits) << 8 | coefficients stepped over (run + 1, 16 for
    // a run of sixteen zeros, 0 for the end of the block); the values themselves are not needed.
    std::array<uint16_t, 1 << FastBits> skip {};
    std::array<int32_t, 18> maxCode {}; // by length, -1 where none
    std::array<int32_t, 17> valOffset {};
    std::array<uint8_t, 256> values {};
    bool defined = false;

    bool build(const uint8_t* counts, const uint8_t* symbols, int symbolCount)
    {
        fast.fill(0);
        skip.fill(0);
        std::copy(symbols, symbols + symbolCount, values.begin());
        int code = 0, k = 0;
        for (int length = 1; length <= 16; ++length) {
            valOffset[length] = k - code;
            for (int i = 0; i < counts[length - 1]; ++i, ++k, ++code) {
                if (code >= (1 << length))
                    return false; // more codes than the length allows
                if (length <= FastBits) {
                    const int shift = FastBits - length;
                    const int run = symbols[k] >> 4, size = symbols[k] & 15;
                    const int step = size ? run + 1 : (run == 15 ? 16 : 0);
                    for (int j = 0; j < (1 << shift); ++j) {
                        fast[(code << shift) | j] = uint16_t((length << 8) | symbols[k]);
                        skip[(code << shift) | j] = uint16_t(((length + size) << 8) | step);
                    }
                }
            }
            maxCode[length] = counts[length - 1] ? code - 1 : -1;
            code <<= 1;
        }
        maxCode[17] = INT32_MAX;
        defined = true;
        return true;
    }
};

struct Component {
    int id = 0, h = 1, v = 1, quant = 0;
    int dcTable = 0, acTable = 0;
};

struct Frame {
    int width = 0, height = 0;
    std::vector<Component> components;
    int hMax = 1, vMax = 1;
    int mcusX = 0, mcusY = 0;
    // The component of each block of an MCU, in coding order.
    std::vector<uint8_t> blockComponent;
};

// A decoded block: where it starts in the unstuffed data (in bits), its place in the MCU and its DC difference.
struct Block {
    uint32_t bit;
    int16_t dcDiff;
    uint8_t inMcu;
};

class BitData {
public:
    BitData(const uint8_t* bytes, size_t size)
        : m_data(bytes)
        , m_endBit(uint64_t(size) * 8)
    {
    }
    uint32_t peek16(uint64_t bit) const
    {
        uint64_t v;
        std::memcpy(&v, m_data + (bit >> 3), 8);
        v = __builtin_bswap64(v) << (bit & 7);
        return uint32_t(v >> 48);
    }
    uint64_t endBit() const { return m_endBit; }

private:
    const uint8_t* m_data;
    uint64_t m_endBit;
};

inline int extend(int bits, int size) { return bits < (1 << (size - 1)) ? bits - (1 << size) + 1 : bits; }

// One symbol; false on a code that no table holds.
inline bool decodeSymbol(const Huffman& t, const BitData& d, uint64_t& bit, int& symbol)
{
    const uint32_t look = d.peek16(bit);
    if (const uint16_t f = t.fast[look >> (16 - Huffman::FastBits)]) {
        bit += f >> 8;
        symbol = f & 0xFF;
        return true;
    }
    for (int length = Huffman::FastBits + 1; length <= 16; ++length) {
        const int32_t code = int32_t(look >> (16 - length));
        if (code <= t.maxCode[length]) {
            const int index = t.valOffset[length] + code;
            if (index < 0 || index > 255)
                return false;
            bit += length;
            symbol = t.values[index];
            return true;
        }
    }
    return false;
}

struct Decoder {
    const Frame& frame;
    const std::array<Huffman, 4>& dc;
    const std::array<Huffman, 4>& ac;
    const BitData& data;

    // One block at bit; false where the data cannot be a block there.
    bool block(uint64_t& bit, int inMcu, int& dcDiff) const
    {
        const Component& c = frame.components[frame.blockComponent[inMcu]];
        int s = 0;
        if (!decodeSymbol(dc[c.dcTable], data, bit, s) || s > 11)
            return false;
        dcDiff = s ? extend(int(data.peek16(bit) >> (16 - s)), s) : 0;
        bit += s;
        const Huffman& table = ac[c.acTable];
        int k = 1;
        while (k < 64) {
            if (bit > data.endBit())
                return false; // also keeps every read inside the padding
            if (const uint16_t e = table.skip[data.peek16(bit) >> (16 - Huffman::FastBits)]) {
                bit += e >> 8;
                if (!(e & 0xFF))
                    break;
                k += e & 0xFF;
                continue;
            }
            int rs = 0;
            if (!decodeSymbol(table, data, bit, rs))
                return false;
            const int run = rs >> 4, size = rs & 15;
            if (size) {
                k += run + 1;
                bit += size;
            } else if (run == 15) {
                k += 16;
            } else {
                break;
            }
        }
        return k <= 64 && bit <= data.endBit();
    }
};

struct Slice {
    uint64_t begin = 0, end = 0; // bits
    bool strict = false; // starts at a true block: data that is no block is damage
    bool damaged = false;
    std::vector<Block> blocks; // guessed from begin on
    uint64_t endBit = 0; // where the decoding went past end
    int endInMcu = 0;
};

// Decodes from begin guessing that a block of the MCU's first place starts there; on data that
// cannot be a block, guesses again one bit further on.
void guess(const Decoder& d, Slice& s, int blocksPerMcu, uint64_t totalBlocks)
{
    uint64_t bit = s.begin;
    int inMcu = 0;
    // The slice's share of the blocks and a little: growing the list would double it for a moment.
    s.blocks.reserve(size_t(double(totalBlocks) * double(s.end - s.begin) / double(d.data.endBit()) * 1.1) + 64);
    // Past the picture's last block come the fill bits: no block.
    while (bit < s.end && s.blocks.size() < totalBlocks) {
        uint64_t next = bit;
        int diff = 0;
        if (!d.block(next, inMcu, diff)) {
            if (s.strict) {
                s.damaged = true;
                return;
            }
            ++bit;
            inMcu = 0;
            continue;
        }
        s.blocks.push_back({ uint32_t(bit), int16_t(diff), uint8_t(inMcu) });
        bit = next;
        inMcu = (inMcu + 1) % blocksPerMcu;
    }
    s.endBit = bit;
    s.endInMcu = inMcu;
}

uint16_t be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

struct Parsed {
    Frame frame;
    std::array<int, 4> quantDc {};
    std::array<bool, 4> quantDefined {};
    std::array<Huffman, 4> dc, ac;
    const uint8_t* scan = nullptr; // entropy-coded data
};

std::optional<Parsed> parse(const QByteArray& file)
{
    const auto* p = reinterpret_cast<const uint8_t*>(file.constData());
    const uint8_t* end = p + file.size();
    if (file.size() < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return std::nullopt;
    Parsed out;
    bool frameSeen = false;
    bool adobeRgb = false;
    p += 2;
    while (p + 4 <= end) {
        if (p[0] != 0xFF)
            return std::nullopt;
        const uint8_t marker = p[1];
        if (marker == 0xFF) {
            ++p;
            continue;
        }
        const int length = be16(p + 2);
        const uint8_t* seg = p + 4;
        const uint8_t* segEnd = p + 2 + length;
        if (length < 2 || segEnd > end)
            return std::nullopt;
        switch (marker) {
        case 0xC0:
        case 0xC1: { // baseline and extended sequential, Huffman
            if (frameSeen || length < 8 || seg[0] != 8)
                return std::nullopt;
            Frame& f = out.frame;
            f.height = be16(seg + 1);
            f.width = be16(seg + 3);
            const int n = seg[5];
            if (f.width <= 0 || f.height <= 0 || (n != 1 && n != 3) || length != 8 + 3 * n)
                return std::nullopt;
            for (int i = 0; i < n; ++i) {
                Component c;
                c.id = seg[6 + 3 * i];
                c.h = seg[7 + 3 * i] >> 4;
                c.v = seg[7 + 3 * i] & 15;
                c.quant = seg[8 + 3 * i];
                if (c.h < 1 || c.h > 2 || c.v < 1 || c.v > 2 || c.quant > 3)
                    return std::nullopt;
                f.components.push_back(c);
            }
            frameSeen = true;
            break;
        }
        case 0xC4: { // Huffman tables
            const uint8_t* q = seg;
            while (q < segEnd) {
                if (q + 17 > segEnd)
                    return std::nullopt;
                const int cls = q[0] >> 4, id = q[0] & 15;
                int total = 0;
                for (int i = 1; i <= 16; ++i)
                    total += q[i];
                if (cls > 1 || id > 3 || total > 256 || q + 17 + total > segEnd)
                    return std::nullopt;
                if (!(cls ? out.ac : out.dc)[id].build(q + 1, q + 17, total))
                    return std::nullopt;
                q += 17 + total;
            }
            break;
        }
        case 0xDB: { // quantisation tables: only each table's DC step is needed
            const uint8_t* q = seg;
            while (q < segEnd) {
                const int precision = q[0] >> 4, id = q[0] & 15;
                const int size = 1 + 64 * (precision ? 2 : 1);
                if (precision > 1 || id > 3 || q + size > segEnd)
                    return std::nullopt;
                out.quantDc[id] = precision ? be16(q + 1) : q[1];
                out.quantDefined[id] = true;
                q += size;
            }
            break;
        }
        case 0xDD: // a restart interval: left to the platform's decoder
            if (length != 4 || be16(seg) != 0)
                return std::nullopt;
            break;
        case 0xEE: // Adobe: a transform of 0 means the three components are RGB, not YCbCr
            if (length >= 14 && std::memcmp(seg, "Adobe", 5) == 0 && seg[11] == 0)
                adobeRgb = true;
            break;
        case 0xDA: { // start of scan
            Frame& f = out.frame;
            if (!frameSeen || adobeRgb)
                return std::nullopt;
            const int n = length >= 3 ? seg[0] : 0;
            if (n != int(f.components.size()) || length != 6 + 2 * n)
                return std::nullopt;
            for (int i = 0; i < n; ++i) {
                Component& c = f.components[i];
                if (seg[1 + 2 * i] != c.id)
                    return std::nullopt;
                c.dcTable = seg[2 + 2 * i] >> 4;
                c.acTable = seg[2 + 2 * i] & 15;
                if (c.dcTable > 3 || c.acTable > 3 || !out.dc[c.dcTable].defined || !out.ac[c.acTable].defined || !out.quantDefined[c.quant])
                    return std::nullopt;
            }
            const uint8_t* sel = seg + 1 + 2 * n;
            if (sel[0] != 0 || sel[1] != 63 || sel[2] != 0)
                return std::nullopt;
            out.scan = segEnd;
            return out;
        }
        default:
            if ((marker >= 0xC2 && marker <= 0xCF) || marker == 0xD8 || marker == 0xD9)
                return std::nullopt; // progressive, lossless, arithmetic or out of place
            break;
        }
        p = segEnd;
    }
    return std::nullopt;
}

// The entropy-coded bytes up to the next marker with the stuffed zero after each 0xFF removed, in
// place (the bytes move only towards from), followed by 16 zero bytes, for which the buffer must
// have room past end; nullopt where a marker (a restart, a second scan) interrupts.
std::optional<size_t> unstuff(uint8_t* from, const uint8_t* end)
{
    uint8_t* o = from;
    const uint8_t* p = from;
    while (p < end) {
        const auto* ff = static_cast<const uint8_t*>(std::memchr(p, 0xFF, size_t(end - p)));
        const uint8_t* stop = ff ? ff : end;
        std::memmove(o, p, size_t(stop - p));
        o += stop - p;
        if (!ff)
            return std::nullopt; // no end marker
        if (ff + 1 >= end)
            return std::nullopt;
        if (ff[1] == 0x00) {
            *o++ = 0xFF;
            p = ff + 2;
        } else if (ff[1] == 0xFF) {
            p = ff + 1; // fill bytes before a marker
        } else {
            if (ff[1] != 0xD9)
                return std::nullopt;
            const size_t size = size_t(o - from);
            std::memset(o, 0, 16);
            return size;
        }
    }
    return std::nullopt;
}

// The processors this process may run on (an affinity mask, as taskset sets, counts).
int processorsOfThisProcess()
{
#ifdef Q_OS_LINUX
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        return count >= 2 ? count : 0;
    }
#endif
    const int ideal = QThread::idealThreadCount();
    return ideal >= 2 ? ideal : 0;
}

inline uint8_t clamp8(int v) { return uint8_t(std::clamp(v, 0, 255)); }

} // namespace

QImage JpegEighthDecoder::decode(QByteArray file, int threads)
{
    std::optional<Parsed> parsed = parse(file);
    if (!parsed)
        return {};
    const qsizetype scanAt = parsed->scan - reinterpret_cast<const uint8_t*>(file.constData());
    const qsizetype fileSize = file.size();
    Frame& f = parsed->frame;
    for (const Component& c : f.components) {
        f.hMax = std::max(f.hMax, c.h);
        f.vMax = std::max(f.vMax, c.v);
    }
    if (f.components[0].h != f.hMax || f.components[0].v != f.vMax)
        return {}; // the eighth's size is that of a full-rate luma
    if (f.components.size() == 1) {
        // A single component is not interleaved: its MCU is one block whatever its factors.
        f.components[0].h = f.components[0].v = 1;
        f.hMax = f.vMax = 1;
    }
    f.mcusX = (f.width + 8 * f.hMax - 1) / (8 * f.hMax);
    f.mcusY = (f.height + 8 * f.vMax - 1) / (8 * f.vMax);
    for (size_t i = 0; i < f.components.size(); ++i)
        for (int k = 0; k < f.components[i].h * f.components[i].v; ++k)
            f.blockComponent.push_back(uint8_t(i));
    const int blocksPerMcu = int(f.blockComponent.size());
    const uint64_t totalBlocks = uint64_t(f.mcusX) * f.mcusY * blocksPerMcu;

    // The scan is unstuffed where it lies: no second copy of a file of several megabytes.
    file.resize(fileSize + 16);
    auto* scan = reinterpret_cast<uint8_t*>(file.data()) + scanAt;
    const std::optional<size_t> size = unstuff(scan, reinterpret_cast<const uint8_t*>(file.constData()) + fileSize);
    if (!size || *size == 0 || *size >= (size_t(1) << 28))
        return {};
    const BitData data(scan, *size);
    const Decoder decoder { f, parsed->dc, parsed->ac, data };

    // Slices of at least 256 KiB each. On one processor the library's decoder is the faster.
    if (threads <= 0)
        threads = std::min(processorsOfThisProcess(), 8);
    if (threads <= 0)
        return {};
    const int slices = int(std::clamp<size_t>(*size / (256 * 1024), 1, size_t(threads)));
    std::vector<Slice> parts(static_cast<size_t>(slices));
    parts[0].strict = true;
    for (int i = 0; i < slices; ++i) {
        parts[i].begin = data.endBit() * uint64_t(i) / uint64_t(slices);
        parts[i].end = data.endBit() * uint64_t(i + 1) / uint64_t(slices);
    }
    {
        std::vector<std::thread> workers;
        for (int i = 1; i < slices; ++i)
            workers.emplace_back([&, i] { guess(decoder, parts[i], blocksPerMcu, totalBlocks); });
        guess(decoder, parts[0], blocksPerMcu, totalBlocks);
        for (std::thread& w : workers)
            w.join();
    }

    // The first slice starts where the data does, so its first guess is right. Each later slice's
    // guesses count from the first block where they meet the true decoding; the blocks before it
    // are decoded again here, in order.
    if (parts[0].damaged)
        return {};
    struct Span {
        const Block* from;
        size_t count;
    };
    std::vector<Span> spans { { parts[0].blocks.data(), parts[0].blocks.size() } };
    std::vector<std::vector<Block>> redone(static_cast<size_t>(slices));
    uint64_t bit = parts[0].endBit;
    int inMcu = parts[0].endInMcu;
    uint64_t counted = parts[0].blocks.size();
    for (int i = 1; i < slices && counted < totalBlocks; ++i) {
        Slice& s = parts[i];
        size_t j = 0;
        bool met = false;
        while (bit < s.end && counted < totalBlocks) {
            while (j < s.blocks.size() && s.blocks[j].bit < bit)
                ++j;
            if (j < s.blocks.size() && s.blocks[j].bit == bit && s.blocks[j].inMcu == inMcu) {
                met = true;
                break;
            }
            uint64_t next = bit;
            int diff = 0;
            if (!decoder.block(next, inMcu, diff))
                return {};
            redone[i].push_back({ uint32_t(bit), int16_t(diff), uint8_t(inMcu) });
            ++counted;
            bit = next;
            inMcu = (inMcu + 1) % blocksPerMcu;
        }
        spans.push_back({ redone[i].data(), redone[i].size() });
        if (met) {
            spans.push_back({ s.blocks.data() + j, s.blocks.size() - j });
            counted += s.blocks.size() - j;
            bit = s.endBit;
            inMcu = s.endInMcu;
        }
    }
    if (counted < totalBlocks)
        return {};

    // DC values per component plane, one sample per block, walking the MCUs in order.
    const size_t n = f.components.size();
    std::vector<std::vector<uint8_t>> planes(n);
    std::vector<int> planeWidth(n), planeHeight(n), predictor(n, 0);
    for (size_t c = 0; c < n; ++c) {
        planeWidth[c] = f.mcusX * f.components[c].h;
        planeHeight[c] = f.mcusY * f.components[c].v;
        planes[c].resize(size_t(planeWidth[c]) * size_t(planeHeight[c]));
    }
    // Each place of an MCU: its component and its block's offset inside the MCU.
    struct Place {
        int component, dx, dy;
    };
    std::vector<Place> places;
    for (size_t c = 0; c < n; ++c)
        for (int k = 0; k < f.components[c].h * f.components[c].v; ++k)
            places.push_back({ int(c), k % f.components[c].h, k / f.components[c].h });
    std::array<int, 3> quant {};
    for (size_t c = 0; c < n; ++c)
        quant[c] = parsed->quantDc[size_t(f.components[c].quant)];
    uint64_t index = 0;
    int place = 0, mcuX = 0, mcuY = 0;
    for (const Span& span : spans) {
        for (size_t k = 0; k < span.count && index < totalBlocks; ++k, ++index) {
            const Place& at = places[size_t(place)];
            const auto c = size_t(at.component);
            predictor[c] += span.from[k].dcDiff;
            // libjpeg's 1x1 inverse transform: the dequantised DC over 8, rounded, level-shifted.
            const int value = ((predictor[c] * quant[c] + 4) >> 3) + 128;
            const int x = mcuX * f.components[c].h + at.dx, y = mcuY * f.components[c].v + at.dy;
            planes[c][size_t(y) * size_t(planeWidth[c]) + size_t(x)] = clamp8(value);
            if (++place == blocksPerMcu) {
                place = 0;
                if (++mcuX == f.mcusX) {
                    mcuX = 0;
                    ++mcuY;
                }
            }
        }
    }

    const int outW = (f.width + 7) / 8, outH = (f.height + 7) / 8;
    QImage image(outW, outH, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (n == 1) {
        for (int y = 0; y < outH; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const uint8_t* luma = planes[0].data() + size_t(y) * size_t(planeWidth[0]);
            for (int x = 0; x < outW; ++x)
                line[x] = qRgb(luma[x], luma[x], luma[x]);
        }
        return image;
    }
    // A component sampled at half the rate is brought up by the triangle filter (libjpeg's "fancy"
    // upsampling): 3/4 of the nearest sample and 1/4 of the next one, each way.
    auto upsampled = [&](size_t c) {
        const bool halfX = f.components[c].h < f.hMax, halfY = f.components[c].v < f.vMax;
        std::vector<uint8_t> out(size_t(outW) * size_t(outH));
        const int w = planeWidth[c], h = planeHeight[c];
        for (int y = 0; y < outH; ++y) {
            const int sy = std::min(halfY ? y >> 1 : y, h - 1);
            const int ny = halfY ? std::clamp(sy + ((y & 1) ? 1 : -1), 0, h - 1) : sy;
            const uint8_t* near = planes[c].data() + size_t(sy) * size_t(w);
            const uint8_t* far = planes[c].data() + size_t(ny) * size_t(w);
            uint8_t* o = out.data() + size_t(y) * size_t(outW);
            for (int x = 0; x < outW; ++x) {
                const int sx = std::min(halfX ? x >> 1 : x, w - 1);
                const int nx = halfX ? std::clamp(sx + ((x & 1) ? 1 : -1), 0, w - 1) : sx;
                const int a = 3 * near[sx] + far[sx], b = 3 * near[nx] + far[nx]; // vertical, times 4
                o[x] = uint8_t(halfX ? (3 * a + b + 8) >> 4 : (a + 2) >> 2);
            }
        }
        return out;
    };
    const std::vector<uint8_t> cbPlane = upsampled(1), crPlane = upsampled(2);
    for (int y = 0; y < outH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint8_t* luma = planes[0].data() + size_t(y) * size_t(planeWidth[0]);
        const uint8_t* cbs = cbPlane.data() + size_t(y) * size_t(outW);
        const uint8_t* crs = crPlane.data() + size_t(y) * size_t(outW);
        for (int x = 0; x < outW; ++x) {
            const int l = luma[x], cb = cbs[x] - 128, cr = crs[x] - 128;
            // ITU-R BT.601 full range, as JFIF defines it, in 16.16 fixed point.
            const int r = l + ((91881 * cr + 32768) >> 16);
            const int g = l + ((-22554 * cb - 46802 * cr + 32768) >> 16);
            const int b = l + ((116130 * cb + 32768) >> 16);
            line[x] = qRgb(clamp8(r), clamp8(g), clamp8(b));
        }
    }
    return image;
}
