#pragma once

#include "print/TExtenso.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace korva {

class TRDprint;
namespace db {
class Query;
class Session;
} // namespace db

// What a caller hands the outbound, duplicate and manual-invoice layouts: the
// invoices to print (the keys of clausula_in and the list's current invoice),
// the print data sets with their texts, the text printers as designed and the
// working fields the layouts share. The invoiced-documents list is one; a
// layout reads only this, never the screen that called it.
class TRepasseImpressao {
public:
    TRepasseImpressao();
    virtual ~TRepasseImpressao();
    TRepasseImpressao(const TRepasseImpressao&) = delete;
    TRepasseImpressao& operator=(const TRepasseImpressao&) = delete;

    // The session the print runs in; the module's own when none is given.
    db::Session* Sessao = nullptr;
    db::Session& sessao() const;

    // ---- the invoices and the working fields ----
    QString sql_impressao;
    QString clausula_in;
    QString extenso, texto1, texto2, texto3;
    QString sql_impressao_duplicata;
    double numero_nota_inicial = 0;
    double controla_formulario = 0;
    bool VerificouCondEspeciais = false;
    QString CondEspeciais;

    // What does not change while one print run goes through its invoices,
    // read at the first invoice that needs it; the run's start forgets it.
    struct LidoNaCorrida {
        bool parametros = false; // Q_Parametros open on the session's company
        std::optional<double> empresa;
        std::optional<double> tabelaPauta;
        // Load list -> its driver's name; none when it has no driver.
        std::map<double, std::optional<QString>> motoristas;
        // Product -> its price in the reference table; none when it has none.
        std::map<double, std::optional<double>> precosPauta;
        // Rows of every invoice of the run read in one statement at the first
        // invoice that needs them, by invoice key, with the keys they were
        // read for (an invoice may have no row).
        template <class Linha>
        struct PorNota {
            std::set<double> lidas;
            std::map<double, std::vector<Linha>> linhas;
        };
        struct LinhaResumo {
            QString natureza, observacao;
            double base = 0, imposto = 0, aliquota = 0;
        };
        PorNota<std::pair<QString, QString>> classificacoes; // code, NCM
        PorNota<LinhaResumo> resumos;
        PorNota<double> aliquotasFrete; // the freight row's rate; no row, no freight row
        PorNota<QString> observacoes;
    } corrida;

    // The caller's list of invoices, on the current one.
    db::Query* Q_Nota_Fiscal = nullptr;

    // ---- print data sets ----
    db::Query* Q_Imprime_Nota = nullptr;
    db::Query* Q_Item_Nota = nullptr;
    db::Query* Q_Item_Nota_MetodoC = nullptr;
    db::Query* Q_Item_Nota_Frig = nullptr;
    db::Query* Q_Observacao = nullptr;
    db::Query* Q_Observacao_MetodoC = nullptr;
    db::Query* Q_ObservacaoMarchant = nullptr;
    db::Query* Q_Parametros = nullptr;
    db::Query* Q_VerificaMarchant = nullptr;
    db::Query* Q_VerificaDistribuicao = nullptr;
    db::Query* Q_Frete = nullptr;
    db::Query* Q_PesoNota = nullptr;
    db::Query* Q_Atualiza_Nota = nullptr;
    db::Query* Q_Item_Nota_TeboRuvi = nullptr;
    db::Query* Q_Item_Nota_Geral = nullptr;
    db::Query* Q_Item_Nota_Tolvereda = nullptr;
    db::Query* Q_Item_Pedido = nullptr;
    db::Query* Q_Nota_Farinha = nullptr;
    db::Query* Q_Obs_Paqui = nullptr;
    db::Query* Q_Fatura = nullptr;
    db::Query* Q_TituloNota = nullptr;
    db::Query* Q_Titulo_Observacao = nullptr;
    db::Query* Q_Resumo = nullptr;
    db::Query* Q_PesquisaEmpresa = nullptr;
    db::Query* Q_VerificaPauta = nullptr;
    db::Query* Q_VerificaReducao = nullptr;
    db::Query* Q_Impressao_Duplicata = nullptr;
    db::Query* Q_Impressao_Duplicata_MetodoC = nullptr;
    db::Query* Q_Impressao_Duplicata_Paquimbeira = nullptr;
    db::Query* Q_DuplicataSemTitulo = nullptr;
    db::Query* Q_Duplicata_Marchant = nullptr;
    db::Query* Q_Atualiza_NotaC = nullptr;
    db::Query* Q_Atualiza_Titulo = nullptr;

    // ---- text printers, as designed ----
    std::unique_ptr<TRDprint> RDprint, RDprint1, RDprint2, RDprint3, RDprint4, RDPrintDup;
    // Amounts in words for the layouts ("real", "reais", "centavo", "centavos").
    TExtenso Extenso1;

    // Rec right-aligned in quant characters; a longer text whole.
    static QString RetRec(const QString& Rec, int quant);
};

} // namespace korva
