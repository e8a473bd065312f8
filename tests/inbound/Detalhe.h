/*
 * Seeds a database once per test suite, then opens the invoice detail window through the list's
 * own buttons and hands it to a callback supplied by the test. novo and alteraLocalizada share one
 * pattern: inside abreLista they register a modal handler, press the button, and the handler runs
 * the callback on the window. In that callback a test usually starts from valida, changes one
 * value with digita or poe, and reads results with campo or notas. The detail edits the list's
 * Q_Nota_Entrada record, so poe and campo reach it through d.Lista.
 */
#pragma once

// The inbound-invoice detail as a user reaches it from the list: "&Novo",
// "&Altera", "&Exclui" and the double click. Adds to the list's invoices the
// models, states, parties, categories and receptions the header rules read.
#include "inbound/Lista.h"

#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "ui/DBEdit.h"

#include <QCheckBox>

namespace korva::detalhe_entrada {

using namespace Qt::StringLiterals;
using lista_entrada::chave;
using lista_entrada::kHoje;

class DetalheTest : public lista_entrada::ListaTest {
protected:
    static void SetUpTestSuite()
    {
        ListaTest::SetUpTestSuite();
        // The flag is one static shared by all suites deriving from this class, so it goes back to
        // false before each suite's first test. Otherwise a second suite in the same process would
        // skip semeiaDetalhe.
        s_detalhe = false;
    }

    void SetUp() override
    {
        // The base goes first because the seed updates and refers to rows it does not insert
        // itself, such as entity 3001 and company 301.
        ListaTest::SetUp();
        // Seeding waits for the first SetUp because semeiaDetalhe is not static and needs a
        // fixture object. It must run once only: several inserts use fixed codes with no ON
        // CONFLICT.
        if (!s_detalhe) {
            semeiaDetalhe();
            s_detalhe = true;
        }
    }

    // Most odd rows isolate one condition. Supplier 3003 has situacao 'A' but belongs to the
    // inactive entity 3003, while supplier 3004 has situacao 'I' under the active entity 3004.
    // Supplier 3006 is in AC, whose codigo_orgao_sefaz is null, and supplier 3005 is in TO, a
    // state this seed does not insert.
    void semeiaDetalhe()
    {
        // Statement order matters. Each blanket UPDATE comes before the inserts into the same
        // table, so it normalises only the rows already there. Run afterwards, the entity update
        // would set ativa = 1 on 3003, the supplier update would turn 3004 back to 'A', and the
        // category update would reset imprime_nota and the model 55 of category 3005.
        exec(QStringLiteral(
            "INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, "
            "modelo, eletronico) VALUES"
            " (1, '01', 0), (55, '55', 1), (57, '57', 0), (63, '63', 0), (67, "
            "'67', 0)"
            " ON CONFLICT (codigo_modelo_documento) DO UPDATE SET eletronico = "
            "EXCLUDED.eletronico;"
            "INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES "
            "('SP', 'São Paulo', 35),"
            " ('MG', 'Minas Gerais', 31), ('AC', 'Acre', NULL) ON CONFLICT (uf) DO "
            "UPDATE"
            " SET codigo_orgao_sefaz = EXCLUDED.codigo_orgao_sefaz;"
            "INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (2, "
            "'598', 'Uruguai') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, id_pais, "
            "uf, cgc) VALUES"
            " (304, 'Frigorífico Sul', 2, 'SP', NULL);"
            "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES "
            "(upper(session_user), 304)"
            " ON CONFLICT DO NOTHING;"
            "UPDATE korva_ven.entidade SET ativa = 1, codigo_entidade = "
            "id_entidade;"
            "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, "
            "ativa, codigo_entidade) VALUES"
            " (3003, 'Inativa', 'J', 0, 3003), (3004, 'Ativa', 'J', 1, 3004);"
            "UPDATE korva_mat.fornecedor SET situacao = 'A';"
            "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, "
            "razao_social, cgc, uf, situacao) VALUES"
            " (3003, 3003, 'FORNECEDOR INATIVO', '11444777000161', 'SP', 'A'),"
            " (3004, 3004, 'FORNECEDOR SUSPENSO', '11444777000161', 'SP', 'I'),"
            " (3005, 3004, 'FORNECEDOR DO TOCANTINS', '11222333000181', 'TO', 'A'),"
            " (3006, 3004, 'FORNECEDOR DO ACRE', '11222333000181', 'AC', 'A');"
            "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, "
            "razao_social, cgc, uf) VALUES"
            " (3002, 3003, 'CLIENTE INATIVO', '52998224725', 'MG');"
            "INSERT INTO korva_ven.transportadora (sequencial_transportadora, "
            "razao_social, id_entidade) VALUES"
            " (3001, 'TRANSPORTADORA INATIVA', 3003);"
            "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, "
            "id_entidade) VALUES"
            " ('SOLICITANTE', 3001, 'SOLICITANTE INATIVO', 3003);"
            // The list's categories are purchases the firm does not number.
            "UPDATE korva_mat.categoria_nota_entrada SET id_modelo_documento_efd = "
            "1, imprime_nota = 0;"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, "
            "descricao, utiliza_permissao_usuario,"
            " devolucao, imprime_nota, imprime_nota_devolucao, nota_complemento, "
            "solicita_numero_recepcao, ativa,"
            " possui_recepcao_fisica, atualiza_estoque_entrada, "
            "id_modelo_documento_efd) VALUES"
            " (3005, 'Devolução impressa', 0, 1, 1, 1, 0, 0, 1, 0, NULL, 55),"
            " (3006, 'Complemento de devolução', 0, 1, 0, 0, 1, 0, 1, 0, NULL, 1),"
            " (3007, 'Pede recepção', 0, 0, 0, 0, 0, 1, 1, 0, NULL, 1),"
            " (3008, 'Inativa', 0, 0, 0, 0, 0, 0, 0, 0, NULL, 1),"
            " (3009, 'Recepção física', 0, 0, 0, 0, 0, 0, 1, 1, 'S', 1),"
            " (3010, 'Compra eletrônica', 0, 0, 0, 0, 0, 0, 1, 0, NULL, 55),"
            " (3011, 'Não atualiza estoque', 0, 0, 0, 0, 0, 0, 1, 0, 'N', 1);"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " imprime_nota, exige_ordem_compra_animais, id_modelo_documento_efd) VALUES (3012, 'Compra de animais', 0,"
            " 0, 1, 1);"
            "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, "
            "codigo_empresa, data_recepcao, numero_nota,"
            " serie, id_entidade, tipo_documento) VALUES"
            " (3001, 301, DATE '2026-12-12', 7301, '1', 3001, 'N');"));
    }

