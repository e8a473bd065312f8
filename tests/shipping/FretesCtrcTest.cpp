// The freight-bill list, its detail and carried invoices on the demo's
// company 1 (fixed clock), as a user reaches them from the list.
#include "core/RelogioLocal.h"
#include "framework/C_PesquisaGlobal.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/fretes/U_Frete_CTRC_Nota.h"
#include "shipping/fretes/U_Fretes_CTRC.h"
#include "shipping/fretes/U_Fretes_CTRC_Detalhe.h"
#include "shipping/fretes/U_Fretes_CTRC_Titulo.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/DBLineEdit.h"
#include "ui/DBMemo.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTabWidget>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::Literals::StringLiterals;

namespace fretes_teste {

const QString kRelogio = u"2026-12-16 10:00:00"_s;

class FretesCtrcTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        loadDemo(kRelogio);
    }

    void SetUp() override
    {
        DbTest::SetUp();
        exec(u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(kRelogio));
        exec(u"SELECT korva.pkg_korva__set_empresa(1)"_s);
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
    }

    void TearDown() override
    {
        // The bills a test added go, so that each test meets the demo's.
        exec(u"DELETE FROM korva_pec.frete_ctrc WHERE id_frete_ctrc > 99706"_s);
        ui::setExceptionHandler(nullptr);
        RelogioLocal::Define({});
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DbTest::TearDown();
    }

    // A bill copied from the demo's first one with other values (JSON of columns).
    void frete(int id, const QString& valores = u"{}"_s)
    {
        exec(u"INSERT INTO korva_pec.frete_ctrc SELECT (jsonb_populate_record(NULL::korva_pec.frete_ctrc,"
             " to_jsonb(f) || jsonb_build_object('id_frete_ctrc', %1, 'numero_ctrc', %1) || '%2'::jsonb)).*"
             " FROM korva_pec.frete_ctrc f WHERE f.id_frete_ctrc = 99701"_s
                 .arg(id)
                 .arg(valores));
    }

    void notaTransportada(int idNota, int idFrete, const char* modelo = "55")
    {
        exec(u"INSERT INTO korva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf,"
             " nota_fiscal_propria, sequencial_nota_saida, numero_documento, serie, data_emissao, valor_total_nf)"
             " VALUES (%1, %2, '%3', 1, 99701, 4801, '1', '2026-12-15', 18420)"_s.arg(idNota)
                 .arg(idFrete)
                 .arg(QLatin1String(modelo)));
    }

    std::unique_ptr<TF_Fretes_CTRC> abreLista()
    {
        auto lista = std::make_unique<TF_Fretes_CTRC>();
        F_Fretes_CTRC = lista.get();
        test::UiDriver::activate(lista.get());
        return lista;
    }

    // Marks the grid rows of these bills, in this order.
    static void seleciona(TF_Fretes_CTRC& l, std::initializer_list<int> ids)
    {
        l.DBGrid1->clearSelectedRows();
        for (int id : ids) {
            ASSERT_TRUE(l.Q_Fretes->locate(u"ID_FRETE_CTRC"_s, id)) << id;
            l.DBGrid1->setCurrentRowSelected(true);
        }
    }

    static void clica(ui::SpeedButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        test::UiDriver::click(b);
    }

    // The parties, places, nature, invoice total and taxes of a new bill.
    static void partes(db::Query& f)
    {
        for (auto [campo, valor] : {std::pair{"ID_ENTIDADE_REMETENTE", QVariant(99701)},
                                    std::pair{"ID_ENTIDADE_DESTINATARIO", QVariant(99702)},
                                    std::pair{"ID_CIDADE_COLETA", QVariant(5003702)},
                                    std::pair{"ID_CIDADE_ENTREGA", QVariant(3550308)},
                                    std::pair{"ID_NATUREZA_CARGA", QVariant(99701)},
                                    std::pair{"TOTAL_FATURA", QVariant(18420)},
                                    std::pair{"SITUACAO_TRIBUTACAO_ICMS", QVariant(u"00"_s)},
                                    std::pair{"CODIGO_NATUREZA_OPERACAO", QVariant(u"6353"_s)}})
            f.fieldByName(QString::fromLatin1(campo)).setValue(valor);
    }

    QString situacao(int id)
    {
        return scalar(u"SELECT situacao || '/' || coalesce(liberado, 0) || '/' || coalesce(situacao_cte, '')"
                      " FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = %1"_s.arg(id));
    }

    QStringList erros;
};

// Runs corpo on the next modal window, which must be a Tela.
template <class Tela>
void naJanela(test::ScriptedDialogs& dialogs, std::function<void(Tela*)> corpo)
{
    dialogs.expectModal([corpo = std::move(corpo)](QWidget* w) {
        auto* t = qobject_cast<Tela*>(w);
        EXPECT_TRUE(t) << (w ? w->metaObject()->className() : "nenhuma janela");
        if (t)
            corpo(t);
        return 0;
    });
}

void digita(QLineEdit* e, const QString& texto)
{
    ASSERT_TRUE(e->isVisible() && e->isEnabled() && !e->isReadOnly()) << e->objectName().toStdString();
    test::UiDriver::click(e);
    e->selectAll();
    test::UiDriver::type(texto, e);
}

// Model 1A chosen and typed where the bill's stored invoice is an NF-e:
// refused on saving, the window kept open, then left without saving.
void recusaModelo1A(TF_Frete_CTRC_Nota* n, test::ScriptedDialogs& dialogs, const QString& documento)
{
    QAbstractButton* modelo1A = n->RG_Especie->button(1);
    ASSERT_TRUE(modelo1A->isVisible() && modelo1A->isEnabled());
    modelo1A->click();
    EXPECT_TRUE(n->Panel_1A->isVisible());
    EXPECT_FALSE(n->Panel_NFe->isVisible());
    digita(n->findChild<ui::DBEdit*>(u"DBEdit_Documento"_s), documento);
    dialogs.expectMessage(u"Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) "
                          "cadastras com a espécie NFe!\rSomente é possível inserir notas com a mesma espécie."_s,
                          ui::Ok, ui::MsgType::Error);
    ASSERT_TRUE(n->B_Grava->isVisible() && n->B_Grava->isEnabled());
    test::UiDriver::click(n->B_Grava);
    EXPECT_TRUE(n->isVisible());
    dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
    test::UiDriver::click(n->B_Sair);
}

