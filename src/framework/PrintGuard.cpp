/*
 * Runs a print form's button handlers one at a time: LigaBotoesImpressao clears the shared flag
 * and connects both buttons to CliqueProtegido, which leaves the active control, tests the flag
 * and runs the handler.
 */
#include "framework/PrintGuard.h"

#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/FocusTracker.h"

#include <QAbstractButton>

namespace korva {

void CliqueProtegido(QWidget* form, bool& BotaoClicado, const std::function<void(QObject*)>& handler, QObject* Sender)
{
    if (!ui::setActiveControl(form, nullptr))
        ui::Abort();
    if (BotaoClicado)
        ui::Abort();
    BotaoClicado = true;
    // Built only after the flag test, so an aborted second click leaves the first click's flag
    // set. The destructor also runs when the handler throws.
    struct Clear {
        bool& b;
        ~Clear() { b = false; }
    } clear{BotaoClicado};
    if (handler)
        handler(Sender);
}

void LigaBotoesImpressao(QWidget* form, QAbstractButton* B_Visualiza, QAbstractButton* B_Imprime,
                         bool& BotaoClicado, std::function<void(QObject*)>& EventoVisualizaFilho,
                         std::function<void(QObject*)>& EventoImprimeFilho)
{
    BotaoClicado = false;
    // The flag and the event are captured by reference, so both must outlive the connection.
    ui::on(B_Visualiza, &QAbstractButton::clicked, form, [form, &BotaoClicado, &EventoVisualizaFilho, B_Visualiza] {
        CliqueProtegido(form, BotaoClicado, EventoVisualizaFilho, B_Visualiza);
    });
    ui::on(B_Imprime, &QAbstractButton::clicked, form, [form, &BotaoClicado, &EventoImprimeFilho, B_Imprime] {
        CliqueProtegido(form, BotaoClicado, EventoImprimeFilho, B_Imprime);
    });
}

} // namespace korva
