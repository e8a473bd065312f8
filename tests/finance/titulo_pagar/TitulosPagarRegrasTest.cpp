// Entering and changing a payable title from the list on the real database:
// the record's defaults, each refusal before post with its box, the rebate
// and the payee account recomputed, the issue-date window, the edit modes and
// a save that fails midway.
#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <variant>
#include <gtest/gtest.h>

using namespace korva;

namespace titulos_pagar_regras_teste {

// Keys run to seven digits, and Qt's default formatting of a double keeps six significant ones:
// 8501001 would come out as 8.501e+06 and match no row. Fixed notation with no decimals writes the
// key in full, for the SQL and for the text typed into code fields.
QString n(double v) { return QString::number(v, 'f', 0); }

// The day both clocks are held at. The expected dates in the tables are counted from it, for
// example the issue window of 5 days, 11/12/2026 to 16/12/2026. The server's date is written out
// as text in SetUp and must be changed together with this one.
const QDate kHoje(2026, 12, 16);

// Company k (its payables' collection place is company k + 50), the species
// DUP and TIT (the user is linked to TIT and REC only), an active supplier, an
// inactive one, a supplier whose entity is inactive, a payee with an account
// between them, a stored title "D1" and a stored approved title "AP".
class TitulosPagarRegrasTest : public test::DbTest {
protected:
    // Builds the data from the bottom up: keys, clocks, shared configuration, company and people,
    // titles, and last the session's company. A test may then add titles from index 3 on, since 1
    // and 2 are taken by "D1" and "AP".
    void SetUp() override
    {
        // The base fixture runs before anything else here, because the statements below need its
        // database connection.
        DbTest::SetUp();
        // Counts the tests run in this process, so each gets its own company and its own block of
        // 1000 keys: the first has company 851 and base 8501000, the second 852 and 8502000. Rows
        // left by an earlier test then do not collide. The collection place is the company plus
        // 50, so the numbers stay apart up to 50 tests.
        static int k = 0;
        ++k;
        empresa = 850 + k;
        base = 8500000.0 + k * 1000;
        // Trimmed and upper-cased to match the upper(session_user) the statements below write. The
        // species links are deleted and inserted under this same spelling.
        usuario = UsuarioBanco().trimmed().toUpper();
        // The workstation's clock is fixed at 09:00 and, on the next line, the server's at 10:00
        // of the same day. Without both, the default issue date and the date window would move
        // with the day the test runs. The false in set_config makes the setting last for the
        // session and not just for the transaction.
        RelogioLocal::Define([] { return QDateTime(kHoje, QTime(9, 0)); });
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // Several tests change this table with an UPDATE that has no WHERE. On an empty table that
        // would alter nothing without an error, so one row must exist.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // Clears what would change the results if left behind. Without the parameter row a new
        // title's issue date is locked, and the tests count on starting from that state.
        exec(QStringLiteral("INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')"
                            " ON CONFLICT DO NOTHING;"
                            "DELETE FROM korva_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso';"
                            "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"));
        // Used by the statements below as %1 for the company and %2 for the key base; the sums
        // such as %2 + 4 are done by the database.
        const QString e = n(empresa), b = n(base);
        // In the first test: company 851, place 901 named "Local 851", suppliers 8501001 to
        // 8501004. The user's species are linked by code and not by key, since species of the same
        // codes may be there from earlier tests. Account base + 7 joins the entity of supplier
        // base + 1 to payee base + 4, the pair the "payee account" case must find. The parameters
        // row is updated on conflict, so the place holds even when the company already has one.
        exec(QStringLiteral(
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1),"
                 " (%1 + 50, 'Local %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1),"
                 " (upper(session_user), %1 + 50) ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar) VALUES (%1, %1 + 50)"
                 " ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_empresa_local_tit_pagar = %1 + 50;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2, 'DUP', 'Duplicata'), (%2 + 1, 'TIT', 'Título'), (%2 + 2, 'REC', 'Recibo')"
                 " ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = '%3';"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
                 " SELECT sequencial_especie_titulo, '%3' FROM korva_fin.especie_titulo WHERE codigo_especie IN ('TIT', 'REC');"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1), (%2 + 2, 1), (%2 + 3, 0),"
                 " (%2 + 4, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade)"
                 " VALUES (%2 + 1, 'FRIGORÍFICO SERRA AZUL LTDA', '11222333000181', 'J', 'A', %2 + 1),"
                 " (%2 + 2, 'TRANSPORTES PARADO LTDA', '11444777000161', 'J', 'I', %2 + 2),"
                 " (%2 + 3, 'CURTUME FECHADO LTDA', '45997418000153', 'J', 'A', %2 + 3),"
                 " (%2 + 4, 'BANCO DO FAVORECIDO SA', '60701190000104', 'J', 'A', %2 + 4);"
                 "INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, codigo_fornecedor,"
                 " id_entidade, id_entidade_favorecido, codigo_banco, agencia, conta)"
                 " VALUES (%2 + 7, %2 + 4, %2 + 1, %2 + 4, 341, '1234', '56789');")
                 .arg(e, b, usuario));
        // D1 gets key base + 101 and AP base + 102; several tests use these keys directly.
        titulo(1, "D1", "N");
        titulo(2, "AP", "A");
        // Comes last, when the company and the user's permission for it are stored.
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    // Stores a title with key base + 100 + i, so i must not repeat within a test. It has supplier
    // base + 1, species base + 1 (TIT), payee base + 4, value 300, and falls due 45 days after its
    // issue. The rebate of 12 has no occurrence behind it: a recomputation shows as another
    // number, and a save that wrote nothing shows as 12.00. The collection place is the company
    // itself, not company + 50.
    void titulo(int i, const char* numero, const char* situacao)
    {
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                            " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao,"
                            " data_vencimento_original, data_vencimento, valor, codigo_indice, origem, usuario_criacao,"
                            " situacao_aprovacao, abatimento, codigo_favorecido)"
                            " VALUES (%1, %2, %2, %3 + 1, %3 + 1, '%4', '2026-12-01', '2027-01-15', '2027-01-15', 300, 1,"
                            " 'D', '%5', '%6', 12, %3 + 4)")
                 .arg(n(base + 100 + i), n(empresa), n(base), QString::fromLatin1(numero), usuario,
                      QString::fromLatin1(situacao)));
    }

    // The caller owns the list. The global pointer is set before the list is shown and only
    // borrows it, so the list must outlive every screen opened from it; TearDown clears the
    // pointer.
    std::unique_ptr<TF_Titulo_Pagar> abreLista()
    {
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista.get();
        lista->show();
        // Setting the key from code is not a user's choice in the combo, so the close-up handler
        // is called by hand right after it, in that order, to make the list take the company.
        lista->Combo_Empresa->setKeyValue(empresa);
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        return lista;
    }

    // Looks the control up by its object name and type, and gives null if there is none. Read-only
    // texts such as "DBText2" are found this way too. Callers that use the result directly depend
    // on the name being right.
    static ui::DBEdit* campo(QWidget* d, const char* nome)
    {
        return d->findChild<ui::DBEdit*>(QString::fromLatin1(nome));
    }

    // Types into an edit the user can reach, as a user does.
    static void digita(QWidget* d, const char* nome, const QString& texto)
    {
        // The ASSERT leaves only this helper: the test is marked as failed, but the screen's
        // script that called it goes on with its next step.
        ui::DBEdit* e = campo(d, nome);
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled() && !e->isReadOnly()) << nome;
        // An exit may send the focus elsewhere first, as it does for the user, who clicks again.
        if (!ui::setActiveControl(d, e) && ui::activeControl(d) != e) {
            ASSERT_TRUE(ui::setActiveControl(d, e)) << nome;
        }
        // Selects the old content so that the typed text replaces it and is not added to it.
        e->selectAll();
        test::UiDriver::type(texto, e);
    }

    // Reads one title's columns as a single text. concat_ws leaves out null columns together with
    // their separator: fine 0, no note and rebate 12 read "0.00|12.00", not "0.00||12.00". Where a
    // null has to be seen, the caller wraps the column in coalesce.
    QString linha(const QString& onde, const char* colunas)
    {
        return scalar(QStringLiteral("SELECT concat_ws('|', %1) FROM korva_fin.titulo_pagar WHERE %2")
                          .arg(QString::fromLatin1(colunas), onde));
    }

    // The application's error dialog, as texts; silent aborts are no error.
    QStringList& capturaErros()
    {
        // The handler holds a pointer to this fixture, so TearDown must take it off before the
        // fixture goes away. The list is returned by reference: the test keeps it and sees the
        // errors that arrive later.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            // A silent abort only stops a command whose box was already shown. Counting it would
            // report the same refusal twice.
            if (!ui::isSilentAbort(e))
                m_erros << ui::exceptionText(e);
        });
        return m_erros;
    }

    // The test body's list has already been destroyed here, so the global pointer is cleared
    // without being used. The parameter row and the species links belong to the user and not to
    // one company, which is why they are deleted and not left behind as the titles may be.
    void TearDown() override
    {
        // Removed first: an error raised by the clean-up itself must not go to a handler that
        // collects texts for the finished test.
        ui::setExceptionHandler(nullptr);
        exec(QStringLiteral("DELETE FROM korva_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso';"
                            "DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = '%1'")
                 .arg(usuario));
        RelogioLocal::Define({});
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // Kept as double because the key combo, the dataset fields and the helper n() take doubles
    // here. Whole numbers of this size are held exactly.
    double empresa = 0, base = 0;
    QString usuario;
    // Filled by the handler of capturaErros; empty in tests that do not install it.
    QStringList m_erros;
};

