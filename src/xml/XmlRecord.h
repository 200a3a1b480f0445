#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>
#include <pugixml.hpp>

using XmlDocumentPtr = std::shared_ptr<pugi::xml_document>;

// One element of a server answer that keeps its whole document alive, so a record can travel
// between presenters and views and two handles to the same node compare equal.
class XmlRecord {
public:
    XmlRecord() = default;
    XmlRecord(XmlDocumentPtr document, pugi::xml_node node);

    // Parses text into a fresh document; a parse failure gives a null record.
    static XmlRecord fromString(const QString& xml);
    // A new document whose root is an element named rootName.
    static XmlRecord createDocument(const QString& rootName);

    [[nodiscard]] bool isNull() const { return !m_document || !m_node; }
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] QString attribute(const QString& name) const;

    // First child element of that name (null when none).
    [[nodiscard]] XmlRecord child(const QString& name) const;
    // Text of the first child of that name; empty when there is none.
    [[nodiscard]] QString childText(const QString& name) const;
    // Slash-separated path of child names from this element ("assignment/assignmentWeekType").
    [[nodiscard]] XmlRecord path(const QString& path) const;
    [[nodiscard]] QString pathText(const QString& path) const;
    // Every element matched by the path; the last step may match several siblings.
    [[nodiscard]] QList<XmlRecord> all(const QString& path) const;
    [[nodiscard]] QList<XmlRecord> children() const;
    // First descendant of that name at any depth (document order).
    [[nodiscard]] XmlRecord anywhere(const QString& name) const;
    // Every child named childName of every descendant named parentName, in document order.
    [[nodiscard]] QList<XmlRecord> allUnderAny(const QString& parentName, const QString& childName) const;

    // Sets the text of the first child of that name, creating the child when missing.
    void setChildText(const QString& name, const QString& value);
    XmlRecord appendChild(const QString& name);
    void removeChild(const QString& name);
    // A copy in a document of its own.
    [[nodiscard]] XmlRecord deepCopy() const;
    // The element's XML text.
    [[nodiscard]] QString toXml() const;
    // The root element of this record's document.
    [[nodiscard]] XmlRecord documentRoot() const;

    [[nodiscard]] const XmlDocumentPtr& document() const { return m_document; }
    [[nodiscard]] pugi::xml_node node() const { return m_node; }

    bool operator==(const XmlRecord& other) const { return m_node == other.m_node; }
    bool operator!=(const XmlRecord& other) const { return !(*this == other); }

private:
    XmlDocumentPtr m_document;
    pugi::xml_node m_node;
};

using XmlRecordList = QList<XmlRecord>;

Q_DECLARE_METATYPE(XmlRecord)
Q_DECLARE_METATYPE(XmlRecordList)
