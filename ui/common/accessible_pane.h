#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// What a screen reader finds in a widget that paints its own content, which Qt cannot read: a
// pane whose name says what it is ("Round") and whose text says what it shows now ("Round 3"),
// or a widget of a role of its own (a separator line, an alert).
namespace accessible_pane {

// The pane reads out as a static text named `name`; its text is set with set_reading.
void make_reading(QWidget* pane, const QString& name, const QString& description = {});
// What the pane shows now, in words. A change is sent on to the screen reader as a text update.
void set_reading(QWidget* pane, const QString& text);
QString reading(const QWidget* pane);

// The widget is of `role` for a screen reader, whatever Qt makes of its class.
void give_role(QWidget* widget, QAccessible::Role role);

}  // namespace accessible_pane
