#pragma once

#include "print/PrintJob.h"
#include "print/Transcript.h"
#include "support/Faturamento.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <map>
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

} // namespace korva::test
