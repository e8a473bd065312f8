#pragma once

#include "CadastroDevolucao.h"
#include "CadastroNota.h"
#include "LayoutTest.h"
#include "TravaNumeracao.h"
#include "core/U_KORVA.h"
#include "db/Session.h"
#include "print/JobSink.h"
#include "print/RecordingSink.h"
#include "support/SegundoProcesso.h"

#include <QScopeGuard>
#include <QString>
#include <functional>
#include <sys/wait.h>
#include <thread>

namespace korva::test {

// The return forms numbered by controla_formulario (0 here) over the
// returns of CadastroDevolucao, company 1's counter at 700: what the run
// left in the database and on the first job's pages.
class DevolucaoNumeradaTest : public LayoutTest {
protected:
    DevolucaoNumeradaTest() : LayoutTest(sink, "controla_formulario, calculo_faturamento", "0, 'METODO_A'") {}

    void SetUp() override
    {
        LayoutTest::SetUp();
        cadastro.base();
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 1}, {"sequencia_nota", 700}});
    }

    // No job, no return, no batch; the next return is 1 again (inbound
    // invoice 5001), the counter at 700.
    void limpa()
    {
        sink.jobs.clear();
        cadastro.reinicia();
        exec(QStringLiteral("DELETE FROM korva_ven.devolucao_cliente_item_lote; DELETE FROM korva_ven.conta_corrente_produto; "
                            "DELETE FROM korva_ven.devolucao_cliente_item; DELETE FROM korva_ven.devolucao_cliente_nota; "
                            "DELETE FROM korva_ven.devolucao_cliente; DELETE FROM korva_mat.tributacao_entrada; "
                            "DELETE FROM korva_mat.item_entrada; DELETE FROM korva_mat.nota_entrada"));
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 700"));
    }

    void seleciona(std::initializer_list<double> chaves)
    {
        LimpaClausulaIn(0);
        for (double c : chaves)
            InsereClausulaIn(0, c);
    }
    // State and number of the return.
    QString estado(double id)
    {
        return scalar(QStringLiteral("SELECT concat(situacao, '/', numero_nota_entrada) FROM korva_ven.devolucao_cliente "
                                     "WHERE id_devolucao_cliente = %1")
                          .arg(id));
    }
    QString sequencia()
    {
        return scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"));
    }
    // The text at a cell of the job's page ("<none>": nothing there).
    QString celula(int linha, int coluna, int pagina = 1)
    {
        if (sink.jobs.isEmpty() || pagina > int(sink.jobs[0].job.pages.size()))
            return QStringLiteral("<no page>");
        const auto textos = TextosDaPagina(sink.jobs[0].job, pagina);
        const auto it = textos.find({linha, coluna});
        return it == textos.end() ? QStringLiteral("<none>") : it->second;
    }
    bool travaLivre()
    {
        auto outra = database().connect2();
        return TravaLivre(outra.get());
    }
    // From when the condition holds (a later step of the run wrote it), the
    // returned items fail to read; the guard lifts it.
    auto itensFalhamQuando(const QString& condicao)
    {
        ownerExec(QStringLiteral("ALTER TABLE korva_ven.devolucao_cliente_item ENABLE ROW LEVEL SECURITY; "
                                 "CREATE POLICY falha_itens ON korva_ven.devolucao_cliente_item USING "
                                 "(CASE WHEN EXISTS (%1) "
                                 "THEN 1 / (id_devolucao_cliente_item - id_devolucao_cliente_item) = 1 ELSE true END)")
                      .arg(condicao));
        return qScopeGuard([] {
            ownerExec(QStringLiteral("DROP POLICY falha_itens ON korva_ven.devolucao_cliente_item; "
                                     "ALTER TABLE korva_ven.devolucao_cliente_item DISABLE ROW LEVEL SECURITY"));
        });
    }

    // This process runs imprime while a second one, this program run again
    // with the tests of filtro (named by variavel), prints the others of the
    // same company; a third connection holds the numbering lock until both
    // wait for it. False unless both waited at once and the child passed.
    bool duasCorridas(const char* filtro, const char* variavel, const std::function<void()>& imprime)
    {
        auto trava = database().connect2();
        auto observa = database().connect2();
        PQclear(PQexec(trava.get(), "BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE"));
        const pid_t filho = iniciaSegundoProcesso(filtro, variavel, database().name().toStdString());
        if (filho == 0)
            return false;
        bool ambas = false;
        int estado = -1;
        {
            const auto espera = qScopeGuard([&] {
                if (PQtransactionStatus(trava.get()) != PQTRANS_IDLE)
                    PQclear(PQexec(trava.get(), "ROLLBACK"));
                waitpid(filho, &estado, 0);
            });
            if (!esperaTravas(observa.get(), 1))
                return false;
            std::thread solta([&] {
                ambas = esperaTravas(observa.get(), 2);
                PQclear(PQexec(trava.get(), "ROLLBACK"));
            });
            imprime();
            solta.join();
        }
        return ambas && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    }

    print::RecordingSink sink;
    CadastroDevolucao cadastro;
};

// The second process of DevolucaoNumeradaTest::duasCorridas, on the database
// variavel names: company 1's session, jobs to its own sink; false when the
// variable is not set (the test is not the child).
inline bool SegundaCorrida(const char* variavel, const std::function<void(print::RecordingSink&)>& imprime)
{
    const QString banco = qEnvironmentVariable(variavel);
    if (banco.isEmpty())
        return false;
    ConnPtr conn = connectAs(banco, testUser(), testPassword());
    db::Session sessao;
    sessao.attach(conn.get());
    db::Session::setDefaultSession(&sessao);
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    const auto fim = qScopeGuard([&] {
        print::JobSink::setInstance(nullptr);
        db::Session::setDefaultSession(nullptr);
        sessao.detach();
    });
    sessao.exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(1)"));
    imprime(sink);
    return true;
}

} // namespace korva::test
