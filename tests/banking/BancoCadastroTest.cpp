// The bank register as the modality form's "Cadastrar Bancos" opens it: the
// browse form, the bank's edit form and its tabs, driven by their buttons.
#include "banking/banco/U_Banco.h"
#include "banking/banco/U_Banco_Detalhe.h"
#include "banking/banco/U_Banco_Detalhe_Extrato_Bancario.h"
#include "banking/banco/U_Copia_Config_Boleto.h"
#include "banking/banco/U_Detalhe_Banco_Cheque.h"
#include "banking/banco/U_TipoCodBar.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace korva;

namespace {

// Banks 237 (an account with an approved boleto), 341 with a default type of five
// code fields, 104 without accounts; two financial products, one linked to 341;
// a credit and a debit bank history.
class BancoCadastroTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Banks are updated on conflict, so their names and home pages return to these values, but
        // other columns of an existing row stay as they are. The tipo 0 fields of type 97001
        // follow each other without gaps: positions 1-3, 4, 5, 6-9 and 10-19. Its sixth row has
        // tipo 1, so the type has six fields while its highest ordem is 5; the tests below rely on
        // both numbers.
        ownerExec(QStringLiteral(R"sql(
DELETE FROM korva_fin.config_boleto; DELETE FROM korva_fin.tipo_codbar; DELETE FROM korva_fin.banco_produto_financeiro;
DELETE FROM korva_fin.historico_conciliacao_extrato;
INSERT INTO korva_fin.banco (codigo_banco, nome, home_page) VALUES (237, 'BRADESCO', 'www.bradesco.com.br'),
  (341, 'ITAÚ', 'www.itau.com.br'), (104, 'CAIXA', NULL) ON CONFLICT (codigo_banco) DO UPDATE SET nome = EXCLUDED.nome,
  home_page = EXCLUDED.home_page;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (97001, 237, '1234')
  ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, sequencial_agencia) VALUES (97001, '5566', 97001)
  ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (1, 97001, 1)
  ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
  VALUES (97001, 341, 'ITAÚ CARTEIRA 109', 1);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, posicao, tamanho, tipo)
  VALUES (97001, 97001, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0), (97002, 97001, 2, 'Moeda', 'MOEDA', 4, 1, 0),
         (97003, 97001, 3, 'DV', 'DIGITO_CODIGO_BARRA', 5, 1, 0), (97004, 97001, 4, 'Fator', 'FATOR_VENCIMENTO', 6, 4, 0),
         (97005, 97001, 5, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0), (97006, 97001, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 1);
INSERT INTO korva_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (97001, 'DESCONTO DE DUPLICATAS'),
  (97002, 'CONTA GARANTIDA') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)
  VALUES (97001, 97001, 341);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('C97', 'CRÉDITO', 'C'),
  ('D97', 'DÉBITO', 'D') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)
  VALUES (97001, 'DEPÓSITO', 'C97'), (97002, 'TARIFA', 'D97') ON CONFLICT DO NOTHING;
)sql"));
    }

    // Types into a field as a user would: enter it, replace its text, leave it. The control must
    // be visible, so a test first brings up the tab that holds it. A failed ASSERT returns from
    // this helper alone and the test goes on.
    static void digita(QWidget* d, QWidget* e, const QString& texto)
    {
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled());
        ui::setActiveControl(d, e);
        if (auto* l = qobject_cast<QLineEdit*>(e))
            l->selectAll();
        test::UiDriver::type(texto, e);
        // Leaving the field is part of the helper, because lookups and checks done on exit must
        // have run before the caller looks at the result.
        ui::setActiveControl(d, nullptr);
    }
    // Refuses a hidden or disabled button, which click() by itself would not report. The click
    // returns after the modal forms it opened have closed, so their handlers and messages must be
    // registered before this call.
    static void clica(QAbstractButton* b)
    {
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << (b ? b->objectName().toStdString() : "");
        b->click();
    }
    // Uses EXPECT because a function that returns a value cannot use ASSERT. A null result is
    // passed on, and clica then reports it without touching it.
    template <typename T>
    static T* filho(QWidget* w, const char* nome)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_TRUE(c) << nome;
        return c;
    }

    // The list of banks, with the detail of Banco opened by "&Altera" (0: "&Novo"); Passo drives it.
    void noDetalhe(test::ScriptedDialogs& dialogs, int Banco, std::function<void(TF_Banco_Detalhe&, TF_Banco&)> Passo)
    {
        TF_Banco lista;
        lista.show();
        // The handler captures by reference and runs inside the click on B_Altera or B_Novo below,
        // while lista, Banco and Passo are still alive.
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Banco_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (d)
                Passo(*d, lista);
            // A step that saved with B_Grava may have closed the form already; one that only
            // looked at it leaves it open, and B_Sair ends the modal loop here.
            if (d && d->isVisible())
                d->B_Sair->click();
            return 0;
        });
        if (Banco) {
            // The cursor of the list decides which bank B_Altera opens, so the row is located
            // before the click.
            ASSERT_TRUE(lista.Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), Banco));
            clica(lista.B_Altera);
        } else {
            clica(lista.B_Novo);
        }
        lista.close();
    }
};