// "&Novo" from the list: what the user types, the boxes the save shows and the
// row stored (empty: nothing written).
TEST_F(TitulosPagarRegrasTest, ANewTitleTakesItsDefaultsAndEachCheckRefusesWithItsBox)
{
    const QString b = n(base);
    // The order of the typed fields is part of a case, since going to the next field runs the exit
    // of the one before. The inactive entity's code is typed last: leaving it would show the same
    // box the save shows, and the script expects that box once.
    struct Caso {
        // Also serves as the trace text, and the code below recognises the "payee account" case by
        // it, so the two spellings must agree.
        const char* nome;
        std::vector<std::pair<const char*, QString>> digitado;
        int diasEmissao; // the accounting parameter; 0: no row
        // Empty when the save must go through; the message type after it counts only when there is
        // a refusal.
        QString recusa;
        ui::MsgType tipo;
        QString guardado; // especie|origem|empresa|local|modalidade|emissao|abatimento|tipo_desconto|conta
    } casos[] = {
        {"defaults",
         {{"DBEdit2", n(base + 1)}, {"DBEdit1", QStringLiteral("NF 10")}},
         0,
         {},
         ui::MsgType::Error,
         QStringLiteral("TIT|D|%1|%2|00|2026-12-16 00:00:00|0.00|P").arg(n(empresa), n(empresa + 50))},
        {"payee account", {{"DBEdit2", n(base + 1)}, {"DBEdit1", QStringLiteral("NF 11")}}, 0, {}, ui::MsgType::Error, {}},
        {"unknown supplier",
         {{"DBEdit2", n(base + 9)}, {"DBEdit1", QStringLiteral("NF 12")}},
         0,
         QStringLiteral("Fornecedor inexistente ou inativo!"),
         ui::MsgType::Error,
         {}},
        // Leaving the code of a supplier not active clears its name: the save finds none.
        {"inactive supplier",
         {{"DBEdit2", n(base + 2)}, {"DBEdit1", QStringLiteral("NF 13")}},
         0,
         QStringLiteral("Fornecedor inexistente ou inativo!"),
         ui::MsgType::Error,
         {}},
        {"inactive entity",
         {{"DBEdit1", QStringLiteral("NF 14")}, {"DBEdit2", n(base + 3)}},
         0,
         QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         ui::MsgType::Error,
         {}},
        {"discount without date",
         {{"DBEdit2", n(base + 1)}, {"DBEdit1", QStringLiteral("NF 15")}, {"AdrockDBCalcEdit4", QStringLiteral("5")}},
         0,
         QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
                        "favor, verifique!"),
         ui::MsgType::Error,
         {}},
        {"species the user lacks",
         {{"DBEdit2", n(base + 1)}, {"DBEdit1", QStringLiteral("NF 16")}, {"DBEdit15", QStringLiteral("DUP")}},
         0,
         QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
         ui::MsgType::Information,
         {}},
        {"empty number", {{"DBEdit2", n(base + 1)}}, 0, QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"),
         ui::MsgType::Error, {}},
        {"issued 6 days ago, window 5",
         {{"DBEdit2", n(base + 1)}, {"DBEdit1", QStringLiteral("NF 17")}, {"DBDateEdit1", QStringLiteral("10/12/2026")}},
         5,
         QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre 11/12/2026 e 16/12/2026"),
         ui::MsgType::Warning,
         {}},
        {"issued 5 days ago, window 5",
         {{"DBEdit2", n(base + 1)}, {"DBEdit1", QStringLiteral("NF 18")}, {"DBDateEdit1", QStringLiteral("11/12/2026")}},
         5,
         {},
         ui::MsgType::Error,
         QStringLiteral("TIT|D|%1|%2|00|2026-12-11 00:00:00|0.00|P").arg(n(empresa), n(empresa + 50))},
    };
    // One list serves all cases and each case opens a new title from it, so accepted titles add up
    // in the table. The count of rows is therefore taken again before each case.
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The parameter row stays once it is written. The cases without a window therefore stand
        // before those with one: placed after them, they would find the issue date enabled and
        // fail the check in the screen.
        if (c.diasEmissao > 0)
            exec(QStringLiteral("INSERT INTO korva_fis.parametro_contabil (nome, valor_n) VALUES"
                                " ('p$dias_emissao_titulo_avulso', %1) ON CONFLICT (nome) DO UPDATE SET valor_n = %1")
                     .arg(c.diasEmissao));
        // This case checks the account found on saving and not the row of defaults, so its
        // expected text is left empty.
        const bool favorecido = QLatin1String(c.nome) == QLatin1String("payee account");
        // A refused title has no row to look up, so the proof that nothing was written is an
        // unchanged number of titles in this test's company.
        const QString antes = scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE codigo_empresa = %1")
                                         .arg(n(empresa)));
        // The script has to be ready before the click that opens the screen: the click comes back
        // only when the modal screen has closed, and whatever happens inside must already have its
        // answer.
        test::ScriptedDialogs dialogs;
        QString chave;
        // Runs while the screen is open and plays the user.
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            // The script returns an int, and an ASSERT, which returns nothing, would not compile
            // here. Hence the pair used throughout: an EXPECT that records the failure and a plain
            // return that avoids using a null screen.
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            db::Query& q = *lista->Q_TituloPagar;
            // A new title has its key before it is saved. It is kept here so that the stored row
            // can be found after the screen has closed.
            chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
            // The names are stored as "Empresa 851" and "Local 851" and shown in capitals. The
            // second one belongs to company 901, but its name carries the number of the company it
            // serves.
            EXPECT_EQ(campo(d, "DBText2")->text(), QStringLiteral("EMPRESA %1").arg(n(empresa)));
            EXPECT_EQ(campo(d, "DBText16")->text(), QStringLiteral("LOCAL %1").arg(n(empresa)));
            // Nothing has been typed yet: these are the values the new record starts with.
            EXPECT_EQ(campo(d, "DBEdit15")->text(), QStringLiteral("TIT"));
            EXPECT_EQ(campo(d, "DBText5")->text(), QStringLiteral("Real"));
            // Item 3 is "Outras Despesas", stored as origin D. It is the one a new title may have,
            // so its neighbours are disabled while it stays enabled.
            EXPECT_EQ(d->RG_Origem->itemIndex(), 3);
            EXPECT_FALSE(d->RG_Origem->button(0)->isEnabled());
            EXPECT_TRUE(d->RG_Origem->button(3)->isEnabled());
            EXPECT_FALSE(d->RG_Origem->button(2)->isEnabled());
            // The issue date can be typed only when the company's accounting has a window for it;
            // otherwise it stays at today.
            EXPECT_EQ(campo(d, "DBDateEdit1")->isEnabled(), c.diasEmissao > 0);
            for (const auto& [nome, texto] : c.digitado)
                digita(d, nome, texto);
            // The payee is set in the dataset and not typed. On saving, the account that joins the
            // supplier's entity to this payee, base + 7, must be found and stored with the title.
            if (favorecido)
                q.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setAsFloat(base + 4);
            // An accepted save closes the screen by itself. A refused one leaves it open, so the
            // script closes it, and that brings up the question about the changed data.
            d->B_Grava->click();
            if (!c.recusa.isEmpty()) {
                EXPECT_TRUE(d->isVisible());
                d->close();
            }
            return 0;
        });
        // The boxes are listed in the order they appear: first the refusal, on saving, then the
        // question, on closing. The answer No drops the title, which keeps the count of rows
        // unchanged.
        if (!c.recusa.isEmpty()) {
            dialogs.expectMessage(c.recusa, ui::Ok, c.tipo);
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        }
        ASSERT_TRUE(lista->B_Novo->isVisible() && lista->B_Novo->isEnabled());
        lista->B_Novo->click();
        // Checks the script against what was shown before the stored data is looked at.
        dialogs.verify();
        if (c.recusa.isEmpty()) {
            // The title is found by the key read in the screen, not by its number, which may occur
            // in other rows.
            const QString onde = QStringLiteral("sequencial_titulo_pagar = %1").arg(chave);
            // The account is compared with a key worked out from this test's base; the other
            // accepted cases compare the whole row. For the first test the defaults read
            // "TIT|D|851|901|00|2026-12-16 00:00:00|0.00|P": eight parts for nine columns, because
            // the missing account is null and falls out.
            if (favorecido)
                EXPECT_EQ(linha(onde, "id_conta_corrente_entidade"), n(base + 7));
            else
                EXPECT_EQ(linha(onde, "(SELECT codigo_especie FROM korva_fin.especie_titulo e WHERE"
                                      " e.sequencial_especie_titulo = titulo_pagar.sequencial_especie_titulo), origem,"
                                      " codigo_empresa, codigo_empresa_local, modalidade_pagamento, data_emissao,"
                                      " abatimento, tipo_desconto, id_conta_corrente_entidade"),
                          c.guardado);
            // The supplier key shows that the row is the title just typed, and the user that it
            // was stamped with its author.
            EXPECT_EQ(linha(onde, "usuario_criacao, codigo_fornecedor"), UsuarioBanco() + QStringLiteral("|") + n(base + 1));
        } else {
            // The count still matches the one taken before the screen opened, so neither the save
            // nor the closing left a row.
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE codigo_empresa = %1")
                                 .arg(n(empresa))),
                      antes);
        }
    }
    (void)b;
}

// A negative amount typed into a new title's "Valor" or "Despesas" is refused
// at the field, which keeps what it held and the focus; nothing is written
// (the message itself is the walk's to see: here no error form is up).
TEST_F(TitulosPagarRegrasTest, ANewTitleRefusesANegativeAmountAtTheField)
{
    // Pairs the edit with the dataset column it writes, so the script can check both the screen
    // and the record.
    struct Caso {
        const char* campo;
        const char* coluna;
    } casos[] = {{"DBEdit7", "VALOR"}, {"DBEdit14", "DESPESAS"}};
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // Taken inside the loop, so each field is judged on its own.
        const QString antes = scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE codigo_empresa = %1")
                                         .arg(n(empresa)));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // The supplier is filled in first, so the refusal that follows can come only from the
            // amount.
            digita(d, "DBEdit2", n(base + 1));
            digita(d, c.campo, QStringLiteral("-50"));
            // Leaving the field writes it: refused, the focus stays there.
            EXPECT_FALSE(ui::setActiveControl(d, campo(d, "DBEdit1")));
            // The focus has not moved: the user is still in the field that was refused.
            EXPECT_EQ(ui::activeControl(d), campo(d, c.campo));
            // The record must not have taken the -50. The check is for zero or more, not for one
            // exact value, since the point is only that no negative got through.
            EXPECT_GE(lista->Q_TituloPagar->fieldByName(QString::fromLatin1(c.coluna)).asFloat(), 0);
            // The user clears it and leaves.
            digita(d, c.campo, QString());
            d->close();
            return 0;
        });
        // A new title counts as changed even when its amount was refused, so closing it still
        // asks.
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        lista->B_Novo->click();
        dialogs.verify();
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE codigo_empresa = %1")
                             .arg(n(empresa))),
                  antes);
    }
}

