#pragma once

#include "CadastroDevolucao.h"
#include "CadastroNota.h"
#include "DuasCorridas.h"
#include "LayoutTest.h"
#include "TravaNumeracao.h"
#include "core/U_KORVA.h"
#include "db/Session.h"
#include "print/RecordingSink.h"

#include <QScopeGuard>
#include <QString>
#include <functional>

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

    // DuasCorridas on this suite's database.
    bool duasCorridas(const char* filtro, const char* variavel, const std::function<void()>& imprime)
    {
        return DuasCorridas(database(), filtro, variavel, imprime);
    }

    print::RecordingSink sink;
    CadastroDevolucao cadastro;
};

} // namespace korva::test