QString campoFocado()
{
    if (auto* e = qobject_cast<ui::DBLineEdit*>(QApplication::focusWidget()))
        return e->dataField();
    if (auto* r = qobject_cast<ui::DBRadioGroup*>(QApplication::focusWidget()))
        return r->dataField();
    if (QWidget* w = QApplication::focusWidget())
        if (auto* r = qobject_cast<ui::DBRadioGroup*>(w->parentWidget()))
            return r->dataField();
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

TEST_F(FretesCtrcTest, TheListOpensOnTheCompanysPendingBillsOfTodayWithTheirButtons)
{
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    db::Query& q = *lista->Q_Fretes;
    QStringList numeros;
    for (q.first(); !q.eof(); q.next())
        numeros << q.fieldByName(u"NUMERO_CTRC"_s).asString();
    EXPECT_EQ(numeros, (QStringList{u"1"_s, u"2"_s, u"5"_s, u"6"_s}));
    ASSERT_TRUE(q.locate(u"ID_FRETE_CTRC"_s, 99701));
    EXPECT_EQ(q.fieldByName(u"NOME_REMETENTE"_s).asString(), u"FRIGORIFICO DEMONSTRACAO LTDA"_s);
    EXPECT_EQ(q.fieldByName(u"PAGO_PAGAR"_s).asString(), u"Pago"_s);
    EXPECT_EQ(q.fieldByName(u"CODIGO_NATUREZA_OPERACAO"_s).asString(), u"6353"_s);
    EXPECT_EQ(q.fieldByName(u"UF_PLACA_V"_s).asString(), u"MS"_s);
    EXPECT_EQ(q.fieldByName(u"CNH_MOTORISTA"_s).asString(), u"04512378960"_s);
    EXPECT_EQ(q.fieldByName(u"DESCRICAO_UNIDADE"_s).asString(), u"KG"_s);
    EXPECT_EQ(q.fieldByName(u"VALOR_TOTAL"_s).displayText(), u"149,12"_s);
    // The plant issues CT-e in homologation: the release button shows, rule 3 governs the rest.
    EXPECT_TRUE(lista->b_liberar_emissao->isVisible());
    EXPECT_TRUE(lista->B_Exclui->isEnabled());
    EXPECT_TRUE(lista->B_Imprime->isEnabled());
    EXPECT_FALSE(lista->B_Cancela->isEnabled());
    EXPECT_FALSE(lista->B_Libera->isEnabled());

    // All boxes cleared: nothing; the printed and cancelled ones once ticked.
    lista->CheckBox_Pendentes->click();
    EXPECT_EQ(q.recordCount(), 0);
    lista->CheckBox_Impressos->click();
    lista->CheckBox_Cancelados->click();
    EXPECT_EQ(q.recordCount(), 2);
    ASSERT_TRUE(q.locate(u"ID_FRETE_CTRC"_s, 99703));
    EXPECT_FALSE(lista->B_Exclui->isEnabled());
    EXPECT_FALSE(lista->B_Imprime->isEnabled());
    EXPECT_TRUE(lista->B_Cancela->isEnabled());
    EXPECT_TRUE(lista->B_Libera->isEnabled());
    dialogs.verify();
}

// Rules 1-4 of the toolbar by the company's CT-e setting and environment.
TEST_F(FretesCtrcTest, TheToolbarFollowsTheBillAndTheCompanysCTeSettings)
{
    struct Caso {
        const char* nome;
        QString utiliza, ambiente;
        int frete;
        bool imprime, visualiza, cancela, libera, emissao;
        const char* legenda;
    };
    const Caso casos[] = {
        {"sem CT-e, pendente", u"0"_s, u"NULL"_s, 99701, true, true, false, false, true, "Libera&r p/ Emissão"},
        {"sem CT-e, impresso", u"0"_s, u"NULL"_s, 99703, false, true, true, true, true, "Libera&r p/ Emissão"},
        {"homologação, liberado", u"1"_s, u"2"_s, 99705, true, true, false, false, true, "Libera&r p/ Alteração"},
        {"homologação, autorizado", u"1"_s, u"2"_s, 99706, true, true, false, false, true, "Libera&r p/ Alteração"},
        {"produção, impresso", u"1"_s, u"1"_s, 99703, false, false, false, false, true, "Libera&r p/ Emissão"},
        {"produção, pendente", u"1"_s, u"1"_s, 99701, false, false, false, false, true, "Libera&r p/ Emissão"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"UPDATE korva_ven.parametros SET utiliza_cte = %1, identificacao_ambiente_cte = %2"
             " WHERE codigo_empresa = 1"_s.arg(c.utiliza, c.ambiente));
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        lista->CheckBox_Impressos->click();
        ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, c.frete));
        EXPECT_EQ(lista->b_liberar_emissao->isVisible(), c.utiliza == u"1"_s);
        EXPECT_EQ(lista->B_Imprime->isEnabled(), c.imprime);
        EXPECT_EQ(lista->B_Visualiza->isEnabled(), c.visualiza);
        EXPECT_EQ(lista->B_Cancela->isEnabled(), c.cancela);
        EXPECT_EQ(lista->B_Libera->isEnabled(), c.libera);
        EXPECT_EQ(lista->b_liberar_emissao->isEnabled(), c.emissao);
        EXPECT_EQ(lista->b_liberar_emissao->text(), QString::fromUtf8(c.legenda));
    }
    exec(u"UPDATE korva_ven.parametros SET utiliza_cte = 1, identificacao_ambiente_cte = 2 WHERE codigo_empresa = 1"_s);
}

// A new bill through "&Novo": numbered, priced (1250 kg at 85.30 gives
// 106.62, the first price's toll not copied), saved.
TEST_F(FretesCtrcTest, ANewBillIsNumberedPricedAndSaved)
{
    const QString antes = scalar(u"SELECT max(id_frete_ctrc) FROM korva_pec.frete_ctrc"_s);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
        db::Query& f = *lista->Q_Fretes;
        EXPECT_EQ(f.fieldByName(u"NUMERO_CTRC"_s).asString(), u"7"_s);
        EXPECT_EQ(f.fieldByName(u"SERIE"_s).asString(), u"U"_s);
        EXPECT_EQ(f.fieldByName(u"DATA_EMISSAO"_s).asDateTime().date(), QDate(2026, 12, 16));
        EXPECT_EQ(f.fieldByName(u"TIPO_PRECO"_s).asString(), u"3"_s);
        EXPECT_EQ(d->PageControl1->currentIndex(), 0);
        partes(f);
        digita(d->DBEdit22, u"99701"_s);
        test::UiDriver::tab();
        EXPECT_EQ(f.fieldByName(u"PLACA"_s).asString(), u"RVA2E47"_s);
        EXPECT_EQ(f.fieldByName(u"MARCA_VEICULO"_s).asString(), u"SCANIA"_s);
        EXPECT_FALSE(d->DBEdit_Placa->isEnabled());
        digita(d->DBEdit_PesoFrete, u"1250"_s);
        digita(d->DBNumEdit7, u"99701"_s);
        test::UiDriver::tab();
        EXPECT_DOUBLE_EQ(f.fieldByName(u"VALOR_SUBTOTAL"_s).asFloat(), 106.62);
        EXPECT_EQ(f.fieldByName(u"TIPO_PRECO"_s).asString(), u"1"_s);
        EXPECT_EQ(d->L_ValorTonelada->text(), u"85,30"_s);
        EXPECT_DOUBLE_EQ(f.fieldByName(u"VALOR_PEDAGIO"_s).asFloat(), 0);
        // A second price copies its toll ("Farinha").
        digita(d->DBNumEdit7, u"99702"_s);
        test::UiDriver::tab();
        EXPECT_EQ(f.fieldByName(u"TIPO_PRECO"_s).asString(), u"2"_s);
        EXPECT_DOUBLE_EQ(f.fieldByName(u"VALOR_PEDAGIO"_s).asFloat(), 96);
        EXPECT_DOUBLE_EQ(f.fieldByName(u"VALOR_SUBTOTAL"_s).asFloat(), 150);
        EXPECT_DOUBLE_EQ(f.fieldByName(u"BASE_CALCULO"_s).asFloat(), 246);
        // The ICMS of a rate follows a later change of the base.
        digita(d->DBNumEdit16, u"12"_s);
        test::UiDriver::tab();
        EXPECT_NEAR(f.fieldByName(u"VALOR_ICMS"_s).asFloat(), 29.52, 1e-9);
        digita(d->DBEdit_Outros, u"4"_s);
        test::UiDriver::tab();
        EXPECT_NEAR(f.fieldByName(u"VALOR_ICMS"_s).asFloat(), 30.0, 1e-9);
        clica(d->B_Grava);
    });
    clica(lista->B_Novo);
    dialogs.verify();
    const QString id = scalar(u"SELECT max(id_frete_ctrc) FROM korva_pec.frete_ctrc"_s);
    EXPECT_NE(id, antes);
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', numero_ctrc, serie, situacao, liberado, situacao_cte, codigo_empresa,"
                     " valor_subtotal, valor_pedagio, valor_outros, base_calculo, valor_total, codigo_natureza_operacao,"
                     " to_char(data_emissao, 'DD/MM/YYYY'), to_char(data_retorno, 'DD/MM/YYYY'), placa, nota_propria)"
                     " FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = %1"_s.arg(id)),
              u"7|U|P|0|D|1|150.00|96.00|4.00|250.00|250.0000|6353|16/12/2026|16/12/2026|RVA2E47|1"_s);
}