// "&Altera" from the list: the rebate follows the title's occurrences (none
// here: 0), the stored due date comes back at the start of the edit, the
// approved title keeps its payee, and the header is locked.
TEST_F(TitulosPagarRegrasTest, AnAlterationLocksTheHeaderAndRecomputesTheRebateAndKeepsAnApprovedPayee)
{
    // The rebate column is worked out from the occurrences: 3,00 + 1.50 = 4.50 for D1, with the 9
    // left out because its occurrence does not update titles. One complement is written with a
    // comma and the other with a point, and both count. AP has no occurrence, so a save turns its
    // stored 12 into 0.00. The refused AP must come before the accepted one, as it expects the
    // 12.00 still there.
    struct Caso {
        const char* numero;
        // Whether the script moves the payee from base + 4 to base + 1 before saving.
        bool trocaFavorecido;
        QString recusa;
        QString guardado; // abatimento|observacao|codigo_favorecido
    } casos[] = {
        {"D1", true, {}, QStringLiteral("4.50|Conferido|%1").arg(n(base + 1))},
        {"AP", true,
         QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
                        "processo de aprovação!"),
         QStringLiteral("12.00|%1").arg(n(base + 4))},
        {"AP", false, {}, QStringLiteral("0.00|Conferido|%1").arg(n(base + 4))},
    };
    // Two rebate occurrences of D1 (3,00 and 1,50) and one that does not update the title.
    exec(QStringLiteral("INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento,"
                        " campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES (%1 + 1, 'Abatimento', 'N', 'A', 'A', 1),"
                        " (%1 + 2, 'Aviso', 'N', 'A', 'A', 0);"
                        "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar,"
                        " id_ocorrencia_pagar, complemento) VALUES (%1 + 1, %1 + 101, %1 + 1, '3,00'),"
                        " (%1 + 2, %1 + 101, %1 + 1, '1.50'), (%1 + 3, %1 + 101, %1 + 2, '9')")
             .arg(n(base)));
    // Opened after the occurrences are stored, so every case finds them.
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.numero)).arg(c.trocaFavorecido).toStdString());
        // Searches again in each case, so the row reflects what the case before it saved.
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QString::fromLatin1(c.numero)));
        const QString chave = lista->Q_TituloPagar->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
        // Changed meanwhile on another workstation: the edit starts from the stored due date.
        exec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET data_vencimento = '2027-02-01' WHERE sequencial_titulo_pagar = %1")
                 .arg(chave));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // The screen has to know it was opened to change a title; the locks below depend on
            // the edit mode it is in.
            EXPECT_TRUE(d->AtivaOuDesativa);
            // The list still holds 15/01/2027, read before the UPDATE. Showing 01/02/2027 proves
            // that the screen went back to the stored row when it opened, so another user's change
            // is not overwritten by an old value.
            EXPECT_EQ(campo(d, "DBDateEdit3")->text(), QStringLiteral("01/02/2027"));
            // The fields that identify the title and its amount: company, species, number,
            // supplier, value and due date.
            for (const char* trava : {"DBEdit20", "DBEdit15", "DBEdit1", "DBEdit2", "DBEdit7", "DBDateEdit3"})
                EXPECT_FALSE(campo(d, trava)->isEnabled()) << trava;
            // Charges and the collection place stay open. Both conditions are needed, since an
            // edit may be enabled and still be read-only.
            for (const char* livre : {"DBEdit8", "DBEdit9", "DBEdit14", "DBEdit13"})
                EXPECT_TRUE(campo(d, livre)->isEnabled() && !campo(d, livre)->isReadOnly()) << livre;
            EXPECT_FALSE(d->RG_Origem->isEnabled());
            // The note is what makes the save visible: "Conferido" in the stored row means that
            // the change went through.
            ui::setActiveControl(d, d->edmObservacao);
            test::UiDriver::type(QStringLiteral("Conferido"), d->edmObservacao);
            // For D1, not approved, the new payee is stored. For AP it is refused, and the third
            // case shows that the same title saves when the payee is left alone.
            if (c.trocaFavorecido)
                lista->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setAsFloat(base + 1);
            d->B_Grava->click();
            // Only the refused save leaves the screen open to be closed here.
            if (!c.recusa.isEmpty())
                d->close();
            return 0;
        });
        if (!c.recusa.isEmpty()) {
            dialogs.expectMessage(c.recusa, ui::Ok, ui::MsgType::Error);
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        }
        ASSERT_TRUE(lista->B_Altera->isVisible() && lista->B_Altera->isEnabled());
        lista->B_Altera->click();
        dialogs.verify();
        // The refused AP reads "12.00" and the payee, with no note between them: a null note
        // leaves no empty place in the text.
        EXPECT_EQ(linha(QStringLiteral("sequencial_titulo_pagar = %1").arg(chave), "abatimento, observacao, codigo_favorecido"),
                  c.guardado);
    }
}

// A save whose statement fails midway (the stored row was removed under a
// trigger that refuses the write) leaves the stored title as it was and the
// typed values in edit.
TEST_F(TitulosPagarRegrasTest, ASaveFailingMidwayKeepsTheStoredTitleAndTheTypedValues)
{
    // The trigger's condition looks at the note, so only the save that carries "Falha" fails;
    // other updates of the table go through. It is created and dropped with ownerExec, as the
    // other statements are that change the schema.
    ownerExec(QStringLiteral("CREATE OR REPLACE FUNCTION public.recusa_teste() RETURNS trigger LANGUAGE plpgsql AS"
                             " $$ BEGIN RAISE EXCEPTION 'gravação recusada'; END $$;"
                             "CREATE TRIGGER recusa_teste BEFORE UPDATE ON korva_fin.titulo_pagar FOR EACH ROW"
                             " WHEN (NEW.observacao = 'Falha') EXECUTE FUNCTION public.recusa_teste()"));
    // Database errors reach the application's handler, as in the running module.
    QStringList& erros = capturaErros();
    auto lista = abreLista();
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("D1")));
    const QString chave = lista->Q_TituloPagar->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        // This edit writes MULTA. The typed 7 is then looked for in the dataset, where it must
        // remain, and in the table, where it must not be.
        digita(d, "DBEdit8", QStringLiteral("7"));
        ui::setActiveControl(d, d->edmObservacao);
        test::UiDriver::type(QStringLiteral("Falha"), d->edmObservacao);
        // The database's refusal does not come out of the click as an exception: it goes to the
        // handler installed above, and the script goes on with the checks.
        d->B_Grava->click();
        // The user can correct and save again: the screen is open, the record is still in edit and
        // the fine is still 7.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(lista->Q_TituloPagar->state(), db::DatasetState::Edit);
        EXPECT_DOUBLE_EQ(lista->Q_TituloPagar->fieldByName(QStringLiteral("MULTA")).asFloat(), 7);
        d->close();
        return 0;
    });
    // Only the question on closing is a scripted box; the database's error is expected in the
    // collected texts.
    dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
    lista->B_Altera->click();
    dialogs.verify();
    // Exactly one error: the failed save must be reported, and closing the screen afterwards must
    // not try it again.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("gravação recusada"))) << erros[0].toStdString();
    // The table is shared with the other tests, so the trigger and then its function are removed
    // here, in that order, because the trigger depends on the function.
    ownerExec(QStringLiteral("DROP TRIGGER recusa_teste ON korva_fin.titulo_pagar; DROP FUNCTION public.recusa_teste()"));
    // Fine 0.00 and rebate 12.00, with the null note left out. The rebate matters as much as the
    // fine: a save that had kept part of its work could have left the recomputed 0 here.
    EXPECT_EQ(linha(QStringLiteral("sequencial_titulo_pagar = %1").arg(chave), "multa, observacao, abatimento"),
              QStringLiteral("0.00|12.00"));
}

} // namespace titulos_pagar_regras_teste

