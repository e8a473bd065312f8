#pragma once

#include "ui/Abort.h"

#include <QString>

namespace korva {

// Raised where a screen calls a part of the system that is not built yet: the
// user reads "A função "<caption>" ainda não está disponível nesta versão." in
// an information box, the function named as the user knows it (its button's
// caption, without the accelerator's "&").
class NotAvailableYet : public ui::Notice {
public:
    explicit NotAvailableYet(const QString& caption);
    const QString& caption() const { return m_caption; }

private:
    QString m_caption;
};

} // namespace korva
