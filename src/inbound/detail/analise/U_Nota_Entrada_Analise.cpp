// Sending an inbound invoice's purchase divergences to the console's
// analysis, and undoing it: the screen waits read-only meanwhile.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QGroupBox>
#include <QScopeGuard>
#include <QTabWidget>

namespace korva {

namespace {

const QString kEnviar = QString::fromUtf8("Enviar para Análise");
const QString kDesfazer = QStringLiteral("Desfazer Envio");

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::montaAnalise()
{
    ui::on(b_EnviarAnalise, &QAbstractButton::clicked, this, [this] { b_EnviarAnaliseClick(b_EnviarAnalise); });
}

// Off, it remembers what it turned off; on, it gives back only that (and the
// header's buttons), so an invoice shown after one awaiting analysis keeps
// the state its own situation gave it.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaTelaAnalise(bool Habilita)
{
    if (Habilita) {
        for (const QPointer<QWidget>& w : std::as_const(desligadosAnalise))
            if (w)
                w->setEnabled(true);
        desligadosAnalise.clear();
        // The header's buttons and "&Grava" over the screen state (a closed
        // invoice is saved and reopened from them).
        pnTopoEsquerdo->setEnabled(true);
        B_Grava->setEnabled(true);
        return;
    }
    QList<QWidget*> alvos{pnTopoEsquerdo, B_Grava, b_conferir_nota, btnProtocolo};
    const QList<QWidget*> poupadas{TabSheetConferencia, tbsDivergenciaCompra, TabSheetItens};
    for (QTabWidget* abas : findChildren<QTabWidget*>())
        for (int i = 0; i < abas->count(); ++i)
            if (!poupadas.contains(abas->widget(i)))
                alvos << abas->widget(i);
    for (QGroupBox* g : findChildren<QGroupBox*>())
        alvos << g;
    for (QWidget* w : alvos) {
        if (w && w->isEnabled() && !desligadosAnalise.contains(w)) {
            w->setEnabled(false);
            desligadosAnalise << w;
        }
    }
    b_EnviarAnalise->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::RecarregaNota()
{
    db::Query& n = Nota();
    const QVariant chave = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    n.disableControls();
    const auto volta = qScopeGuard([&n] { n.enableControls(); });
    n.close();
    n.open();
    n.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
}

void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(QObject*)
{
    db::Query& n = Nota();
    const auto fim = qScopeGuard([this] {
        b_conferir_nota->setText(QStringLiteral("&Fechar Nota"));
        FecharNota1->setText(QStringLiteral("Fechar Nota"));
    });
    // Another workstation sent it or took it back since this screen read the
    // row: the screen follows the stored row and the user is told.
    const auto outraEstacao = [this, &n](const QString& texto) {
        RecarregaNota();
        const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString();
        if (situacao == QLatin1String("O")) {
            b_EnviarAnalise->setText(kDesfazer);
            ativaDesativaTela(false);
            HabilitaTelaAnalise(false);
        } else {
            b_EnviarAnalise->setText(kEnviar);
            HabilitaTelaAnalise(true);
            ativaDesativaTela(situacao != QLatin1String("F") && situacao != QLatin1String("C")
                              && situacao != QLatin1String("R"));
        }
        ui::Dialogs::instance().error(texto);
        ui::Abort();
    };
    db::Query q(nullptr, n.session());
    const auto divergenciaResolvida = [&q, &n] {
        q.close();
        q.setSql(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA ="
                                " :id_nota_entrada AND coalesce(SITUACAO, ' ') <> 'P' LIMIT 1"));
        q.paramByName(QStringLiteral("id_nota_entrada")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        q.open();
        const bool resolvida = !q.isEmpty();
        q.close();
        return resolvida;
    };
    const QString resolvida = QString::fromUtf8("É necessário desfazer a Resolução no Console de "
                                                "Divergências Compras Suprimentos antes de Desfazer o Envio!");
    if (b_EnviarAnalise->text() == kEnviar) {
        if (!ui::Dialogs::instance().question(
                QString::fromUtf8("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?")))
            return;
        // The reload below would drop unsaved header changes: they are saved
        // first, and a refused save sends nothing.
        // The edit being typed in hands its value to the row first.
        ExecutaOnExit();
        if (n.state() == db::DatasetState::Insert || n.updatesPending()
            || (n.state() == db::DatasetState::Edit && RegistroAlterado(&n)))
            Grava();
        q.setSql(QStringLiteral("update KORVA_MAT.NOTA_ENTRADA set SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O'"
                                " where sequencial_nota_entrada = :id_nota_entrada and coalesce(SITUACAO, ' ') <> 'O'"));
        q.paramByName(QStringLiteral("id_nota_entrada")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        q.execSQL();
        if (q.rowsAffected() == 0)
            outraEstacao(QString::fromUtf8("As divergências desta Nota Fiscal de Entrada já foram enviadas para Análise"
                                           " em outra estação."));
        b_EnviarAnalise->setText(kDesfazer);
        RecarregaNota();
        // After the screen state, which would give the close button back.
        ativaDesativaTela(false);
        HabilitaTelaAnalise(false);
    } else if (b_EnviarAnalise->text() == kDesfazer) {
        if (!ui::Dialogs::instance().question(QString::fromUtf8(
                "Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?")))
            return;
        if (divergenciaResolvida()) {
            ui::Dialogs::instance().error(resolvida);
            ui::Abort();
        }
        // Still awaiting analysis and nothing resolved, checked in the statement itself.
        q.setSql(QStringLiteral("update KORVA_MAT.NOTA_ENTRADA set SITUACAO = SITUACAO_ANTERIOR,"
                                " SITUACAO_ANTERIOR = '' where sequencial_nota_entrada = :id_nota_entrada"
                                " and SITUACAO = 'O' and not exists (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D"
                                " WHERE D.SEQUENCIAL_NOTA_ENTRADA = KORVA_MAT.NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA"
                                " AND coalesce(D.SITUACAO, ' ') <> 'P')"));
        q.paramByName(QStringLiteral("id_nota_entrada")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        q.execSQL();
        if (q.rowsAffected() == 0) {
            if (divergenciaResolvida()) {
                ui::Dialogs::instance().error(resolvida);
                ui::Abort();
            }
            outraEstacao(QString::fromUtf8("O envio desta Nota Fiscal de Entrada para Análise já foi desfeito em outra"
                                           " estação."));
        }
        b_EnviarAnalise->setText(kEnviar);
        RecarregaNota();
        HabilitaTelaAnalise(true);
        ativaDesativaTela(true);
    }
}

} // namespace korva
