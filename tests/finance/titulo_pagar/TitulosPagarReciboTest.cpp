// The payment receipts of the payable list on the real database, from its
// "&Recibo": the selection and payment checks, the date dialog of the
// layouts tied to one date, and each layout's pages.
#include "banking/ModeloPagina.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_DataPagamento.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace korva;

namespace titulos_pagar_recibo_teste {

// Presses the list's receipt button and checks what comes up: a refusal, the date dialog, or the
// pages in the preview. The fixture seeds four titles and their payments; a test then picks a
// layout in the settings, opens the list with titles selected and calls recibo. That method turns
// the preview's pages into text, which is searched for fragments or compared with a stored golden
// file. Messages and the date dialog have to be scripted before recibo is called, in the order in
// which they appear.
QString n(double v) { return QString::number(v, 'f', 0); }

// Company k, supplier base + 1 (with bank data) and customer base + 2 paid as
// a payee. Settlement type tipo + 1 pays through the bank, tipo + 2 is a
// compensation that pays nothing. Titles:
//   R1 supplier, 500, paid 300 on 05/12 and 200 on 10/12, settled on 10/12;
//   R2 supplier, 400, paid 100 on 05/12, open;
//   R3 supplier, 250, nothing paid;
//   R4 customer, 80, paid 80 on 05/12, settled.
class TitulosPagarReciboTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The titles' dates are fixed; the list reads them against the server's day.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // Counts the tests of one run, since each gets a new fixture object: the first has company
        // 871, base 8701000 and tipo 87010. Titles use base + 101 and up and payments base + 1 and
        // up, well inside the step of 1000.
        static int k = 0;
        ++k;
        empresa = 870 + k;
        base = 8700000.0 + k * 1000;
        tipo = 87000 + k * 10;
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // Starts without a layout; the tests choose theirs through layout. There is no WHERE, so
        // the settings row is changed whether it was just inserted or was there before.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET recibo_titulo_pagar = 1, imprime_recibo_pagar = NULL,"
                                 " aprovacao_pagamento = 0"));
        const QString e = n(empresa), b = n(base);
        // Here %1 is the company, %2 base, %3 the counter and %4 tipo. The bank comes before its
        // agency and the agency before the account, as each is named by the next. The supplier
        // gets bank, agency and account while the customer gets none, so the layouts meet both
        // kinds of payee. Address, phone and tax number are filled in because receipts print such
        // data, and changing them can change the golden files.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, visualizar_titulo_pagar)"
                 " VALUES (upper(session_user), %2 + 1, 1);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice, endereco, numero, cidade, uf, cep,"
                 " fone, cgc, tipo_pessoa, inscricao_estadual) VALUES (%1, 'FRIGORÍFICO BOM PASTO LTDA', 1, 'RUA DAS PALMEIRAS',"
                 " '120', 'CAMPO GRANDE', 'MS', '79002-000', '(67) 3321-4455', '11444777000161', 'J', '283155110');"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2 + 1, 'D%3', 'Duplicata');"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
                 " VALUES (%2 + 1, upper(session_user));"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1), (%2 + 2, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade,"
                 " endereco, numero, cidade, uf, fone, codigo_banco, codigo_agencia, digito_agencia, conta_corrente,"
                 " digito_conta_corrente) VALUES (%2 + 1, 'TRANSPORTES RIO PARDO LTDA', '45997418000153', 'J', 'A', %2 + 1,"
                 " 'AV. COSTA E SILVA', '880', 'DOURADOS', 'MS', '(67) 3422-1010', 1, '3344', '5', '10203', '7');"
                 "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, cidade, uf,"
                 " id_entidade) VALUES (%2 + 2, 'JOSÉ APARECIDO DA SILVA', '52998224725', 'F', 'RUA SETE', '15',"
                 " 'MARACAJU', 'MS', %2 + 2);"
                 "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL') ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (%2 + 1, 1, '3344');"
                 "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, sequencial_agencia,"
                 " codigo_empresa) VALUES (%2 + 1, '55667', %2 + 1, %1);"
                 "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar)"
                 " VALUES (%4 + 1, 'Cheque', 'B', 1), (%4 + 2, 'Compensação', 'A', 0);")
                 .arg(e, b, QString::number(k), n(tipo)));
        // Titles go in before the payments that name them. The last two arguments add the
        // settlement date, which R2 and R3 go without because they are still open.
        titulo(1, "R1", 500, 1, "data_baixa", "'2026-12-10'");
        titulo(2, "R2", 400, 1);
        titulo(3, "R3", 250, 1);
        titulo(4, "R4", 80, 2, "data_baixa", "'2026-12-05'");
        // Arguments are the payment's number, the title's number, the date, the value and the
        // cheque number.
        pagamento(1, 1, "2026-12-05", 300, 1001);
        pagamento(2, 1, "2026-12-10", 200, 1002);
        pagamento(3, 2, "2026-12-05", 100, 1003);
        pagamento(4, 4, "2026-12-05", 80, 1004);
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = upper(session_user);"
                            "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"));
        // The list is owned by the test body and already destroyed, so the global must not keep
        // its address.
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // favorecido does two jobs: it is the offset of the payee's key and it picks the column. With
    // 2 the key base + 2 goes into codigo_cliente, and with any other value the key goes into
    // codigo_fornecedor. extra names one more column and extraValor gives its value as raw SQL, so
    // a date must bring its own quotes, as in "'2026-12-10'". Left empty, both add nothing, not
    // even the comma.
    void titulo(int i, const char* numero, double valor, int favorecido, const char* extra = "", const char* extraValor = "")
    {
        const bool cliente = favorecido == 2;
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                            " %1, sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original,"
                            " data_vencimento, valor, codigo_indice, origem, usuario_criacao, situacao_aprovacao%2)"
                            " VALUES (%3, %4, %4, %5, %6 + 1, '%7', '2026-11-20', '2026-12-10', '2026-12-10', %8, 1, 'D',"
                            " upper(session_user), 'N'%9)")
                 .arg(cliente ? QStringLiteral("codigo_cliente") : QStringLiteral("codigo_fornecedor"),
                      *extra ? QStringLiteral(", ") + QLatin1String(extra) : QString(), n(base + 100 + i), n(empresa),
                      n(base + favorecido), n(base), QLatin1String(numero), QString::number(valor, 'f', 2),
                      *extraValor ? QStringLiteral(", ") + QLatin1String(extraValor) : QString()));
    }

    // Writes two rows under the same key base + i: the bank movement, which carries the cheque
    // number as its document, and the payment that points to it. The movement comes first for that
    // reason. Gross and net value are equal, so no discount or interest enters the totals. The
    // title is given by its small number: 1 stands for key base + 101.
    void pagamento(int i, int titulo, const char* data, double valor, int cheque)
    {
        const QString b = n(base), v = QString::number(valor, 'f', 2);
        exec(QStringLiteral("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
                            " codigo_especie_movimento, documento, data, valor, codigo_empresa)"
                            " VALUES (%1 + %2, %1 + 1, 'CHQ', '%3', '%4', %5, %6);"
                            "INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar,"
                            " sequencial_movimento_bancario, data, codigo_tipo_baixa, moeda_pagamento, valor_bruto, valor_liquido)"
                            " VALUES (%1 + %2, %1 + 100 + %7, %1 + %2, '%4', %8 + 1, 1, %5, %5);")
                 .arg(b, QString::number(i), QString::number(cheque), QLatin1String(data), v, n(empresa),
                      QString::number(titulo), n(tipo)));
    }

    // An empty text stores NULL, not an empty string. The setting is looked up when a receipt is
    // asked for: a test below changes it under an open list and gets the new layout.
    void layout(const QString& valor)
    {
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET imprime_recibo_pagar = %1")
                      .arg(valor.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + valor + QLatin1Char('\'')));
    }

    // The list with every status on, the titles of these numbers selected and
    // the cursor on the first of them (or on cursor when given).
    std::unique_ptr<TF_Titulo_Pagar> abreLista(const QStringList& numeros, const QString& cursor = {})
    {
        // The caller keeps the window alive and the global merely points to it, so a second list
        // may be opened only after the global is meant to move on to it.
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista.get();
        lista->show();
        lista->Combo_Empresa->setKeyValue(empresa);
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        // click() toggles a check box, so one that is already on is left alone; clicking it would
        // hide the titles of that status. This has to happen before the search, which reads the
        // boxes.
        for (QCheckBox* c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
            if (!c->isChecked())
                c->click();
        lista->B_Pesquisa->click();
        db::Query& q = *lista->Q_TituloPagar;
        lista->DBGrid1->setFocus();
        // locate moves the cursor and the row under it is then marked, so the marks add up while
        // the cursor ends on the last title.
        for (const QString& numero : numeros) {
            EXPECT_TRUE(q.locate(QStringLiteral("NUMERO_TITULO"), numero)) << numero.toStdString();
            lista->DBGrid1->setCurrentRowSelected(true);
        }
        // An explicit cursor wins, otherwise the first selected title is used. For R1 and R2 the
        // loop ends on R2 and this goes back to R1. With no titles and the cursor "R1", the list
        // stands on R1 with nothing marked, which is the case of the first refusal.
        const QString onde = cursor.isEmpty() && !numeros.isEmpty() ? numeros.first() : cursor;
        if (!onde.isEmpty()) {
            EXPECT_TRUE(q.locate(QStringLiteral("NUMERO_TITULO"), onde));
        }
        return lista;
    }

    // "&Recibo" on the list, the preview's pages as a model (empty when none showed).
    QString recibo(TF_Titulo_Pagar& lista, test::ScriptedDialogs& dialogs, bool preview = true)
    {
        // The text is built while the preview is open and returned after it has closed. The
        // preview is scripted here, after whatever the caller has queued, which matches a date
        // dialog that comes up before the pages. With preview false no window is scripted and the
        // result stays empty.
        QString modelo;
        if (preview)
            dialogs.expectModal([&](QWidget* w) {
                auto* p = qobject_cast<TF_Preview*>(w);
                EXPECT_TRUE(p);
                if (p)
                    modelo = test::modeloPaginas(p->ppViewer1->pages());
                return 0;
            });
        EXPECT_TRUE(lista.B_Recibo->isVisible() && lista.B_Recibo->isEnabled());
        lista.B_Recibo->click();
        dialogs.verify();
        return modelo;
    }

    // The date dialog: the date it proposes, then the date typed and OK (empty: cancel).
    static void dataDialogo(test::ScriptedDialogs& dialogs, QString& proposta, const QString& data, bool ok = true)
    {
        // The handler runs later, during recibo, when this function has already returned. data and
        // ok are therefore copied, while proposta is a reference and must stay alive in the caller
        // until then. The handler returns nothing and ends the dialog by pressing one of its
        // buttons.
        dialogs.expectModalDriven([&proposta, data, ok](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_DataPagamento*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return;
            // Read before the text is replaced, so it is the date that the dialog came up with.
            proposta = d->data_pagamento->text();
            d->data_pagamento->setText(data);
            ui::SpeedButton* b = ok ? d->B_OK : d->B_Cancela;
            EXPECT_TRUE(b->isVisible() && b->isEnabled());
            b->click();
        });
    }

    void golden(QString modelo, const QString& nome)
    {
        // The first four digits of base change with the test's position in the run, so they are
        // masked before the comparison: title key 8701101 becomes "<base>101" in the first test
        // and also in the second, where it was 8702101.
        modelo.replace(n(base).left(4), QStringLiteral("<base>"));
        test::expectGoldenIn(test::goldenDir(QStringLiteral("finance")), nome, modelo.toUtf8());
    }

    double empresa = 0, base = 0, tipo = 0;
};

