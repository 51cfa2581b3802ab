#pragma once

#include <QDialog>

#include "league/league_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QThread;

// File > "League Server...": host, port, database, user, password, "Remember" and "TLS required",
// with "Test Connection", which signs in on a thread of its own and says how it went. An empty
// host is no league. OK keeps the settings (settings()); the program saves and uses them.
class LeagueServerDialog : public QDialog {
    Q_OBJECT
public:
    explicit LeagueServerDialog(const quendel::LeagueSettings& settings, QWidget* parent = nullptr);
    ~LeagueServerDialog() override;

    quendel::LeagueSettings settings() const;
    // The last test's answer: "Connected.", or why not.
    QString test_result() const;

signals:
    void tested(const QString& result);

private:
    void test_connection();

    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* database_;
    QLineEdit* user_;
    QLineEdit* password_;
    QCheckBox* remember_;
    QCheckBox* tls_;
    QLineEdit* ca_file_;
    QPushButton* test_;
    QLabel* result_;
    QThread* testing_ = nullptr;
    quendel::LeagueSettings kept_;  // what the fields do not show (the timeout)
};