// The checks before a bill is posted, in order: each refusal names its
// field, brings its page forward, focuses it, and writes nothing.
TEST_F(FretesCtrcTest, TheChecksBeforePostRefuseWithTheirFieldFocused)
{
    struct Caso {
        const char* texto;
        QString campos; // JSON of the bill's values changed from a valid one
        const char* campo;
        int pagina;
        ui::MsgType tipo = ui::MsgType::Information;
        const char* preparo = nullptr;
    };
    const ui::MsgType erro = ui::MsgType::Error;
    const Caso casos[] = {
        {"É necessário Informar o número CTRC!", u"{\"NUMERO_CTRC\": null}"_s, "NUMERO_CTRC", 0},
        {"É necessário Informar a data de Emissão!", u"{\"DATA_EMISSAO\": null}"_s, "DATA_EMISSAO", 0},
        {"É necessário Informar o Local de Coleta!", u"{\"ID_CIDADE_COLETA\": null}"_s, "ID_CIDADE_COLETA", 1},
        {"É necessário Informar o Valor da Fatura!", u"{\"TOTAL_FATURA\": null}"_s, "TOTAL_FATURA", 2},
        {"É necessário Informar o Local da Entrega!", u"{\"ID_CIDADE_ENTREGA\": null}"_s, "ID_CIDADE_ENTREGA", 1},
        {"É necessário Informar dados do Remetente!", u"{\"ID_ENTIDADE_REMETENTE\": null}"_s, "ID_ENTIDADE_REMETENTE", 0},
        {"É necessário Informar dados do Destinatário!", u"{\"ID_ENTIDADE_DESTINATARIO\": null}"_s,
         "ID_ENTIDADE_DESTINATARIO", 0},
        {"É necessário Informar a Situação Tributária do ICMS!", u"{\"SITUACAO_TRIBUTACAO_ICMS\": null}"_s,
         "SITUACAO_TRIBUTACAO_ICMS", 0},
        {"É necessário informar o campo Alíquota de Redução!", u"{\"SITUACAO_TRIBUTACAO_ICMS\": \"20\"}"_s,
         "ALIQUOTA_REDUCAO", 0},
        {"É necessário Informar o CFOP.", u"{\"CODIGO_NATUREZA_OPERACAO\": null}"_s, "CODIGO_NATUREZA_OPERACAO", 0},
        {"É necessário Informar o campo Quem Paga do Frete!", u"{\"QUEMPAGA\": null}"_s, "QUEMPAGA", 0},
        {"É necessário Informar o campo Código Veículo!", u"{\"CODIGO_VEICULO\": null}"_s, "CODIGO_VEICULO", 0},
        {"Situação Tributária ICMS inexistente !", u"{\"SITUACAO_TRIBUTACAO_ICMS\": \"99\"}"_s,
         "SITUACAO_TRIBUTACAO_ICMS", 0, erro},
        {"O campo Entidade do Remetente não foi informado!", u"{\"ID_ENTIDADE_REMETENTE\": 0}"_s,
         "ID_ENTIDADE_REMETENTE", 0},
        {"O campo Entidade do Destinatário não foi informado!", u"{\"ID_ENTIDADE_DESTINATARIO\": 0}"_s,
         "ID_ENTIDADE_DESTINATARIO", 0},
        {"O campo Natureza Carga não foi informado!", u"{\"ID_NATUREZA_CARGA\": null}"_s, "ID_NATUREZA_CARGA", 2},
        {"O campo Local de Coleta não foi informado!", u"{\"ID_CIDADE_COLETA\": 0}"_s, "ID_CIDADE_COLETA", 1},
        {"O campo Local de Entrega não foi informado!", u"{\"ID_CIDADE_ENTREGA\": 0}"_s, "ID_CIDADE_ENTREGA", 1},
        {"O campo CFOP não foi informado!", u"{\"CODIGO_NATUREZA_OPERACAO\": null}"_s, "CODIGO_NATUREZA_OPERACAO", 0,
         ui::MsgType::Information, "UPDATE korva_ven.parametros SET utiliza_cte = 0 WHERE codigo_empresa = 1"},
        {"Natureza de Operação inexistente !", u"{\"CODIGO_NATUREZA_OPERACAO\": \"5101\"}"_s,
         "CODIGO_NATUREZA_OPERACAO", 0, erro},
        {"Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ",
         u"{\"ID_VIAGEM_TRANSPORTADORA\": 99701, \"CODIGO_MOTORISTA\": 102}"_s, "ID_VIAGEM_TRANSPORTADORA", 0,
         ui::MsgType::Confirmation},
        {"É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!",
         u"{\"CODIGO_VEICULO\": 99702}"_s, "CODIGO_VEICULO", 0, erro},
        // Registers filled outside the module may hold empty or blank texts.
        {"É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!",
         u"{\"CODIGO_VEICULO\": 99702}"_s, "CODIGO_VEICULO", 0, erro,
         "UPDATE korva_fro.equipamento SET rntrc = '' WHERE codigo_equipamento = 99702"},
        {"É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!",
         u"{\"CODIGO_VEICULO\": 99702}"_s, "CODIGO_VEICULO", 0, erro,
         "UPDATE korva_fro.equipamento SET rntrc = '   ' WHERE codigo_equipamento = 99702"},
        {"A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o "
         "arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas "
         "informações são necessárias para geração do Sintegra. Deseja Continuar? ",
         u"{\"MODELO_NF_TRANSPORTADA\": null}"_s, "DBGrid_Notas", 2, ui::MsgType::Confirmation,
         "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, registro_70)"
         " VALUES (99701, 'SAÍDA DE FRETES', 1) ON CONFLICT DO NOTHING;"
         "UPDATE korva_ven.parametros SET categoria_frete_saida = 99701 WHERE codigo_empresa = 1"},
    };
    const QString contagem = u"SELECT count(*) || '/' || sum(coalesce(alterado, 0)) FROM korva_pec.frete_ctrc"_s;
    const QString antes = scalar(contagem);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        if (c.preparo)
            exec(QString::fromUtf8(c.preparo));
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99701));
        naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
            db::Query& f = *lista->Q_Fretes;
            const QJsonObject o = QJsonDocument::fromJson(c.campos.toUtf8()).object();
            for (auto it = o.begin(); it != o.end(); ++it)
                if (it.value().isNull())
                    f.fieldByName(it.key()).clear();
                else
                    f.fieldByName(it.key()).setValue(it.value().toVariant());
            d->PageControl1->setCurrentIndex(c.pagina == 0 ? 1 : 0);
            dialogs.expectMessage(QString::fromUtf8(c.texto),
                                  c.tipo == ui::MsgType::Confirmation ? ui::No : ui::Ok, c.tipo);
            clica(d->B_Grava);
            EXPECT_EQ(d->PageControl1->currentIndex(), c.pagina);
            EXPECT_EQ(campoFocado(), QString::fromLatin1(c.campo));
            EXPECT_TRUE(d->isVisible());
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            d->close();
        });
        clica(lista->B_Altera);
        dialogs.verify();
        EXPECT_EQ(scalar(contagem), antes);
        exec(u"UPDATE korva_ven.parametros SET utiliza_cte = 1, categoria_frete_saida = NULL WHERE codigo_empresa = 1"_s);
    }
}

// Deleting, cancelling, back to pending and alteration, rows read back.
TEST_F(FretesCtrcTest, TheListsActionsChangeTheSelectedBills)
{
    frete(99711);
    frete(99712, u"{\"situacao\": \"I\"}"_s);
    frete(99713);
    {
        SCOPED_TRACE("a selection with a printed bill deletes none");
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        lista->CheckBox_Impressos->click();
        seleciona(*lista, {99711, 99712});
        ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99711));
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        dialogs.expectMessage(u"Não é possível excluir o CTRC 99712, pois ele não está pendente!"_s, ui::Ok,
                              ui::MsgType::Error);
        clica(lista->B_Exclui);
        dialogs.verify();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_pec.frete_ctrc WHERE id_frete_ctrc IN (99711, 99712)"_s), u"2"_s);
    }
    {
        SCOPED_TRACE("two pending bills go in one transaction");
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {99711, 99713});
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        clica(lista->B_Exclui);
        dialogs.verify();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_pec.frete_ctrc WHERE id_frete_ctrc IN (99711, 99713)"_s), u"0"_s);
    }
    {
        SCOPED_TRACE("cancel, then back to pending");
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        lista->CheckBox_Impressos->click();
        lista->CheckBox_Cancelados->click();
        seleciona(*lista, {99712});
        dialogs.expectMessage(u"Deseja Realmente Cancelar o CTRC ???"_s, ui::Yes);
        clica(lista->B_Cancela);
        dialogs.verify();
        EXPECT_EQ(situacao(99712), u"C/0/D"_s);
        EXPECT_EQ(scalar(u"SELECT usuario_cancelamento || to_char(data_cancelamento, ' DD/MM/YYYY HH24:MI')"
                         " FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = 99712"_s),
                  UsuarioBanco().trimmed() + u" 16/12/2026 10:00"_s);
        seleciona(*lista, {99712});
        dialogs.expectMessage(u"Deseja Voltar o Frete para a Situação Pendente ???"_s, ui::Yes);
        clica(lista->B_Libera);
        dialogs.verify();
        EXPECT_EQ(situacao(99712), u"P/0/D"_s);
        EXPECT_EQ(scalar(u"SELECT alterado FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = 99712"_s), u"1"_s);
    }
    {
        SCOPED_TRACE("alteration stops at an authorised second bill, the first released");
        frete(99714, u"{\"liberado\": 1}"_s);
        frete(99715, u"{\"liberado\": 1, \"situacao_cte\": \"A\"}"_s);
        frete(99716, u"{\"liberado\": 1}"_s);
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {99714, 99715, 99716});
        ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99714));
        ASSERT_EQ(lista->b_liberar_emissao->text(), u"Libera&r p/ Alteração"_s);
        dialogs.expectMessage(u"Deseja Liberar o Frete para alteração ???"_s, ui::Yes);
        dialogs.expectMessage(u"Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"_s, ui::Ok,
                              ui::MsgType::Error);
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(99714), u"P/0/D"_s);
        EXPECT_EQ(situacao(99715), u"P/1/A"_s);
        EXPECT_EQ(situacao(99716), u"P/1/D"_s);
    }
}