    // Opens the detail by "&Novo" on the list and runs drive on it.
    void novo(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive,
              int empresa = 301)
    {
        abreLista(
            dialogs,
            [&](TF_Nota_Entrada_Novo& l) {
                // The handler is registered before the button is pressed, because the press is
                // what brings up the modal window. It captures by reference, so it has to run
                // before novo returns.
                dialogs.expectModal([&](QWidget* w) {
                    auto* d = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                    // A different window makes the cast null: the test is marked failed, drive is
                    // skipped and the handler still returns 0. ASSERT_TRUE would not compile here,
                    // as it returns void from a lambda that returns int.
                    EXPECT_TRUE(d);
                    if (d)
                        drive(*d);
                    return 0;
                });
                // A failure here leaves only this lambda, so novo itself returns normally to the
                // test.
                ASSERT_TRUE(test::UiDriver::pressButton(l.B_Novo));
            },
            empresa);
    }

    // Opens the invoice numbered n by "&Altera" on the list and runs drive on
    // the detail; antes runs on the list first (its filters), then "&Localiza".
    void alteraLocalizada(test::ScriptedDialogs& dialogs, int n,
                          const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive,
                          const std::function<void(TF_Nota_Entrada_Novo&)>& antes = {})
    {
        abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
            // An empty std::function throws when called, so the default antes has to be tested
            // first.
            if (antes)
                antes(l);
            ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
            // The click needs invoice n among the rows just searched for, so antes must widen
            // filters that would hide it. It also comes before "&Altera", which opens the selected
            // row.
            clicaLinha(l, n);
            dialogs.expectModal([&](QWidget* w) {
                auto* d = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                EXPECT_TRUE(d);
                if (d)
                    drive(*d);
                return 0;
            });
            ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
        });
    }

    // The list's situation boxes all ticked, so that every invoice is listed.
    static void todasSituacoes(TF_Nota_Entrada_Novo& l)
    {
        // A click toggles, so boxes already ticked are left alone and a second call changes
        // nothing. Hidden boxes keep their state. The signature lets this be passed directly as
        // antes to alteraLocalizada.
        for (QCheckBox* c : {l.CkbAbertas, l.CkbDivergentes, l.CkbAdvertencia, l.CkbFechadas})
            if (c->isVisible() && !c->isChecked())
                test::UiDriver::click(c);
    }

    // Types a code into an edit and leaves it, as a user does.
    static void digita(ui::DBEdit* e, const QString& texto)
    {
        e->setFocus();
        // Selecting everything makes the typed text replace the old: "3004" over "3001" gives
        // "3004", not the two joined.
        e->selectAll();
        test::UiDriver::type(texto, e);
        // Tab moves the focus away, which triggers the edit's exit handling; typing alone would
        // not.
        test::UiDriver::tab();
    }

    // Writes straight to the record, with no keystrokes or focus change, so the exit handling that
    // digita triggers does not run.
    static void poe(TF_Nota_Entrada_Detalhe_Novo& d, const char* campo, const QVariant& valor)
    {
        d.Lista->Q_Nota_Entrada->fieldByName(QLatin1String(campo)).setValue(valor);
    }

    // Reads the same record that poe writes, as text, so numbers are compared as strings.
    static QString campo(TF_Nota_Entrada_Detalhe_Novo& d, const char* c)
    {
        return d.Lista->Q_Nota_Entrada->fieldByName(QLatin1String(c)).asString();
    }

    // A valid purchase from supplier 3001 (category 3001, model 01) numbered n.
    static void valida(TF_Nota_Entrada_Detalhe_Novo& d, int n)
    {
        // The two codes are typed so that leaving the edits runs their lookups. The direct writes
        // come afterwards and override what those filled in; in the reverse order the lookups
        // could replace the fixed values. Tests should likewise make their own changes after
        // calling valida.
        digita(d.DBEdit28, u"3001"_s);
        digita(d.DBEdit1, u"3001"_s);
        // Out of the party's tax number, which the fields below bypass.
        d.DBEdit4->setFocus();
        // Clears the other kinds of party, among other fields, so that the typed supplier is the
        // one left. They are cleared rather than set to zero, which would still be a value.
        for (const char* c : {"CODIGO_CLIENTE", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_FUNCIONARIO", "CHAVE_ACESSO_NFE",
                              "IMPORTACAO_DROVELIN_API", "NOTA_COMPLEMENTO", "SERIE_COMPLEMENTO", "ORIGEM_FRETE",
                              "DESTINO_FRETE", "RAZAO_SOCIAL_CLIENTE", "RAZAO_SOCIAL", "NOME"})
            d.Lista->Q_Nota_Entrada->fieldByName(QLatin1String(c)).clear();
        // Both model fields agree with the seed: code 1 is model '01' with eletronico 0, and the
        // list's categories were updated to the same 1.
        poe(d, "CODIGO_MODELO_DOCUMENTO", 1);
        poe(d, "ID_MODELO_DOCUMENTO_EFD", 1);
        poe(d, "NOTA_ENTRADA", n);
        poe(d, "SERIE", u"1"_s);
        poe(d, "ESPECIE", u"NFE"_s);
        // Issue falls ten days before entry, keeping the two in order. With an empty QTime,
        // QDateTime uses midnight.
        poe(d, "DATA_EMISSAO", QDateTime(kHoje.addDays(-10), QTime()));
        poe(d, "DATA_ENTRADA", QDateTime(kHoje, QTime()));
        poe(d, "VALOR_TOTAL", 100.0);
        poe(d, "SITUACAO", u"A"_s);
        poe(d, "ORIGEM", u"M"_s);
        for (const char* c : {"CODIGO_EMPENHO", "ID_CONTRATO", "VENCIMENTO_PARCELA"})
            d.Lista->Q_Nota_Entrada->fieldByName(QLatin1String(c)).clear();
        // These values live on the form, not in the record, so the field writes above do not reset
        // them.
        d.ErroChaveAcessoSefaz = u"N"_s;
        d.vNFE_Produtor_Rural = 0;
        d.plano_contas_unificado = 0;
        d.contrato_despesa = 0;
    }

    // Counts the whole table with no company filter, seeded invoices included, so compare a count
    // taken before an action with one taken after.
    int notas() { return scalar(u"SELECT count(*) FROM korva_mat.nota_entrada"_s).toInt(); }

    static inline bool s_detalhe = false;
};

} // namespace korva::detalhe_entrada