// Refusals only: none of these cases may reach the preview, so recibo is called without one and
// has to return an empty text.
TEST_F(TitulosPagarReciboTest, TheReceiptWantsSelectedTitlesAPaymentDateAndSomethingPaid)
{
    // An empty cursor leaves the list on the first selected title. In the second case two titles
    // are marked, but the cursor stands on R3, which is not one of them, and the answer is the
    // same as with nothing marked.
    struct Caso {
        const char* nome;
        const char* layout;
        QStringList selecionados;
        const char* cursor;
        const char* mensagem;
        ui::MsgType tipo;
    } casos[] = {
        {"nothing selected", "LAYOUT_B", {}, "R1", "ATENÇÃO: É necessário selecionar o(s) Título(s) !",
         ui::MsgType::Information},
        {"cursor off the selection", "LAYOUT_B", {"R1", "R2"}, "R3", "ATENÇÃO: É necessário selecionar o(s) Título(s) !",
         ui::MsgType::Information},
        {"no payment for the date dialog", "LAYOUT_C", {"R3"}, "", "Não existe Pagamento nesta data!",
         ui::MsgType::Warning},
        {"nothing paid to the payee", "LAYOUT_B", {"R3"}, "", "Não existe pagamento para o título R3!",
         ui::MsgType::Warning},
        {"nothing paid, layout F", "LAYOUT_F", {"R3"}, "", "Não existe pagamento para o título R3!",
         ui::MsgType::Warning},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case stores its layout and opens its own list, so marks do not carry over to the
        // next one.
        layout(QString::fromLatin1(c.layout));
        auto lista = abreLista(c.selecionados, QString::fromLatin1(c.cursor));
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, c.tipo);
        EXPECT_EQ(recibo(*lista, dialogs, false), QString());
    }

    // The dialog of layout C: an empty date is refused and ends as cancelled; so does Cancel.
    layout(QStringLiteral("LAYOUT_C"));
    auto lista = abreLista({QStringLiteral("R1")});
    {
        test::ScriptedDialogs dialogs;
        QString proposta;
        // Types an empty date and presses OK. The error message is queued after the dialog because
        // it answers that OK.
        dataDialogo(dialogs, proposta, QString());
        dialogs.expectMessage(QStringLiteral("Informe uma data válida !"), ui::Ok, ui::MsgType::Error);
        recibo(*lista, dialogs, false);
        // R1 was paid on 05/12 and on 10/12, and the later date is the one proposed.
        EXPECT_EQ(proposta, QStringLiteral("10/12/2026"));
    }
    {
        test::ScriptedDialogs dialogs;
        QString proposta;
        // A valid date is typed but Cancel is pressed, so neither a message nor a preview is
        // scripted.
        dataDialogo(dialogs, proposta, QStringLiteral("05/12/2026"), false);
        recibo(*lista, dialogs, false);
    }
}

