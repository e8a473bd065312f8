// The invoice's receivable titles.
#include "billing/nota_faturada/NotaSaidaComum.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/ToolBarBand.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QLabel>

#include <memory>

namespace korva {

using namespace nota_saida;

namespace {

const QString kAgente = QStringLiteral("Agente de Vendas deve ser informado!");
const QString kEspecie = QStringLiteral("Espécie de cobrança deve ser informada!");
const QString kCondicao = QStringLiteral("Condição de Pagamento deve ser informada!");
const QString kCondicaoInexistente = QStringLiteral("Condição de Pagamento não cadastrada!");

double numero(const ui::Edit* e)
{
    return e->text().trimmed().toDouble();
}

// A missing generation input: the warning, the focus on its edit, no more.
[[noreturn]] void recusa(const QString& texto, ui::Edit* e)
{
    ui::Dialogs::instance().warning(texto);
    e->setFocus();
    ui::Abort();
}

} // namespace

void TF_Faturamento_Nota_Saida::Q_TitulosAfterOpen()
{
    db::Query& q = *Q_Titulos;
    if (db::Field* valor = q.findField(QStringLiteral("VALOR"))) {
        // The title's value in the mask of its index.
        valor->onGetText = [&q](const db::Field&, const QVariant& v, int row) -> QString {
            if (v.isNull())
                return {};
            const db::Field* m = q.findField(QStringLiteral("MASCARA"));
            const QString mascara = m ? (row < 0 ? m->asString() : m->valueAt(row).toString()) : QString();
            return mascara.isEmpty() ? QString::number(v.toDouble(), 'g', 15).replace(u'.', u',')
                                     : FormatFloat(mascara, v.toDouble());
        };
    }
    if (db::Field* f = q.findField(QStringLiteral("VALOR_RECEBIDO")))
        f->setDisplayFormat(QStringLiteral("0.00"));
    const bool tem = !q.isEmpty();
    const auto campo = [&q, tem](const char* c) {
        return tem ? q.fieldByName(QString::fromLatin1(c)).asString() : QString();
    };
    Edit1->setText(tem ? campo("ID_ESPECIE_COBRANCA") : QStringLiteral("0"));
    Edit2->setText(tem && !campo("CODIGO_REPRESENTANTE").isEmpty() ? campo("CODIGO_REPRESENTANTE") : QStringLiteral("0"));
    Label24->setText(campo("DESCRICAO_ESPECIE_COBRANCA"));
    Label25->setText(campo("RAZAO_SOCIAL_REPRESENTANTE"));
    for (QWidget* w : std::initializer_list<QWidget*>{b_GerarTitulo, Edit1, Edit2, Edit3, b_agente, b_especie_cobranca,
                                                     b_condicao})
        w->setEnabled(!tem);
}

void TF_Faturamento_Nota_Saida::Edit2Exit(QObject*)
{
    if (numero(Edit2) != 0)
        Label25->setText(BuscaValor(QStringLiteral("KORVA_FIN.Representante"), QStringLiteral("Razao_Social"),
                                    QStringLiteral("Codigo_Representante"), {}, Edit2->text().trimmed())
                             .toString());
}

void TF_Faturamento_Nota_Saida::Edit1Exit(QObject*)
{
    if (numero(Edit1) != 0)
        Label24->setText(BuscaValor(QStringLiteral("KORVA_FIN.Especie_Cobranca"), QStringLiteral("Descricao"),
                                    QStringLiteral("Id_Especie_Cobranca"), {}, Edit1->text().trimmed())
                             .toString());
}

void TF_Faturamento_Nota_Saida::Edit3Exit(QObject*)
{
    if (Edit3->text() != QLatin1String("0"))
        Label27->setText(BuscaValor(QStringLiteral("KORVA_VEN.Condicao_Pagamento"), QStringLiteral("Descricao"),
                                    QStringLiteral("codigo_condicao_pagamento"), {}, Edit3->text())
                             .toString());
}

void TF_Faturamento_Nota_Saida::b_agenteClick(QObject*)
{
    Edit2->setFocus();
    const QVariant r = pesquisa(QStringLiteral("Razao_Social \"Razão Social\", codigo_representante \"Código\""),
                                QStringLiteral("KORVA_FIN.Representante"), QStringLiteral("Razao_Social"));
    if (r.isNull())
        return;
    Edit2->setText(r.toString());
    Edit2Exit(Edit2);
}

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick(QObject*)
{
    Edit1->setFocus();
    const QVariant r = pesquisa(QStringLiteral("e.descricao \"Descrição\", e.id_especie_cobranca \"Código\""),
                                QStringLiteral("KORVA_FIN.especie_cobranca e"), QStringLiteral("e.descricao"));
    if (r.isNull())
        return;
    Edit1->setText(r.toString());
    Edit1Exit(Edit1);
}

void TF_Faturamento_Nota_Saida::b_condicaoClick(QObject*)
{
    Edit3->setFocus();
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(QStringList{
        QStringLiteral("SELECT P.descricao \"Descrição\", P.Codigo_Condicao_Pagamento \"Código\""),
        QStringLiteral("FROM KORVA_VEN.Condicao_Pagamento P , KORVA_FIN.Condicao_Situacao S, KORVA_FIN.Cliente C "),
        QStringLiteral("Where C.Codigo_Cliente = :cliente "),
        QStringLiteral("  and C.Sequencial_Situacao_Cliente = S.Sequencial_Situacao_Cliente "),
        QStringLiteral("  and S.Sequencial_Condicao_Pagamento = P.Sequencial_Condicao_Pagamento"),
        QStringLiteral("  and P.descricao like :wordsearch")});
    p.Query->paramByName(QStringLiteral("cliente"))
        .setAsFloat(Nota().fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant r = p.Open();
    if (r.isNull())
        return;
    Edit3->setText(r.toString());
    Edit3Exit(Edit3);
}

void TF_Faturamento_Nota_Saida::b_GerarTituloClick(QObject*)
{
    if (numero(Edit2) == 0)
        recusa(kAgente, Edit2);
    if (numero(Edit1) == 0)
        recusa(kEspecie, Edit1);
    if (Edit3->text() == QLatin1String("0"))
        recusa(kCondicao, Edit3);
    db::Params p;
    p.add(QStringLiteral("condicao")).setAsString(Edit3->text());
    const db::Result c = sessao().exec(QStringLiteral("Select sequencial_condicao_pagamento from korva_ven.condicao_pagamento "
                                                      " where codigo_condicao_pagamento = :condicao "),
                                       p);
    if (c.rows() == 0)
        recusa(kCondicaoInexistente, Edit3);
    db::Session& s = sessao();
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        s.call(QStringLiteral("korva_ven.pkg_nota_saida__gera_titulo"),
               {Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat(), numero(Edit2), numero(Edit1),
                c.text(0, 0).toDouble()});
        s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        throw;
    }
    reabre(Q_Titulos);
}

// The title forms on one title, released whatever happens; the detail form
// shows without its "&Novo".
void TF_Faturamento_Nota_Saida::editaTitulo(const std::function<void(TF_Titulo_Receber_Novo&)>& prepara)
{
    struct Libera {
        TF_Faturamento_Nota_Saida* f;
        ~Libera()
        {
            delete F_Titulo_Receber_Novo;
            F_Titulo_Receber_Novo = nullptr;
            f->MainTable = F_Nota_Faturada->Q_Nota_Fiscal;
            f->reabre(f->Q_Titulos);
        }
    } libera{this};
    F_Titulo_Receber_Novo = new TF_Titulo_Receber_Novo(this);
    TF_Titulo_Receber_Novo& t = *F_Titulo_Receber_Novo;
    t.avulsa = false;
    t.NotaOrigem = F_Nota_Faturada ? F_Nota_Faturada->Q_Nota_Fiscal : nullptr;
    t.Q_Empresa->open();
    prepara(t);
    ToolBarBand::setButtonVisible(F_Titulo_Receber_Novo_Detalhe->B_Novo, false);
    F_Titulo_Receber_Novo_Detalhe->Novo1->setVisible(false);
    F_Titulo_Receber_Novo_Detalhe->Novo1->setEnabled(false);
    ui::Dialogs::instance().showModal(F_Titulo_Receber_Novo_Detalhe);
}

void TF_Faturamento_Nota_Saida::b_adicionartituloClick(QObject*)
{
    if (Nota().state() == db::DatasetState::Insert) {
        Grava();
        Nota().edit();
    }
    if (numero(Edit2) == 0)
        recusa(kAgente, Edit2);
    if (numero(Edit1) == 0)
        recusa(kEspecie, Edit1);
    editaTitulo([&](TF_Titulo_Receber_Novo& t) {
        t.Q_Titulo_Receber->open();
        t.Q_Titulo_Receber->insert();
        db::Query& q = *t.Q_Titulo_Receber;
        const auto f = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
        db::Query& n = Nota();
        const QString especie = Edit1->text().trimmed();
        f("CODIGO_CLIENTE").setValue(n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
        f("ORIGEM").setAsString(QStringLiteral("F"));
        F_Titulo_Receber_Novo_Detalhe->AdrockDBRadioGroup1->setEnabled(false);
        const QVariant especieTitulo = BuscaValor(QStringLiteral("korva_fin.especie_cobranca"), QStringLiteral("sequencial_especie_titulo"),
                                                  QStringLiteral("id_especie_cobranca"), {}, especie);
        f("SEQUENCIAL_ESPECIE_TITULO").setValue(especieTitulo);
        f("CODIGO_ESPECIE").setValue(BuscaValor(QStringLiteral("korva_fin.especie_titulo"), QStringLiteral("codigo_especie"),
                                                QStringLiteral("sequencial_especie_titulo"), {}, especieTitulo));
        f("CODIGO_EMPRESA").setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        f("CODIGO_REPRESENTANTE").setAsFloat(numero(Edit2));
        f("CODIGO_EMPENHO").setValue(BuscaValor(QStringLiteral("korva_fin.especie_cobranca"), QStringLiteral("codigo_empenho"),
                                                QStringLiteral("id_especie_cobranca"), {}, especie));
        f("ID_ESPECIE_COBRANCA").setAsFloat(numero(Edit1));
        f("DATA_EMISSAO").setValue(n.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
        if (Frigorifico()) {
            f("VALOR").setValue(n.fieldByName(QStringLiteral("VALOR_TOTAL")).value());
            const db::Field* contador = Q_Titulos->findField(QStringLiteral("CONTADOR"));
            const QString ordem = contador && !Q_Titulos->isEmpty() ? contador->asString() : QStringLiteral("1");
            f("NUMERO_TITULO").setAsString(n.fieldByName(QStringLiteral("NOTA_SAIDA")).asString() + QStringLiteral("-") + ordem);
        }
    });
}

void TF_Faturamento_Nota_Saida::b_modificartituloClick(QObject*)
{
    editaTitulo([&](TF_Titulo_Receber_Novo& t) {
        db::Query& q = *t.Q_Titulo_Receber;
        q.close();
        const bool tem = Q_Titulos->active() && !Q_Titulos->isEmpty();
        q.paramByName(QStringLiteral("empresa"))
            .setValue(tem ? Q_Titulos->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value() : QVariant());
        q.paramByName(QStringLiteral("chave"))
            .setValue(tem ? Q_Titulos->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value() : QVariant());
        for (const char* p : {"aberto", "liquidado", "vencido"})
            q.paramByName(QString::fromLatin1(p)).setAsString(QStringLiteral("S"));
        q.open();
        // Without a title the form opens on an empty one, as editing an empty set does.
        if (q.isEmpty())
            q.insert();
        else
            q.edit();
    });
}

} // namespace korva
