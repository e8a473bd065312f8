/*
 * Writes a language and a company into the session rows through host::HandOver, starts the module
 * on the same connection with ZAVede and checks that it took both. Each case opens its own
 * connection, hands over, starts the module, reads its state and ends it with LibExit. That state
 * is reached through globals such as DataModule_Library, so one case has to end before the next
 * begins.
 */
#include "core/U_Datamodule_Library.h"
#include "core/U_KORVA.h"
#include "entry/Faturamento.h"
#include "host/HandOver.h"
#include "host/PgConnection.h"
#include "support/TestDatabase.h"
#include "ui/Language.h"

using namespace Qt::StringLiterals;

namespace korva {
namespace {

class HandOverTest : public test::DbTest {
protected:
    // Ends the module even when a case was cut short by an exception. After a full run this is a
    // second LibExit in a row, so LibExit has to bear being called again.
    void TearDown() override
    {
        LibExit();
        DbTest::TearDown();
    }

    host::PgConnection connectAsHost()
    {
        return host::PgConnection::open({{"host", test::testHost().toUtf8()},
                                         {"port", qgetenv("KORVA_PGPORT")},
                                         {"dbname", database().name().toUtf8()},
                                         {"user", test::testUser().toUtf8()},
                                         {"password", test::testPassword().toUtf8()},
                                         {"passfile", "/dev/null"}});
    }
};

TEST_F(HandOverTest, TheModuleStartsInTheChosenLanguageAndCompany)
{
    struct Caso {
        int linguagem;
        int empresa;
    };
    // The user's companies (the session's company is one of them).
    ownerExec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (2, 'Dois'), "
              "(17, 'Dezessete') ON CONFLICT DO NOTHING"_s);
    for (const Caso c : {Caso{1, 1}, Caso{3, 2}, Caso{2, 17}}) {
        SCOPED_TRACE(testing::Message() << "language " << c.linguagem << ", company " << c.empresa);
        const host::PgConnection conexao = connectAsHost();

        // The query below has no filter, so an extra row would show in it. Case {3, 2} must read
        // "*BDE*LANGUAGE=3,*BDE*DEFAULT COMPANY=2"; swapped values would fail there.
        host::HandOver::write(conexao, c.linguagem, c.empresa);
        // Only the two rows, never a password.
        EXPECT_EQ(conexao.scalar(u"SELECT string_agg(name || '=' || c_value, ',' ORDER BY n_value) "
                                 "FROM korva.korva_session"_s),
                  u"*BDE*LANGUAGE=%1,*BDE*DEFAULT COMPANY=%2"_s.arg(c.linguagem).arg(c.empresa));
        ZAVede(nullptr, conexao.get(), nullptr);

        EXPECT_EQ(EmpresaAtual().toInt(), c.empresa);
        EXPECT_EQ(ui::Language::active(), c.linguagem);
        EXPECT_EQ(DataModule_Library->Param(u"DEFAULT COMPANY"_s), QString::number(c.empresa));
        // The module's role: an ordinary one, so that row-level security applies.
        db::Session& modulo = DataModule_Library->Database1();
        EXPECT_EQ(modulo.exec(u"SELECT rolsuper::text FROM pg_roles WHERE rolname = session_user"_s).text(0, 0),
                  u"false"_s);
        EXPECT_EQ(modulo.exec(u"SELECT pg_has_role(session_user, 'korva_owner', 'MEMBER')::text"_s).text(0, 0),
                  u"false"_s);
        // Must come before conexao leaves scope, since the module was started on that connection.
        LibExit();
    }
}

} // namespace
} // namespace korva
