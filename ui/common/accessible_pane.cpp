/*
 * Lets widgets that paint their own content be read by screen readers. give_role tags a widget
 * with a role property and, on its first call, installs a factory that Qt asks for interfaces; the
 * factory builds a PaneAccessible for any tagged widget. Static-text panes also offer a read-only
 * text interface whose content is the reading property, which set_reading changes and announces as
 * a text update. Qt may drop and rebuild interfaces, so all state lives in the widget's
 * properties.
 */
#include "common/accessible_pane.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace accessible_pane {

namespace {

// Kept on the widget itself, so that the pane's interface, made and dropped by Qt as it likes,
// always reads what is shown.
constexpr const char* kRoleProperty = "quendel_accessible_role";
constexpr const char* kReadingProperty = "quendel_accessible_reading";

// A widget of a given role; a static text offers its reading through the text interface, which
// is what a screen reader reads and follows.
class PaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    PaneAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Only static-text panes answer as a text interface; other roles get the base widget
    // interface's answer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && role() == QAccessible::StaticText) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value && role() == QAccessible::StaticText) return shown();
        return QAccessibleWidget::text(kind);
    }

    // Qt passes an end offset, so mid takes the length end - start; e.g. (2, 5) on "Round 3" gives
    // "und".
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    // Read only: no selection, no cursor to move.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString shown() const { return reading(widget()); }
};

// Null for widgets without the role property lets Qt give them its usual interface.
QAccessibleInterface* pane_factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new PaneAccessible(widget, QAccessible::Role(role.toInt()));
}

}  // namespace

void give_role(QWidget* widget, QAccessible::Role role) {
    // The static's initializer runs on the first call only, so the factory is registered once
    // however many widgets get a role.
    static const bool installed = [] {
        QAccessible::installFactory(pane_factory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, int(role));
}

void make_reading(QWidget* pane, const QString& name, const QString& description) {
    give_role(pane, QAccessible::StaticText);
    pane->setAccessibleName(name);
    if (!description.isEmpty()) pane->setAccessibleDescription(description);
}

void set_reading(QWidget* pane, const QString& text) {
    const QString before = reading(pane);
    // An unchanged text returns early, so no update event reaches the screen reader.
    if (text == before) return;
    pane->setProperty(kReadingProperty, text);
    // The event starts at offset 0 and replaces the whole old reading with the new one.
    QAccessibleTextUpdateEvent event(pane, 0, before, text);
    QAccessible::updateAccessibility(&event);
}

QString reading(const QWidget* pane) { return pane->property(kReadingProperty).toString(); }

}  // namespace accessible_pane
