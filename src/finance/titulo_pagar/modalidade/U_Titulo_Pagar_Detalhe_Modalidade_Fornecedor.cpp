// The supplier around the modality form: its bank proposed when the paying
// bank is left, its account or PIX key written back to its register, the
// searches of banks and INSS codes, the PIX keys and the bank register.
#include "banking/CodigosPagamento.h"
#include "banking/banco/U_Banco.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/modalidade/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/C_PesquisaGlobal.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTextCursor>

namespace korva {

namespace {

const QString kFalhaFornecedor = QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!");

// A key typed into the PIX key: its type's filter and limit, the phone's "+55".
class TeclaPix : public QObject {
public:
    TeclaPix(ui::DBMemo* chave, ui::DBRadioGroup* tipo) : QObject(chave), m_chave(chave), m_tipo(tipo) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || m_chave->isReadOnly())
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString texto = k->key() == Qt::Key_Backspace ? QStringLiteral("\b") : k->text();
        if (texto.size() != 1 || (!texto.at(0).isPrint() && texto.at(0) != u'\b'))
            return false;
        const int indice = m_tipo->itemIndex();
        const QString atual = m_chave->toPlainText();
        QString novo;
        if (indice == 0 || indice == 2)
            novo = TeclaChavePix(indice, atual, texto.at(0));
        else if (texto.at(0) == u'\b')
            return false;
        else if (atual.size() >= TamanhoChavePix(indice))
            return true;
        else
            return false;
        m_chave->setPlainText(novo);
        m_chave->moveCursor(QTextCursor::End);
        return true;
    }

private:
    ui::DBMemo* m_chave;
    ui::DBRadioGroup* m_tipo;
};

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaChavePix(QWidget*, ui::DBRadioGroup* Tipo, ui::DBMemo* Chave, bool EsvaziaNaTroca)
{
    if (!Tipo || !Chave)
        return;
    Chave->installEventFilter(new TeclaPix(Chave, Tipo));
    const auto troca = Tipo->onClick;
    Tipo->onClick = [this, Chave, EsvaziaNaTroca, troca](QObject* s) {
        // Itaú starts the key again for the new type.
        if (EsvaziaNaTroca && DetailSave::editing(m_linha))
            m_linha->fieldByName(QStringLiteral("CHAVE_PIX")).clear();
        Chave->setFocus();
        if (troca)
            troca(s);
    };
    Chave->onExit = [this, Tipo](QObject*) {
        db::Query& q = *m_linha;
        if (!DetailSave::editing(&q))
            return;
        QString chave = q.fieldByName(QStringLiteral("CHAVE_PIX")).asString();
        const QString recusa = SaidaChavePix(Tipo->itemIndex(), chave);
        if (!recusa.isEmpty()) {
            ui::Dialogs::instance().error(recusa);
            ui::Abort();
        }
        if (!chave.isEmpty())
            q.fieldByName(QStringLiteral("CHAVE_PIX")).setAsString(chave);
    };
}