namespace titulos_pagar_regras_teste {

// Which controls each context leaves enabled, on the screen as "&Novo" or
// "&Altera" of the list open it.
TEST_F(TitulosPagarRegrasTest, EachContextLeavesItsOwnControlsEnabled)
{
    // AP is approved; L1 a payroll title; P1 a pending forecast.
    titulo(3, "L1", "N");
    // Key base + 104; the statements below turn it into a forecast.
    titulo(4, "P1", "N");
    // Key base + 105. The same title serves two cases, one as the title of an open invoice and one
    // as that of a closed invoice, and what sets them apart is the flag put on the screen before
    // opening.
    titulo(5, "E1", "N");
    ownerExec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_tributacao_entrada = 1"
                             " WHERE sequencial_titulo_pagar = %1").arg(n(base + 105)));
    // Turns 103 into a payroll title (L) and 104 into a forecast (P), and gives AP, key 102, an
    // approval row next to its approved status.
    ownerExec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET origem = 'L' WHERE sequencial_titulo_pagar = %1;"
                             "UPDATE korva_fin.titulo_pagar SET origem = 'P' WHERE sequencial_titulo_pagar = %2;"
                             "INSERT INTO korva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao,"
                             " sequencial_titulo_pagar, tipo) VALUES (%3, %3, 'A')")
                  .arg(n(base + 103), n(base + 104), n(base + 102)));
    // Each row names a context and the controls that must be open or locked in it. A control in
    // neither list is not checked, so these lists are not a full map of the screen.
    struct Caso {
        const char* nome;
        // AP, L1, P1 and E1 are told apart by number, while the cases with a hidden list go by
        // D1's key.
        const char* numero; // empty: a new title
        int alteraTitulo;    // ALTERA_TITULO_PAGAR of the company
        // The names are object names of controls, buttons included, and must exist on the screen.
        std::vector<const char*> ligados, desligados;
        // The note has a field of its own because it is also a memo that may be locked by being
        // read-only while it stays enabled.
        bool observacaoGravavel;
        // Opened by a screen that keeps the list hidden (the inbound invoice's change of a due date).
        bool listaOculta = false;
        // Stands in the last row on purpose of order: the payment it stores remains, and the
        // hidden-list case before it needs the title unpaid.
        bool pago = false; // a payment in its history
    } casos[] = {
        {"new", "", 0,
         {"DBEdit20", "DBEdit15", "DBEdit1", "DBEdit2", "DBEdit7", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "DBEdit13",
          "DBEdit8", "RG_Origem"},
         {"DBDateEdit1"}, true},
        {"alteration of a D title", "D1", 0,
         {"DBEdit8", "dbMultaPerc", "DBEdit9", "dbMoraPerc", "DBEdit12", "DBEdit14", "DBEdit16", "DBEdit10",
          "dbEdtTaxaBoleto", "DBEdit13"},
         {"DBEdit20", "DBEdit15", "DBEdit1", "DBEdit2", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "DBEdit7", "DBEdit11",
          "RG_Origem", "AdrockDBCalcEdit4", "DBDateEdit4"},
         true},
        {"consultation of an approved title, alterations barred", "AP", 0, {},
         {"DBEdit20", "DBEdit15", "DBEdit1", "DBEdit2", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4",
          "DBEdit7", "DBEdit8", "DBEdit9", "DBEdit13", "AdrockDBCalcEdit4", "DBDateEdit4", "dbEdtTaxaBoleto"},
         false},
        {"approved title, alterations allowed", "AP", 1, {"DBEdit8", "DBEdit9", "DBEdit14"},
         {"DBEdit20", "DBEdit15", "DBEdit2", "DBDateEdit3", "DBEdit7", "RG_Origem"}, true},
        {"payroll", "L1", 0, {"edmObservacaoPagEletronico"},
         {"DBEdit1", "DBEdit2", "DBEdit8", "DBEdit9", "DBEdit13", "DBEdit14", "DBDateEdit2", "edmObservacao",
          "RG_Origem"},
         false},
        {"pending forecast", "P1", 0, {"DBEdit7", "DBEdit1", "DBEdit15", "DBDateEdit2", "DBDateEdit3"},
         {"DBEdit20", "DBEdit2", "DBEdit4"}, true},
        {"tax-entry title of an open invoice", "E1", 0, {"edmObservacaoPagEletronico"},
         {"DBEdit8", "DBEdit9", "DBEdit13", "DBEdit14", "DBEdit10", "dbEdtTaxaBoleto", "b_Banco"}, true},
        {"title of a closed invoice", "E1", 0, {},
         {"DBEdit8", "DBEdit13", "AdrockDBCalcEdit4", "DBComboBox1", "edmObservacao", "b_parcela"}, false},
        {"alteration after the closed invoice", "D1", 0, {"DBEdit8", "DBEdit13", "DBEdit14"}, {"DBEdit2"}, true},
        {"list hidden: the currency can change", "D1", 0, {"DBEdit4", "b_indice"}, {}, true, true},
        {"list hidden, a settled title: its currency is locked", "D1", 0, {"DBEdit8"}, {"DBEdit4", "b_indice"}, true,
         true, true},
    };
    // The list is kept for all the cases, so what one of them changes on it, such as hiding it,
    // has to be undone before the next.
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written again for every case, zero included, so the permission given to one approved
        // title does not reach the cases after it.
        exec(QStringLiteral("UPDATE korva_fin.parametros SET altera_titulo_pagar = %1 WHERE codigo_empresa = %2")
                 .arg(c.alteraTitulo)
                 .arg(n(empresa)));
        // Set by the inbound-invoice screen before it opens a title of a closed invoice.
        F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado = QLatin1String(c.nome) == QLatin1String("title of a closed invoice");
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // What the user can type into or click.
            const auto livre = [d](const char* nome) {
                // Found through the screen's own look-up by name, which covers edits, groups and
                // buttons alike.
                QWidget* w = d->controle(nome);
                // Buttons are not data controls, and for them the cast gives null and being
                // enabled is enough. A data control must also accept input, which depends on its
                // effective state and not just on its own read-only property.
                auto* c = dynamic_cast<ui::DBControl*>(w);
                return w->isEnabled() && !(c && c->effectiveReadOnly());
            };
            for (const char* nome : c.ligados)
                EXPECT_TRUE(livre(nome)) << nome;
            for (const char* nome : c.desligados)
                EXPECT_FALSE(livre(nome)) << nome;
            // On failure the three states are printed, since a locked note can come from the
            // property, from the dataset or from being disabled.
            EXPECT_EQ(!d->edmObservacao->isReadOnly() && d->edmObservacao->isEnabled(), c.observacaoGravavel)
                << d->edmObservacao->readOnly() << d->edmObservacao->effectiveReadOnly() << d->edmObservacao->isEnabled();
            // The instalments button has to be enabled for a new title. For a stored one the first
            // character of its number makes the second half true, so the button is not checked
            // here.
            EXPECT_TRUE(d->b_parcela->isEnabled() || *c.numero);
            d->close();
            return 0;
        });
        // What the show computes for an open title counts as typed; a consultation asks nothing.
        if (*c.numero != 'A' || c.alteraTitulo == 1)
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        // An empty number is the mark of the new title, which needs no row to be found first.
        if (!*c.numero) {
            lista->B_Novo->click();
        } else {
            lista->B_Pesquisa->click();
            // The list holds earlier tests' D1 too: these rows take this test's own by its key.
            if (c.listaOculta)
                ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), base + 101));
            else
                ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QString::fromLatin1(c.numero)));
            // The payment's key is the title's own, base + 101, so this can be stored only once in
            // a test. It is what makes the last case a settled title.
            if (c.pago)
                exec(QStringLiteral("INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar,"
                                    " data, moeda_pagamento, valor_bruto, valor_liquido, usuario)"
                                    " VALUES (%1, %1, '2026-12-10', 1, 300, 300, 'ANA')")
                         .arg(n(base + 101)));
            // The calling screen presses the alter button of the list it keeps hidden.
            if (c.listaOculta)
                lista->hide();
            lista->B_Altera->click();
            // Shown again so that a following case finds the list as a user would.
            lista->show();
        }
        dialogs.verify();
    }
}

} // namespace titulos_pagar_regras_teste

namespace titulos_pagar_regras_teste {

// Leaving a header or amount field of a new title: the box it shows, if any,
// and what the title then holds.
TEST_F(TitulosPagarRegrasTest, LeavingAFieldChecksItAndAdjustsTheOthers)
{
    // The rate of 5 is dated 16/12/2026, the day the clocks are held at. With no second currency
    // configured, currency 2 is simply a foreign one with a rate for today.
    exec(QStringLiteral("UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = NULL;"
                        "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'Dólar', 'US$')"
                        " ON CONFLICT DO NOTHING;"
                        "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, '2026-12-16', 5)"
                        " ON CONFLICT DO NOTHING;"));
    // The blocked supplier is active and so is its entity, so that only the block can bring the
    // box up.
    ownerExec(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%1 + 5, 1);"
                             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa,"
                             " situacao, id_entidade, bloqueado) VALUES (%1 + 5, 'FRIGORÍFICO BLOQUEADO LTDA',"
                             " '11222333000181', 'J', 'A', %1 + 5, 1)")
                  .arg(n(base)));
    using Valor = std::variant<double, QString, std::nullptr_t>;
    // What is checked is the exit of the last typed field. The ones before it are left on the way
    // and prepare the record: 300 in the value and then 2 in the rate give a fine of 6.
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, QString>> digitado; // the last one is left for the notes field
        // A box the screen shows itself, answered by the script. It is kept apart from the error
        // text below, which arrives as an exception at the application's handler.
        QString mensagem;
        ui::MsgType tipo;
        // Set for a company the user may not use. At most one of the two texts is filled in a
        // case, and either of them means that the focus does not leave the field.
        QString erro; // the application's error dialog
        // Dataset fields as they stand after the exit; a null pointer asks for an empty field. In
        // the foreign currency case 100 dollars at 5,00 make a title value of 500, while the total
        // and the open amount stay at 100. Typing an amount of interest sets the daily interest to
        // 0, and a daily discount clears the discount and its date.
        std::vector<std::pair<const char*, Valor>> campos;
    } casos[] = {
        {"number with accents and signs", {{"DBEdit1", QStringLiteral("NF-Ã$ Ç1")}}, {}, ui::MsgType::Error, {},
         {{"NUMERO_TITULO", QStringLiteral("NF-A. Ç1")}}},
        {"species left empty", {{"DBEdit15", QString()}},
         QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), ui::MsgType::Information, {},
         {{"CODIGO_ESPECIE", nullptr}, {"DESCRICAO_ESPECIE_TITULO", nullptr}}},
        {"supplier not active", {{"DBEdit2", n(base + 2)}}, {}, ui::MsgType::Error, {},
         {{"RAZAO_SOCIAL_FORNECEDOR", nullptr}, {"CODIGO_FORNECEDOR", base + 2}}},
        {"supplier of an inactive entity", {{"DBEdit2", n(base + 3)}},
         QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         ui::MsgType::Error, {}, {}},
        {"blocked supplier", {{"DBEdit2", n(base + 5)}},
         QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"), ui::MsgType::Warning, {},
         {{"RAZAO_SOCIAL_FORNECEDOR", QStringLiteral("FRIGORÍFICO BLOQUEADO LTDA")}}},
        {"company not permitted", {{"DBEdit20", QStringLiteral("999")}}, {}, ui::MsgType::Error,
         QStringLiteral("Empresa não permitida!"), {}},
        {"fine rate", {{"DBEdit7", QStringLiteral("300")}, {"dbMultaPerc", QStringLiteral("2")}}, {}, ui::MsgType::Error, {},
         {{"MULTA", 6.0}}},
        {"interest amount over a daily interest",
         {{"DBEdit7", QStringLiteral("300")}, {"dbMoraPerc", QStringLiteral("1")}, {"DBEdit12", QStringLiteral("5")}}, {},
         ui::MsgType::Error, {}, {{"MORA_DIARIA", 0.0}, {"JUROS_MORA", 0.0}, {"VALOR_JUROS", 5.0}}},
        {"daily discount over a discount",
         {{"AdrockDBCalcEdit4", QStringLiteral("5")}, {"DBDateEdit4", QStringLiteral("20/12/2026")},
          {"DBEdit16", QStringLiteral("1")}},
         {}, ui::MsgType::Error, {}, {{"DESCONTO", 0.0}, {"DATA_DESCONTO", nullptr}, {"DESCONTO_DIARIO", 1.0}}},
        {"discount date after the due date",
         {{"DBDateEdit2", QStringLiteral("10/01/2027")}, {"AdrockDBCalcEdit4", QStringLiteral("5")},
          {"DBDateEdit4", QStringLiteral("15/01/2027")}},
         QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
         ui::MsgType::Information, {}, {{"DATA_DESCONTO", nullptr}, {"DATA_VENCIMENTO", QStringLiteral("10/01/2027")}}},
        {"foreign currency at 5,00", {{"DBEdit4", QStringLiteral("2")}, {"DBEdit7", QStringLiteral("100")}}, {},
         ui::MsgType::Error, {},
         {{"DESCRICAO_INDICE", QStringLiteral("Dólar")}, {"VALOR_TOTAL", 100.0}, {"VALOR_TITULO", 500.0},
          {"VALOR_ATUALIZADO", 500.0}, {"VALOR_ABERTO", 100.0}, {"VALOR_CAMBIO", 5.0}, {"COTACAO_HOJE", 5.0}}},
    };
    // Installed before the list opens and kept through all the cases.
    QStringList& erros = capturaErros();
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The collected errors belong to the fixture, not to the case, so they are emptied before
        // each one.
        erros.clear();
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // Starting the next field leaves the one before it, so the typed order is also the
            // order in which the exits run.
            for (const auto& [nome, texto] : c.digitado) {
                digita(d, nome, texto);
                // The helper leaves the old text selected, and the key press removes it, which is
                // how a user empties a field.
                if (texto.isEmpty())
                    test::UiDriver::press(Qt::Key_Backspace, campo(d, nome));
            }
            // Moving to the notes is what leaves the last field. The result tells whether the exit
            // let the focus go: a supplier that is not active loses its name but does not hold the
            // focus, while an inactive entity does.
            const bool saiu = ui::setActiveControl(d, d->edmObservacao);
            EXPECT_EQ(saiu, c.mensagem.isEmpty() && c.erro.isEmpty()) << "the refused field keeps the focus";
            db::Query& q = *lista->Q_TituloPagar;
            // The record is read and not the screen, since these are the values a save would use.
            for (const auto& [nome, valor] : c.campos) {
                const db::Field& f = q.fieldByName(QString::fromLatin1(nome));
                // Amounts are compared as numbers, so that their formatting does not matter; dates
                // and names are compared as the text the field gives.
                if (const double* v = std::get_if<double>(&valor))
                    EXPECT_DOUBLE_EQ(f.asFloat(), *v) << nome;
                else if (const QString* t = std::get_if<QString>(&valor))
                    EXPECT_EQ(f.asString(), *t) << nome;
                else
                    EXPECT_TRUE(f.isNull() || f.asString().isEmpty()) << nome << " " << f.asString().toStdString();
            }
            // The cancel has to come before the close. With the changes dropped, closing does not
            // ask about saving, and no such question is in the script.
            q.cancel();
            d->close();
            return 0;
        });
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, c.tipo);
        lista->B_Novo->click();
        dialogs.verify();
        // Checked both ways: a case that expects no error fails if one arrived, and the case that
        // expects one must find just that text.
        if (c.erro.isEmpty())
            EXPECT_TRUE(erros.isEmpty()) << erros.join(QStringLiteral("; ")).toStdString();
        else
            EXPECT_EQ(erros, QStringList{c.erro});
    }
}