// "Libera&r p/ Emissão": every bill of the run carries an invoice; the title
// dialog by the bill's payer; the documents made and undone.
TEST_F(FretesCtrcTest, TheReleaseForEmissionGeneratesTheDocumentsOfThePayersSide)
{
    frete(99721, u"{\"quempaga\": 1, \"id_entidade_destinatario\": 99702}"_s);
    frete(99722, u"{\"quempaga\": 1}"_s);
    notaTransportada(99721, 99721);
    {
        SCOPED_TRACE("a bill without invoice stops the run; none generated");
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {99721, 99722});
        dialogs.expectMessage(u"Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"
                              "\rCTRC: 99722"_s,
                              ui::Ok, ui::MsgType::Error);
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(99721), u"P/0/D"_s);
    }
    {
        SCOPED_TRACE("an outside payer: the receivable side alone");
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {99721});
        naJanela<TF_Fretes_CTRC_Titulo>(dialogs, [&](TF_Fretes_CTRC_Titulo* t) {
            EXPECT_FALSE(t->Panel1->isVisible());
            EXPECT_TRUE(t->Panel2->isVisible());
            EXPECT_EQ(t->Edit3->text(), u"1"_s);
            EXPECT_EQ(t->L_Edit3->text(), u"Boleto"_s);
            EXPECT_EQ(t->Edit4->text(), u"99702"_s);
            EXPECT_EQ(t->Label_Empenho->text(), u"Empenho"_s);
            t->Vencimento_Receber->setDateTime(QDateTime(QDate(2027, 1, 15), QTime()));
            clica(t->B_OK);
        });
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(99721), u"P/1/D"_s);
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', s.especie, s.serie, s.nota_saida, s.codigo_cliente, t.codigo_cliente,"
                         " t.valor, t.id_especie_cobranca, t.codigo_empenho, t.codigo_objeto_custo,"
                         " to_char(t.data_vencimento, 'DD/MM/YYYY'), f.sequencial_nota_entrada IS NULL)"
                         " FROM korva_pec.frete_ctrc f JOIN korva_mat.nota_saida s"
                         "   ON s.sequencial_nota_saida = f.sequencial_nota_saida_frete"
                         " JOIN korva_fin.titulo_receber t ON t.sequencial_nota_saida = s.sequencial_nota_saida"
                         " WHERE f.id_frete_ctrc = 99721"_s),
                  u"NFS|U|99721|99702|99702|149.12|1|99702|99701|15/01/2027|t"_s);

        SCOPED_TRACE("back for alteration: its documents go");
        ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99721));
        seleciona(*lista, {99721});
        dialogs.expectMessage(u"Deseja Liberar o Frete para alteração ???"_s, ui::Yes);
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(99721), u"P/0/D"_s);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo = '99721'"_s), u"0"_s);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_saida WHERE nota_saida = 99721"_s), u"0"_s);
    }
    {
        SCOPED_TRACE("an affiliated payer: the inbound invoice, its cost object required");
        exec(u"UPDATE korva_pec.frete_ctrc SET quempaga = 0 WHERE id_frete_ctrc = 99721"_s);
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {99721});
        const auto abre = [&](bool comObjeto) {
            naJanela<TF_Fretes_CTRC_Titulo>(dialogs, [&, comObjeto](TF_Fretes_CTRC_Titulo* t) {
                EXPECT_TRUE(t->Panel1->isVisible());
                EXPECT_EQ(t->Panel1->title(), u"Nota de Entrada"_s);
                EXPECT_FALSE(t->Panel2->isVisible());
                EXPECT_FALSE(t->Vencimento_Pagar->isVisible());
                EXPECT_EQ(t->Edit5->text(), u"99701"_s);
                if (comObjeto) {
                    digita(t->Edit1, u"99701"_s);
                    test::UiDriver::tab();
                    EXPECT_EQ(t->L_Edit1->text(), u"EXPEDIÇÃO"_s);
                }
                clica(t->B_OK);
            });
        };
        abre(false);
        dialogs.expectMessage(u"Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\r"
                              "O frete não será impresso."_s,
                              ui::Ok, ui::MsgType::Error);
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(99721), u"P/0/D"_s);
        abre(true);
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(99721), u"P/1/D"_s);
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', e.codigo_fornecedor, e.numero_nota, e.valor_total,"
                         " (SELECT count(*) FROM korva_fin.titulo_pagar t"
                         "   WHERE t.sequencial_nota_entrada = e.sequencial_nota_entrada),"
                         " f.sequencial_nota_saida_frete IS NULL)"
                         " FROM korva_pec.frete_ctrc f JOIN korva_mat.nota_entrada e"
                         "   ON e.sequencial_nota_entrada = f.sequencial_nota_entrada WHERE f.id_frete_ctrc = 99721"_s),
                  u"99704|99721|149.12|0|t"_s);
    }
    {
        SCOPED_TRACE("cancelling the dialog stops");
        frete(99723, u"{\"quempaga\": 1, \"id_entidade_destinatario\": 99705}"_s);
        notaTransportada(99723, 99723);
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {99723});
        naJanela<TF_Fretes_CTRC_Titulo>(dialogs, [&](TF_Fretes_CTRC_Titulo* t) { clica(t->B_Cancela); });
        dialogs.expectMessage(u"Processo Cancelado!\rO frete não será impresso."_s, ui::Ok, ui::MsgType::Information);
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(99723), u"P/0/D"_s);
    }
    {
        SCOPED_TRACE("no title condition: released without dialog, nothing made");
        exec(u"UPDATE korva_ven.parametros SET gerar_receber_frete_terceiro = 0 WHERE codigo_empresa = 1"_s);
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {99723});
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        exec(u"UPDATE korva_ven.parametros SET gerar_receber_frete_terceiro = 1 WHERE codigo_empresa = 1"_s);
        EXPECT_EQ(situacao(99723), u"P/1/D"_s);
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', sequencial_nota_entrada IS NULL, sequencial_nota_saida_frete IS NULL)"
                         " FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = 99723"_s),
                  u"t|t"_s);
    }
}

// The generation's documents by side, as the list hands the sides over
// (a side left out comes as zeros); undoing removes exactly them.
TEST_F(FretesCtrcTest, TheGenerationMakesEachSidesDocumentsAndTheUndoRemovesThem)
{
    struct Caso {
        const char* nome;
        int titulos;         // gerar_titulo_frete_ctrc
        int quempaga;        // 0 sender (the plant), 1 recipient (an outside customer)
        double empenhoPagar; // 0: no payable side
        const char* especie; // "0": no receivable side
        const char* esperado;
    };
    const Caso casos[] = {
        {"affiliated, titles configured: both sides", 1, 0, 99701, "1",
         "entrada 99704 149.12 | pagar 99704 149.12 20/12/2026 99701 | saida 99701 149.12 | receber 99701 149.12 "
         "15/01/2027"},
        {"affiliated, no titles: the inbound invoice alone", 0, 0, 99701, "0", "entrada 99704 149.12"},
        {"outside payer: the receivable side alone", 0, 1, 0, "1",
         "saida 99702 149.12 | receber 99702 149.12 15/01/2027"},
        {"none: nothing", 0, 1, 0, "0", ""},
    };
    // The documents present, each side's as a pair (what is absent is left out).
    const QString documentos = uR"sql(SELECT concat_ws(' | ',
  (SELECT 'entrada ' || e.codigo_fornecedor || ' ' || e.valor_total FROM korva_mat.nota_entrada e
    WHERE e.sequencial_nota_entrada = f.sequencial_nota_entrada),
  (SELECT string_agg('pagar ' || t.codigo_fornecedor || ' ' || t.valor || ' ' || to_char(t.data_vencimento, 'DD/MM/YYYY')
          || ' ' || t.codigo_empenho, ',') FROM korva_fin.titulo_pagar t WHERE t.sequencial_nota_entrada = f.sequencial_nota_entrada),
  (SELECT 'saida ' || s.codigo_cliente || ' ' || s.valor_total FROM korva_mat.nota_saida s
    WHERE s.sequencial_nota_saida = f.sequencial_nota_saida_frete),
  (SELECT string_agg('receber ' || t.codigo_cliente || ' ' || t.valor || ' ' || to_char(t.data_vencimento, 'DD/MM/YYYY'), ',')
     FROM korva_fin.titulo_receber t WHERE t.sequencial_nota_saida = f.sequencial_nota_saida_frete))
  FROM korva_pec.frete_ctrc f WHERE f.id_frete_ctrc = %1)sql"_s;
    const QString totais = u"SELECT (SELECT count(*) FROM korva_mat.nota_entrada) || '/' || (SELECT count(*) FROM"
                           " korva_fin.titulo_pagar) || '/' || (SELECT count(*) FROM korva_mat.nota_saida) || '/' ||"
                           " (SELECT count(*) FROM korva_fin.titulo_receber)"_s;
    int id = 99730;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        exec(u"UPDATE korva.config_korva SET gerar_titulo_frete_ctrc = %1"_s.arg(c.titulos));
        frete(id, u"{\"quempaga\": %1}"_s.arg(c.quempaga));
        const QString antes = scalar(totais);
        exec(u"SELECT korva_pec.pkg_frete_ctrc__gera_nota(%1, NULL, 'OBS', '2026-12-20', 99701, '%2', '2027-01-15',"
             " 'OBS R', '99702', %3)"_s.arg(id).arg(QLatin1String(c.especie)).arg(c.empenhoPagar));
        EXPECT_EQ(scalar(documentos.arg(id)).simplified(), QString::fromLatin1(c.esperado).simplified());
        exec(u"SELECT korva_pec.pkg_frete_ctrc__desfazer_nota(%1)"_s.arg(id));
        EXPECT_EQ(scalar(totais), antes);
        EXPECT_EQ(scalar(documentos.arg(id)), QString());
    }
    exec(u"UPDATE korva.config_korva SET gerar_titulo_frete_ctrc = 0"_s);

    SCOPED_TRACE("a settled title refuses the undo, named");
    frete(99739, u"{\"quempaga\": 1}"_s);
    exec(u"SELECT korva_pec.pkg_frete_ctrc__gera_nota(99739, 0, '', '2026-12-16', NULL, '1', '2027-01-15', '', '0', 0)"_s);
    exec(u"UPDATE korva_fin.titulo_receber SET data_baixa = '2026-12-16', valor_recebido = 149.12"
         " WHERE numero_titulo = '99739'"_s);
    try {
        exec(u"SELECT korva_pec.pkg_frete_ctrc__desfazer_nota(99739)"_s);
        ADD_FAILURE() << "the undo went through";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"O título a receber 99739 do CTRC 99739 já foi baixado!"_s))
            << e.what();
    }
    EXPECT_EQ(scalar(u"SELECT sequencial_nota_saida_frete IS NOT NULL FROM korva_pec.frete_ctrc"
                     " WHERE id_frete_ctrc = 99739"_s),
              u"t"_s);
}

