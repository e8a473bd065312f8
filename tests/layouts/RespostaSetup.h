#pragma once

#include "print/SetupDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <functional>
#include <gtest/gtest.h>

namespace korva::test {

// The text printer's setup dialog answered as a user would: confirmed or
// refused, with or without the preview.
inline std::function<int(QWidget*)> respostaSetup(bool confirma, bool preview = false)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<print::SetupDialog*>(w);
        if (!d) {
            ADD_FAILURE() << "expected the setup dialog";
            return int(QDialog::Rejected);
        }
        d->findChild<QCheckBox*>(QStringLiteral("preview"))->setChecked(preview);
        return int(confirma ? QDialog::Accepted : QDialog::Rejected);
    };
}

} // namespace korva::test