// A contract of another supplier is refused on a contract title; an inbound-invoice title
// takes the user's collection place and keeps it locked.
TEST_F(TitulosPagarRegrasTest, AContractTitleRefusesAnotherSuppliersContractAndAnInvoiceTitleLocksItsPlace)
{
    // Keys base + 103 and base + 104; the statement below makes T1 a contract title without a
    // contract and M1 an invoice title.
    titulo(3, "T1", "N");
    titulo(4, "M1", "N");
    // Contract base + 1 belongs to supplier base + 4 and contract base + 2 to supplier base + 1,
    // who is also the supplier of T1. The type of contract is the same for both, so the supplier
    // is the only difference between the refused one and the accepted one.
    ownerExec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET origem = 'T', id_contrato = NULL"
                             " WHERE sequencial_titulo_pagar = %1 + 103;"
                             "UPDATE korva_fin.titulo_pagar SET origem = 'M' WHERE sequencial_titulo_pagar = %1 + 104;"
                             "INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo)"
                             " VALUES (%1 + 1, 'Fornecimento', 'FO');"
                             "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor)"
                             " VALUES (%1 + 1, %1 + 1, %2, %1 + 4), (%1 + 2, %1 + 1, %2, %1 + 1);"
                             "INSERT INTO korva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local)"
                             " VALUES (%2, '%3', %2 + 50)")
                  .arg(n(base), n(empresa), usuario));
    auto lista = abreLista();
    // One search is enough, as each case cancels its change and leaves the rows as they were read.
    lista->B_Pesquisa->click();
    struct Caso {
        const char* numero;
        // Empty for the invoice title, which has no contract to type and is checked for its locks
        // instead.
        QString contrato;
        QString mensagem;
    } casos[] = {
        {"T1", n(base + 1), QStringLiteral("Este contrato não pertence a este fornecedor !")},
        {"T1", n(base + 2), {}},
        {"M1", {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.numero), c.contrato).toStdString());
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QString::fromLatin1(c.numero)));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            if (!c.contrato.isEmpty()) {
                digita(d, "DBEdit18", c.contrato);
                // The contract is checked on leaving its field, so whether the focus moves is the
                // answer: it stays for the other supplier's contract and goes for the title's own.
                EXPECT_EQ(ui::setActiveControl(d, d->edmObservacao), c.mensagem.isEmpty());
            } else {
                // The contract edit is hidden when the title does not come from a contract.
                EXPECT_FALSE(campo(d, "DBEdit18")->isVisible());
                // Both ways of changing the place are locked, the typed code and the button that
                // looks one up.
                EXPECT_FALSE(campo(d, "DBEdit13")->isEnabled());
                EXPECT_FALSE(d->B_Local->isEnabled());
                EXPECT_EQ(campo(d, "DBEdit13")->text(), n(empresa));
            }
            // Dropping the change first lets the screen close without the question, and T1 is
            // still without a contract for the next case.
            lista->Q_TituloPagar->cancel();
            d->close();
            return 0;
        });
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Warning);
        lista->B_Altera->click();
        dialogs.verify();
    }
}

// The reload after occurrences brings the stored title in and writes nothing;
// a failing intermediate save leaves the title in edit and stops its command.
TEST_F(TitulosPagarRegrasTest, TheReloadWritesNothingAndAFailingIntermediateSaveKeepsTheTitleInEdit)
{
    auto lista = abreLista();
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("D1")));
    const QString chave = lista->Q_TituloPagar->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
    const QString onde = QStringLiteral("sequencial_titulo_pagar = %1").arg(chave);
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        // The list and the screen work on the same dataset, so what the screen reloads can be read
        // here.
        db::Query& q = *lista->Q_TituloPagar;
        // An occurrence changed the stored title meanwhile.
        exec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET abatimento = 7, observacao = 'Ocorrência' WHERE %1").arg(onde));
        // And the title's cost allocation with it.
        ownerExec(QStringLiteral("INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (%1 + 9, 'Despesas gerais');"
                                 "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                                 " codigo_empenho, valor) VALUES (%1 + 9, %2, %1 + 9, 300)")
                      .arg(n(base), chave));
        // The cost rows were read when the screen opened, so the new one is not seen until the
        // reload.
        EXPECT_EQ(d->Q_Custo_Titulo_Pagar->recordCount(), 0);
        // Taken after both changes were stored. It therefore holds the rebate of 7, and any later
        // write by the screen would show as a difference.
        const QString antes = linha(onde, "abatimento, observacao, valor, multa, data_vencimento");
        // When called, the dataset still has the values from the opening of the screen. Saving
        // them would put the old rebate back over the 7 the occurrence stored, which is why the
        // reload must drop them and read again.
        d->RecarregaTitulo();
        // The reload covers the rows that hang on the title as well as the title itself.
        EXPECT_EQ(d->Q_Custo_Titulo_Pagar->recordCount(), 1);
        EXPECT_EQ(linha(onde, "abatimento, observacao, valor, multa, data_vencimento"), antes);
        EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("ABATIMENTO")).asFloat(), 7);
        EXPECT_EQ(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), QStringLiteral("Ocorrência"));
        // The memo is checked besides the field, since it must show the new text without the user
        // moving the focus.
        EXPECT_EQ(d->edmObservacao->toPlainText(), QStringLiteral("Ocorrência"));
        // In browse with nothing pending, closing has nothing to offer for saving; a reload that
        // left the record in edit would bring the question back.
        EXPECT_EQ(q.state(), db::DatasetState::Browse);
        EXPECT_FALSE(q.updatesPending());
        // The intermediate save: a title the record refuses stays in edit, nothing written.
        q.edit();
        // Clearing the supplier's name is what makes the record fail its check before post: the
        // save takes an empty name as a supplier that does not exist.
        q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).clear();
        q.fieldByName(QStringLiteral("MULTA")).setAsFloat(9);
        // The exception stops whatever command asked for this save. It is a silent one because the
        // box with the reason has already been shown, and that box is the one scripted below.
        EXPECT_THROW(d->Gravar(q), ui::SilentAbort);
        // The failed save must neither post nor cancel: the fine of 9 is still in the record and
        // the stored row still equals the earlier reading.
        EXPECT_EQ(q.state(), db::DatasetState::Edit);
        EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("MULTA")).asFloat(), 9);
        EXPECT_EQ(linha(onde, "abatimento, observacao, valor, multa, data_vencimento"), antes);
        // Needed before closing, as the record is in edit again.
        q.cancel();
        d->close();
        return 0;
    });
    // Listed after the screen's script but before the click that starts it all, so it is in place
    // when the failing save shows it.
    dialogs.expectMessage(QStringLiteral("Fornecedor inexistente ou inativo!"), ui::Ok, ui::MsgType::Error);
    lista->B_Altera->click();
    dialogs.verify();
}

} // namespace titulos_pagar_regras_teste

