// Request bytes through the demo server's HTTP parser, fed whole and in two pieces as a socket may
// deliver them: both must end the same way.
#include "http/HttpParser.h"

namespace {
struct Outcome {
    QList<QByteArray> requests;
    int failure = 0;
};

Outcome run(const QList<QByteArray>& pieces)
{
    HttpParser parser;
    QByteArray buffer;
    Outcome out;
    for (const QByteArray& piece : pieces) {
        buffer += piece;
        for (;;) {
            const HttpParser::Result r = parser.feed(buffer);
            if (r == HttpParser::Result::Failed) {
                out.failure = parser.failureStatus();
                return out;
            }
            if (r == HttpParser::Result::NeedMore)
                break;
            const HttpRequest request = parser.takeRequest();
            out.requests.append(request.method + ' ' + request.path + ' ' + request.body);
            if (out.requests.size() > 64)
                return out;
        }
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Outcome whole = run({ bytes });
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(data[0]) % bytes.size();
    const Outcome split = run({ bytes.left(cut), bytes.mid(cut) });
    if (whole.failure != split.failure || whole.requests != split.requests)
        __builtin_trap();
    return 0;
}
