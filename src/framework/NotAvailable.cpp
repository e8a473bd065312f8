/*
 * Builds the notice for a function not built yet, naming it by its cleaned caption.
 */
#include "framework/NotAvailable.h"

namespace korva {

namespace {
QString semAcelerador(QString caption)
{
    // "&&" stands for a literal "&".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Literal ampersands are parked as \x01 by now, so "&Salvar && Sair" ends as "Salvar & Sair".
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption.trimmed();
}
} // namespace

NotAvailableYet::NotAvailableYet(const QString& caption)
    : ui::Notice(QStringLiteral("A função \"%1\" ainda não está disponível nesta versão.").arg(semAcelerador(caption))),
      m_caption(semAcelerador(caption))
{
}

} // namespace korva
