// An answer's bytes through the client's answer reader: the checked document, then the envelope fields.
#include "net/ServerAnswer.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    QString reason;
    const std::optional<ServerAnswer> answer = ServerAnswer::parse(body, QUrl(QStringLiteral("http://demo.localhost/php/a.php")), &reason);
    if (!answer) {
        if (reason.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    (void)answer->errorStatus();
    (void)answer->errorMessage();
    (void)answer->authenticationKey();
    for (const XmlRecord& child : answer->root.children())
        (void)child.pathText(QStringLiteral("a/b"));
    return 0;
}
