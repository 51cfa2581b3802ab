#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "program.h"
#include "quiet_notifier.h"
#include "recording_speaker.h"

// The whole program in a data folder of its own, with the quiet notifier and a recording speaker
// for its caller, opened as it starts: shown and active, with no stored settings.
class ProgramWithCaller : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        open_program();
    }
    void TearDown() override { program.reset(); }

    // Starts the program afresh (a running one ends first).
    void open_program() {
        program.reset();
        program = std::make_unique<Program>(notifier, saved_game_path(), &speaker);
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return program->settled(); }, 10000));
        QApplication::setActiveWindow(&program->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program->window()));
    }
    QString saved_game_path() const { return data_folder.filePath("saved-game.txt"); }

    QAction* caller_item() const { return program->caller_controls().caller_action(); }
    void turn_caller_on() {
        if (!caller_item()->isChecked()) caller_item()->trigger();
        ASSERT_TRUE(program->caller().on());
    }

    QTemporaryDir data_folder;
    QuietNotifier notifier;
    quendel::RecordingSpeaker speaker;
    std::unique_ptr<Program> program;
};
