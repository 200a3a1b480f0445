#pragma once

#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>

// What assistive technology sees of a password field: an editable text with the password state
// whose value and text interface give only the masked text, never what was typed. Qt Quick's own
// interface reads the clear text back, so every text input in a password echo mode gets this one.
class PasswordAccessible : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit PasswordAccessible(QQuickItem* field);

    // Once, after the first window exists: factories installed later are asked first, and Qt Quick
    // installs its own with its first window.
    static void install();

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface, over the masked text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    [[nodiscard]] QQuickItem* field() const { return m_field; }
    [[nodiscard]] QString masked() const;
    [[nodiscard]] QVariant attached(const char* name) const;

    QPointer<QQuickItem> m_field;
};
