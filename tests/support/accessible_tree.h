#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <cctype>
#include <string>
#include <vector>

// One object of a window's accessible tree, as a screen reader finds it.
struct AccessibleNode {
    std::string where;  // the object names from the window down, for a failure's message
    QAccessible::Role role;
    QString name;
    QString value;  // what a static text or a field shows
    bool shown;
};

namespace accessible_tree_detail {

inline QString value_of(QAccessibleInterface* node) {
    if (QAccessibleTextInterface* text = node->textInterface()) return text->text(0, text->characterCount());
    return node->text(QAccessible::Value);
}

inline void walk(QAccessibleInterface* node, const std::string& where, int depth, std::vector<AccessibleNode>& out) {
    if (!node || !node->isValid() || depth > 40) return;
    const QObject* object = node->object();
    const std::string here =
        where + "/" + (object && !object->objectName().isEmpty() ? object->objectName().toStdString()
                                                                 : std::to_string(int(node->role())));
    out.push_back({here, node->role(), node->text(QAccessible::Name), value_of(node), !node->state().invisible});
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), here, depth + 1, out);
}

}  // namespace accessible_tree_detail

// The window and everything in it, depth first.
inline std::vector<AccessibleNode> accessible_tree(QWidget* window) {
    std::vector<AccessibleNode> nodes;
    accessible_tree_detail::walk(QAccessible::queryAccessibleInterface(window), {}, 0, nodes);
    return nodes;
}

// Qt's own scaffolding, which a screen reader passes through: a scroll area's viewport, a tab
// widget's stack, a table's corner. A separator line says nothing; a size grip is for the mouse.
inline bool needs_no_name(const AccessibleNode& node) {
    if (node.role == QAccessible::Separator || node.role == QAccessible::Grip) return true;
    const bool container = node.role == QAccessible::Client || node.role == QAccessible::Pane ||
                           node.role == QAccessible::LayeredPane;
    const std::string own = node.where.substr(node.where.rfind('/') + 1);
    const bool unnamed_object = own.empty() || std::isdigit(static_cast<unsigned char>(own[0]));
    const bool qt_own = own.rfind("qt_", 0) == 0;  // a message box's row of buttons, too
    return (container && (unnamed_object || qt_own)) || (qt_own && node.role == QAccessible::Grouping);
}

// The objects on view that a screen reader would read out without a name: every control needs one.
inline std::vector<std::string> nameless_on_view(QWidget* window) {
    std::vector<std::string> nameless;
    for (const AccessibleNode& node : accessible_tree(window)) {
        if (node.shown && node.name.trimmed().isEmpty() && !needs_no_name(node)) {
            nameless.push_back(node.where + " (role " + std::to_string(int(node.role)) + ")");
        }
    }
    return nameless;
}

// The first object of the tree with this object name.
inline const AccessibleNode* find_node(const std::vector<AccessibleNode>& nodes, const std::string& object_name) {
    for (const AccessibleNode& node : nodes) {
        if (node.where.size() >= object_name.size() + 1 &&
            node.where.compare(node.where.size() - object_name.size() - 1, std::string::npos, "/" + object_name) == 0) {
            return &node;
        }
    }
    return nullptr;
}
