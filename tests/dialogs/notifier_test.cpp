#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "common/notifier.h"

namespace {

QMessageBox* open_message_box() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
}

// Every box of the program: captioned "QUENDEL", the text, these buttons and no icon.
void expect_quendel_box(const QMessageBox& box, const QString& text, QMessageBox::StandardButtons buttons) {
    EXPECT_EQ(box.windowTitle(), "QUENDEL");
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.standardButtons(), buttons);
}

}  // namespace

// No box runs a loop of its own: it is up when the call returns, modal to its parent's window,
// and what follows its OK runs when it closes.
TEST(DesktopNotifier, InformOpensTheTextWithOnlyOkAndNoIconAndReturnsAtOnce) {
    QWidget parent;
    DesktopNotifier notifier;
    int closed = 0;
    notifier.inform(&parent, "Team 2 Wins", [&] { ++closed; });
    QMessageBox* box = open_message_box();
    ASSERT_NE(box, nullptr);
    expect_quendel_box(*box, "Team 2 Wins", QMessageBox::Ok);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(closed, 0);

    QPointer<QMessageBox> gone(box);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), 10000);  // closed and deleted
}

TEST(DesktopNotifier, ConfirmOffersOkByDefaultAndCancel) {
    struct Case {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        bool ok;
    };
    const Case cases[] = {
        {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"Cancel", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton); }, false},
    };
    for (const Case& c : cases) {
        QWidget parent;
        DesktopNotifier notifier;
        bool ok = false;
        notifier.confirm(&parent, "Quit? Are You Sure", [&] { ok = true; });
        QMessageBox* box = open_message_box();
        ASSERT_NE(box, nullptr) << c.how;
        expect_quendel_box(*box, "Quit? Are You Sure", QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        QPointer<QMessageBox> gone(box);
        c.answer(*box);
        EXPECT_EQ(ok, c.ok) << c.how;
        QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), 10000);
    }
}

// A window manager draws "QUENDEL" in the title bar of the box: even the shortest message leaves
// it room for the caption in a large title font beside the title buttons.
TEST(DesktopNotifier, TheShortestBoxIsWideEnoughForItsCaption) {
    QWidget parent;
    DesktopNotifier notifier;
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPointSizeF(14);
    const int caption = QFontMetrics(title).horizontalAdvance("QUENDEL");
    notifier.inform(&parent, "BUST!!!!");
    QMessageBox* box = open_message_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "BUST!!!!");
    EXPECT_GE(box->width(), caption + 6 * 24) << "room for the caption and three title buttons on either side";
    box->accept();
}

TEST(DesktopNotifier, NoticeLeavesPlayGoingOnAndGoesOnOk) {
    QWidget parent;
    parent.show();
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    DesktopNotifier notifier;
    notifier.notice(&parent, "The match that waited is recorded now.");  // returns at once
    QMessageBox* box = open_message_box();
    ASSERT_NE(box, nullptr);
    expect_quendel_box(*box, "The match that waited is recorded now.", QMessageBox::Ok);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &parent) << "the keys stay with the board";

    QPointer<QMessageBox> gone(box);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), 10000);  // closed and deleted
}
