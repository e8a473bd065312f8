#pragma once

#include "host/DemoServices.h"
#include "host/PgConnection.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "walk/Walker.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korva::walk {

// A fresh database with the demo loaded as scripts/run loads it, the demo
// users' rows given to the test's logins, and the demo's settings in a
// folder of the test; open() runs the host's part around a scenario.
class WalkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host opens the invoicing screen for the company (modal, as
    // korva opens it) and body walks it; the screen is closed after body.
    void open(int company, const std::function<void(QWidget* screen)>& body);
    // As open, with the demo host's menu "Telas" over the screen (korva --demo).
    void openWithMenu(int company, const std::function<void(QWidget* screen)>& body);
    // As open, with the language the host hands over (--language N).
    void open(int company, int language, const std::function<void(QWidget* screen)>& body);
    // korva --print: the manual invoices of company 1 printed by the export,
    // as the host's manual-invoice screen prints them.
    void printManualInvoices(const QString& exportName, const QStringList& keys);
    // korva --tela NAME KEY...: the host's table, its keys, the module's opener.
    void openScreen(const QString& name, const QStringList& keys);
    // korva --tela NAME for the company, on a connection proved by a password
    // file (as the embedded cluster's), so the module's own second
    // connection finds its password too: body walks the screen whose title
    // is given; the screen is closed after body.
    void openByName(const QString& name, int company, const QString& title,
                    const std::function<void(QWidget* screen)>& body);
    // Starts the demo's services through the host's start-up of them (what
    // korva --demo under scripts/run does) and writes their addresses where
    // the module reads them; a service that does not start fails the walk.
    void startDocumentManager();
    // The first column of the first row (empty for none or NULL).
    QString scalar(const QString& sql);
    // The walk's PDF file (the print dialog's file choice).
    QString pdfFile() const;
    // The shared ending of a scenario: every window fitted the screen.
    void expectFits();

    host::PgConnection connect() const;
    // A connection proved by a password file of the test's folder, as the
    // embedded cluster's: the module's own second connections find it too.
    host::PgConnection connectByPasswordFile() const;

    std::unique_ptr<test::TestDatabase> m_db;
    test::ConnPtr m_reader;
    QTemporaryDir m_folder;
    std::unique_ptr<host::DemoServices> m_services;
    bool m_menu = false;
};

} // namespace korva::walk