// Identification, defaults and the values a bank row keeps, one case a row.
TEST_F(BancoCadastroTest, TheBankRowKeepsItsLockDefaultsAndCode)
{
    // One row of the table: which bank to open, whether its identification may be edited, what to
    // type and what must be stored. A null digita means look and leave without saving.
    struct Caso {
        const char* nome;
        int banco; // 0: a new bank
        bool identificacao; // code and name editable
        std::function<void(TF_Banco_Detalhe&)> digita;
        const char* salvo; // the stored row, read back; empty: not saved
    } casos[] = {
        {"an approved account locks 237", 237, false, nullptr, ""},
        {"341 without approvals", 341, true, nullptr, ""},
        {"a new bank: the typed code of a bank brings its name, 0 is stored as 1, letters stay out of the ISPB", 0, true,
         [](TF_Banco_Detalhe& d) {
             // Code 341 belongs to a bank, so leaving the field fills in its name and home page.
             // Code 655 belongs to none, and typing it next must clear the name again instead of
             // keeping ITAÚ.
             digita(&d, d.DBEdit1, QStringLiteral("341"));
             EXPECT_EQ(d.MainTable->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ITAÚ"));
             EXPECT_EQ(d.MainTable->fieldByName(QStringLiteral("HOME_PAGE")).asString(), QStringLiteral("www.itau.com.br"));
             digita(&d, d.DBEdit1, QStringLiteral("655"));
             EXPECT_TRUE(d.MainTable->fieldByName(QStringLiteral("NOME")).isNull());
             digita(&d, d.DBEdit2, QStringLiteral("BANCO VOTORANTIM"));
             // The 0 typed here must come back as 1, the third value of the expected row.
             digita(&d, d.findChild<QWidget*>(QStringLiteral("DBEdit8")), QStringLiteral("0"));
             d.PageControl1->setCurrentIndex(0);
             // Without its letters the text is 123456789, nine digits; the expected row holds the
             // first eight, 12345678.
             digita(&d, d.edtCodigoISPB, QStringLiteral("12a34b56c78d9"));
         },
         "655|BANCO VOTORANTIM|1|12345678|CNAB 240|4|BOM PARA ||0|B|T"},
        {"a code changed by the old code, the name of no bank", 104, true,
         [](TF_Banco_Detalhe& d) { digita(&d, d.DBEdit1, QStringLiteral("105")); }, "105||1||||||||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Made anew for each case, so expectations of one case cannot be met by the dialogs of
        // another.
        test::ScriptedDialogs dialogs;
        noDetalhe(dialogs, c.banco, [&](TF_Banco_Detalhe& d, TF_Banco&) {
            // identificacao says editable and readOnly says the opposite, hence the negation. The
            // three controls are locked and released together: locked for 237, open for the other
            // banks.
            EXPECT_EQ(!d.DBEdit1->readOnly(), c.identificacao);
            EXPECT_EQ(!d.DBEdit2->readOnly(), c.identificacao);
            EXPECT_EQ(d.ckbBancoCorrespondente->isEnabled(), c.identificacao);
            // Defaults are checked on the new bank before anything is typed, since the typing
            // below changes the same record.
            if (c.banco == 0) {
                db::Query& q = *d.MainTable;
                EXPECT_EQ(q.fieldByName(QStringLiteral("LEIAUTE_PAGFOR")).asString(), QStringLiteral("CNAB 240"));
                EXPECT_EQ(q.fieldByName(QStringLiteral("LINHA_ANO")).asString(), QStringLiteral("0"));
                EXPECT_TRUE(q.fieldByName(QStringLiteral("LINHA_VENCIMENTO")).isNull());
            }
            if (c.digita) {
                c.digita(d);
                clica(d.B_Grava);
            }
        });
        // An empty string marks a case that saves nothing, so there is no row to compare.
        if (*c.salvo) {
            // The code comes from the expected row, not from c.banco: the last case opens 104 but
            // must be found as 105, and a new bank has 0 there.
            const QString codigo = QString::fromLatin1(c.salvo).section(u'|', 0, 0);
            // concat writes NULL as empty text, so the eleven columns give ten bars whatever is
            // null. In the row of 655, the 4 is ano_quantidade_casas and the gap after "BOM PARA "
            // is linha_vencimento, still null. In the row of 105, the second place is empty
            // because the old name was cleared.
            EXPECT_EQ(scalar(QStringLiteral("SELECT concat(codigo_banco, '|', nome, '|', numero_inicial_remessa_pagfor, '|',"
                                            " codigo_ispb, '|', leiaute_pagfor, '|', ano_quantidade_casas, '|',"
                                            " descricao_vencimento, '|', linha_vencimento, '|', linha_valor, '|',"
                                            " tipo_numeracao_boleto, '|', numero_documento_boleto)"
                                            " FROM korva_fin.banco WHERE codigo_banco = %1")
                                 .arg(codigo)),
                      QString::fromUtf8(c.salvo));
        }
        dialogs.verify();
    }
    // Together with the row found under 105, this shows that the bank was renumbered and not
    // copied.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.banco WHERE codigo_banco = 104")), QStringLiteral("0"));
}

// Bar-code types: one default a bank, a new field's order and kind, the field name checked.
TEST_F(BancoCadastroTest, ATypeAndItsFieldsAreDefinedWithOneDefaultAndRealColumns)
{
    test::ScriptedDialogs dialogs;
    noDetalhe(dialogs, 341, [&](TF_Banco_Detalhe& d, TF_Banco&) {
        // The tab must be the current one, because clica rejects buttons on a hidden page.
        d.PageControl1->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("TabTiposCodBar")));
        EXPECT_EQ(d.Q_TipoCodBar->recordCount(), 1);
        // A second default is refused and stays in edit; unchecked it is stored.
        dialogs.expectModal([&](QWidget* w) {
            auto* t = qobject_cast<TF_TipoCodBar*>(w);
            EXPECT_TRUE(t);
            if (!t)
                return 0;
            digita(t, t->DBEdit1, QStringLiteral("ITAÚ CONCESSIONÁRIAS"));
            // The first click checks the box and the save is refused, since 97001 is already the
            // default of 341. The second click unchecks it, and the same record is saved without
            // being typed again.
            clica(filho<QAbstractButton>(t, "ckbPadrao"));
            clica(t->B_Grava);
            EXPECT_TRUE(t->isVisible());
            EXPECT_EQ(t->MainTable->state(), db::DatasetState::Insert);
            clica(filho<QAbstractButton>(t, "ckbPadrao"));
            clica(t->B_Grava);
            return 0;
        });
        // Registered after the form's handler but before the click that opens the form: the
        // message appears while that handler is running.
        dialogs.expectMessage(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                              ui::Ok, ui::MsgType::Information);
        clica(filho<QAbstractButton>(&d, "btnTipoAdiciona"));
        // The old default keeps its 1 and the new type is stored with 0, so the refused attempt
        // left no second default behind.
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('|', descricao, codigo_barra_padrao), ';' ORDER BY descricao)"
                                        " FROM korva_fin.tipo_codbar WHERE codigo_banco = 341")),
                  QStringLiteral("ITAÚ CARTEIRA 109|1;ITAÚ CONCESSIONÁRIAS|0"));
        // The default type gets a sixth code field; an invalid column is refused on leaving and on saving.
        ASSERT_TRUE(d.Q_TipoCodBar->locate(QStringLiteral("ID_TIPO_CODBAR"), 97001));
        dialogs.expectModal([&](QWidget* w) {
            auto* t = qobject_cast<TF_TipoCodBar*>(w);
            EXPECT_TRUE(t);
            if (!t)
                return 0;
            EXPECT_EQ(t->Q_Config_Boleto->recordCount(), 6);
            // The field form opens from inside the type form, so its handler is registered within
            // the outer handler, ahead of the click on btnAdiciona.
            dialogs.expectModal([&](QWidget* w2) {
                auto* c = qobject_cast<TF_Config_Boleto*>(w2);
                EXPECT_TRUE(c);
                if (!c)
                    return 0;
                db::Query& f = *c->MainTable;
                // The new ordem is one past the highest, 5 + 1 = 6. Counting the rows would give
                // 7, because the tipo 1 row is among the six.
                EXPECT_EQ(f.fieldByName(QStringLiteral("ORDEM")).asString(), QStringLiteral("6"));
                EXPECT_EQ(f.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("0"));
                // This value is refused twice, once when digita leaves the field and once when
                // B_Grava is clicked, which is why the same message is expected two times below.
                // The form has to stay open for the correction.
                digita(c, c->DBEdit2, QStringLiteral("campo_que_nao_ha"));
                clica(c->B_Grava);
                EXPECT_TRUE(c->isVisible());
                digita(c, c->DBEdit2, QStringLiteral("nosso_numero"));
                // The name typed in small letters is accepted in capitals and also fills the
                // description, which was not typed.
                EXPECT_EQ(f.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("NOSSO_NUMERO"));
                // Position 20 is the first free one after the value field, which takes 10 to 19.
                digita(c, c->findChild<QWidget*>(QStringLiteral("DBEdit4")), QStringLiteral("20"));
                digita(c, c->findChild<QWidget*>(QStringLiteral("DBEdit5")), QStringLiteral("8"));
                clica(c->B_Grava);
                return 0;
            });
            dialogs.expectMessage(QStringLiteral("Nome de Campo Inválido!"), ui::Ok, ui::MsgType::Error);
            dialogs.expectMessage(QStringLiteral("Nome de Campo Inválido!"), ui::Ok, ui::MsgType::Error);
            clica(t->btnAdiciona);
            // The type form's own list must show the new field at once: six rows before, seven
            // now.
            EXPECT_EQ(t->Q_Config_Boleto->recordCount(), 7);
            clica(t->B_Sair);
            return 0;
        });
        clica(filho<QAbstractButton>(&d, "btnTipoModifica"));
    });
    dialogs.verify();
    // concat_ws drops a NULL together with its separator, so a column left null would shorten this
    // text and fail the comparison.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', ordem, nome_campo, posicao, tamanho, tipo) FROM korva_fin.config_boleto"
                                    " WHERE id_tipo_codbar = 97001 AND ordem = 6")),
              QStringLiteral("6|NOSSO_NUMERO|20|8|0"));
}

