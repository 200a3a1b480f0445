/*
 * Wraps pugixml nodes in value handles that share ownership of their document, converting between
 * QString and UTF-8 at each call. Navigation returns new handles on the same tree, so a change
 * made through one record shows in the others; deepCopy() is the way to an independent tree. Null
 * records pass through quietly: lookups on them give null records, empty lists or empty text, and
 * edits do nothing, so calls can be chained without a check at each step.
 */
#include "XmlRecord.h"

#include <sstream>

namespace {
// The returned bytes are a temporary: constData() on it is valid until the end of the full
// expression. Methods that need the name for longer keep the array in a local.
QByteArray utf8(const QString& s) { return s.toUtf8(); }
QString fromUtf8(const char* s) { return QString::fromUtf8(s); }
}

XmlRecord::XmlRecord(XmlDocumentPtr document, pugi::xml_node node)
    : m_document(std::move(document))
    , m_node(node)
{
}

XmlRecord XmlRecord::fromString(const QString& xml)
{
    auto doc = std::make_shared<pugi::xml_document>();
    const QByteArray bytes = xml.toUtf8();
    // The encoding is stated because the bytes were just made as UTF-8, whatever an XML
    // declaration in the text may say.
    if (!doc->load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8))
        return {};
    pugi::xml_node root = doc->document_element();
    if (!root)
        return {};
    return XmlRecord(doc, root);
}

XmlRecord XmlRecord::createDocument(const QString& rootName)
{
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = doc->append_child(utf8(rootName).constData());
    return XmlRecord(doc, root);
}

QString XmlRecord::name() const { return m_node ? fromUtf8(m_node.name()) : QString(); }

// Takes the first text or CDATA child and does not gather nested text: <a>x<b>y</b></a> gives "x".
QString XmlRecord::text() const { return m_node ? fromUtf8(m_node.child_value()) : QString(); }

QString XmlRecord::attribute(const QString& name) const
{
    return m_node ? fromUtf8(m_node.attribute(utf8(name).constData()).value()) : QString();
}

XmlRecord XmlRecord::child(const QString& name) const
{
    if (!m_node)
        return {};
    pugi::xml_node c = m_node.child(utf8(name).constData());
    return c ? XmlRecord(m_document, c) : XmlRecord();
}

QString XmlRecord::childText(const QString& name) const { return child(name).text(); }

XmlRecord XmlRecord::path(const QString& path) const
{
    XmlRecord current = *this;
    // Empty parts are skipped, so an empty path returns this record itself, and "a//b" means the
    // same as "a/b".
    const auto steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        current = current.child(step);
        if (current.isNull())
            return {};
    }
    return current;
}

QString XmlRecord::pathText(const QString& p) const { return path(p).text(); }

QList<XmlRecord> XmlRecord::all(const QString& p) const
{
    QList<XmlRecord> result;
    QStringList steps = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (steps.isEmpty() || !m_node)
        return result;
    // The steps before the last follow the first match alone: "week/day/hour" takes the first
    // week, its first day, and then each hour in that day. With a single step the joined path is
    // empty, and path() returns this record as the parent.
    const QString last = steps.takeLast();
    const XmlRecord parent = path(steps.join(QLatin1Char('/')));
    if (parent.isNull())
        return result;
    const QByteArray lastName = utf8(last);
    for (pugi::xml_node c = parent.m_node.child(lastName.constData()); c; c = c.next_sibling(lastName.constData()))
        result.append(XmlRecord(m_document, c));
    return result;
}

QList<XmlRecord> XmlRecord::children() const
{
    QList<XmlRecord> result;
    if (!m_node)
        return result;
    for (pugi::xml_node c = m_node.first_child(); c; c = c.next_sibling()) {
        // Leaves out text, comments and other nodes that are not elements.
        if (c.type() == pugi::node_element)
            result.append(XmlRecord(m_document, c));
    }
    return result;
}

XmlRecord XmlRecord::anywhere(const QString& name) const
{
    if (!m_node)
        return {};
    const QByteArray n = utf8(name);
    // The search covers the nodes below this one, not the node itself, and stops at the first
    // match.
    pugi::xml_node found = m_node.find_node([&n](pugi::xml_node node) {
        return node.type() == pugi::node_element && qstrcmp(node.name(), n.constData()) == 0;
    });
    return found ? XmlRecord(m_document, found) : XmlRecord();
}

QList<XmlRecord> XmlRecord::allUnderAny(const QString& parentName, const QString& childName) const
{
    QList<XmlRecord> result;
    if (!m_node)
        return result;
    const QByteArray parent = utf8(parentName);
    const QByteArray childBytes = utf8(childName);
    struct Walker : pugi::xml_tree_walker {
        QByteArray parent, child;
        XmlDocumentPtr doc;
        QList<XmlRecord>* out = nullptr;
        bool for_each(pugi::xml_node& node) override
        {
            // The walk starts below this record, but the parent test can still match the record
            // itself: if it is named parentName, its direct children named childName are included.
            if (node.type() == pugi::node_element && qstrcmp(node.name(), child.constData()) == 0
                && qstrcmp(node.parent().name(), parent.constData()) == 0)
                out->append(XmlRecord(doc, node));
            // Returning false would end the walk at this node.
            return true;
        }
    } walker;
    walker.parent = parent;
    walker.child = childBytes;
    walker.doc = m_document;
    walker.out = &result;
    // traverse() is not a const method, so it is called on a copy of the handle; the copy refers
    // to the same tree.
    pugi::xml_node start = m_node;
    start.traverse(walker);
    return result;
}

void XmlRecord::setChildText(const QString& name, const QString& value)
{
    if (!m_node)
        return;
    const QByteArray n = utf8(name);
    pugi::xml_node c = m_node.child(n.constData());
    // A missing child is added after the existing ones, so the order of elements depends on the
    // order of these calls.
    if (!c)
        c = m_node.append_child(n.constData());
    c.text().set(utf8(value).constData());
}

XmlRecord XmlRecord::appendChild(const QString& name)
{
    if (!m_node)
        return {};
    // Adds a new element even if one of that name exists, unlike setChildText().
    return XmlRecord(m_document, m_node.append_child(utf8(name).constData()));
}

void XmlRecord::removeChild(const QString& name)
{
    // Removes the first child of that name and leaves further ones. The node is destroyed in the
    // shared document, so records that still refer to it must not be used afterwards.
    if (m_node)
        m_node.remove_child(utf8(name).constData());
}

XmlRecord XmlRecord::deepCopy() const
{
    if (!m_node)
        return {};
    auto doc = std::make_shared<pugi::xml_document>();
    // The copy becomes the root of its document, so documentRoot() on it returns the copy and no
    // longer the original's root.
    pugi::xml_node copy = doc->append_copy(m_node);
    return XmlRecord(doc, copy);
}

QString XmlRecord::toXml() const
{
    if (!m_node)
        return {};
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, so the output holds no white space that is
    // not in the tree.
    m_node.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

XmlRecord XmlRecord::documentRoot() const
{
    if (!m_document)
        return {};
    return XmlRecord(m_document, m_document->document_element());
}
