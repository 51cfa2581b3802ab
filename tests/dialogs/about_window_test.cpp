/*
 * Checks the About window by itself, with a small host standing in for the main window. The host
 * keeps the window in a QPointer, places it through a callback and counts the placings. Without a
 * running event loop, a closed or dismissed window is deleted only when posted deletes are flushed
 * by hand. The tests cover the window's flags and fixed size, the geometry and fonts of its
 * labels, whether their text fits, the "Show at start" box, and how OK and the close button each
 * end the window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "dialogs/about_window.h"
#include "label_fit.h"
#include "window_places.h"

namespace {

// Stands in for the main window: owns at most one About window and places it as about_Click does.
struct AboutHost {
    QWidget main_window;
    // QPointer becomes null when the window is deleted, which is how about_click knows to build a
    // new one.
    QPointer<AboutWindow> about;
    // Counts every call of about_click, including the one load makes through the window's
    // callback.
    int placings = 0;

    void about_click() {
        ++placings;
        if (!about) open();
        about->move(kAboutWindowPlace.topLeft());
        about->show();
    }
    void open() {
        // The pointer is set before load, so the about_click that load calls back into finds a
        // window and only places and shows it, without opening a second one.
        about = new AboutWindow([this] { about_click(); }, &main_window);
        about->load();
    }
};

// No event loop runs in these tests, so windows scheduled for deletion go only when their
// DeferredDelete events are sent here.
void flush_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(AboutWindow, IsAFixedVarnelWindowWithOnlyTheCloseButton) {
    AboutHost host;
    host.open();
    AboutWindow& about = *host.about;
    EXPECT_EQ(about.windowTitle(), "Varnel");
    EXPECT_TRUE(about.isWindow());
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.minimumSize(), kAboutWindowPlace.size());
    EXPECT_EQ(about.maximumSize(), kAboutWindowPlace.size());
    delete host.about;
}

TEST(AboutWindow, LoadAsksTheMainWindowToPlaceAndShowIt) {
    AboutHost host;
    host.open();
    // One placing shows load itself asked the host to place and show the window.
    EXPECT_EQ(host.placings, 1);
    EXPECT_TRUE(host.about->isVisible());
    EXPECT_EQ(host.about->pos(), kAboutWindowPlace.topLeft());
    EXPECT_EQ(host.about->size(), kAboutWindowPlace.size());
    delete host.about;
}

TEST(AboutWindow, ControlsShowTheirWholeText) {
    AboutHost host;
    host.open();
    struct Control {
        const char* name;
        QRect rect;
        double points;
    };
    for (const Control& c : {Control{"Label1", QRect(8, 8, 137, 41), 26.25},
                             Control{"Label2", QRect(17, 89, 216, 23), 12},
                             Control{"Label3", QRect(17, 112, 216, 19), 12}}) {
        auto* control = host.about->findChild<QLabel*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.rect) << c.name;
        EXPECT_EQ(control->font().pointSizeF(), c.points) << c.name;
        EXPECT_TRUE(control->font().bold()) << c.name;
        EXPECT_EQ(control->frameShape(), QFrame::NoFrame) << c.name;
        EXPECT_TRUE(text_fits(*control)) << c.name << " is clipped: " << control->text().toStdString();
    }
    EXPECT_EQ(host.about->findChild<QLabel*>("Label1")->text(), "Varnel");
    EXPECT_TRUE(host.about->findChild<QLabel*>("Label2")->text().startsWith("Programmer : "));
    EXPECT_TRUE(host.about->findChild<QLabel*>("Label3")->text().startsWith("Dart Board by : "));

    auto* notice = host.about->findChild<QLabel*>("Label4");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->text().isEmpty());
    EXPECT_TRUE(text_fits(*notice));
    // 145 is the title label's right edge: 8 + 137.
    EXPECT_GE(notice->geometry().left(), 145) << "the notice stands right of the title";

    auto* ok = host.about->findChild<QPushButton*>("About_OK");
    ASSERT_NE(ok, nullptr);
    for (const char* name : {"Label2", "Label3", "Label4"})
        EXPECT_FALSE(host.about->findChild<QLabel*>(name)->geometry().intersects(ok->geometry())) << name;

    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(234, 105, 74, 36));

    // The "Show at start" box under the credits, whole, clear of them and of OK, inside the window.
    auto* at_start = host.about->findChild<QCheckBox*>("show_at_start");
    ASSERT_NE(at_start, nullptr);
    EXPECT_EQ(at_start->text(), "Show at start");
    EXPECT_TRUE(host.about->rect().contains(at_start->geometry()));
    // A size hint inside the box's own size means its whole caption is shown.
    EXPECT_LE(at_start->sizeHint().width(), at_start->width());
    EXPECT_LE(at_start->sizeHint().height(), at_start->height());
    for (const char* name : {"Label2", "Label3", "Label4"})
        EXPECT_FALSE(host.about->findChild<QLabel*>(name)->geometry().intersects(at_start->geometry())) << name;
    EXPECT_FALSE(at_start->geometry().intersects(ok->geometry()));
    delete host.about;
}

TEST(AboutWindow, OkBringsTheMainWindowForwardAndDestroysTheWindow) {
    AboutHost host;
    host.open();
    ASSERT_FALSE(host.main_window.isVisible());
    QTest::mouseClick(host.about->findChild<QPushButton*>("About_OK"), Qt::LeftButton);
    // OK's deletion is deferred; flushing it is what makes the QPointer null.
    flush_deletes();
    EXPECT_TRUE(host.main_window.isVisible());
    EXPECT_TRUE(host.about.isNull());

    // The next opening builds a fresh window at the same place.
    host.about_click();
    ASSERT_FALSE(host.about.isNull());
    EXPECT_TRUE(host.about->isVisible());
    EXPECT_EQ(host.about->pos(), kAboutWindowPlace.topLeft());
    delete host.about;
}

TEST(AboutWindow, TheCloseButtonDestroysItWithoutShowingTheMainWindow) {
    AboutHost host;
    host.open();
    host.about->close();
    flush_deletes();
    EXPECT_TRUE(host.about.isNull());
    // Closing with the title-bar button leaves the main window hidden, unlike OK.
    EXPECT_FALSE(host.main_window.isVisible());
}
