/*
 * Parses a reply body with pugixml and turns it into a ServerAnswer only after a walk over the
 * top-level nodes has found nothing to refuse. Each refusal leaves through one helper, which
 * stores the reason if the caller asked for it and yields nullopt.
 */
#include "ServerAnswer.h"

std::optional<ServerAnswer> ServerAnswer::parse(const QByteArray& body, const QUrl& url, QString* reason)
{
    auto fail = [reason](const QString& why) -> std::optional<ServerAnswer> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // Shared because pugixml nodes are mere handles into their document: the record built at the
    // end receives the document along with its root element.
    auto doc = std::make_shared<pugi::xml_document>();
    // parse_doctype keeps a DTD visible so it can be refused (pugixml never expands its entities);
    // parse_fragment keeps text outside the root, which the default mode drops without a word.
    const pugi::xml_parse_result result = doc->load_buffer(
        body.constData(), size_t(body.size()), pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment);
    if (!result)
        return fail(QStringLiteral("Malformed XML answer: %1 at offset %2").arg(QString::fromLatin1(result.description())).arg(result.offset));
    int elements = 0;
    for (pugi::xml_node node = doc->first_child(); node; node = node.next_sibling()) {
        switch (node.type()) {
        case pugi::node_element:
            ++elements;
            break;
        case pugi::node_doctype:
            return fail(QStringLiteral("Answer carries a document type declaration"));
        case pugi::node_pcdata:
        case pugi::node_cdata:
            if (!QByteArray(node.value()).trimmed().isEmpty())
                return fail(QStringLiteral("Text outside the root element"));
            break;
        default:
            break;
        }
    }
    // In fragment mode an empty body parses without error, so it is refused here with a count of
    // 0; "<a/><b/>" is refused with 2.
    if (elements != 1)
        return fail(QStringLiteral("Answer must have exactly one root element, found %1").arg(elements));
    return ServerAnswer { XmlRecord(doc, doc->document_element()), body, url };
}
