// The range, its checks and its storing as the voiding screens share them.
#include "edoc/actions/U_Inutilizacao_Faixa.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Manager.h"
#include "framework/C_DetailGrid5.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>

namespace korva::inutilizacao {

namespace {

// Parts the fixed text from the caught text in the two-line error messages below.
const QString kQuebra = QStringLiteral("\r\n");

} // namespace

void preparaBarra(TF_DetailGrid5& tela)
{
    ToolBarBand::setButtonVisible(tela.B_Novo, false);
    tela.B_Novo->setEnabled(false);
    tela.Novo1->setEnabled(false);
    tela.B_Grava->setText(QStringLiteral("&Inutilizar"));
    tela.B_Grava->setToolTip(QStringLiteral("Inutiliza faixa de numeração"));
}

// Takes two cells of the grid, the caption at coluna and the edit at coluna + 1, so callers step
// by two: 0, 2, 4. The parent comes from g.parentWidget(), so the layout must already be installed
// on a widget when this is called.
ui::DBEdit* campo(QGridLayout& g, ui::DataSource* ds, int linha, int coluna, const char* nome, const QString& rotulo,
                  const char* campoBanco)
{
    QWidget* corpo = g.parentWidget();
    auto* e = new ui::DBEdit(corpo);
    e->setObjectName(QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campoBanco));
    g.addWidget(new QLabel(rotulo, corpo), linha, coluna);
    g.addWidget(e, linha, coluna + 1);
    return e;
}

QList<ui::DatasetModel::Column> colunas()
{
    return {ui::Coluna("SERIE", "Série"),           ui::Coluna("NUMERO_INICIAL", "Faixa Inicial"),
            ui::Coluna("NUMERO_FINAL", "Faixa Final"), ui::Coluna("MOTIVO", "Motivo"),
            ui::Coluna("DATA_CRIACAO", "Data"),     ui::Coluna("NUMERO_PROTOCOLO", "Protocolo"),
            ui::Coluna("USUARIO_CRIACAO", "Usuário")};
}

bool confirma(TF_DetailGrid5& tela)
{
    tela.ExecutaOnExit();
    return ui::Dialogs::instance().question(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"));
}

// Stops at the first missing field, in the order start, end, series. With start 10 and the other
// two blank, the message is about the end of the range. Text is trimmed, so spaces alone count as
// missing.
bool faixaPreenchida(db::Query& r)
{
    const struct {
        const char* campo;
        const char* mensagem;
    } obrigatorios[] = {{"NUMERO_INICIAL", "O Campo faixa inicial deve ser preenchido!"},
                        {"NUMERO_FINAL", "O Campo faixa final deve ser preenchido!"},
                        {"SERIE", "O Campo Série deve ser preenchido!"}};
    for (const auto& o : obrigatorios) {
        // isEmpty() is tested first, so without a row no field is read and the start of the range
        // is reported as missing.
        if (r.isEmpty() || r.fieldByName(QLatin1String(o.campo)).asString().trimmed().isEmpty()) {
            ui::Dialogs::instance().error(QString::fromUtf8(o.mensagem));
            return false;
        }
    }
    return true;
}

bool faixaEMotivoValidos(db::Query& r, const QString& motivo)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // Compared as numbers: 9 to 10 is in order, while as text "9" would sort after "10". Equal
    // ends pass, which voids a single number.
    if (r.fieldByName(QStringLiteral("NUMERO_INICIAL")).asFloat() > r.fieldByName(QStringLiteral("NUMERO_FINAL")).asFloat()) {
        d.warning(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"));
        return false;
    }
    if (motivo.size() < 15) {
        d.error(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
        return false;
    }
    return true;
}

// Leaves the row in edit with the company set but not posted; gravaAceita posts it once there is a
// protocol. The same company value goes to the row and, as a double, to envia.
void enviaFaixa(db::Query& r, const std::function<QVariant()>& empresa, const ui::DBEdit& motivo, const Envio& envia)
{
    try {
        // Asked for inside the try, so a failing company lookup gets the same wrapping as a
        // failing send.
        const QVariant codigo = empresa();
        r.edit();
        r.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigo);
        envia(r.fieldByName(QStringLiteral("NUMERO_INICIAL")).asString(),
              r.fieldByName(QStringLiteral("NUMERO_FINAL")).asString(), motivo.text(),
              r.fieldByName(QStringLiteral("SERIE")).asString(), codigo.toDouble());
    } catch (const ui::SilentAbort&) {
        // Has to come before the catch-all, which would turn a silent abort into an Exception with
        // a message.
        throw;
    } catch (...) {
        throw Exception(QStringLiteral("Problemas ao Inutilizar numeração!") + kQuebra +
                        ui::exceptionText(std::current_exception()));
    }
}

TConfiguracaoManager configuracao(db::Query& p)
{
    const auto valor = [&p](const char* campo) { return p.fieldByName(QLatin1String(campo)).asString(); };
    TConfiguracaoManager c;
    c.usuario = valor("EDOC_USUARIO");
    c.host = valor("EDOC_HOST");
    c.porta = valor("EDOC_PORTA");
    c.grupo = valor("EDOC_GRUPO");
    c.senha = valor("EDOC_SENHA");
    c.cnpj = valor("CNPJ");
    return c;
}

// A failure ends here once shown, so the caller carries on normally. When envia runs its work
// through this, enviaFaixa has only the silent abort left to see from it, and the user gets one
// message, not two.
void avisaFalha(ManagerEDoc& manager, const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        ui::Dialogs::instance().error(QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kQuebra +
                                      manager.mascara(ui::exceptionText(std::current_exception())));
    }
}

// post() puts the row in the query's cache and applyUpdates() writes it inside the transaction.
// The message comes last, so it is not shown for a range that failed to store.
void gravaAceita(db::Query& r, const QString& protocolo, const QString& mensagem)
{
    r.edit();
    r.fieldByName(QStringLiteral("NUMERO_PROTOCOLO")).setAsString(protocolo);
    r.post();
    db::Session& s = r.session() ? *r.session() : *db::Session::defaultSession();
    try {
        s.transact([&] { r.applyUpdates(); });
    } catch (...) {
        // The row stays as typed for another try.
        r.edit();
        throw;
    }
    // Clears the pending changes, and so runs only after the transaction has succeeded; on failure
    // the throw above skips it.
    r.commitUpdates();
    ui::Dialogs::instance().information(mensagem);
}

} // namespace korva::inutilizacao