namespace titulos_pagar_regras_teste {

// Stored titles changed from the list and saved: the enrolment of an academic
// title and the contract of a contract title are checked before post.
TEST_F(TitulosPagarRegrasTest, SavingChecksTheEnrolmentAndTheContractOfTheTitle)
{
    const QString b = n(base), e = n(empresa);
    // The index gives the key: C1 is base + 103, C2 104, T2 105 and T3 106. The converted text is
    // a temporary that lives until the call has ended, which is long enough, as the helper copies
    // it into its statement.
    for (int i = 3; i <= 6; ++i)
        titulo(i, QStringList{"C1", "C2", "T2", "T3"}.at(i - 3).toLatin1().constData(), "N");
    // An academic title holds its enrolment's key in "documento". Enrolment base leads through its
    // grade to a course of the title's company, while enrolment base + 1 leads to a course of
    // company + 50. T2 is a contract title without a contract, and T3 has one that belongs to
    // supplier base + 4 while the title's supplier is base + 1.
    ownerExec(QStringLiteral("INSERT INTO korva_acad.pessoa (id_pessoa, nome) VALUES (%1, 'ANA PEREIRA');"
                             "INSERT INTO korva_acad.curso (id_curso, descricao, codigo_empresa) VALUES (%1, 'Técnico', %2),"
                             " (%1 + 1, 'Técnico', %2 + 50);"
                             "INSERT INTO korva_acad.serie (id_serie, descricao, id_curso) VALUES (%1, '1º ano', %1),"
                             " (%1 + 1, '1º ano', %1 + 1);"
                             "INSERT INTO korva_acad.matricula (id_matricula, id_pessoa_contratante, id_serie, ano)"
                             " VALUES (%1, %1, %1, 2026), (%1 + 1, %1, %1 + 1, 2026);"
                             "INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo)"
                             " VALUES (%1 + 1, 'Fornecimento', 'FO');"
                             "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor)"
                             " VALUES (%1 + 1, %1 + 1, %2, %1 + 4);"
                             "UPDATE korva_fin.titulo_pagar SET origem = 'C', documento = '%1' WHERE sequencial_titulo_pagar = %1 + 103;"
                             "UPDATE korva_fin.titulo_pagar SET origem = 'C', documento = '%3' WHERE sequencial_titulo_pagar = %1 + 104;"
                             "UPDATE korva_fin.titulo_pagar SET origem = 'T' WHERE sequencial_titulo_pagar = %1 + 105;"
                             "UPDATE korva_fin.titulo_pagar SET origem = 'T', id_contrato = %1 + 1 WHERE sequencial_titulo_pagar = %1 + 106")
                  .arg(b, e, n(base + 1)));
    // C1 is the title that passes. Without it a check that refused every academic title would go
    // unnoticed.
    struct Caso {
        const char* numero;
        QString recusa;
        ui::MsgType tipo;
    } casos[] = {
        {"C1", {}, ui::MsgType::Error},
        {"C2", QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), ui::MsgType::Error},
        {"T2", QStringLiteral("É necessário informar o contrato !"), ui::MsgType::Warning},
        {"T3", QStringLiteral("Este contrato não pertence a este fornecedor !"), ui::MsgType::Warning},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // Reads the list again, since a saved case changes a row.
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QString::fromLatin1(c.numero)));
        const QString chave = lista->Q_TituloPagar->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // Only the note is changed, so a refusal comes from data the title already had and not
            // from anything typed here.
            ui::setActiveControl(d, d->edmObservacao);
            test::UiDriver::type(QStringLiteral("Conferido"), d->edmObservacao);
            d->B_Grava->click();
            if (!c.recusa.isEmpty())
                d->close();
            return 0;
        });
        if (!c.recusa.isEmpty()) {
            dialogs.expectMessage(c.recusa, ui::Ok, c.tipo);
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        }
        lista->B_Altera->click();
        dialogs.verify();
        // A refused title must have no note. The query then gives an empty text, which compares
        // equal to an empty QString.
        EXPECT_EQ(linha(QStringLiteral("sequencial_titulo_pagar = %1").arg(chave), "observacao"),
                  c.recusa.isEmpty() ? QStringLiteral("Conferido") : QString());
    }
}

// D1 falls due 45 days after its issue, its collection place allows 30: with
// a cost row the save is refused with the place's days, without one it passes.
TEST_F(TitulosPagarRegrasTest, ATitleWithCostRowsFallsDueWithinItsPlacesDays)
{
    const QString b = n(base), e = n(empresa);
    // The limit is set on this test's company, because D1 has that company as its own collection
    // place. From 01/12/2026 to 15/01/2027 are 45 days, over the limit of 30.
    ownerExec(QStringLiteral("UPDATE korva_fin.parametros SET dias_vencimento_futuro_pagar = 30 WHERE codigo_empresa = %2;"
                             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (%1 + 9, 'Despesas gerais')")
                  .arg(b, e));
    auto lista = abreLista();
    // The refused pass comes first and stores nothing, so the second starts from the same title
    // and differs only in the missing cost row.
    for (bool comCusto : {true, false}) {
        SCOPED_TRACE(comCusto);
        // Removes the row of the pass before, or one left under the same key, so that the second
        // pass really has none.
        exec(QStringLiteral("DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = %1 + 101").arg(b));
        if (comCusto)
            ownerExec(QStringLiteral("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                                     " codigo_empenho, valor) VALUES (%1 + 9, %1 + 101, %1 + 9, 300)")
                          .arg(b));
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("D1")));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            ui::setActiveControl(d, d->edmObservacao);
            test::UiDriver::type(QStringLiteral("Prazo"), d->edmObservacao);
            d->B_Grava->click();
            // The accepted save has already closed the screen.
            if (comCusto)
                d->close();
            return 0;
        });
        if (comCusto) {
            // The number in the text is the limit set above, not the 45 days of the title.
            dialogs.expectMessage(QStringLiteral("Data vencimento maior que 30 dias!"), ui::Ok, ui::MsgType::Information);
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        }
        lista->B_Altera->click();
        dialogs.verify();
        // The note tells the two passes apart: still empty after the refusal, "Prazo" after the
        // save.
        EXPECT_EQ(linha(QStringLiteral("sequencial_titulo_pagar = %1 + 101").arg(b), "observacao"),
                  comCusto ? QString() : QStringLiteral("Prazo"));
    }
}

// The detail's tabs in their order, the cost grid's third column by the chart of
// accounts in use, and the two observations cut at 1024 and 40 characters as typed.
TEST_F(TitulosPagarRegrasTest, TheTabsTheCostColumnAndTheObservationsLengths)
{
    // The order is checked as well as the names, since the whole list of captions is compared at
    // once.
    const QStringList kAbas = {"Documento", "Distribuição Financeira", "Favorecido", "Modalidade Pagamento",
                               "Histórico Pagamento", "Ocorrências", "Anexos", "Nota Entrada",
                               "Histórico Cancelamento PagFor", "Conversão", "Títulos de Adiantamento",
                               "Hist. Cancelamento Baixa"};
    auto lista = abreLista();
    // The pass with 0 comes last and is the only one that saves, so the lengths read after the
    // loop come from it.
    for (const int plano : {1, 0}) {
        SCOPED_TRACE(plano);
        // Stored before the screen opens, because the caption of the cost column is chosen from
        // it.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = %1").arg(plano));
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("D1")));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            QStringList abas;
            for (int i = 0; i < d->PageControl1->count(); ++i)
                abas << d->PageControl1->tabText(i);
            EXPECT_EQ(abas, kAbas);
            // Columns count from 0, so this is the third one.
            EXPECT_EQ(d->DBGrid2->columns().at(2).title, plano == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
            if (plano == 0) {
                auto* obs = d->findChild<QTabWidget*>(QStringLiteral("pgcObservacao"));
                EXPECT_TRUE(obs);
                if (!obs)
                    return 0;
                ui::setActiveControl(d, d->edmObservacao);
                // 1100 characters are typed and 1024 must be stored, so the limit is met by
                // cutting the text and not by refusing the save.
                test::UiDriver::type(QString(1100, u'a'), d->edmObservacao);
                QTabBar* barra = obs->tabBar();
                // The second note is on the other page of the inner tabs. It has to be visible
                // before it can take the focus and the keys.
                QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
                EXPECT_TRUE(d->edmObservacaoPagEletronico->isVisible());
                ui::setActiveControl(d, d->edmObservacaoPagEletronico);
                test::UiDriver::type(QStringLiteral("PAGAMENTO REF. NF 1234 PARCELA 1 DE 3 - FRETE INCLUSO"),
                                     d->edmObservacaoPagEletronico);
                // The text ends after exactly 40 characters, the last of them a space. That space
                // has to survive both here and in the stored row.
                EXPECT_EQ(d->edmObservacaoPagEletronico->toPlainText(), QStringLiteral("PAGAMENTO REF. NF 1234 PARCELA 1 DE 3 - "));
                d->B_Grava->click();
            } else {
                // This pass only looks at the captions, so the change is dropped and the screen
                // closes without a question.
                lista->Q_TituloPagar->cancel();
                d->close();
            }
            return 0;
        });
        lista->B_Altera->click();
        dialogs.verify();
    }
    // The length stands for the first note and the full text for the second, so both limits are
    // seen in what was stored and not just on the screen.
    EXPECT_EQ(linha(QStringLiteral("numero_titulo = 'D1' AND codigo_empresa = %1").arg(n(empresa)),
                    "length(observacao), observacao_pagfor"),
              QStringLiteral("1024|PAGAMENTO REF. NF 1234 PARCELA 1 DE 3 - "));
}

// Closing with a due date short of the company's minimum term: in the returns
// flow a change saved ("Yes") is held back with the term's message; a change
// the user chose not to save ("No") is dropped and the screen closes. Held
// back, a second "Yes" writes again over the screen's own first save: no
// conflict, and the second change stored.
TEST_F(TitulosPagarRegrasTest, TheMinimumTermHoldsASavedChangeNotOneTheUserDropped)
{
    // D1: issued 01/12/2026, due 15/01/2027, 45 days.
    ownerExec(QStringLiteral("UPDATE korva_fin.parametros SET dias_minimo_vencimento = 60 WHERE codigo_empresa = %1")
                  .arg(n(empresa)));
    auto lista = abreLista();
    // The returns wizard's title: its company, supplier and value.
    lista->utiliza_devolucao = 1;
    // Set on the list before a title is opened. The values are those of D1, so opening the screen
    // in this flow leaves the title as it is.
    lista->v_EmpresaDevolucao = empresa;
    lista->v_ClienteDevolucao = base + 1;
    lista->v_ValorDevolucao = 300;
    // Three ways through the closing: change dropped, change saved, and change saved twice.
    struct Caso {
        bool grava;
        bool gravaDeNovo; // the second closing: another change, saved
    };
    // With No, the screen closes even though 45 days are short of the 60. With Yes, the change is
    // stored, but the screen stays open until the term is lifted.
    for (const Caso c : {Caso{false, false}, Caso{true, false}, Caso{true, true}}) {
        // A plain copy for the script and the traces; gravaDeNovo has a meaning only when this is
        // true.
        const bool grava = c.grava;
        SCOPED_TRACE(grava);
        SCOPED_TRACE(c.gravaDeNovo);
        // Each pass that saves sets the term to 0 on its way, so it goes back to 60 before the
        // next one.
        ownerExec(QStringLiteral("UPDATE korva_fin.parametros SET dias_minimo_vencimento = 60 WHERE codigo_empresa = %1")
                      .arg(n(empresa)));
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("D1")));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            ui::setActiveControl(d, d->edmObservacao);
            test::UiDriver::type(grava ? QStringLiteral("Gravada") : QStringLiteral("Descartada"), d->edmObservacao);
            // Queued right before the close that brings it up, since the boxes that follow depend
            // on the answer: Yes adds the message about the term.
            dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), grava ? ui::Yes : ui::No);
            if (grava)
                dialogs.expectMessage(QStringLiteral("O prazo de vencimento deve ser maior que 60 dias!"), ui::Ok,
                                      ui::MsgType::Information);
            d->close();
            // Still open only after a Yes: the saved change is held back by the term, the dropped
            // one is not.
            EXPECT_EQ(d->isVisible(), grava);
            if (grava) {
                // The screen goes back to its first page.
                EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet1);
                // The term lifted, the next closing goes through; what was saved stays saved.
                ownerExec(QStringLiteral("UPDATE korva_fin.parametros SET dias_minimo_vencimento = 0 WHERE codigo_empresa = %1")
                              .arg(n(empresa)));
                // The second change goes over a row the screen itself saved a moment ago. Its
                // dataset must know the row as it is now, or the write would be taken for a
                // conflict with another user.
                if (c.gravaDeNovo) {
                    ui::setActiveControl(d, d->edmObservacao);
                    d->edmObservacao->selectAll();
                    test::UiDriver::type(QStringLiteral("Gravada de novo"), d->edmObservacao);
                }
                // The question comes again whether or not something more was typed. Answered No,
                // it does not undo the first save: "Gravada" stays in the table.
                dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                      c.gravaDeNovo ? ui::Yes : ui::No);
                d->close();
                EXPECT_FALSE(d->isVisible());
            }
            return 0;
        });
        lista->B_Altera->click();
        dialogs.verify();
        // Expected notes: none for the dropped change, "Gravada" after one save, "Gravada de novo"
        // after two.
        EXPECT_EQ(linha(QStringLiteral("numero_titulo = 'D1' AND codigo_empresa = %1").arg(n(empresa)), "observacao"),
                  c.gravaDeNovo ? QStringLiteral("Gravada de novo") : grava ? QStringLiteral("Gravada") : QString());
        // Empties the note for the next pass, whose first typing does not select the old text and
        // would otherwise mix the two.
        exec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET observacao = NULL WHERE numero_titulo = 'D1' AND codigo_empresa = %1")
                 .arg(n(empresa)));
    }
    lista->utiliza_devolucao = 0;
}