// Two users releasing one bill: the later one finds it generated and leaves it.
TEST_F(FretesCtrcTest, TwoConnectionsGeneratingOneBillMakeOneSetOfDocuments)
{
    frete(99741, u"{\"quempaga\": 1}"_s);
    const QString chamada = u"SELECT korva_pec.pkg_frete_ctrc__gera_nota(99741, 0, '', '2026-12-16', NULL, '1',"
                            " '2027-01-15', '', '0', 0)"_s;
    test::ConnPtr outra = database().connect2();
    db::Session& s = session();
    s.startTransaction();
    EXPECT_EQ(s.exec(chamada).text(0, 0), u"1"_s);
    ASSERT_TRUE(PQsendQuery(outra.get(), chamada.toUtf8().constData()));
    // The second waits on the bill's row lock.
    QThread::msleep(300);
    ASSERT_TRUE(PQconsumeInput(outra.get()));
    EXPECT_TRUE(PQisBusy(outra.get()));
    s.commit();
    PGresult* r = PQgetResult(outra.get());
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 0)), u"0"_s);
    PQclear(r);
    while ((r = PQgetResult(outra.get())))
        PQclear(r);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo = '99741'"_s), u"1"_s);
}

// The carried invoices of a bill, from its detail's third page: an own NF-e
// by its number, then a model 1A refused while an NF-e is stored; an add
// refused by the bill's own checks opens nothing.
TEST_F(FretesCtrcTest, TheCarriedInvoicesKeepOneModelPerBill)
{
    frete(99751);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99751));
    naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
        d->PageControl1->setCurrentIndex(2);
        naJanela<TF_Frete_CTRC_Nota>(dialogs, [&](TF_Frete_CTRC_Nota* n) {
            EXPECT_TRUE(n->Panel_NFe->isVisible());
            EXPECT_FALSE(n->Panel_1A->isVisible());
            EXPECT_TRUE(n->DBEdit1->isVisible());
            digita(n->DBEdit1, u"4802"_s);
            test::UiDriver::tab();
            EXPECT_EQ(n->L_Chave->text(), u"50261211222333000181550010000048021100048026"_s);
            clica(n->B_Grava);
        });
        clica(d->B_Adiciona);
        EXPECT_EQ(d->Q_FreteCTRCNota->recordCount(), 1);
        EXPECT_EQ(d->Q_FreteCTRCNota->fieldByName(u"NF_PROPRIA_DESCRICAO"_s).asString(), u"PRÓPRIA"_s);
        EXPECT_EQ(d->Q_FreteCTRCNota->fieldByName(u"CHAVE_ACESSO_NFE"_s).asString(), QString());

        naJanela<TF_Frete_CTRC_Nota>(dialogs, [&](TF_Frete_CTRC_Nota* n) {
            EXPECT_TRUE(n->MainTable->fieldByName(u"NUMERO_DOCUMENTO"_s).isNull());
            recusaModelo1A(n, dialogs, u"1190"_s);
        });
        clica(d->B_Adiciona);
        EXPECT_EQ(d->Q_FreteCTRCNota->recordCount(), 1);

        // The bill's own checks refuse before the invoice screen opens.
        lista->Q_Fretes->fieldByName(u"SITUACAO_TRIBUTACAO_ICMS"_s).setValue(u"99"_s);
        dialogs.expectMessage(u"Situação Tributária ICMS inexistente !"_s, ui::Ok, ui::MsgType::Error);
        clica(d->B_Adiciona);
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        d->close();
    });
    clica(lista->B_Altera);
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', modelo_nf, nota_fiscal_propria, sequencial_nota_saida,"
                     " numero_documento), ',') FROM korva_pec.frete_ctrc_nota WHERE id_frete_ctrc = 99751"_s),
              u"55/1/4802"_s);
}

// A new bill's number and series by the company's numbering: its own bills,
// the bills of every company that shares one numbering, the CT-e counter in
// production, or 1 when the company issues neither way.
TEST_F(FretesCtrcTest, TheNewBillsNumberFollowsTheCompanysNumbering)
{
    // Numbers above any other test's bills.
    frete(99761, u"{\"numero_ctrc\": 199000}"_s);
    frete(99762, u"{\"codigo_empresa\": 2, \"numero_ctrc\": 299000}"_s);
    exec(u"INSERT INTO korva_mat.numero_cte (codigo_empresa, ultimo_numero) VALUES (1, 500)"
         " ON CONFLICT (codigo_empresa) DO UPDATE SET ultimo_numero = 500"_s);
    struct Caso {
        const char* nome;
        int controla;
        int utiliza;
        int ambiente;
        const char* numero;
        const char* serie;
        const char* contador; // the CT-e counter afterwards
    };
    const Caso casos[] = {
        {"the company's own bills, CT-e in homologation", 1, 1, 2, "199001", "U", "500"},
        {"one numbering shared with company 2", 0, 1, 2, "299001", "U", "500"},
        {"CT-e in production: the counter", 1, 1, 1, "501", "1", "501"},
        {"no CT-e environment: 1", 1, 0, 0, "1", "U", "501"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"UPDATE korva_ven.parametros SET controla_ctrc_empresa = %1, utiliza_cte = %2,"
             " identificacao_ambiente_cte = %3 WHERE codigo_empresa = 1"_s.arg(c.controla).arg(c.utiliza).arg(c.ambiente));
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
            EXPECT_EQ(lista->Q_Fretes->fieldByName(u"NUMERO_CTRC"_s).asString(), QString::fromLatin1(c.numero));
            EXPECT_EQ(lista->Q_Fretes->fieldByName(u"SERIE"_s).asString(), QString::fromLatin1(c.serie));
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            clica(d->B_Sair);
        });
        clica(lista->B_Novo);
        dialogs.verify();
        EXPECT_EQ(scalar(u"SELECT ultimo_numero FROM korva_mat.numero_cte WHERE codigo_empresa = 1"_s),
                  QString::fromLatin1(c.contador));
    }
    exec(u"UPDATE korva_ven.parametros SET controla_ctrc_empresa = 1, utiliza_cte = 1, identificacao_ambiente_cte = 2"
         " WHERE codigo_empresa = 1"_s);
    exec(u"DELETE FROM korva_pec.frete_ctrc WHERE id_frete_ctrc IN (99761, 99762)"_s);
}

