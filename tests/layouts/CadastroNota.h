#pragma once

#include "billing/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/PrintJob.h"
#include "print/RecordingSink.h"
#include "print/Transcript.h"
#include "support/Faturamento.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>
#include <memory>
#include <utility>

namespace korva::test {

// The rows every outbound layout test prints from: the state SP, the
// operation 5101, customer 310 (entity 10, a company in SP), representative 20
// (entity 11) and carrier 40.
inline void CadastraClienteETransportadora(db::Session& s)
{
    insereLinha(s, "korva_mat.estado", {{"uf", "SP"}, {"codigo_regiao_uf", "SE"}});
    insereLinha(s, "korva_mat.natureza_operacao",
                {{"codigo_natureza_operacao", 5101}, {"descricao", "VENDA DE PRODUCAO DO ESTABELECIMENTO"}});
    insereLinha(s, "korva_ven.entidade", {{"id_entidade", 10}, {"codigo_entidade", 310}, {"nome", "ACOUGUE BOI GORDO LTDA"}});
    insereLinha(s, "korva_ven.entidade", {{"id_entidade", 11}, {"codigo_entidade", 20}, {"nome", "REPRESENTANTE"}});
    insereLinha(s, "korva_fin.cliente", {{"codigo_cliente", 310},
                                         {"id_entidade", 10},
                                         {"razao_social", "ACOUGUE BOI GORDO LTDA"},
                                         {"endereco", "RUA DAS PALMEIRAS"},
                                         {"numero", "120"},
                                         {"bairro", "CENTRO"},
                                         {"cidade", "MIRQUELHO"},
                                         {"uf", "SP"},
                                         {"cep", "13500-000"},
                                         {"fone", "(19) 3333-4444"},
                                         {"cgc", "12345678000195"},
                                         {"inscricao_estadual", "123456789012"},
                                         {"tipo_pessoa", "J"}});
    insereLinha(s, "korva_fin.representante", {{"codigo_representante", 20}, {"id_entidade", 11}, {"nome_fantasia", "ZECA"}});
    insereLinha(s, "korva_ven.transportadora", {{"sequencial_transportadora", 40},
                                                {"razao_social", "TRANSPORTES RAPIDO LTDA"},
                                                {"cgc", "98765432000110"},
                                                {"endereco", "AV. BRASIL"},
                                                {"numero", "900"},
                                                {"cidade", "SAO JOSE DO RIO PRETO"},
                                                {"uf", "SP"},
                                                {"inscricao_estadual", "ISENTO"}});
}

// The texts of one page of a job by row and column, as the transcript gives them.
inline std::map<std::pair<int, int>, QString> TextosDaPagina(const print::PrintJob& job, int pagina = 1)
{
    static const QRegularExpression texto(QStringLiteral("^  #\\d+ r(\\d+) c(\\d+) \\w+ \\{[^}]*\\} \"(.*)\"$"));
    std::map<std::pair<int, int>, QString> textos;
    bool nela = false;
    for (const QString& l : print::Transcript::of(job).split(u'\n')) {
        if (l.startsWith(QLatin1String("page ")))
            nela = l.startsWith(QStringLiteral("page %1:").arg(pagina));
        const QRegularExpressionMatch m = texto.match(l);
        if (nela && m.hasMatch())
            textos[{m.captured(1).toInt(), m.captured(2).toInt()}] = m.captured(3);
    }
    return textos;
}


// Each (row, column, text) is on the page; an empty text: nothing starts there.
inline void ConfereTextos(const std::map<std::pair<int, int>, QString>& textos,
                          const std::vector<std::tuple<int, int, QString>>& esperado)
{
    for (const auto& [linha, coluna, texto] : esperado) {
        SCOPED_TRACE(QStringLiteral("r%1 c%2").arg(linha).arg(coluna).toStdString());
        const auto it = textos.find({linha, coluna});
        if (texto.isEmpty())
            EXPECT_EQ(it, textos.end()) << (it == textos.end() ? std::string() : it->second.toStdString());
        else if (it == textos.end())
            ADD_FAILURE() << "nothing printed";
        else
            EXPECT_EQ(it->second, texto);
    }
}

// A print test of an outbound layout: the recording printer, the server's
// clock at 11/03/2026 10:07 and the invoiced-documents list as the invoicing
// screen leaves it for a print.
class LayoutNotaSaidaTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        print::JobSink::setInstance(&sink);
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-03-11 10:07:00', false)"));
    }

    void TearDown() override
    {
        lista.reset();
        print::JobSink::setInstance(nullptr);
        DbTest::TearDown();
    }

    // The list on the load list, its parameters of the company open.
    void criaLista(double empresa, double romaneio)
    {
        lista = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = lista.get();
        lista->controla_formulario = 0;
        abre(*lista->Q_Parametros, "codigo_empresa", empresa);
        abre(*lista->Q_VerificaMarchant, "SEQUENCIAL_ROMANEIO", romaneio);
        abre(*lista->Q_VerificaDistribuicao, "SEQUENCIAL_ROMANEIO", romaneio);
    }

    static void abre(db::Query& q, const char* parametro, double valor)
    {
        q.close();
        q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
        q.open();
    }

    void linha(const char* tabela, const Campos& campos) { insereLinha(session(), QString::fromLatin1(tabela), campos); }

    void imprime(const QString& nome)
    {
        TabelaExportacoes::Imprime<RotinaNotaFaturada>(nome, FalhasImpressao::NotaSaida, &F_Nota_Faturada);
    }

    print::RecordingSink sink;
    std::unique_ptr<TF_Nota_Faturada> lista;
};

} // namespace korva::test
