/*
 * Edits the league settings in the dialog's fields and hands them back through settings(), which
 * starts from the kept copy so that what the fields do not show passes through unchanged. Test
 * Connection turns the fields into settings and, when is_set() holds, signs in on a thread of its
 * own. That thread writes its answer into a shared string; the finished handler, run on the
 * dialog's thread, shows it, frees the thread and enables the button again. Each answer is also
 * sent out as tested(). The destructor waits for a test that is still running.
 */
#include "league_server/league_server_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

#include "league/league_server.h"

namespace {
QLineEdit* field(const char* name, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}
}  // namespace

LeagueServerDialog::LeagueServerDialog(const quendel::LeagueSettings& s, QWidget* parent)
    : QDialog(parent), kept_(s) {
    setObjectName("league_server");
    setWindowTitle(tr("League Server"));
    host_ = field("league_host", s.host);
    port_ = new QSpinBox;
    port_->setObjectName("league_port");
    // A stored port outside this range is clamped by the spin box when it is set.
    port_->setRange(1, 65535);
    port_->setValue(s.port);
    database_ = field("league_database", s.database);
    user_ = field("league_user", s.user);
    password_ = field("league_password", s.password);
    password_->setEchoMode(QLineEdit::Password);
    remember_ = new QCheckBox(tr("&Remember"));
    remember_->setObjectName("league_remember");
    remember_->setChecked(s.remember);
    tls_ = new QCheckBox(tr("T&LS required"));
    tls_->setObjectName("league_tls");
    tls_->setChecked(s.tls_required);
    ca_file_ = field("league_ca_file", s.ca_file);
    ca_file_->setPlaceholderText("~/.postgresql/root.crt");
    test_ = new QPushButton(tr("&Test Connection"));
    test_->setObjectName("league_test");
    result_ = new QLabel;
    result_->setObjectName("league_test_result");
    result_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Host:"), host_);
    form->addRow(tr("P&ort:"), port_);
    form->addRow(tr("&Database:"), database_);
    form->addRow(tr("&User:"), user_);
    form->addRow(tr("&Password:"), password_);
    form->addRow("", remember_);
    form->addRow("", tls_);
    form->addRow(tr("&CA certificate:"), ca_file_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(test_);
    layout->addWidget(result_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(test_, &QPushButton::clicked, this, &LeagueServerDialog::test_connection);
}

LeagueServerDialog::~LeagueServerDialog() {
    // Waits so the worker thread does not outlive the dialog that will read its answer.
    if (testing_) testing_->wait();  // a sign-in gives up after the settings' timeout
}

quendel::LeagueSettings LeagueServerDialog::settings() const {
    // Starting from the kept copy carries over every field this dialog has no widget for.
    quendel::LeagueSettings s = kept_;
    s.host = host_->text().trimmed();
    s.port = port_->value();
    s.database = database_->text().trimmed();
    s.user = user_->text().trimmed();
    // Not trimmed: spaces may be part of a password.
    s.password = password_->text();
    s.remember = remember_->isChecked();
    s.tls_required = tls_->isChecked();
    s.ca_file = ca_file_->text().trimmed();
    return s;
}

QString LeagueServerDialog::test_result() const { return result_->text(); }

void LeagueServerDialog::test_connection() {
    // A click while a test is still running is ignored.
    if (testing_) return;
    const quendel::LeagueSettings s = settings();
    if (!s.is_set()) {
        result_->setText(tr("No league server: give its host."));
        emit tested(result_->text());
        return;
    }
    test_->setEnabled(false);
    result_->setText(tr("Connecting..."));
    // Shared by the worker and the finished handler: the worker writes it before the thread
    // finishes, and the handler reads it afterwards.
    auto answer = std::make_shared<QString>();
    testing_ = QThread::create([s, answer] {
        quendel::LeagueServer server;
        QString message;
        const quendel::LeagueAccess access = server.open(s, &message);
        *answer = access == quendel::LeagueAccess::Closed ? tr("Not connected: %1.").arg(message)
                  : message.isEmpty()                     ? tr("Connected.")
                                                          : tr("Connected, read-only: %1.").arg(message);
    });
    // With the dialog as context, the handler runs on the dialog's thread, where its widgets may
    // be touched.
    connect(testing_, &QThread::finished, this, [this, answer] {
        result_->setText(*answer);
        // deleteLater, because this runs inside the thread's own finished signal.
        testing_->deleteLater();
        testing_ = nullptr;
        test_->setEnabled(true);
        emit tested(result_->text());
    });
    testing_->start();
}