// The title dialog of an outside payer's bill, as the release opens it:
// what the cargo nature fixes is locked, the species is required, and a due
// date left as prepared is refused once the server's clock has moved on.
TEST_F(FretesCtrcTest, TheTitleDialogLocksWhatTheNatureFixesAndChecksSpeciesAndDueDate)
{
    struct Caso {
        const char* nome;
        const char* natureza; // the cargo nature's columns for the case
        std::function<void(TF_Fretes_CTRC_Titulo&, test::ScriptedDialogs&)> passos;
        const char* mensagem; // after OK, empty when none
        const char* situacao;
    };
    const Caso casos[] = {
        {"the nature fixes the receivable account and cost object", "codigo_empenho_receber = 99701, objeto_custo_receber = 99701",
         [](TF_Fretes_CTRC_Titulo& t, test::ScriptedDialogs&) {
             EXPECT_EQ(t.Edit4->text(), u"99701"_s);
             EXPECT_EQ(t.Edit2->text(), u"99701"_s);
             EXPECT_EQ(t.L_Edit2->text(), u"EXPEDIÇÃO"_s);
             for (QWidget* w : std::initializer_list<QWidget*>{t.Edit4, t.Edit2, t.b_edit4, t.b_edit2})
                 EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
             EXPECT_TRUE(t.Edit3->isEnabled());
             t.Vencimento_Receber->setDateTime(QDateTime(QDate(2027, 1, 15), QTime()));
         },
         "", "P/1/D"},
        {"no species", "codigo_empenho_receber = NULL, objeto_custo_receber = NULL",
         [](TF_Fretes_CTRC_Titulo& t, test::ScriptedDialogs&) {
             EXPECT_TRUE(t.Edit4->isEnabled() && t.b_edit2->isEnabled());
             digita(t.Edit3, QString());
             test::UiDriver::press(Qt::Key_Delete, t.Edit3);
             test::UiDriver::tab();
             EXPECT_EQ(t.L_Edit3->text(), QString());
         },
         "Dados para o Titulo a Receber não informados!\rO frete não será impresso.", "P/0/D"},
        {"the due date as prepared, the clock moved on", "codigo_empenho_receber = NULL, objeto_custo_receber = NULL",
         [this](TF_Fretes_CTRC_Titulo& t, test::ScriptedDialogs& dialogs) {
             EXPECT_EQ(t.Vencimento_Receber->dateTime(), QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
             exec(u"SELECT set_config('korva.data_servidor', '2026-12-16 10:05:00', false)"_s);
             dialogs.expectMessage(u"Data Inválida para o Vencimento"_s, ui::Ok, ui::MsgType::Information);
             // Into the date and out to the species, as a user clicks.
             test::UiDriver::click(t.Vencimento_Receber);
             test::UiDriver::click(t.Edit3);
             EXPECT_TRUE(t.Vencimento_Receber->hasFocus());
             t.Vencimento_Receber->setDateTime(QDateTime(QDate(2027, 1, 15), QTime()));
         },
         "", "P/1/D"},
    };
    int id = 99770;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        exec(u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(kRelogio));
        exec(u"UPDATE korva_pec.natureza_carga SET %1 WHERE id_natureza_carga = 99701"_s.arg(QLatin1String(c.natureza)));
        frete(id, u"{\"quempaga\": 1, \"id_entidade_destinatario\": 99702}"_s);
        notaTransportada(id, id);
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {id});
        naJanela<TF_Fretes_CTRC_Titulo>(dialogs, [&](TF_Fretes_CTRC_Titulo* t) {
            EXPECT_FALSE(t->Panel1->isVisible());
            EXPECT_TRUE(t->Panel2->isVisible());
            c.passos(*t, dialogs);
            clica(t->B_OK);
        });
        if (*c.mensagem)
            dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(id), QString::fromLatin1(c.situacao));
        if (QLatin1String(c.situacao) == "P/1/D") {
            EXPECT_EQ(scalar(u"SELECT concat_ws('|', t.codigo_empenho, t.codigo_objeto_custo, to_char(t.data_vencimento, 'DD/MM/YYYY'))"
                             " FROM korva_pec.frete_ctrc f JOIN korva_fin.titulo_receber t"
                             "   ON t.sequencial_nota_saida = f.sequencial_nota_saida_frete WHERE f.id_frete_ctrc = %1"_s.arg(id)),
                      id == 99771 ? u"99701|99701|15/01/2027"_s : u"99702|99701|15/01/2027"_s);
        }
    }
    exec(u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(kRelogio));
    exec(u"UPDATE korva_pec.natureza_carga SET codigo_empenho_receber = NULL, objeto_custo_receber = NULL"
         " WHERE id_natureza_carga = 99701"_s);
}

// The observation's aids on the second page: the standard line while the
// memo holds at most 92 characters, the conservation line of the carried
// invoice's products; and the recipient's address, editable only for an
// entity of type "E".
TEST_F(FretesCtrcTest, TheDetailsAidsFillTheObservationAndTheRecipientsAddress)
{
    const QString padrao = u"TRANSPORTE DE CARGA PROPRIA."_s;
    struct Caso {
        const char* nome;
        QString observacao;
        const char* nota; // NOTA_SAIDA_TRANSPORTADA
        int propria;
        bool condicoes; // the conservation button, else the standard one
        const char* mensagem;
        QString esperada;
    };
    const QString a92(92, u'A'), a93(93, u'A');
    const Caso casos[] = {
        {"92 characters take the standard line", a92, "4801", 1, false, "", a92 + u'\n' + padrao},
        {"93 refuse it", a93, "4801", 1, false, "Não há espaço suficiente para colar a Observação padrão!!!", a93},
        {"an empty memo takes it alone", QString(), "4801", 1, false, "", padrao},
        {"a chilled product's invoice", u"OBS"_s, "4801", 1, true, "", u"OBS\nMANTER RESFRIADO DE 0C A 5C "_s},
        {"a frozen product's invoice", QString(), "4802", 1, true, "", u"MANTER CONGELADO DE -25C A -15C "_s},
        {"an invoice of others: an empty line", u"OBS"_s, "4802", 0, true, "", u"OBS\n"_s},
    };
    int id = 99780;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        QJsonObject valores{{u"nota_saida_transportada"_s, QString::fromLatin1(c.nota).toInt()}, {u"nota_propria"_s, c.propria}};
        if (!c.observacao.isNull())
            valores.insert(u"observacao"_s, c.observacao);
        frete(id, QString::fromUtf8(QJsonDocument(valores).toJson(QJsonDocument::Compact)));
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, id));
        naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
            d->PageControl1->setCurrentIndex(1);
            if (*c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem));
            clica(c.condicoes ? d->b_condicoes : d->b_observacao);
            EXPECT_EQ(lista->Q_Fretes->fieldByName(u"OBSERVACAO"_s).asString(), c.esperada);
            EXPECT_EQ(d->DBMemo1->toPlainText(), c.esperada);
            clica(d->B_Grava);
        });
        clica(lista->B_Altera);
        dialogs.verify();
        EXPECT_EQ(scalar(u"SELECT coalesce(observacao, '') FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = %1"_s.arg(id)),
                  c.esperada);
    }

    SCOPED_TRACE("the recipient's address");
    frete(99789);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99789));
    naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
        db::Query& f = *lista->Q_Fretes;
        EXPECT_TRUE(d->DBEdit_EndDest->isReadOnly());
        digita(d->DBEdit_Destinatario, u"99703"_s);
        test::UiDriver::tab();
        EXPECT_EQ(f.fieldByName(u"ENDERECO_DESTINATARIO"_s).asString(), u"ESTRADA DA BOA VISTA KM 8"_s);
        EXPECT_EQ(f.fieldByName(u"CIDADE_DESTINATARIO"_s).asString(), u"DOURADOS"_s);
        for (ui::DBEdit* e : {d->DBEdit_EndDest, d->DBEdit_CidDest, d->DBEdit_UFDest})
            EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
        digita(d->DBEdit_EndDest, u"SITIO SAO JOSE"_s);
        test::UiDriver::tab();
        EXPECT_EQ(f.fieldByName(u"ENDERECO_DESTINATARIO"_s).asString(), u"SITIO SAO JOSE"_s);
        digita(d->DBEdit_Destinatario, u"99705"_s);
        test::UiDriver::tab();
        EXPECT_EQ(f.fieldByName(u"UF_DESTINATARIO"_s).asString(), u"MT"_s);
        for (ui::DBEdit* e : {d->DBEdit_EndDest, d->DBEdit_CidDest, d->DBEdit_UFDest})
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        clica(d->B_Sair);
    });
    clica(lista->B_Altera);
    dialogs.verify();
}

// Two workstations on one bill: its CT-e was authorised (SITUACAO_CTE 'A')
// while the list was open on A; A's save of the standard observation is
// refused with the message and the authorisation stays.
TEST_F(FretesCtrcTest, ASaveOverABillAuthorisedMeanwhileIsRefused)
{
    frete(99779, u"{\"nota_saida_transportada\": 4801, \"nota_propria\": 1}"_s);
    test::ConnPtr outra = database().connect2();
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99779));
    naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
        d->PageControl1->setCurrentIndex(1);
        clica(d->b_observacao);
        test::runAsData(outra.get(), u"UPDATE korva_pec.frete_ctrc SET situacao_cte = 'A' WHERE id_frete_ctrc = 99779"_s);
        clica(d->B_Grava);
        EXPECT_EQ(erros, QStringList{db::RowConflict::text(u"KORVA_PEC.FRETE_CTRC, ID_FRETE_CTRC = 99779"_s)});
        erros.clear();
        EXPECT_TRUE(d->isVisible());
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        clica(d->B_Sair);
    });
    clica(lista->B_Altera);
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT concat(situacao_cte, '|', coalesce(observacao, '-')) FROM korva_pec.frete_ctrc"
                     " WHERE id_frete_ctrc = 99779"_s),
              u"A|-"_s);
}

