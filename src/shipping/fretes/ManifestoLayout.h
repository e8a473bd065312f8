#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace korva {

class TRDprint;
namespace db {
class Session;
}

// The paper cargo manifest on continuous forms: the text printer's set-up,
// one row per invoice of every manifest of a freight bill, its page header
// and footer. The freight-bill list and the manifest list print it alike.
namespace manifesto {

struct Linha {
    QString numeroCtrc, serieConhecimento, notaSaida, serieNota, placa, cliente, empresa, observacao, cidadeEmpresa;
    double valorTotal = 0;
    double numeroManifesto = 0;
};

// The report rows of the manifests of a bill, by invoice number.
QList<Linha> Relatorio(db::Session& Sessao, double IdFreteCtrc);

void ImprimeCabecalhoManifesto(TRDprint& Rd, const Linha& Linha, const QDate& Hoje);
void ImprimeRodapeManifesto(TRDprint& Rd, const QString& Observacao, const QString& Cidade, const QDate& Hoje);
// Rows 9 to 41 of each page, a header before the first row of a page and a
// footer after its last (and after the last row). Nothing without rows.
void Imprime(TRDprint& Rd, const QList<Linha>& Linhas, const QString& CidadeRodape, const QDate& Hoje);

// The job of every manifest of a bill, the company's city in the footer.
// MarcaImpresso runs once the job is composed, right before it is sent: a
// failure before it discards the job, a failure sending leaves them marked.
void ImprimeDoFrete(TRDprint& Rd, db::Session& Sessao, double IdFreteCtrc, double Empresa,
                    const std::function<void()>& MarcaImpresso);

} // namespace manifesto
} // namespace korva