// The three receipts come from one open list with the same selection, so just the layout and the
// confirmed date differ between them. The order matters: layout B takes over the date that the
// layout C receipt before it has left behind.
TEST_F(TitulosPagarReciboTest, LayoutCPrintsWhatWasPaidOnTheConfirmedDateAndLayoutBKeepsThatDate)
{
    layout(QStringLiteral("LAYOUT_C"));
    auto lista = abreLista({QStringLiteral("R1"), QStringLiteral("R2")});
    test::ScriptedDialogs dialogs;
    QString proposta;
    dataDialogo(dialogs, proposta, QStringLiteral("05/12/2026"));
    const QString c = recibo(*lista, dialogs);
    // The proposal is the latest payment date of the whole selection: 10/12 from R1, although R2
    // was last paid on 05/12.
    EXPECT_EQ(proposta, QStringLiteral("10/12/2026"));
    // 300 of R1 and 100 of R2 on the fifth; the later 200 is not on it.
    EXPECT_TRUE(c.contains(QStringLiteral("10pt bold \"400,00\""))) << c.toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("8pt \"R1, R2\""))) << c.toStdString();
    golden(c, QStringLiteral("recibo_pagar_layout_c.txt"));

    // Layout B from the same list: the dialog's date is still the fifth.
    layout(QStringLiteral("LAYOUT_B"));
    // No date dialog is scripted this time, as layout B does not ask for one.
    const QString b = recibo(*lista, dialogs);
    EXPECT_TRUE(b.contains(QStringLiteral("CAMPO GRANDE, 5 de Dezembro de 2026"))) << b.toStdString();
    golden(b, QStringLiteral("recibo_pagar_layout_b.txt"));

    // The later date: only R1 was paid on it, its last payment on the settlement day.
    layout(QStringLiteral("LAYOUT_C"));
    // The same dialogs object is used again, since the earlier scripts have been used up.
    dataDialogo(dialogs, proposta, QStringLiteral("10/12/2026"));
    const QString dia10 = recibo(*lista, dialogs);
    EXPECT_TRUE(dia10.contains(QStringLiteral("10pt bold \"200,00\""))) << dia10.toStdString();
    EXPECT_TRUE(dia10.contains(QStringLiteral("8pt \"R1\""))) << dia10.toStdString();
    EXPECT_FALSE(dia10.contains(QStringLiteral("R2"))) << dia10.toStdString();
    // The payment is called final because it is the last one and falls on the settlement day,
    // though it covers only 200 of the 500; the other 300 were paid earlier.
    EXPECT_TRUE(dia10.contains(QStringLiteral("\"referente ao pagamento final do(s):\""))) << dia10.toStdString();
    EXPECT_TRUE(dia10.contains(QStringLiteral("\"Cheque Nº 1002 do Banco 1 - BANCO DO BRASIL\""))) << dia10.toStdString();
}