// A pending forecast linked to an inbound invoice changed to "Outras Despesas":
// Yes unlinks the invoice at once, even if the title is not saved; No goes
// back to the forecast.
TEST_F(TitulosPagarRegrasTest, ChoosingOtherExpensesOnALinkedForecastAsksToUnlinkItsInvoices)
{
    // Each answer gets a title and a list of its own, because a Yes removes the link the other
    // pass needs.
    for (const auto& [resposta, sim] : {std::pair{ui::Yes, true}, std::pair{ui::No, false}}) {
        // A named copy, since C++17 does not let a lambda capture a name that comes from a
        // structured binding.
        const bool desligada = sim;
        SCOPED_TRACE(desligada ? "Yes" : "No");
        // Yes uses key base + 103 and No base + 104.
        const int i = desligada ? 3 : 4;
        titulo(i, desligada ? "P1" : "P2", "N");
        const QString chave = n(base + 100 + i);
        // The link is stored twice, as a column of the title and as a row of the invoice's due
        // dates, and a Yes has to remove both.
        ownerExec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET origem = 'P', sequencial_nota_entrada = 77"
                                 " WHERE sequencial_titulo_pagar = %1;"
                                 "INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar)"
                                 " VALUES (%1, %1)")
                      .arg(chave));
        auto lista = abreLista();
        lista->B_Pesquisa->click();
        // Found by key, so a "P1" of another test cannot be taken for it.
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave.toDouble()));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // Button 3 is "Outras Despesas" and button 4 the forecast; the first, at 0, stays
            // closed to this title.
            QAbstractButton* outras = d->RG_Origem->button(3);
            EXPECT_TRUE(d->RG_Origem->isEnabled() && outras->isVisible() && outras->isEnabled());
            EXPECT_FALSE(d->RG_Origem->button(0)->isEnabled());
            test::UiDriver::click(d->RG_Origem->button(4));
            // This click shows the question, and the next line runs once it has been answered.
            test::UiDriver::click(outras);
            // After a No the group itself must go back to the forecast, or the screen would show
            // an origin that the user has just declined.
            EXPECT_EQ(d->RG_Origem->itemIndex(), desligada ? 3 : 4);
            // The title's own change is dropped, which is what shows that the unlinking does not
            // wait for a save.
            lista->Q_TituloPagar->cancel();
            d->close();
            return 0;
        });
        dialogs.expectMessage(QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?"),
                              resposta, ui::MsgType::Warning);
        lista->B_Altera->click();
        dialogs.verify();
        // The coalesce turns the removed link into a 0 that can be seen; a null would simply fall
        // out of the text. Yes gives "0|0", No gives "77|1".
        EXPECT_EQ(linha(QStringLiteral("sequencial_titulo_pagar = %1").arg(chave),
                        "coalesce(sequencial_nota_entrada, 0), (SELECT count(*) FROM korva_mat.vencimentos_nota v"
                        " WHERE v.sequencial_titulo_pagar = titulo_pagar.sequencial_titulo_pagar)"),
                  desligada ? QStringLiteral("0|0") : QStringLiteral("77|1"));
    }
}

} // namespace titulos_pagar_regras_teste

namespace titulos_pagar_regras_teste {

// With the academic module the origin group has eight items, "Acadêmico" the
// sixth; a new title still offers only "Outras Despesas".
TEST_F(TitulosPagarRegrasTest, TheAcademicModuleAddsItsOriginAsTheSixthItem)
{
    // The setting is stored before the list is made, and each pass makes its own list, so none
    // carries over the items built for the other.
    for (const int academico : {0, 1}) {
        SCOPED_TRACE(academico);
        exec(QStringLiteral("UPDATE korva.config_korva SET utiliza_academico = %1").arg(academico));
        auto lista = abreLista();
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            const QStringList itens = d->RG_Origem->items();
            EXPECT_EQ(itens.size(), academico ? 8 : 7);
            // The sixth place is index 5. The items after it move up by one, and payroll, still
            // the last, goes from index 6 to 7.
            EXPECT_EQ(itens.indexOf(QStringLiteral("Acadêmico")), academico ? 5 : -1);
            EXPECT_EQ(itens.last(), QStringLiteral("Folha Pagamento"));
            // The new item must not open another choice to a new title: only index 3 is enabled,
            // with or without the module.
            for (int i = 0; i < itens.size(); ++i)
                EXPECT_EQ(d->RG_Origem->button(i)->isEnabled(), i == 3) << itens[i].toStdString();
            d->close();
            return 0;
        });
        // The question comes although nothing was typed, because a new record counts as changed
        // from the start.
        dialogs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::No);
        lista->B_Novo->click();
        dialogs.verify();
    }
    // The configuration row is shared by all the tests, so the module is switched back before this
    // one ends.
    exec(QStringLiteral("UPDATE korva.config_korva SET utiliza_academico = NULL"));
}

} // namespace titulos_pagar_regras_teste

namespace titulos_pagar_regras_teste {

// The payment history's footer: each caption carries its currency's symbol
// once, however often the title is shown; a payment in dollars adds its
// settled total and the dollar captions.
TEST_F(TitulosPagarRegrasTest, TheHistoryFooterNamesEachCurrencyOnce)
{
    // Currency 1 is the national one and currency 2 the first foreign one; the captions below take
    // their symbols from these two rows.
    exec(QStringLiteral("UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 2, conta_moeda_internacional = 0;"
                        "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'Dólar', 'US$')"
                        " ON CONFLICT DO NOTHING"));
    const QString chave = n(base + 101);
    // Each state is listed twice on purpose of repetition: a caption that added the symbol to its
    // own text would be right the first time and read "(R$) (R$)" the second.
    struct Caso {
        bool pago;
        QString moedaEstrangeira, estrangeira1, liquidado1;
    } casos[] = {
        {false, QStringLiteral("R$"), QStringLiteral("Liquidado (US$) "), QStringLiteral("0,00")},
        {false, QStringLiteral("R$"), QStringLiteral("Liquidado (US$) "), QStringLiteral("0,00")},
        {true, QStringLiteral("R$ (US$) "), QStringLiteral("Liquidado (US$) "), QStringLiteral("40,00")},
        {true, QStringLiteral("R$ (US$) "), QStringLiteral("Liquidado (US$) "), QStringLiteral("40,00")},
    };
    // The same list opens all four showings, which is what lets a caption carry something over
    // from one to the next.
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pago);
        // The fourth case finds the payment of the third under the same key, and the insert is
        // then skipped, so the title has one payment of 40 in both.
        if (c.pago)
            exec(QStringLiteral("INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data,"
                                " moeda_pagamento, valor_bruto, valor_liquido) VALUES (%1, %1, '2026-12-10', 2, 40, 40)"
                                " ON CONFLICT DO NOTHING")
                     .arg(chave));
        lista->B_Pesquisa->click();
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("D1")));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // The page is found by its caption and not by its place, so a change in the order of
            // the tabs does not send the click elsewhere.
            QTabBar* abas = d->PageControl1->tabBar();
            for (int i = 0; i < abas->count(); ++i)
                if (abas->tabText(i) == QStringLiteral("Histórico Pagamento"))
                    test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet3);
            EXPECT_EQ(d->lbMoedaNacional->text(), QStringLiteral("Moeda Nacional (R$) "));
            // The dollar symbol joins this caption only when there is a payment in dollars, while
            // the "Liquidado (US$)" one is there in every case.
            EXPECT_EQ(d->lbMoedaEstrangeira->text(), c.moedaEstrangeira);
            EXPECT_EQ(d->LbEstrangeira1->text(), c.estrangeira1);
            EXPECT_TRUE(d->LbEstrangeira1->isVisible());
            EXPECT_EQ(campo(d, "DBText27")->text(), c.liquidado1);
            // A title in reais shows no quotation.
            EXPECT_FALSE(d->controle("pCotacao")->isVisible());
            // One row after the payment and none before it: the total of 40,00 comes from a single
            // payment, not from one added twice.
            EXPECT_EQ(d->DBGrid1->model()->rowCount(), c.pago ? 1 : 0);
            lista->Q_TituloPagar->cancel();
            d->close();
            return 0;
        });
        lista->B_Altera->click();
        dialogs.verify();
    }
}

} // namespace titulos_pagar_regras_teste