// The stored row's supplier bank, else the supplier's, else its entity's first active account's; 0 for none.
double TF_Titulo_Pagar_Detalhe_Modalidade::BancoPropostoFornecedor(bool& TituloAchado)
{
    db::Query& q = *m_linha;
    db::Query b;
    b.setSql(QStringLiteral(R"sql(SELECT /*PRG #6018 */ COALESCE(
         (SELECT M.CODIGO_BANCO_FORNECEDOR FROM KORVA_FIN.TITULO_PAGAR_MODALIDADE M
           WHERE M.ID_TITULO_PAGAR_MODALIDADE = :ID LIMIT 1),
         F.CODIGO_BANCO,
         (SELECT C.CODIGO_BANCO FROM KORVA_FIN.CONTA_CORRENTE_ENTIDADE C
           WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVO = 1 ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1), 0) BANCO
  FROM KORVA_FIN.TITULO_PAGAR T
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL)sql"));
    b.paramByName(QStringLiteral("ID")).setAsFloat(q.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asFloat());
    b.paramByName(QStringLiteral("SEQUENCIAL")).setAsFloat(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    b.open();
    TituloAchado = !b.isEmpty();
    return TituloAchado ? b.fieldByName(QStringLiteral("BANCO")).asFloat() : 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoExit()
{
    db::Query& q = *m_linha;
    if (!DetailSave::editing(&q))
        return;
    const db::Field& banco = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    db::Field& nome = q.fieldByName(QStringLiteral("BANCO_CREDITO"));
    const int pagador = int(q.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat());
    // The DDA details are for titles of other banks than Bradesco.
    if (QWidget* dda = findChild<QWidget*>(QStringLiteral("pnlDDA")))
        dda->setVisible(!banco.isNull() && int(banco.asFloat()) != 237);
    if (banco.isNull()) {
        nome.clear();
        return;
    }
    nome.setValue(BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                             banco.asFloat()));
    if (nome.asString().isEmpty()) {
        // The database-driven banks refuse a bank not registered; Bradesco CNAB 240 only warns.
        if (QList<int>{41, 422, 637, 756}.contains(pagador)) {
            ui::Dialogs::instance().error(QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"));
            nome.clear();
            ui::Abort();
        }
        if (pagador == 237 && leiaute_pagfor == QLatin1String("CNAB 240"))
            ui::Dialogs::instance().error(QStringLiteral("Banco não encontrado. Verifique!"));
    }
    // Banco do Brasil to Banco do Brasil goes without a clearing house.
    if (pagador == 1 && int(banco.asFloat()) == 1)
        q.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::NomeBancoCredito()
{
    db::Query& q = *m_linha;
    const db::Field& banco = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (!DetailSave::editing(&q) || banco.asString().isEmpty())
        return;
    try {
        const QVariant nome = BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                         QStringLiteral("CODIGO_BANCO"), QString(), banco.asFloat());
        db::Field& credito = q.fieldByName(QStringLiteral("BANCO_CREDITO"));
        if (credito.asString() != nome.toString())
            credito.setValue(nome);
    } catch (const std::exception&) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click()
{
    PesquisaBanco(DBEdit2, QStringLiteral("CODIGO_BANCO_MODALIDADE"), true);
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cadBancoClick()
{
    F_Banco = new TF_Banco(this);
    struct Libera {
        ~Libera()
        {
            delete F_Banco;
            F_Banco = nullptr;
        }
    } libera;
    ui::Dialogs::instance().showModal(F_Banco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaParametroInss(QWidget* Edit, bool Tributo)
{
    ui::setActiveControl(this, Edit);
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT /*PRG #6018 */ CODIGO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\""
                                   " FROM KORVA_RH.PARAMETRO_PAGAMENTO_INSS WHERE DESCRICAO LIKE :WordSearch ORDER BY CODIGO"));
    p.ResultField = 1;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    db::Query& q = *m_linha;
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    q.fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setAsString(escolhido.toString());
    ParametroInssExit(Tributo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ParametroInssExit(bool Tributo)
{
    db::Query& q = *m_linha;
    if (!DetailSave::editing(&q))
        return;
    const db::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    if (codigo.isNull() || codigo.asString().trimmed() == QLatin1String("0"))
        return;
    try {
        db::Query p;
        p.setSql(QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, SUBSTR(DESCRICAO, 1, 250) DESCRICAO"
                                " FROM KORVA_RH.PARAMETRO_PAGAMENTO_INSS WHERE CODIGO = :CODIGO"));
        p.paramByName(QStringLiteral("CODIGO")).setAsString(codigo.asString().trimmed());
        p.open();
        db::Field& id = q.fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"));
        db::Field& descricao = q.fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
        if (!p.isEmpty()) {
            id.setValue(p.fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).value());
            descricao.setValue(p.fieldByName(QStringLiteral("DESCRICAO")).value());
        } else if (Tributo) {
            ui::Dialogs::instance().error(QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!"));
            id.clear();
            descricao.clear();
        } else {
            descricao.clear();
        }
    } catch (const db::DbError&) {
    }
}

// Leaving the paying bank: the supplier's bank proposed, the paying bank's name and layout, its tab.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit()
{
    db::Query& q = *m_linha;
    if (!DetailSave::editing(&q))
        return;
    db::Field& banco = q.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    if (!banco.isNull() && banco.asFloat() != 0) {
        bool achado = false;
        const double proposto = BancoPropostoFornecedor(achado);
        if (achado) {
            db::Field& fornecedor = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            // A payee of the title's own keeps its bank.
            const bool somenteLeitura = m_lista->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).asFloat() > 0;
            if (!somenteLeitura && (q.state() == db::DatasetState::Edit || fornecedor.isNull()))
                fornecedor.setAsFloat(proposto);
            q.fieldByName(QStringLiteral("BANCO_CREDITO"))
                .setValue(BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                     QString(), fornecedor.asFloat()));
        }
        db::Query b;
        b.setSql(QStringLiteral("SELECT /*PRG #6018 */ NOME, LEIAUTE_PAGFOR FROM KORVA_FIN.BANCO"
                                " WHERE CODIGO_BANCO = :BANCO AND REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL"));
        b.paramByName(QStringLiteral("BANCO")).setAsFloat(banco.asFloat());
        b.open();
        q.fieldByName(QStringLiteral("BANCO_MODALIDADE")).setAsString(b.fieldByName(QStringLiteral("NOME")).asString());
        leiaute_pagfor = b.fieldByName(QStringLiteral("LEIAUTE_PAGFOR")).asString();
        q.fieldByName(QStringLiteral("LEIAUTE_PAGFOR")).setAsString(leiaute_pagfor);
        if (leiaute_pagfor.trimmed().isEmpty()) {
            ui::Dialogs::instance().error(QStringLiteral("Banco não Localizado! Por favor, verifique!"));
            for (int i = 0; i < PageControl1->count(); ++i)
                PageControl1->setTabVisible(i, false);
            ui::Abort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor()
{
    db::Query& q = *m_linha;
    db::Query u;
    u.setSql(QStringLiteral(R"sql(UPDATE /*PRG #6018 */ KORVA_MAT.FORNECEDOR
   SET CODIGO_BANCO = :CODIGO_BANCO, CODIGO_AGENCIA = :CODIGO_AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,
       CONTA_CORRENTE = :CONTA_CORRENTE, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)sql"));
    u.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value());
    u.paramByName(QStringLiteral("CODIGO_AGENCIA")).setValue(q.fieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).value());
    u.paramByName(QStringLiteral("DIGITO_AGENCIA")).setAsString(q.fieldByName(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).asString());
    u.paramByName(QStringLiteral("CONTA_CORRENTE")).setValue(q.fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).value());
    u.paramByName(QStringLiteral("DIGITO_CONTA_CORRENTE")).setAsString(q.fieldByName(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).asString());
    u.paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .setAsFloat(m_lista->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    // No supplier row written is no update, not "Dados atualizados!".
    if (u.execSQL() == 0)
        throw db::DbError(kFalhaFornecedor);
    ui::Dialogs::instance().warning(QStringLiteral("Dados atualizados!"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick()
{
    if (!ui::Dialogs::instance().question(QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e "
                                                         "conta-corrente no cadastro do fornecedor?")))
        return;
    db::Query& q = *m_linha;
    const int banco = int(q.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat());
    const QString modalidade = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    try {
        if (QList<int>{341, 237, 41, 637}.contains(banco) &&
            (modalidade == QLatin1String("45") || modalidade == QLatin1String("47"))) {
            QString chave = q.fieldByName(QStringLiteral("CHAVE_PIX")).asString();
            const QStringList tipos = {"01", "02", "03", "04", "05"};
            const QString recusa = SaidaChavePix(tipos.indexOf(q.fieldByName(QStringLiteral("TIPO_CHAVE")).asString()), chave);
            if (!recusa.isEmpty()) {
                ui::Dialogs::instance().error(recusa);
                ui::Abort();
            }
            if (DetailSave::editing(&q) && !chave.isEmpty())
                q.fieldByName(QStringLiteral("CHAVE_PIX")).setAsString(chave);
            db::Query u;
            u.setSql(QStringLiteral("UPDATE /*PRG #6018 */ KORVA_MAT.FORNECEDOR SET TIPO_CHAVE = :TIPO_CHAVE, CHAVE_PIX = :CHAVE_PIX"
                                    " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
            u.paramByName(QStringLiteral("TIPO_CHAVE")).setAsString(q.fieldByName(QStringLiteral("TIPO_CHAVE")).asString());
            u.paramByName(QStringLiteral("CHAVE_PIX")).setAsString(q.fieldByName(QStringLiteral("CHAVE_PIX")).asString());
            u.paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
                .setAsFloat(m_lista->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
            if (u.execSQL() == 0)
                throw db::DbError(kFalhaFornecedor);
        } else {
            AtualizaContaFornecedor();
        }
    } catch (const std::exception&) {
        ui::Dialogs::instance().warning(kFalhaFornecedor);
        ui::Abort();
    }
}

} // namespace korva