TEST_F(TitulosPagarReciboTest, EachLayoutPrintsThePayeesOfTheSelection)
{
    // R1 settled and R2 open give two receipts of the supplier; R4's customer has no bank data.
    const QStringList todos = {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R4")};
    // OUTRO is not the name of a layout tested here; it stands for a value that leads to the
    // standard receipt.
    const struct {
        const char* layout;
        const char* golden;
    } casos[] = {
        {"LAYOUT_E", "recibo_pagar_layout_e.txt"},
        {"LAYOUT_F", "recibo_pagar_layout_f.txt"},
        {"OUTRO", "recibo_pagar_padrao.txt"},
    };
    // Builds the day in the words the pages use, without a leading zero: 16 de Dezembro de 2026
    // for the server's day set in SetUp. It is replaced by a mark below, so the golden files do
    // not depend on that day.
    const QString hoje = QStringLiteral("%1 de %2 de %3")
                             .arg(DataServidor().date().day())
                             .arg(NomeMes(DataServidor().date().month()))
                             .arg(DataServidor().date().year());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        layout(QString::fromLatin1(c.layout));
        auto lista = abreLista(todos);
        test::ScriptedDialogs dialogs;
        QString modelo = recibo(*lista, dialogs);
        // Has to come before golden, which compares the text as it receives it.
        modelo.replace(hoje, QStringLiteral("<hoje>"));
        golden(modelo, QString::fromLatin1(c.golden));
    }
}

