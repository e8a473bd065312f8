/*
 * Seeds one fixed set of invoices per test suite and gives tests the means to open the invoice
 * list, read it and operate it like a user. The first SetUp of a suite runs semeia, which builds
 * its rows through nota and ties related records to them by the keys from chave. A test then calls
 * abreLista with a callback, and inside that callback, while the list is shown, uses numeros,
 * coluna, clicaLinha and escolhe. Exceptions that reach the handler meanwhile gather in m_erros,
 * and TearDown turns them into a test failure.
 */
#pragma once

// The inbound invoices the list tests share: companies 301 and 302 (the
// user's) and 303 (another's), on 16/12/2026, one invoice of every case of the
// list's rows; the list is opened as `korva --tela notas-entrada` opens it.
#include "entry/ModuloTest.h"
#include "entry/Telas.h"
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace korva::lista_entrada {

using namespace Qt::StringLiterals;

// The same day is written out as '2026-12-16' in the SQL of nota and in the server date set by
// abreLista, so all three must change together.
inline const QDate kHoje(2026, 12, 16);
// Must equal the cgc that semeia gives supplier 3001.
inline const QString kCnpjFornecedor = QStringLiteral("11222333000181");

// The access key of the invoice numbered n, issued by the supplier.
inline QString chave(int n)
{
    // The result depends on n alone: the date passed is 2026-12-06 whatever the invoice's own
    // date, and the last argument for 5001 is 10005001. That lets semeia call chave again to point
    // other tables at an invoice already inserted.
    return test::chaveAcesso(35, kHoje.addDays(-10), kCnpjFornecedor, 55, 1, n, 1, 10000000 + n);
}

class ListaTest : public test::ModuloTest {
protected:
    static void SetUpTestSuite()
    {
        test::ModuloTest::SetUpTestSuite();
        // The flag is static and shared by every suite built on this fixture in the process, so
        // without this reset a second suite would skip its seeding.
        s_semeado = false;
    }

    void SetUp() override
    {
        test::ModuloTest::SetUp();
        // Seeding only before the first test counts on the rows outliving that test. Most of the
        // inserts have no ON CONFLICT clause, so they are not written to be repeated.
        if (!s_semeado) {
            semeia();
            s_semeado = true;
        }
    }

    // One invoice: its number, company, situation, days before today,
    // category, and the rest of its columns as SQL (column list, values).
    void nota(int numero, int empresa, const char* situacao, int dias, int categoria = 3001,
              const QString& colunas = {}, const QString& valores = {}, const char* fornecedor = "3001")
    {
        // The single arg calls fill %1 to %5; the last call, with four strings, fills the
        // remaining markers in numeric order and in one pass: %6 extra columns, %7 key, %8 extra
        // values, %9 supplier. The supplier goes in unquoted, so "NULL" becomes an SQL null.
        // Invoice 5001 with 10 days gets the date 2026-12-06 and the total 500.1.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, chave_acesso_nfe, valor_total, especie, serie%6)"
                            " VALUES (%1, %1, %2, '%3', 'M', DATE '2026-12-16' - %4, DATE '2026-12-16' - %4, %5, 1,"
                            " %9, '%7', %1 / 10.0, 'NFE', '1'%8)")
                 .arg(numero)
                 .arg(empresa)
                 .arg(QLatin1String(situacao))
                 .arg(dias)
                 .arg(categoria)
                 .arg(colunas.isEmpty() ? QString() : u", "_s + colunas, chave(numero),
                      valores.isEmpty() ? QString() : u", "_s + valores, QLatin1String(fornecedor)));
    }

    // Order matters: companies, categories, suppliers and customers come first, then the invoices
    // that name them, then the records tied to single invoices. In that last step 5001 and 5003
    // receive the same two manifest events, CC and CO, with their ids in opposite order, while
    // 5002 receives a single event '1'.
    void semeia()
    {
        // The UPDATE that follows changes nothing in an empty table, so a row has to exist first.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // Both restricted categories have a permission row, but 3002 grants it to OUTRO and 3003
        // to the session user. Supplier 3002 has no entity, and its doubled quote stores a name
        // with one apostrophe. Parameter rows exist for company 301 alone.
        exec(QStringLiteral(
            "UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 1, codigo_pais_empresa = 1058;"
            "INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '1058', 'Brasil') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, id_pais, uf) VALUES"
            " (301, 'Frigorífico Leste', 1, 'SP'), (302, 'Frigorífico Oeste', 1, 'MS'), (303, 'Outra Firma', 1, 'PR');"
            "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 301),"
            " (upper(session_user), 302) ON CONFLICT DO NOTHING;"
            // The test cluster gives every test user each new company: 303 is another's.
            "DELETE FROM korva.usuario_empresa WHERE codigo_empresa = 303;"
            "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (301, 1);"
            "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,"
            " fluxo_entrada) VALUES (301, 1, 2, 1, 'EN');"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
            " devolucao) VALUES (3001, 'Compra de gado', 0, 0), (3002, 'Restrita sem usuário', 1, 0),"
            " (3003, 'Restrita do usuário', 1, 0), (3004, 'Devolução de venda', 0, 1);"
            "INSERT INTO korva_mat.categoria_entrada_usuario (sequencial_categoria, usuario) VALUES (3003, upper(session_user)),"
            " (3002, 'OUTRO');"
            "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, simples_nacional) VALUES"
            " (3001, 'Pecuária Boa Vista', 'J', 1), (3002, 'Açougue Central', 'F', 0);"
            "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES"
            " (3001, 3001, 'PECUÁRIA BOA VISTA LTDA', '11222333000181', 'SP'),"
            " (3002, NULL, 'TRANSPORTES O''REILLY', '11444777000161', 'RJ');"
            "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, consumidor_final) VALUES"
            " (3001, 3002, 'AÇOUGUE CENTRAL', '52998224725', 'MG', 1);"
            "INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf) VALUES (3001, 'Rio Verde', 'GO');"
            "INSERT INTO korva_ven.v_propriedade_rural (id_propriedade_rural, descricao, codigo_cidade) VALUES"
            " (3001, 'Fazenda Santa Fé', 3001);"));
        // 5001 to 5008 differ in situation and sit one day apart, from 2026-12-06 back to
        // 2026-11-29, so each has a date of its own.
        nota(5001, 301, "A", 10);
        nota(5002, 301, "D", 11);
        nota(5003, 301, "V", 12);
        nota(5004, 301, "O", 13);
        nota(5005, 301, "L", 14);
        nota(5006, 301, "C", 15);
        nota(5007, 301, "R", 16);
        nota(5008, 301, "F", 17);
        // Same situation as 5002, but with the divergence closing date filled in.
        nota(5009, 301, "D", 18, 3001, u"data_baixa_divergencia"_s, u"DATE '2026-12-10'"_s);
        // 200 days back is 2026-05-30, far older than the other rows; 5020, at 100 days, falls on
        // 2026-09-07.
        nota(5010, 301, "C", 200);
        nota(5011, 302, "A", 5);
        nota(5012, 303, "A", 5);
        nota(5013, 301, "A", 6, 3002);
        nota(5014, 301, "A", 7, 3003);
        // 5015 and 5016 start out as ordinary rows; the last SQL block gives the first a customer
        // return and the second another origin.
        nota(5015, 301, "A", 8);
        nota(5016, 301, "A", 9);
        // A customer takes the supplier's place here, so the supplier is passed as NULL.
        nota(5017, 301, "A", 20, 3004, u"codigo_cliente"_s, u"3001"_s, "NULL");
        nota(5018, 301, "A", 21, 3001, u"id_propriedade_rural"_s, u"3001"_s);
        // The id 5019 matches the nota_fiscal row inserted further down, which carries this
        // invoice's key.
        nota(5019, 301, "A", 22, 3001, u"id_nota_fiscal"_s, u"5019"_s, "3002");
        nota(5020, 301, "A", 100);
        nota(5021, 302, "O", 3);
        nota(5022, 302, "L", 4);
        // The origin column is set after the insert of the others.
        exec(QStringLiteral(
            "UPDATE korva_mat.nota_entrada SET origem = 'X' WHERE sequencial_nota_entrada = 5016;"
            "INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao)"
            " VALUES (3001, 5015, 'A');"
            "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, emitente,"
            " usuario_criacao, data_criacao, chave_acesso) VALUES (5019, 'A', 1, 301, 0, 'DEMO',"
            " TIMESTAMP '2026-12-01 08:30:00', '%1');"
            "INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento) VALUES"
            " (1, '%2', 'CC'), (2, '%2', 'CO'), (3, '%3', '1'), (4, '%4', 'CO'), (5, '%4', 'CC');"
            "INSERT INTO korva_ven.item_reduvizo (id_item_reduvizo, cte_chave_acesso) VALUES (3001, '%4');")
                 .arg(chave(5019), chave(5001), chave(5002), chave(5003)));
    }

    // Opens the list by its name on company 301 and the fixed day; drive
    // runs on it while it is shown; the host hands over conexao (its own by default).
    void abreLista(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Novo&)>& drive,
                   int empresa = 301, PGconn* conexao = nullptr)
    {
        if (!conexao)
            conexao = host();
        ZAVede(nullptr, conexao, nullptr);
        // Company and date are set on the very connection the list will use. The false argument
        // makes the setting last for the session rather than just the current transaction.
        naConexao(conexao, QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1),"
                                 " set_config('korva.data_servidor', '2026-12-16 10:00:00', false)")
                      .arg(empresa));
        // Silent aborts are dropped; any other exception is kept as text, so the test can run on
        // and still fail in TearDown.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                m_erros << ui::exceptionText(e);
        });
        // Registered before the screen opens, because the callback has to be waiting when the
        // modal list appears. If another kind of window shows up, the expectation fails and drive
        // is not run.
        dialogs.expectModal([&](QWidget* w) {
            auto* lista = qobject_cast<TF_Nota_Entrada_Novo*>(w);
            EXPECT_TRUE(lista);
            if (lista)
                drive(*lista);
            return 0;
        });
        EXPECT_TRUE(abre_tela(nullptr, "notas-entrada"));
        // The handler captures this fixture, which gtest destroys after the test, so it must not
        // stay installed.
        ui::setExceptionHandler(nullptr);
    }

    void TearDown() override
    {
        // Checked here rather than in abreLista, so errors from several openings within one test
        // are reported together, one per line.
        EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
        test::ModuloTest::TearDown();
    }

    // The invoice numbers the list shows, in its order, joined by blanks.
    static QString numeros(TF_Nota_Entrada_Novo& l)
    {
        QStringList r;
        db::Query& q = *l.Q_Nota_Entrada;
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.fieldByName(QStringLiteral("NOTA_ENTRADA")).valueAt(i).toString();
        // Sorted as text, which for these four-digit numbers equals numeric order, so expected
        // strings are written ascending, such as "5001 5002". An empty list gives an empty string.
        r.sort();
        return r.join(u' ');
    }

    // A column of the invoice numbered n.
    static QString coluna(TF_Nota_Entrada_Novo& l, int n, const char* campo)
    {
        db::Query& q = *l.Q_Nota_Entrada;
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.fieldByName(QStringLiteral("NOTA_ENTRADA")).valueAt(i).toInt() == n)
                return q.fieldByName(QLatin1String(campo)).valueAt(i).toString();
        // This failure does not stop the test: the caller goes on with an empty string.
        ADD_FAILURE() << "invoice " << n << " not listed";
        return {};
    }

    // A click on the grid row of the invoice numbered n.
    static void clicaLinha(TF_Nota_Entrada_Novo& l, int n)
    {
        db::Query& q = *l.Q_Nota_Entrada;
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.fieldByName(QStringLiteral("NOTA_ENTRADA")).valueAt(i).toInt() == n) {
                // The record's position in the query serves as the grid row, so both must be in
                // the same order. Scrolling comes first because visualRect is relative to the
                // viewport, and a row out of view would put the click outside it.
                ui::DBGrid* g = l.grd_NotasEntrada;
                g->scrollTo(g->model()->index(i, 4));
                test::UiDriver::clickAt(g->viewport(), g->visualRect(g->model()->index(i, 4)).center());
                return;
            }
        ADD_FAILURE() << "invoice " << n << " not listed";
    }

    // The field and operator chosen as a user chooses them.
    static void escolhe(QComboBox* combo, int item)
    {
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
        // emitted by hand; handlers tied to it would otherwise not run. It goes out even when the
        // item was already current.
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }

    // Starts empty for each test, since gtest builds a new fixture object every time.
    QStringList m_erros;
    static inline bool s_semeado = false;
};

} // namespace korva::lista_entrada
