// Form bodies through the demo server's decoders: the first line is the content type, the rest the body.
#include "http/FormData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype eol = bytes.indexOf('\n');
    const QByteArray contentType = eol < 0 ? QByteArray("application/x-www-form-urlencoded") : bytes.left(eol);
    const QByteArray body = eol < 0 ? bytes : bytes.mid(eol + 1);
    FormData form;
    if (!form.parse(contentType, body))
        return 0;
    for (auto it = form.fields().cbegin(); it != form.fields().cend(); ++it)
        (void)form.value(it.key());
    for (const UploadedFile& f : form.files())
        (void)form.file(f.fieldName);
    return 0;
}
