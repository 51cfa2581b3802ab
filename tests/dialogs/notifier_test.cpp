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

// Once the modal box is up, hands it to `inspect`, which must close it. Should no box be found,
// the test fails and whatever modal window there is gets closed, so nothing waits for a person.
void when_box_opens(std::function<void(QMessageBox&)> inspect) {
    QTimer::singleShot(0, [inspect] {
        if (QMessageBox* box = open_message_box()) {
            inspect(*box);
            if (box->isVisible()) {
                ADD_FAILURE() << "the box was left open";
                box->reject();
            }
        } else {
            ADD_FAILURE() << "no message box on view";
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    });
}

}  // namespace

TEST(DesktopNotifier, InformShowsTheTextWithOnlyOkAndNoIcon) {
    QWidget parent;
    DesktopNotifier notifier;
    bool inspected = false;
    when_box_opens([&](QMessageBox& box) {
        inspected = true;
        EXPECT_EQ(box.windowTitle(), "QUENDEL");
        EXPECT_EQ(box.text(), "Team 2 Wins");
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_TRUE(box.isModal());
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    notifier.inform(&parent, "Team 2 Wins");
    EXPECT_TRUE(inspected);
}

TEST(DesktopNotifier, ConfirmOffersOkByDefaultAndCancel) {
    struct Case {
        Qt::Key key;
        bool answer;
    };
    for (const Case c : {Case{Qt::Key_Return, true}, Case{Qt::Key_Escape, false}}) {
        QWidget parent;
        DesktopNotifier notifier;
        bool inspected = false;
        when_box_opens([&](QMessageBox& box) {
            inspected = true;
            EXPECT_EQ(box.windowTitle(), "QUENDEL");
            EXPECT_EQ(box.text(), "Quit? Are You Sure");
            EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
            QTest::keyClick(&box, c.key);
        });
        EXPECT_EQ(notifier.confirm(&parent, "Quit? Are You Sure"), c.answer) << "key " << c.key;
        EXPECT_TRUE(inspected);
    }
}

TEST(DesktopNotifier, ConfirmIsFalseOnTheCancelButton) {
    QWidget parent;
    DesktopNotifier notifier;
    when_box_opens([](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton); });
    EXPECT_FALSE(notifier.confirm(&parent, "Quit? Are You Sure"));
}

// A window manager draws "QUENDEL" in the title bar of the box: even the shortest message leaves
// it room for the caption in a large title font beside the title buttons.
TEST(DesktopNotifier, TheShortestBoxIsWideEnoughForItsCaption) {
    QWidget parent;
    DesktopNotifier notifier;
    int width = 0;
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPointSizeF(14);
    const int caption = QFontMetrics(title).horizontalAdvance("QUENDEL");
    when_box_opens([&](QMessageBox& box) {
        width = box.width();
        EXPECT_EQ(box.text(), "BUST!!!!");
        box.accept();
    });
    notifier.inform(&parent, "BUST!!!!");
    EXPECT_GE(width, caption + 6 * 24) << "room for the caption and three title buttons on either side";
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
    EXPECT_EQ(box->windowTitle(), "QUENDEL");
    EXPECT_EQ(box->text(), "The match that waited is recorded now.");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &parent) << "the keys stay with the board";

    QPointer<QMessageBox> gone(box);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), 10000);  // closed and deleted
}
