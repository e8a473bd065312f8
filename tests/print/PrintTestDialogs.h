#pragma once

#include "ui/Dialogs.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace korva::test {

// A Dialogs for the printer's tests: modal screens go to the handler the
// test gives (which may drive them and answers their result); every other
// dialog fails the test. Installed for its lifetime.
class PrintTestDialogs : public ui::Dialogs {
public:
    using Handler = std::function<int(QWidget*)>;

    PrintTestDialogs() { ui::Dialogs::setInstance(this); }
    ~PrintTestDialogs() override { ui::Dialogs::setInstance(nullptr); }

    Handler onModal;
    QStringList shown; // object names of the modal screens, in order

    int message(const QString& text, ui::MsgType, int, const QString& = {}, int = ui::NoButton) override
    {
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
        return ui::Ok;
    }
    bool inputQuery(const QString& caption, const QString&, QString&) override
    {
        ADD_FAILURE() << "unexpected input query: " << caption.toStdString();
        return false;
    }
    QString openFileName(const QString& title, const QString&, const QString& = {}) override
    {
        ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
        return {};
    }
    QString saveFileName(const QString& title, const QString&, const QString& = {}, const QString& = {}) override
    {
        ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
        return {};
    }
    QString directory(const QString& title, const QString& = {}) override
    {
        ADD_FAILURE() << "unexpected folder dialog: " << title.toStdString();
        return {};
    }
    bool printSetup(const QString& title, int&) override
    {
        ADD_FAILURE() << "unexpected print dialog: " << title.toStdString();
        return false;
    }
    int showModal(QWidget* screen) override
    {
        shown << screen->objectName();
        if (!onModal) {
            ADD_FAILURE() << "unscripted modal screen: " << screen->objectName().toStdString();
            return 0;
        }
        return onModal(screen);
    }
};

} // namespace korva::test