// "Pr. Rural" of each party shows its property and the property's search at
// once (the box writes its field only when left); the property found fills
// the party's tax number; unticked, the property goes and both hide again.
TEST_F(FretesCtrcTest, EachPartysRuralBoxShowsItsPropertyAndUntickedDropsIt)
{
    struct Caso {
        const char* parte;
        const char *caixa, *edit, *botao, *rural, *campo, *cnpj;
    };
    const Caso casos[] = {
        {"remetente", "CB_RuralRemetente", "DBEdit_PropRemetente", "b_prop_remetente", "PROPRIEDADE_RURAL_REMETENTE",
         "ID_PROPRIEDADE_REMETENTE", "L_Rem_CNPJ"},
        {"destinatário", "CB_RuralDestinatario", "DBEdit_PropDestinatario", "b_prop_destinatario",
         "PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_DESTINATARIO", "L_Dest_CNPJ"},
    };
    frete(99793, u"{\"propriedade_rural_remetente\": 0, \"propriedade_rural_destinatario\": 0,"
                 " \"id_propriedade_remetente\": null, \"id_propriedade_destinatario\": null}"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parte);
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99793));
        naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
            db::Query& f = *lista->Q_Fretes;
            auto* caixa = d->findChild<ui::DBCheckBox*>(QString::fromLatin1(c.caixa));
            auto* edit = d->findChild<ui::DBEdit*>(QString::fromLatin1(c.edit));
            auto* botao = d->findChild<ui::SpeedButton*>(QString::fromLatin1(c.botao));
            auto* cnpj = d->findChild<QLabel*>(QString::fromLatin1(c.cnpj));
            ASSERT_TRUE(caixa && edit && botao && cnpj);
            EXPECT_FALSE(edit->isVisible());
            EXPECT_FALSE(botao->isVisible());
            ASSERT_TRUE(test::UiDriver::pressButton(caixa));
            EXPECT_TRUE(edit->isVisible());
            EXPECT_TRUE(botao->isVisible());
            digita(edit, u"99701"_s);
            test::UiDriver::tab();
            EXPECT_EQ(f.fieldByName(QString::fromLatin1(c.rural)).asFloat(), 1);
            EXPECT_EQ(f.fieldByName(QString::fromLatin1(c.campo)).asFloat(), 99701);
            EXPECT_EQ(cnpj->text(), u"529.982.247-25"_s);
            ASSERT_TRUE(test::UiDriver::pressButton(caixa));
            EXPECT_TRUE(f.fieldByName(QString::fromLatin1(c.campo)).isNull());
            EXPECT_FALSE(edit->isVisible());
            EXPECT_FALSE(botao->isVisible());
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            clica(d->B_Sair);
        });
        clica(lista->B_Altera);
        dialogs.verify();
    }
}

// Opening a bill re-prices it from the current table: the changed value per
// ton makes the record changed; leaving without saving keeps the stored one.
TEST_F(FretesCtrcTest, OpeningABillRepricesItFromTheCurrentTable)
{
    frete(99791);
    exec(u"UPDATE korva_pec.preco_frete SET valor_frete = 90.00 WHERE id_preco_frete = 99701"_s);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99791));
    naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
        db::Query& f = *lista->Q_Fretes;
        EXPECT_DOUBLE_EQ(f.fieldByName(u"VALOR_SUBTOTAL"_s).asFloat(), 112.50);
        EXPECT_EQ(f.fieldByName(u"TIPO_PRECO"_s).asString(), u"1"_s);
        EXPECT_EQ(d->L_ValorTonelada->text(), u"90,00"_s);
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        clica(d->B_Sair);
    });
    clica(lista->B_Altera);
    dialogs.verify();
    exec(u"UPDATE korva_pec.preco_frete SET valor_frete = 85.30 WHERE id_preco_frete = 99701"_s);
    EXPECT_EQ(scalar(u"SELECT valor_subtotal FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = 99791"_s), u"106.62"_s);
}

// The period: the start date alone changes nothing until the list is read
// again; the end date takes effect when it is left.
TEST_F(FretesCtrcTest, ThePeriodTakesEffectWhenTheEndDateIsLeft)
{
    frete(99795, u"{\"data_emissao\": \"2026-12-10T00:00:00\"}"_s);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    db::Query& q = *lista->Q_Fretes;
    const auto chaves = [&q] {
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << q.fieldByName(u"ID_FRETE_CTRC"_s).asString();
        return l.join(u' ');
    };
    const QString hoje = u"99701 99702 99705 99706"_s;
    EXPECT_EQ(chaves(), hoje);
    const auto muda = [&](QDateEdit* campo, QDate data) {
        ASSERT_TRUE(campo->isVisible() && campo->isEnabled());
        test::UiDriver::click(campo);
        campo->setDate(data);
        test::UiDriver::click(lista->DBGrid1);
    };
    muda(lista->DateEdit1, QDate(2026, 12, 1));
    EXPECT_EQ(chaves(), hoje);
    muda(lista->DateEdit2, QDate(2026, 12, 15));
    EXPECT_EQ(chaves(), u"99795"_s);
    dialogs.verify();
}

// The only stored invoice of a bill keeps its model too: changed to the
// other one it is refused, and the stored row stays as it was.
TEST_F(FretesCtrcTest, TheOnlyCarriedInvoiceKeepsItsModelWhenAltered)
{
    frete(99797);
    notaTransportada(99797, 99797);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99797));
    naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
        d->PageControl1->setCurrentIndex(2);
        EXPECT_EQ(d->Q_FreteCTRCNota->recordCount(), 1);
        naJanela<TF_Frete_CTRC_Nota>(dialogs, [&](TF_Frete_CTRC_Nota* n) {
            EXPECT_TRUE(n->Panel_NFe->isVisible());
            recusaModelo1A(n, dialogs, u"1191"_s);
        });
        clica(d->B_Altera);
        // The bill itself was not changed: it leaves without a question.
        clica(d->B_Sair);
    });
    clica(lista->B_Altera);
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', modelo_nf, numero_documento), ',') FROM korva_pec.frete_ctrc_nota"
                     " WHERE id_frete_ctrc = 99797"_s),
              u"55/4801"_s);
}

// A generation failing on the second bill of a release (its payer is no
// customer) leaves that bill as it was; the first stays released.
TEST_F(FretesCtrcTest, AReleaseFailingOnItsSecondBillKeepsTheFirstReleased)
{
    frete(99798, u"{\"quempaga\": 1, \"id_entidade_destinatario\": 99702}"_s);
    frete(99799, u"{\"quempaga\": 1, \"id_entidade_destinatario\": 99703}"_s);
    notaTransportada(99798, 99798);
    notaTransportada(99799, 99799);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    seleciona(*lista, {99798, 99799});
    naJanela<TF_Fretes_CTRC_Titulo>(dialogs, [&](TF_Fretes_CTRC_Titulo* t) {
        t->Vencimento_Receber->setDateTime(QDateTime(QDate(2027, 1, 15), QTime()));
        clica(t->B_OK);
    });
    clica(lista->b_liberar_emissao);
    dialogs.verify();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(u"A entidade 99703 que paga o frete não está cadastrada como cliente!"_s))
        << erros.front().toStdString();
    erros.clear();
    EXPECT_EQ(situacao(99798), u"P/1/D"_s);
    EXPECT_EQ(situacao(99799), u"P/0/D"_s);
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.titulo_receber t JOIN korva_pec.frete_ctrc f"
                     "   ON t.sequencial_nota_saida = f.sequencial_nota_saida_frete WHERE f.id_frete_ctrc = 99798),"
                     " (SELECT sequencial_nota_saida_frete IS NULL FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = 99799))"_s),
              u"1|t"_s);
}

// Two users' new bills of one numbering read one number: the one who saves
// later takes the next, and the screen shows it.
TEST_F(FretesCtrcTest, TwoNewBillsOfOneNumberingGetTwoNumbers)
{
    test::ConnPtr outra = database().connect2();
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    QString numero, gravado;
    naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
        db::Query& f = *lista->Q_Fretes;
        numero = f.fieldByName(u"NUMERO_CTRC"_s).asString();
        // The other user saves a bill under the same number first.
        PGresult* r = PQexec(outra.get(),
                             u"INSERT INTO korva_pec.frete_ctrc SELECT (jsonb_populate_record(NULL::korva_pec.frete_ctrc,"
                             " to_jsonb(f) || jsonb_build_object('id_frete_ctrc', 99742, 'numero_ctrc', %1))).*"
                             " FROM korva_pec.frete_ctrc f WHERE f.id_frete_ctrc = 99701"_s.arg(numero).toUtf8().constData());
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        partes(f);
        digita(d->DBEdit22, u"99701"_s);
        test::UiDriver::tab();
        clica(d->B_Grava);
        gravado = f.fieldByName(u"NUMERO_CTRC"_s).asString();
    });
    clica(lista->B_Novo);
    dialogs.verify();
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_EQ(gravado, QString::number(numero.toInt() + 1));
    EXPECT_EQ(scalar(u"SELECT string_agg(numero_ctrc::text, ' ' ORDER BY numero_ctrc) FROM korva_pec.frete_ctrc"
                     " WHERE codigo_empresa = 1 AND numero_ctrc >= %1"_s.arg(numero)),
              numero + u' ' + gravado);
}