namespace titulos_pagar_regras_teste {

// Driven by the goods-return wizard: the new title takes the return's
// company, customer and value, and "&Grava" stores it through the
// intermediate save and closes.
TEST_F(TitulosPagarRegrasTest, AReturnsTitleTakesTheReturnsValuesAndSavesWithTheIntermediateSave)
{
    auto lista = abreLista();
    // The flag and the three values are set before the new title is opened, because the screen
    // takes them over as it opens.
    lista->utiliza_devolucao = 1;
    lista->v_EmpresaDevolucao = empresa;
    // The customer's code goes into the title as its supplier, so it must be the code of an active
    // one.
    lista->v_ClienteDevolucao = base + 1;
    lista->v_ValorDevolucao = 150;
    QString chave;
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        db::Query& q = *lista->Q_TituloPagar;
        // Kept for reading the stored row, since the screen closes on saving.
        chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
        // Nothing has been typed yet: the supplier's name and the 150 come from the return.
        EXPECT_EQ(campo(d, "DBText4")->text(), QStringLiteral("FRIGORÍFICO SERRA AZUL LTDA"));
        EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 150);
        // The return asks for a single title, so the screen does not offer another new one.
        EXPECT_FALSE(d->B_Novo->isEnabled());
        // The number is the one thing the return does not supply, and an empty one would be
        // refused.
        digita(d, "DBEdit1", QStringLiteral("DEV 1"));
        d->B_Grava->click();
        // No box is scripted, so the save must both go through and close the screen without asking
        // anything.
        EXPECT_FALSE(d->isVisible());
        return 0;
    });
    lista->B_Novo->click();
    dialogs.verify();
    lista->utiliza_devolucao = 0;
    // The typed number next to the values taken from the return; the 150 is read back with the
    // column's two decimals.
    EXPECT_EQ(linha(QStringLiteral("sequencial_titulo_pagar = %1").arg(chave), "numero_titulo, codigo_fornecedor, valor, codigo_empresa"),
              QStringLiteral("DEV 1|%1|150.00|%2").arg(n(base + 1), n(empresa)));
}

} // namespace titulos_pagar_regras_teste

namespace titulos_pagar_regras_teste {

// F3 in a code field of a new title opens its look-up; the row chosen fills
// the code and, through the field's exit, its name.
TEST_F(TitulosPagarRegrasTest, FThreeInACodeFieldLooksItUpAndFillsTheName)
{
    // One row for each code field with a look-up: species, supplier, company and currency.
    struct Caso {
        const char* campo;
        // The column carries the look-up's own caption, which is not the same in all of them, and
        // the value is the row to choose in it.
        QString coluna, escolhido;
        std::vector<std::pair<const char*, QString>> preenchidos;
        // Written in alphabetical order, as the offered codes are sorted before they are compared.
        // DUP must be missing, because the user is not linked to it.
        QStringList oferecidosSomente; // empty: not checked
    } casos[] = {
        {"DBEdit15", QStringLiteral("Código"), QStringLiteral("REC"),
         {{"CODIGO_ESPECIE", QStringLiteral("REC")}, {"DESCRICAO_ESPECIE_TITULO", QStringLiteral("Recibo")}},
         {QStringLiteral("REC"), QStringLiteral("TIT")}},
        {"DBEdit2", QStringLiteral("Código"), n(base + 4),
         {{"CODIGO_FORNECEDOR", n(base + 4)}, {"RAZAO_SOCIAL_FORNECEDOR", QStringLiteral("BANCO DO FAVORECIDO SA")}}, {}},
        {"DBEdit20", QStringLiteral("Código Empresa"), n(empresa + 50),
         {{"CODIGO_EMPRESA", n(empresa + 50)}, {"RAZAO_SOCIAL_EMPRESA", QStringLiteral("LOCAL %1").arg(n(empresa))}}, {}},
        {"DBEdit4", QStringLiteral("Código"), QStringLiteral("1"), {{"DESCRICAO_INDICE", QStringLiteral("Real")}}, {}},
    };
    auto lista = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            // Queued from inside the open title, just before the key that brings the look-up up,
            // so it answers the second screen and not the first.
            dialogs.expectModal([&](QWidget* p) {
                // The fields use two different look-up screens, and either of them exposes its
                // query, which is all the script needs. Any other screen leaves the pointer null
                // and fails the case.
                db::Query* q = nullptr;
                if (auto* antiga = qobject_cast<TF_PesquisaGlobal*>(p))
                    q = antiga->Query;
                else if (auto* palavra = qobject_cast<TF_PesquisaGlobal5*>(p))
                    q = palavra->Query;
                EXPECT_TRUE(q);
                if (!q)
                    return int(QDialog::Rejected);
                if (!c.oferecidosSomente.isEmpty()) {
                    QStringList oferecidos;
                    // Reads the column row by row without moving the current row, which matters
                    // because the current row is the one that gets chosen.
                    for (int r = 0; r < q->recordCount(); ++r)
                        oferecidos << q->fieldByName(c.coluna).valueAt(r).toString();
                    // Earlier fixtures leave species of the same codes: the codes count.
                    oferecidos.sort();
                    // Works only on neighbours, so the sort has to come first.
                    oferecidos.removeDuplicates();
                    EXPECT_EQ(oferecidos, c.oferecidosSomente);
                }
                // Makes the wanted row the current one; accepting the look-up then takes its code.
                EXPECT_TRUE(q->locate(c.coluna, c.escolhido));
                return int(QDialog::Accepted);
            });
            ui::DBEdit* e = campo(d, c.campo);
            EXPECT_TRUE(e->isVisible() && e->isEnabled());
            ui::setActiveControl(d, e);
            // The call comes back once the look-up has closed and its choice is in the record, so
            // the names can be checked right away.
            test::UiDriver::press(Qt::Key_F3, e);
            for (const auto& [nome, valor] : c.preenchidos)
                EXPECT_EQ(lista->Q_TituloPagar->fieldByName(QString::fromLatin1(nome)).asString(), valor) << nome;
            // None of these titles is saved, and cancelling keeps the closing free of questions.
            lista->Q_TituloPagar->cancel();
            d->close();
            return 0;
        });
        lista->B_Novo->click();
        dialogs.verify();
    }
}

} // namespace titulos_pagar_regras_teste

namespace titulos_pagar_regras_teste {

// A title whose cheque was already requested says so, and opens as any other.
TEST_F(TitulosPagarRegrasTest, ATitleWithARequestedChequeSaysSoOnOpening)
{
    // Marks D1 before the list reads it.
    exec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET pedido_cheque = 1 WHERE sequencial_titulo_pagar = %1")
             .arg(n(base + 101)));
    auto lista = abreLista();
    lista->B_Pesquisa->click();
    ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("D1")));
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
        // The fine can still be typed into: the warning informs the user and does not lock the
        // title. The && also keeps a wrong screen from being used through a null pointer.
        EXPECT_TRUE(d && campo(d, "DBEdit8")->isEnabled());
        lista->Q_TituloPagar->cancel();
        w->close();
        return 0;
    });
    // The box shows as the screen opens.
    dialogs.expectMessage(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), ui::Ok,
                          ui::MsgType::Information);
    lista->B_Altera->click();
    dialogs.verify();
}

// A file added to a title still being entered: the title is saved first, so
// the file's row carries the new title's key.
TEST_F(TitulosPagarRegrasTest, AFileAddedToANewTitleSavesTheTitleFirst)
{
    // The folder and the file in it are removed when the test ends, so the file has to be read
    // into the database before then.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("orcamento.txt"));
    {
        // The inner block closes the file, and with that its text is on disk before the screen
        // reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("orcamento de frete");
    }
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    QString chave;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        db::Query& q = *lista->Q_TituloPagar;
        // Read while the title is not yet in the table. The file's row must end up with this same
        // key.
        chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
        // Supplier and number are both needed: adding the file saves the title, and that save
        // makes the usual checks.
        digita(d, "DBEdit2", n(base + 1));
        digita(d, "DBEdit1", QStringLiteral("NF 40"));
        // Found by caption, as the user would.
        QTabBar* abas = d->PageControl1->tabBar();
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == QStringLiteral("Anexos"))
                test::UiDriver::clickAt(abas, abas->tabRect(i).center());
        EXPECT_EQ(d->PageControl1->currentWidget(), d->tabAnexos);
        // Changing the page does not save by itself; the title is still only in the screen, and
        // the save seen below comes from the button.
        EXPECT_EQ(q.state(), db::DatasetState::Insert);
        // The editor opens from within the title's screen, so its script is queued here, ahead of
        // the click that opens it.
        dialogs.expectModal([&](QWidget* e) {
            auto* a = qobject_cast<TF_Titulo_Pagar_Detalhe_Anexos*>(e);
            EXPECT_TRUE(a);
            if (!a)
                return 0;
            // The title is stored before the editor shows.
            EXPECT_EQ(scalar(QStringLiteral("SELECT numero_titulo FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                                 .arg(chave)),
                      QStringLiteral("NF 40"));
            // The answer to the file dialog has to be waiting before the button that opens the
            // dialog is clicked.
            dialogs.expectOpenFile(arquivo);
            a->B_Anexo->click();
            // The description is typed after the file was chosen and before the save, so the row
            // gets both.
            ui::setActiveControl(a, a->DBMemo1);
            test::UiDriver::type(QStringLiteral("Orçamento do frete"), a->DBMemo1);
            a->B_Grava->click();
            return 0;
        });
        EXPECT_TRUE(d->B_AdicionaAnexos->isVisible() && d->B_AdicionaAnexos->isEnabled());
        d->B_AdicionaAnexos->click();
        // No longer a new record: the title was stored and then put back in edit, so the user can
        // go on with it.
        EXPECT_EQ(q.state(), db::DatasetState::Edit);
        // Drops only what came after the save. The title and its file are already stored, and the
        // last check finds them.
        q.cancel();
        d->close();
        return 0;
    });
    ASSERT_TRUE(lista->B_Novo->isVisible() && lista->B_Novo->isEnabled());
    lista->B_Novo->click();
    dialogs.verify();
    // Joins the files of all the titles of this company into one text, so a second row or one with
    // another key would show. The bytes are turned back into text to compare the content itself,
    // and the file name must be stored without its folder.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('|', sequencial_titulo_pagar, descricao, nome_arquivo,"
                                    " convert_from(arquivo, 'UTF8')), ' ') FROM korva_fin.titulo_pagar_anexos t"
                                    " WHERE EXISTS (SELECT 1 FROM korva_fin.titulo_pagar p WHERE p.sequencial_titulo_pagar"
                                    " = t.sequencial_titulo_pagar AND p.codigo_empresa = %1)")
                         .arg(n(empresa))),
              QStringLiteral("%1|Orçamento do frete|orcamento.txt|orcamento de frete").arg(chave));
}

} // namespace titulos_pagar_regras_teste
