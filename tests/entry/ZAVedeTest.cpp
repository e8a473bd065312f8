/*
 * Checks what the attach call ZAVede does to the host's connection and to DataModule_Library. Most
 * tests write hand-over rows with entrega, call ZAVede on host(), then compare the module's Params
 * and LinguagemAtiva with what naConexao reads back over the connection. Rows named with the *BDE*
 * prefix turn into parameters and are deleted, while other rows stay. The remaining tests cover
 * the connection's settings and session id, the separation between two connections, and the error
 * when the hand-over table is gone.
 */
#include "ModuloTest.h"

#include "core/U_Datamodule_Library.h"
#include "db/DbError.h"
#include "ui/Language.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::ModuloTest;

class ZAVedeTest : public ModuloTest {};

// A missing LANGUAGE row and one that holds no number both end in Portuguese, but the unusable
// text still shows up in Params.
TEST_F(ZAVedeTest, TakesTheHandOverRowsAndTheirLanguage)
{
    struct Linha {
        QString nome;
        QString valor;
        // Decides the order of Params, not the order of insertion: the last case inserts 2, 1, 0
        // and expects LANGUAGE (1) ahead of DEFAULT COMPANY (2).
        int ordem;
    };
    struct Caso {
        const char* caso;
        QList<Linha> linhas;
        QStringList parametros;
        int linguagem;
        QString restantes; // rows left: those not named "*BDE*..."
    };
    const Caso casos[] = {
        {"no rows", {}, {}, ui::Language::Portuguese, u"0"_s},
        {"English", {{u"*BDE*LANGUAGE"_s, u"3"_s, 1}}, {u"LANGUAGE=3"_s}, ui::Language::English, u"0"_s},
        {"not a number", {{u"*BDE*LANGUAGE"_s, u"três"_s, 1}}, {u"LANGUAGE=três"_s}, ui::Language::Portuguese,
         u"0"_s},
        {"in N_VALUE order, foreign rows left",
         {{u"*BDE*DEFAULT COMPANY"_s, u"2"_s, 2}, {u"*BDE*LANGUAGE"_s, u"2"_s, 1}, {u"OUTRA"_s, u"x"_s, 0}},
         {u"LANGUAGE=2"_s, u"DEFAULT COMPANY=2"_s},
         ui::Language::Spanish,
         u"1"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        naConexao(u"DELETE FROM korva.korva_session"_s);
        for (const Linha& l : c.linhas)
            entrega(host(), l.nome, l.valor, l.ordem);
        // Starts away from Portuguese, so that a Portuguese result is not merely left over.
        ui::Language::setActive(ui::Language::English);

        ZAVede(nullptr, host(), nullptr);

        EXPECT_EQ(DataModule_Library->Params, c.parametros);
        EXPECT_EQ(DataModule_Library->LinguagemAtiva(), c.linguagem);
        // In LIKE only the % is a wildcard here; the asterisks are matched literally.
        EXPECT_EQ(naConexao(u"SELECT count(*) FROM korva.korva_session WHERE name LIKE '*BDE*%'"_s), u"0"_s);
        EXPECT_EQ(naConexao(u"SELECT count(*) FROM korva.korva_session"_s), c.restantes);
    }
}

TEST_F(ZAVedeTest, SecondCallFindsTheRowsConsumed)
{
    entrega(host(), u"*BDE*LANGUAGE"_s, u"3"_s, 1);
    ZAVede(nullptr, host(), nullptr);
    ASSERT_EQ(DataModule_Library->LinguagemAtiva(), ui::Language::English);

    // With no rows left the call starts over: Params is replaced, not appended to, and the
    // language falls back.
    ZAVede(nullptr, host(), nullptr);

    EXPECT_TRUE(DataModule_Library->Params.isEmpty());
    EXPECT_EQ(DataModule_Library->LinguagemAtiva(), ui::Language::Portuguese);
}

TEST_F(ZAVedeTest, SetsTheConnectionUpAndKeepsItsSessionId)
{
    // The host's first row gives the connection its id.
    entrega(host(), u"*BDE*LANGUAGE"_s, u"1"_s, 1);
    const QString id = naConexao(u"SELECT current_setting('korva.sessao')"_s);
    ASSERT_FALSE(id.isEmpty());

    ZAVede(nullptr, host(), nullptr);

    EXPECT_EQ(naConexao(u"SHOW search_path"_s), u"oracle, pg_catalog, public"_s);
    EXPECT_EQ(naConexao(u"SHOW datestyle"_s), u"ISO, DMY"_s);
    EXPECT_EQ(naConexao(u"SELECT current_setting('korva.sessao')"_s), id);
    EXPECT_EQ(DataModule_Library->Params, QStringList{u"LANGUAGE=1"_s});
    EXPECT_EQ(DataModule_Library->Database1().handle(), host());
}

TEST_F(ZAVedeTest, RowsOfAnotherConnectionAreNeitherSeenNorDeleted)
{
    test::ConnPtr outra = database().connect();
    entrega(outra.get(), u"*BDE*LANGUAGE"_s, u"3"_s, 1);
    // Both connections use key 7, and the numbers 1 and 2 tell the rows apart.
    naConexao(outra.get(), u"INSERT INTO korva.clausula_in (chave, numero) VALUES (7, 1)"_s);
    // A stale row of this connection's own id goes.
    naConexao(u"INSERT INTO korva.clausula_in (chave, numero) VALUES (7, 2)"_s);

    ZAVede(nullptr, host(), nullptr);

    EXPECT_TRUE(DataModule_Library->Params.isEmpty());
    EXPECT_EQ(DataModule_Library->LinguagemAtiva(), ui::Language::Portuguese);
    EXPECT_EQ(naConexao(u"SELECT count(*) FROM korva.clausula_in"_s), u"0"_s);
    EXPECT_EQ(naConexao(outra.get(), u"SELECT count(*) FROM korva.korva_session"_s), u"1"_s);
    EXPECT_EQ(naConexao(outra.get(), u"SELECT numero FROM korva.clausula_in"_s), u"1"_s);
}

// Its own database: the hand-over table is dropped.
class ZAVedeSemTabelaTest : public ModuloTest {};

TEST_F(ZAVedeSemTabelaTest, MissingHandOverTableMakesTheCallFail)
{
    // The registration goes first, because the regclass cast resolves the name only while the
    // table exists.
    ownerExec(u"DELETE FROM korva.tabela_sessao WHERE nome = 'korva.korva_session'::regclass; "
              "DROP TABLE korva.korva_session"_s);
    try {
        ZAVede(nullptr, host(), nullptr);
        FAIL() << "ZAVede went through";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(u"korva_session"_s)) << e.message().toStdString();
    }
}

} // namespace
} // namespace korva