// The dialog's groups by the bill's payer, the titles' setting and the cargo
// nature; cancelling stops the release. Under the unified chart a lone cost
// object of the account is taken and locked, and an account with children
// is refused.
TEST_F(FretesCtrcTest, TheTitleDialogShowsTheGroupsOfThePayersSides)
{
    struct Caso {
        const char* nome;
        int titulos;
        const char* frete; // the bill's columns
        bool pagar;
        const char* legenda;
        bool receber, vencimentoPagar;
        int altura; // of the window, as the groups shown ask
    };
    const Caso casos[] = {
        {"affiliated, titles configured", 1, "{\"quempaga\": 0}", true, "Título a Pagar", true, true, 399},
        {"affiliated, the nature makes no payable", 1, "{\"quempaga\": 0, \"id_natureza_carga\": 99702}", false, "", true,
         true, 242},
        {"affiliated, no titles", 0, "{\"quempaga\": 0}", true, "Nota de Entrada", false, false, 242},
        {"outside payer", 1, "{\"quempaga\": 1, \"id_entidade_destinatario\": 99702}", false, "", true, true, 239},
    };
    int id = 99810;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        exec(u"UPDATE korva.config_korva SET gerar_titulo_frete_ctrc = %1"_s.arg(c.titulos));
        frete(id, QString::fromLatin1(c.frete));
        notaTransportada(id, id);
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {id});
        naJanela<TF_Fretes_CTRC_Titulo>(dialogs, [&](TF_Fretes_CTRC_Titulo* t) {
            EXPECT_EQ(t->Panel1->isVisible(), c.pagar);
            if (c.pagar) {
                EXPECT_EQ(t->Panel1->title(), QString::fromUtf8(c.legenda));
            }
            EXPECT_EQ(t->Panel2->isVisible(), c.receber);
            EXPECT_EQ(t->Vencimento_Pagar->isVisible(), c.pagar && c.vencimentoPagar);
            EXPECT_EQ(t->height(), c.altura);
            clica(t->B_Cancela);
        });
        dialogs.expectMessage(u"Processo Cancelado!\rO frete não será impresso."_s, ui::Ok, ui::MsgType::Information);
        clica(lista->b_liberar_emissao);
        dialogs.verify();
        EXPECT_EQ(situacao(id), u"P/0/D"_s);
    }
    exec(u"UPDATE korva.config_korva SET gerar_titulo_frete_ctrc = 0"_s);

    SCOPED_TRACE("the unified chart");
    exec(u"UPDATE korva.config_korva SET plano_contas_unificado = 1"_s);
    exec(u"INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai,"
         " possui_centro_custo) VALUES (99701, 1, 99702, 'RECEITA DE FRETES', NULL, 1),"
         " (99702, 1, 99701, 'DESPESAS COMERCIAIS', NULL, 0), (99704, 1, 99709, 'FRETES', NULL, 1),"
         " (99703, 1, 99703, 'FRETES SOBRE COMPRAS', 99704, 1)"_s);
    ownerExec(u"INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
              " tipo_empenho_financeiro) VALUES (99709, 'FRETES', 99701, 1, 1)"_s);
    exec(u"INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)"
         " VALUES (99701, 99701)"_s);
    frete(99819, u"{\"quempaga\": 1, \"id_entidade_destinatario\": 99702}"_s);
    notaTransportada(99819, 99819);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    seleciona(*lista, {99819});
    naJanela<TF_Fretes_CTRC_Titulo>(dialogs, [&](TF_Fretes_CTRC_Titulo* t) {
        EXPECT_EQ(t->Label_Empenho->text(), u"Conta Contábil"_s);
        EXPECT_EQ(t->Edit4->text(), u"99702"_s);
        EXPECT_EQ(t->Edit2->text(), u"99701"_s);
        EXPECT_EQ(t->L_Edit2->text(), u"EXPEDIÇÃO"_s);
        EXPECT_TRUE(t->Edit2->isReadOnly());
        EXPECT_FALSE(t->b_edit2->isEnabled());
        // An account with children is no account of the unified chart.
        dialogs.expectMessage(u"Conta Contábil Desativada!!"_s, ui::Ok, ui::MsgType::Warning);
        digita(t->Edit4, u"99709"_s);
        test::UiDriver::tab();
        EXPECT_TRUE(t->Edit4->hasFocus());
        digita(t->Edit4, u"99702"_s);
        test::UiDriver::tab();
        dialogs.expectMessage(u"Processo Cancelado!\rO frete não será impresso."_s, ui::Ok, ui::MsgType::Information);
        clica(t->B_Cancela);
    });
    clica(lista->b_liberar_emissao);
    dialogs.verify();
    exec(u"UPDATE korva.config_korva SET plano_contas_unificado = NULL"_s);
    exec(u"DELETE FROM korva_fis.conta_contabil_objeto_custo WHERE codigo_conta_contabil = 99701"_s);
    exec(u"DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil IN (99703, 99704, 99702, 99701)"_s);
    ownerExec(u"DELETE FROM korva_ger.empenho WHERE codigo_empenho = 99709"_s);
}

// Another cargo nature sets the CFOP from the sender's and recipient's
// states; missing states or an unknown payer refuse the exit, the focus
// kept on the nature and the CFOP as it was.
TEST_F(FretesCtrcTest, AnotherCargoNatureSetsTheCfopFromTheStates)
{
    struct Caso {
        const char* nome;
        const char* frete;
        const char* mensagem;
        const char* cfop;
    };
    const Caso casos[] = {
        {"MS to SP", "{\"uf_destinatario\": \"SP\", \"codigo_natureza_operacao\": 5353}", "", "6353"},
        {"MS to MS", "{\"uf_destinatario\": \"MS\"}", "", "5353"},
        {"a pair without a row keeps it", "{\"uf_destinatario\": \"RJ\"}", "", "6353"},
        {"no recipient state", "{\"uf_destinatario\": \"\"}", "U.F. do Destinatário inexistente ou não Informado!", "6353"},
        {"the recipient state a dash", "{\"uf_destinatario\": \"-\"}", "U.F. do Destinatário inexistente ou não Informado!",
         "6353"},
        {"an unknown payer", "{\"quempaga\": 5}", "Tipo de Frete(Pago/A Pagar) não Informado!", "6353"},
    };
    int id = 99820;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        frete(id, QString::fromLatin1(c.frete));
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, id));
        naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
            d->PageControl1->setCurrentIndex(2);
            if (*c.mensagem)
                dialogs.expectMessage(QString::fromUtf8(c.mensagem));
            digita(d->DBNumEdit9, u"99703"_s);
            test::UiDriver::tab();
            EXPECT_EQ(lista->Q_Fretes->fieldByName(u"CODIGO_NATUREZA_OPERACAO"_s).asString(), QString::fromLatin1(c.cfop));
            if (*c.mensagem) {
                EXPECT_TRUE(d->DBNumEdit9->hasFocus());
            }
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            clica(d->B_Sair);
        });
        clica(lista->B_Altera);
        dialogs.verify();
    }
}

// An own NF-e chosen in the search of authorised invoices: its outbound
// invoice, number and key.
TEST_F(FretesCtrcTest, TheOwnInvoiceIsChosenAmongTheAuthorisedNFe)
{
    frete(99831);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99831));
    naJanela<TF_Fretes_CTRC_Detalhe>(dialogs, [&](TF_Fretes_CTRC_Detalhe* d) {
        d->PageControl1->setCurrentIndex(2);
        naJanela<TF_Frete_CTRC_Nota>(dialogs, [&](TF_Frete_CTRC_Nota* n) {
            dialogs.expectModalDriven([&](QWidget* p) {
                auto* pesquisa = qobject_cast<TF_PesquisaGlobal*>(p);
                ASSERT_TRUE(pesquisa);
                ASSERT_TRUE(pesquisa->Query->locate(u"Sequencial"_s, 99702));
                EXPECT_EQ(pesquisa->Query->fieldByName(u"Nota Saida"_s).asString(), u"4802"_s);
                pesquisa->B_OK->click();
            });
            clica(n->b_nota_saida);
            EXPECT_EQ(n->MainTable->fieldByName(u"NUMERO_DOCUMENTO"_s).asString(), u"4802"_s);
            EXPECT_EQ(n->L_Chave->text(), u"50261211222333000181550010000048021100048026"_s);
            clica(n->B_Grava);
        });
        clica(d->B_Adiciona);
        clica(d->B_Sair);
    });
    clica(lista->B_Altera);
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT concat_ws('/', modelo_nf, nota_fiscal_propria, sequencial_nota_saida, numero_documento,"
                     " coalesce(chave_acesso_nfe, '')) FROM korva_pec.frete_ctrc_nota WHERE id_frete_ctrc = 99831"_s),
              u"55/1/99702/4802/"_s);
}

} // namespace fretes_teste