// Copying a type: twice to the same bank, never the default mark, and rolled back whole on a failure;
// deleting it asks about its fields first and removes them at once.
TEST_F(BancoCadastroTest, ATypeIsCopiedWholeOrNotAtAllAndItsFieldsGoFirst)
{
    // Copies the type under the cursor to the bank destino. With a mensagem the copy is expected
    // to end in a message that starts with that text; without one, no message is announced.
    const auto copia = [&](test::ScriptedDialogs& dialogs, TF_Banco_Detalhe& d, const QString& destino,
                           const QString& mensagem = {}) {
        // destino is captured by value and the rest by reference; the handler runs within the
        // click on btnCopiaTipo, before this lambda returns.
        dialogs.expectModal([&, destino](QWidget* w) {
            auto* c = qobject_cast<TF_Copia_Config_Boleto*>(w);
            EXPECT_TRUE(c);
            if (!c)
                return 0;
            // The labels name the source, so each copy also proves that the form was opened for
            // type 97001 of bank 341.
            EXPECT_EQ(c->L_BancoOrigem->text(), QStringLiteral("341 - ITAÚ"));
            EXPECT_EQ(c->L_TipoCodBarOrigem->text(), QStringLiteral("97001 - ITAÚ CARTEIRA 109"));
            digita(c, c->edtBanco, destino);
            clica(c->B_OK);
            return 0;
        });
        if (!mensagem.isEmpty())
            dialogs.expectMessageStartingWith(mensagem);
        clica(d.btnCopiaTipo);
    };
    // Lists the copies, leaving out the source type. Fields are counted only where their
    // codigo_banco equals that of their type, so a field copied without the target bank's code
    // would lower the count.
    const QString tipos = QStringLiteral("SELECT string_agg(concat(t.codigo_banco, '|', t.descricao, '|', t.codigo_barra_padrao, '|',"
                                         " (SELECT count(*) FROM korva_fin.config_boleto c WHERE c.id_tipo_codbar = t.id_tipo_codbar"
                                         " AND c.codigo_banco = t.codigo_banco)), ';' ORDER BY t.id_tipo_codbar)"
                                         " FROM korva_fin.tipo_codbar t WHERE t.id_tipo_codbar <> 97001");
    test::ScriptedDialogs dialogs;
    noDetalhe(dialogs, 341, [&](TF_Banco_Detalhe& d, TF_Banco&) {
        d.PageControl1->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("TabTiposCodBar")));
        copia(dialogs, d, QStringLiteral("341"));
        copia(dialogs, d, QStringLiteral("341"));
        // Each copy has six fields, the tipo 1 row included, and mark 0 although the source has 1.
        EXPECT_EQ(scalar(tipos), QStringLiteral("341|ITAÚ CARTEIRA 109|0|6;341|ITAÚ CARTEIRA 109|0|6"));
        // The cursor has to stay on the source, because the copies that follow start from the
        // current row.
        EXPECT_EQ(d.Q_TipoCodBar->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString(), QStringLiteral("97001"));
        // An unknown bank copies nothing; a field the database refuses undoes the type too.
        copia(dialogs, d, QStringLiteral("999"), QStringLiteral("Banco Destino informado (999) não encontrado !\r\nInforme um Banco válido!"));
        // The trigger refuses fields of bank 237 and no others. The type's own row is in another
        // table and is not stopped, so the failure comes in the middle of the copy.
        ownerExec(QStringLiteral("CREATE FUNCTION korva_fin.recusa_copia() RETURNS trigger LANGUAGE plpgsql AS"
                                 " $$BEGIN RAISE EXCEPTION 'campo recusado'; END$$;"
                                 " CREATE TRIGGER recusa_copia BEFORE INSERT ON korva_fin.config_boleto"
                                 " FOR EACH ROW WHEN (NEW.codigo_banco = 237) EXECUTE FUNCTION korva_fin.recusa_copia()"));
        // Only the beginning is compared; the text after the blank line is left open.
        copia(dialogs, d, QStringLiteral("237"), QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\r\n\r\n"));
        // Removed straight after use, so later inserts into config_boleto meet no trigger.
        ownerExec(QStringLiteral("DROP TRIGGER recusa_copia ON korva_fin.config_boleto; DROP FUNCTION korva_fin.recusa_copia()"));
        // No type remains for 237, which shows that its row was undone along with the refused
        // field.
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.tipo_codbar WHERE codigo_banco = 237")), QStringLiteral("0"));
        // Yes to the fields, No to the type: the type stays without fields.
        ASSERT_TRUE(d.Q_TipoCodBar->locate(QStringLiteral("ID_TIPO_CODBAR"), 97001));
        // The order matters: the question about the fields comes first, then the one about the
        // type. The No to the second does not bring the fields back, as the 1|0 read below shows.
        dialogs.expectMessage(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\r\n"
                                             "Deseja excluir eles para poder continuar?"),
                              ui::Yes);
        dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::No);
        clica(filho<QAbstractButton>(&d, "btnTipoExclui"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.tipo_codbar WHERE id_tipo_codbar = 97001),"
                                        " (SELECT count(*) FROM korva_fin.config_boleto WHERE id_tipo_codbar = 97001))")),
                      QStringLiteral("1|0"));
    });
    dialogs.verify();
}

