#pragma once

#include "framework/Form.h"
#include "print/PageReport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QLabel;
class QProgressBar;

namespace korva {

namespace db {
class Dataset;
class Query;
}

// The invoice keys handed to the electronic-invoice text generator: 200
// entries, indexed from 1, with the count of those used kept by the caller.
struct TNronf {
    static constexpr int Tamanho = 200;
    std::array<int, Tamanho> chaves{};
    int& operator[](int i) { return chaves.at(std::size_t(i - 1)); }
    int operator[](int i) const { return chaves.at(std::size_t(i - 1)); }
};

// The invoices for which no text was made: row r (from 1) holds the key as
// text, "Nota: " and the number, "Série: " and the series, "Destinatário: "
// and the recipient (columns 1 to 4).
struct TMnota {
    static constexpr int Linhas = 200;
    std::array<std::array<QString, 4>, Linhas> celulas{};
    QString& operator()(int linha, int coluna) { return celulas.at(std::size_t(linha - 1)).at(std::size_t(coluna - 1)); }
    const QString& operator()(int linha, int coluna) const
    {
        return celulas.at(std::size_t(linha - 1)).at(std::size_t(coluna - 1));
    }
};

// The records of the NF-e text layout: a name, "|", each field and "|", a
// carriage return alone. A "|" or a line break inside a value would shift
// every later field for the emitter, so each becomes a blank.
class TextoNFe {
public:
    static QString campo(const QString& valor);
    void registro(const QString& nome, const QStringList& campos = {});
    // A line whose first characters are already a record name and its
    // separator (the carrier's "X04|" or "X05|").
    void linhaPronta(const QString& inicio, const QStringList& campos);
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

// One invoice's records from the current row of the invoice query, the rows
// of its items and (outbound only) of its titles. numero is the number the
// file gives it; observacoes the observation text already cut.
QString RegistrosNotaNFe(const db::Dataset& nota, db::Dataset& itens, db::Dataset* titulos, const QString& numero,
                         const QString& observacoes, bool saida);

// "NFe_<lowest>-<highest>_<user>_<DDMMYYYYHHMMSS><suffix>.txt", the
// characters no file name may hold taken out of the user and the suffix.
QString NomeArquivoNFe(qint64 menor, qint64 maior, const QString& usuario, const QDateTime& quando,
                       const QString& sufixo);

// The NF-e text generator: writes the invoices into the text file of the
// outside emitter (or hands them to the web emitter) and shows the
// conference copy.
class TF_NFe : public Form {
    Q_OBJECT
public:
    explicit TF_NFe(QWidget* parent = nullptr);
    ~TF_NFe() override;

    QProgressBar* GaugeProgressao;
    QLabel* lblBuscandoNFs;
    QLabel* lblMontandoNFe;
    QLabel* lblGravandoNFe;

    db::Query* Q_NF_Faturamento;
    db::Query* Q_NFItem_Faturamento;
    db::Query* Q_NF_EntradaSuprimento;
    db::Query* Q_NFItem_EntradaSuprimento;
    db::Query* Q_NF;     // the working invoice query
    db::Query* Q_NFItem; // the working item query
    db::Query* Q_infCpl;
    db::Query* Q_Titulo;
    db::Query* Q_Parametros;
    db::Query* Q_Busca;
    db::Query* Q_Grava;
    db::Query* Q_Relatorio;
    db::Query* Q_RelatorioFatura;
    db::Query* Q_RelatorioItens;
    print::PageReport Relatorio;

    // Writes the text of the count first invoices of nronf: tpnf "F" outbound
    // invoices of billing, "ES" inbound ones; nfini the first number in
    // homologation ("F"), -1 for none; funcaoEmissor 1 the interactive run.
    void gerarNFe(const TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);

private:
    void destaca(QLabel* label, bool negrito);
};
extern TF_NFe* F_NFe;

} // namespace korva