// A caller that lists its payment transactions' values ('S'): each title its
// own receipt row with what the transactions pay of it, and of the payments
// only those the transactions made.
TEST_F(TitulosPagarReciboTest, ATransactionsListPrintsWhatItsTransactionsPaid)
{
    layout(QStringLiteral("LAYOUT_B"));
    // Transaction 7 pays 300 of R1 and 100 of R2 by payments 1 and 3; transaction 8, not listed, 200 of R1.
    exec(QStringLiteral("INSERT INTO korva_fin.temp_transacao_titulo_pagar (id_transacao_titulo_pagar, sequencial_titulo_pagar,"
                        " valor_liquido) VALUES (7, %1 + 101, 300), (7, %1 + 102, 100), (8, %1 + 101, 200);"
                        "INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_titulo_pagar,"
                        " id_pagamento_titulo) VALUES (%1 + 1, 7, %1 + 1), (%1 + 2, 7, %1 + 3), (%1 + 3, 8, %1 + 2)")
             .arg(n(base)));
    // These numbered lists are filled by global functions and are not part of the window. Both are
    // emptied first, so that transaction 7 is their only entry.
    LimpaClausulaIn(99);
    LimpaClausulaIn(12);
    InsereClausulaIn(99, 7);
    InsereClausulaIn(12, 7);
    // With "N" the rows carry title key 0 and the paid value takes in every payment of both
    // titles: 300 + 200 + 100 = 600. With "S" each row has its title's key, and only payments 1
    // and 3 count: 300 + 100 = 400. The 200 that transaction 8 paid of R1 must not appear in
    // either figure of the second case.
    const struct Caso {
        const char* lista;
        const char* linhas; // title key - base: net value, the open R2 first
        double pago;
    } casos[] = {
        {"N", "0:300 0:500", 600},
        {"S", "102:100 101:300", 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        auto lista = abreLista({QStringLiteral("R1"), QStringLiteral("R2")});
        // Set on the global date form after the list is open and before the receipt button is
        // pressed, since the receipt is built according to this value.
        F_Titulo_Pagar_DataPagamento->v_lista_valor_liquidado = QString::fromLatin1(c.lista);
        test::ScriptedDialogs dialogs;
        const QString modelo = recibo(*lista, dialogs);
        EXPECT_FALSE(modelo.isEmpty());
        // The preview has closed by now, but the queries behind the receipt are still open, so
        // their rows can be compared directly and not just through the printed pages.
        db::Query& r = *F_Titulo_Pagar_DataPagamento->Q_Recibo;
        QStringList linhas;
        for (r.first(); !r.eof(); r.next()) {
            // Key 0 is kept as it is, because taking base from it would give a large negative
            // number.
            const double chave = r.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
            linhas << QStringLiteral("%1:%2").arg(chave == 0 ? QStringLiteral("0") : n(chave - base),
                                                   QString::number(r.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat()));
        }
        EXPECT_EQ(linhas.join(u' '), QString::fromLatin1(c.linhas));
        EXPECT_EQ(F_Titulo_Pagar_DataPagamento->Q_Pagamento->fieldByName(QStringLiteral("VALOR_PAGO")).asFloat(), c.pago);
    }
}

// Five payments of R5 on one date: layout C lists four of them in each copy,
// layout D all five in its one copy, each marked with its value; R6, settled
// by its only payment on its date, is paid in total.
TEST_F(TitulosPagarReciboTest, LayoutCShowsFourOfFivePaymentsOnTheDateAndLayoutDAllOfThem)
{
    titulo(5, "R5", 1000, 1, "data_baixa", "'2026-12-15'");
    // Payments 11 to 15 with cheques 2001 to 2005, 200 each, which adds up to the title's 1000.
    // The numbers start at 11 to stay clear of the four payments from SetUp.
    for (int i = 0; i < 5; ++i)
        pagamento(11 + i, 5, "2026-12-15", 200, 2001 + i);
    titulo(6, "R6", 150, 1, "data_baixa", "'2026-12-20'");
    pagamento(16, 6, "2026-12-20", 150, 2006);
    // linhas counts both copies: four lines twice make 8 in layout C, five lines once make 5 in
    // layout D, and R6's single line twice makes 2. The value printed for R5 is 1.000,00 in both
    // layouts, so the payment that layout C does not list is still part of its total.
    const struct Caso {
        const char* layout;
        const char* numero;
        const char* data;
        int linhas; // payment lines printed, both copies together
        const char* frase;
        const char* valor;
    } casos[] = {
        {"LAYOUT_C", "R5", "15/12/2026", 8, "referente ao pagamento final do(s):", "1.000,00"},
        {"LAYOUT_D", "R5", "15/12/2026", 5, "referente ao pagamento final do(s):", "1.000,00"},
        {"LAYOUT_C", "R6", "20/12/2026", 2, "referente ao pagamento total do(s):", "150,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.layout), QLatin1String(c.numero)).toStdString());
        layout(QString::fromLatin1(c.layout));
        auto lista = abreLista({QString::fromLatin1(c.numero)});
        test::ScriptedDialogs dialogs;
        QString proposta;
        dataDialogo(dialogs, proposta, QString::fromLatin1(c.data));
        const QString modelo = recibo(*lista, dialogs);
        // The payments of the selected title fall on a single date, so the proposal already equals
        // the date that is typed.
        EXPECT_EQ(proposta, QString::fromLatin1(c.data));
        // The text is a prefix that matches cheques 2001 to 2006, while those from SetUp begin
        // with 100 and are not counted.
        EXPECT_EQ(modelo.count(QStringLiteral("Cheque Nº 200")), c.linhas) << modelo.toStdString();
        EXPECT_TRUE(modelo.contains(QLatin1String(c.frase))) << modelo.toStdString();
        EXPECT_TRUE(modelo.contains(QStringLiteral("10pt bold \"%1\"").arg(QLatin1String(c.valor)))) << modelo.toStdString();
        // Only a title with several payments in the list marks each with its value.
        EXPECT_EQ(modelo.count(QStringLiteral(" no valor de R$200,00")), c.numero[1] == '5' ? c.linhas : 0)
            << modelo.toStdString();
    }
}

} // namespace titulos_pagar_recibo_teste
