#pragma once

#include "print/PageReport.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korva {

namespace db {
class MemTable;
class Query;
} // namespace db

namespace ModeloDocumento {
class Consultas;
} // namespace ModeloDocumento

// A report model ('R') in the system's own template format (JSON, described
// in docs/ARCHITECTURE.md) laid out as a page report over the model's
// run-time queries: each data band names a query by NOME, and a band whose
// query has a master prints under each row of its master's band.
class RelatorioModelo {
public:
    // The blob is not a template of this format (or not a valid one).
    class FormatoNaoSuportado : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Reads the template and the queries' rows (opening them as needed).
    RelatorioModelo(const QByteArray& modelo, const ModeloDocumento::Consultas& consultas, const QString& titulo);
    // The same over queries the caller names (a band's "consulta" is one of
    // the names, in any letter case).
    using ConsultasNomeadas = std::vector<std::pair<QString, db::Query*>>;
    RelatorioModelo(const QByteArray& modelo, const ConsultasNomeadas& consultas, const QString& titulo);
    ~RelatorioModelo();
    RelatorioModelo(const RelatorioModelo&) = delete;
    RelatorioModelo& operator=(const RelatorioModelo&) = delete;

    print::PageReport& relatorio() { return m_relatorio; }

private:
    void monta(const QByteArray& modelo, const ConsultasNomeadas& consultas, const QString& titulo);

    print::PageReport m_relatorio;
    std::unique_ptr<db::MemTable> m_linhas;
    std::vector<std::unique_ptr<print::ReportBand>> m_bandas;
    std::vector<int> m_bandaDaLinha;
};

} // namespace korva
