/*
 * Gives a Qt Quick text input that hides its typing an accessible interface that reads back only
 * what the field draws. Installing the factory puts it in Qt's chain; when asked about a text
 * input, it first registers the echo-mode watcher, then either returns an interface or declines so
 * that another factory can answer. The interface keeps no text of its own: it looks the field's
 * properties up by name when called, and a guarded pointer lets its methods notice that the field
 * is gone.
 */
#include "PasswordAccessible.h"

#include <QMetaMethod>
#include <QQuickWindow>

namespace {
// TextInput.Normal is 0; Password, NoEcho and PasswordEchoOnEdit all hide what was typed.
bool hidesText(QObject* object)
{
    // The class is matched by name and the mode read as a property, since the text input's C++
    // class is in Qt Quick's private headers. A missing property would read as 0, the same as
    // visible text.
    return object && object->inherits("QQuickTextInput") && object->property("echoMode").toInt() != 0;
}

// A field's interface is made as soon as its Accessible properties are set, which may be before its
// echo mode: when the mode changes later, the cached interface is dropped so the next one fits it.
class EchoWatcher : public QObject {
    Q_OBJECT

public:
    static EchoWatcher& instance()
    {
        static EchoWatcher watcher;
        return watcher;
    }

    void watch(QObject* field)
    {
        if (field->property(watchedKey).toBool())
            return;
        // The mark is a dynamic property on the field, so it goes away with it. It is set before
        // the search, so a field without the signal is not searched again either.
        field->setProperty(watchedKey, true);
        const QMetaObject* meta = field->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            if (signal.methodType() == QMetaMethod::Signal && signal.name() == "echoModeChanged") {
                // The slot is looked up by its exact signature: renaming refresh() or giving it
                // parameters would yield an invalid method here and no connection.
                QObject::connect(field, signal, this, metaObject()->method(metaObject()->indexOfMethod("refresh()")));
                return;
            }
        }
    }

public slots:
    void refresh()
    {
        // Only a signal delivery gives a sender; called by hand, the slot finds null and does
        // nothing.
        QObject* field = sender();
        if (!field)
            return;
        // The query may create an interface just to delete it. Either way none stays cached, and
        // the next query runs the factory against the new mode.
        if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(field))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }

private:
    static constexpr const char* watchedKey = "_vornixEchoWatched";
};

QAccessibleInterface* passwordFactory(const QString&, QObject* object)
{
    if (!object || !object->inherits("QQuickTextInput"))
        return nullptr;
    // Watching comes before the mode test, so a field that shows its text now, and is declined
    // below, is still noticed when it turns to a hiding mode.
    EchoWatcher::instance().watch(object);
    if (!hidesText(object))
        return nullptr;
    // The name test above makes the downcast valid, because a QQuickTextInput is a QQuickItem.
    // Qt's accessibility cache owns the returned interface.
    return new PasswordAccessible(static_cast<QQuickItem*>(object));
}
}

PasswordAccessible::PasswordAccessible(QQuickItem* field)
    : QAccessibleObject(field)
    , m_field(field)
{
}

void PasswordAccessible::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(passwordFactory);
}

QString PasswordAccessible::masked() const
{
    // displayText is what the field draws: mask characters for a password.
    return m_field ? m_field->property("displayText").toString() : QString();
}

QVariant PasswordAccessible::attached(const char* name) const
{
    // The Accessible attached object is a child of the item it is attached to.
    if (!m_field)
        return {};
    for (QObject* child : m_field->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property(name);
    }
    // The invalid QVariant becomes an empty string in text().
    return {};
}

bool PasswordAccessible::isValid() const { return m_field != nullptr; }

QWindow* PasswordAccessible::window() const { return m_field ? m_field->window() : nullptr; }