// The cheque positions, the statement histories and the financial products of a bank.
TEST_F(BancoCadastroTest, ChequePositionsHistoriesAndProductsOfABank)
{
    test::ScriptedDialogs dialogs;
    noDetalhe(dialogs, 341, [&](TF_Banco_Detalhe& d, TF_Banco& lista) {
        // A position typed and left with "&Sair" without leaving its field is kept.
        d.PageControl1->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("TabCheque")));
        dialogs.expectModal([&](QWidget* w) {
            auto* c = qobject_cast<TF_Detalhe_Banco_Cheque*>(w);
            EXPECT_TRUE(c);
            if (!c)
                return 0;
            EXPECT_EQ(c->windowTitle(), QStringLiteral("Detalhes do Ano..."));
            // The user clicks into the line, types and leaves with "&Sair".
            ui::setActiveControl(c, c->edtColuna);
            // digita is not used here because it would leave the field. The focus stays in
            // edtLinha while B_Sair is clicked, so the 12 reaches the record only if closing the
            // form takes over the pending text.
            ui::setActiveControl(c, c->edtLinha);
            c->edtLinha->selectAll();
            test::UiDriver::type(QStringLiteral("12"), c->edtLinha);
            clica(c->B_Sair);
            return 0;
        });
        clica(filho<QAbstractButton>(&d, "btnAno"));
        // The position is already visible in the list's query while the bank is still open; the
        // stored row is compared after B_Grava, at the end of the test.
        EXPECT_EQ(lista.Q_Banco->fieldByName(QStringLiteral("LINHA_ANO")).asString(), QStringLiteral("12"));
        // A debit history as the credit one is refused; the debit one is stored.
        d.PageControl1->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("TabExtratoBancario")));
        dialogs.expectModal([&](QWidget* w) {
            auto* e = qobject_cast<TF_Banco_Detalhe_Extrato_Bancario*>(w);
            EXPECT_TRUE(e);
            if (!e)
                return 0;
            db::Query& h = *e->MainTable;
            // Both defaults are read before typing, while the history is still a fresh record.
            EXPECT_EQ(h.fieldByName(QStringLiteral("ATUALIZA_EXTRATO")).asString(), QStringLiteral("1"));
            EXPECT_EQ(h.fieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).asString(), QStringLiteral("0"));
            digita(e, e->edtDescricao, QStringLiteral("tar manut conta"));
            // History 97002 is of kind D97, a debit, so the credit field refuses it. digita has
            // cleared the active control by then, and finding edtHistoricoCredito active again
            // shows that the refusal put the user back in the field.
            digita(e, e->edtHistoricoCredito, QStringLiteral("97002"));
            EXPECT_EQ(ui::activeControl(e), e->edtHistoricoCredito);
            digita(e, e->edtHistoricoCredito, QStringLiteral("97001"));
            // The same 97002 is accepted in the debit field, and its description TARIFA is looked
            // up on leaving.
            digita(e, e->edtHistoricoDebito, QStringLiteral("97002"));
            EXPECT_EQ(h.fieldByName(QStringLiteral("DESC_HIST_DEB")).asString(), QStringLiteral("TARIFA"));
            clica(e->B_Grava);
            return 0;
        });
        dialogs.expectMessage(QStringLiteral("Histórico Bancário não é do tipo 'Crédito'."), ui::Ok, ui::MsgType::Information);
        clica(filho<QAbstractButton>(&d, "btnExtratoAdiciona"));
        // The description typed in small letters is stored in capitals.
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', historico_correspondente, codigo_historico_bancario,"
                                        " codigo_historico_bancario_deb) FROM korva_fin.historico_conciliacao_extrato"
                                        " WHERE codigo_banco = 341")),
                  QStringLiteral("TAR MANUT CONTA|97001|97002"));
        // A linked product is left out of the search; the chosen one is linked at once.
        d.PageControl1->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("TabProdutosFinanceiros")));
        dialogs.expectModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(p);
            // Converted to int so that each return of the lambda has the same type; the enum value
            // alone would not compile beside another return type.
            if (!p)
                return int(QDialog::Rejected);
            // Collects the codes of the rows on offer: 97001, linked to 341 in SetUp, must not be
            // among them.
            QStringList oferecidos;
            for (int r = 0; r < p->Query->recordCount(); ++r)
                oferecidos << p->Query->fieldByName(QStringLiteral("Código")).valueAt(r).toString();
            EXPECT_FALSE(oferecidos.contains(QStringLiteral("97001")));
            // Accepting the search takes the row under its cursor, so 97002 is located first.
            EXPECT_TRUE(p->Query->locate(QStringLiteral("Código"), 97002));
            return int(QDialog::Accepted);
        });
        clica(filho<QAbstractButton>(&d, "btnProdutoAdiciona"));
        // Read before the bank itself is saved, which shows that the link does not wait for
        // B_Grava.
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(id_produto_financeiro::text, ',' ORDER BY id_produto_financeiro)"
                                        " FROM korva_fin.banco_produto_financeiro WHERE codigo_banco = 341")),
                  QStringLiteral("97001,97002"));
        EXPECT_EQ(d.Q_ProdutoFinanceiro->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("CONTA GARANTIDA"));
        clica(d.B_Grava);
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT linha_ano FROM korva_fin.banco WHERE codigo_banco = 341")), QStringLiteral("12"));
}

} // namespace
