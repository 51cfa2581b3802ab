// The mailbox that hands work to another thread: order, the thread it runs on, waiting for a
// task, and posts from several threads at once (which ThreadSanitizer checks in its build).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <thread>
#include <vector>

#include "thread_mailbox.h"

namespace {

using quendel::ThreadMailbox;

struct MailboxOnThread {
    MailboxOnThread() {
        mailbox.moveToThread(&thread);
        thread.start();
    }
    ~MailboxOnThread() {
        thread.quit();
        thread.wait();
    }
    QThread thread;
    ThreadMailbox mailbox;
};

TEST(ThreadMailbox, RunsEveryTaskOnItsThreadInTheOrderPosted) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    MailboxOnThread on;
    std::vector<int> ran;  // written on the mailbox's thread alone
    std::vector<bool> on_its_thread;
    for (int i = 0; i < 1000; ++i) {
        on.mailbox.post([&, i] {
            ran.push_back(i);
            on_its_thread.push_back(QThread::currentThread() == &on.thread);
        });
    }
    on.mailbox.post_and_wait([] {});
    ASSERT_EQ(ran.size(), 1000u) << "post_and_wait returns after what was posted before it";
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_EQ(std::count(on_its_thread.begin(), on_its_thread.end(), true), 1000);
}

TEST(ThreadMailbox, TakesPostsFromSeveralThreadsAtOnce) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    MailboxOnThread on;
    std::vector<std::vector<int>> by_sender(3);
    std::vector<std::thread> senders;
    for (int sender = 0; sender < 3; ++sender) {
        senders.emplace_back([&, sender] {
            for (int i = 0; i < 500; ++i) on.mailbox.post([&, sender, i] { by_sender[sender].push_back(i); });
        });
    }
    for (std::thread& sender : senders) sender.join();
    on.mailbox.post_and_wait([] {});
    for (const std::vector<int>& ran : by_sender) {
        ASSERT_EQ(ran.size(), 500u);
        for (int i = 0; i < 500; ++i) EXPECT_EQ(ran[i], i) << "each sender's tasks in its order";
    }
}

}  // namespace
