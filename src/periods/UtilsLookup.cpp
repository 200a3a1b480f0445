// Field-path lookups of Utils over lists of maps and objects.
#include "Utils.h"

#include <QMetaProperty>
#include <QObject>
#include <QVariantHash>
#include <QVariantMap>

namespace {

const QString fieldCountMessage = QStringLiteral("Number of lookup fields must be equal to the Lookup Value");

QObject* asObject(const QVariant& v)
{
    // The flag is also set for pointers to classes derived from QObject, so those are followed as
    // objects too.
    return v.metaType().flags().testFlag(QMetaType::PointerToQObject) ? v.value<QObject*>() : nullptr;
}

// Follows the dotted path; the walk stops at the first missing field and keeps what it reached.
QVariant walk(const QVariant& start, const QString& path)
{
    QVariant current = start;
    for (const QString& step : path.split(QLatin1Char('.'))) {
        if (!current.isValid() || current.isNull())
            break;
        if (current.metaType().id() == QMetaType::QVariantMap) {
            const QVariantMap map = current.toMap();
            // A missing key ends the walk with the enclosing map as its result, not with an empty
            // value: for "a.b" without b, the caller compares against the map a.
            if (!map.contains(step))
                break;
            current = map.value(step);
        } else if (current.metaType().id() == QMetaType::QVariantHash) {
            const QVariantHash hash = current.toHash();
            if (!hash.contains(step))
                break;
            current = hash.value(step);
        } else if (QObject* object = asObject(current)) {
            const QByteArray name = step.toUtf8();
            // property() returns an invalid value for an unknown name, so the name is checked
            // first to keep the object reached. Dynamic properties need their own check because
            // the meta object lists only declared ones.
            if (object->metaObject()->indexOfProperty(name.constData()) < 0 && !object->dynamicPropertyNames().contains(name))
                break;
            current = object->property(name.constData());
        } else {
            break;
        }
    }
    return current;
}

bool isOfType(const QVariant& item, const QString& type)
{
    // Objects match by class name or the name of a base class. Other values, and null object
    // pointers, must match the meta type name exactly, such as "QString".
    if (QObject* object = asObject(item))
        return object->inherits(type.toUtf8().constData());
    return QLatin1String(item.metaType().name()) == type;
}

bool isNumeric(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    // Booleans count as numbers, so true equals 1 and also the text "1".
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QByteArray;
}

double textAsNumber(const QString& text, bool* ok)
{
    const QString trimmed = text.trimmed();
    // Blank text counts as 0, so "" equals 0 and false.
    if (trimmed.isEmpty()) {
        *ok = true;
        return 0.0;
    }
    return trimmed.toDouble(ok);
}

} // namespace

bool Utils::looseEquals(const QVariant& a, const QVariant& b)
{
    const bool aNone = !a.isValid() || a.isNull();
    const bool bNone = !b.isValid() || b.isNull();
    // An absent value equals only another absent one; it is not equal to 0 or to an empty text.
    if (aNone || bNone)
        return aNone && bNone;
    // Two texts are compared as written, before any conversion: "5" and "5.0" differ, although
    // each equals the number 5.
    if (isText(a) && isText(b))
        return a.toString() == b.toString();
    if ((isNumeric(a) || isText(a)) && (isNumeric(b) || isText(b))) {
        bool okA = true;
        bool okB = true;
        const double x = isText(a) ? textAsNumber(a.toString(), &okA) : a.toDouble();
        const double y = isText(b) ? textAsNumber(b.toString(), &okB) : b.toDouble();
        // Text that does not parse equals no number, so "true" does not equal true.
        return okA && okB && x == y;
    }
    // Objects are equal only when they are the same instance; their properties are not compared.
    if (QObject* oa = asObject(a))
        return oa == asObject(b);
    return a == b;
}

int Utils::lookupIndex(const QVariantList& list, const QStringList& fields, const QVariantList& values, const QString& requiredType, QString* error)
{
    // Cleared before the early returns, so a message from a previous call cannot be mistaken for
    // this one's.
    if (error)
        error->clear();
    // Tested before the sizes, so an empty list, field list or value list gives -1 without a
    // message.
    if (list.isEmpty() || fields.isEmpty() || values.isEmpty())
        return -1;
    if (fields.size() != values.size()) {
        if (error)
            *error = fieldCountMessage;
        return -1;
    }
    for (int i = 0; i < list.size(); ++i) {
        QVariant item = list.at(i);
        // An item of another type is compared as absent, so it can match only where the wanted
        // values are absent too.
        if (!requiredType.isEmpty() && !isOfType(item, requiredType))
            item = QVariant();
        bool all = true;
        // All fields must match; the loop ends at the first that does not, and the earliest
        // matching item is returned.
        for (int f = 0; f < fields.size() && all; ++f)
            all = looseEquals(walk(item, fields.at(f)), values.at(f));
        if (all)
            return i;
    }
    return -1;
}

QVariant Utils::lookupItem(const QVariantList& list, const QStringList& fields, const QVariantList& values, const QString& requiredType, QString* error)
{
    const int i = lookupIndex(list, fields, values, requiredType, error);
    return i < 0 ? QVariant() : list.at(i);
}