QRect PasswordAccessible::rect() const
{
    if (!m_field || !m_field->window())
        return {};
    // Going through the scene takes in the ancestors' positions and scaling. With the window's
    // origin at global (100, 50), a field at scene (10.4, 20.6) rounds to (10, 21) and lands at
    // (110, 71).
    const QRectF scene = m_field->mapRectToScene(QRectF(0, 0, m_field->width(), m_field->height()));
    return QRect(m_field->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QAccessibleInterface* PasswordAccessible::parent() const
{
    if (!m_field)
        return nullptr;
    // The nearest ancestor that takes part in the accessible tree, else the window.
    for (QQuickItem* up = m_field->parentItem(); up; up = up->parentItem()) {
        QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(up);
        if (candidate && candidate->role() != QAccessible::NoRole && candidate->role() != QAccessible::Client)
            return candidate;
        if (!up->parentItem())
            break;
    }
    return m_field->window() ? QAccessible::queryAccessibleInterface(m_field->window()) : nullptr;
}

QAccessibleInterface* PasswordAccessible::child(int) const { return nullptr; }

int PasswordAccessible::childCount() const { return 0; }

int PasswordAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QAccessible::Role PasswordAccessible::role() const { return QAccessible::EditableText; }

QAccessible::State PasswordAccessible::state() const
{
    QAccessible::State s;
    s.editable = true;
    s.passwordEdit = true;
    s.focusable = true;
    s.focused = m_field && m_field->hasActiveFocus();
    // Without a field the state is invisible and disabled, so no caller takes it for a usable one.
    s.invisible = !m_field || !m_field->isVisible();
    s.disabled = !m_field || !m_field->isEnabled();
    return s;
}

QString PasswordAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // Qt's attached object hides the name once it knows the field is a password field, so the
        // field carries its name a second time.
        const QString name = attached("name").toString();
        // The second name is read only when the first is empty and the field still exists;
        // otherwise the first is returned, even if empty.
        return name.isEmpty() && m_field ? m_field->property("accessibleName").toString() : name;
    }
    case QAccessible::Description:
        return attached("description").toString();
    case QAccessible::Value:
        return masked();
    default:
        return {};
    }
}

void PasswordAccessible::setText(QAccessible::Text t, const QString& text)
{
    // Typing through assistive technology stays possible; reading back does not.
    if (t == QAccessible::Value && m_field)
        m_field->setProperty("text", text);
}

void* PasswordAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the pointer turns into void*: with two base classes the text
    // interface has its own address within the object, which a caller could not work out
    // afterwards.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

void PasswordAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only index 0 can exist; for another index both offsets stay 0.
    if (selectionIndex != 0 || !m_field)
        return;
    *startOffset = m_field->property("selectionStart").toInt();
    *endOffset = m_field->property("selectionEnd").toInt();
}

int PasswordAccessible::selectionCount() const
{
    // A selection whose ends meet counts as none: 3 and 3 give 0, 3 and 7 give 1.
    return m_field && m_field->property("selectionStart").toInt() != m_field->property("selectionEnd").toInt() ? 1 : 0;
}

// The field holds one selection, so adding one replaces it.
void PasswordAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

// Selecting from the cursor to itself empties the selection and leaves the cursor in place.
void PasswordAccessible::removeSelection(int) { setSelection(0, cursorPosition(), cursorPosition()); }

void PasswordAccessible::setSelection(int, int startOffset, int endOffset)
{
    if (m_field)
        QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
}

int PasswordAccessible::cursorPosition() const { return m_field ? m_field->property("cursorPosition").toInt() : 0; }

void PasswordAccessible::setCursorPosition(int position)
{
    if (m_field)
        m_field->setProperty("cursorPosition", position);
}

// mid() takes a length, not an end: offsets 2 to 5 become mid(2, 3), three mask characters.
QString PasswordAccessible::text(int startOffset, int endOffset) const { return masked().mid(startOffset, endOffset - startOffset); }

int PasswordAccessible::characterCount() const { return int(masked().size()); }

QRect PasswordAccessible::characterRect(int) const { return {}; }

int PasswordAccessible::offsetAtPoint(const QPoint&) const { return -1; }

void PasswordAccessible::scrollToSubstring(int, int) { }

QString PasswordAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    return {};
}

#include "PasswordAccessible.moc"
