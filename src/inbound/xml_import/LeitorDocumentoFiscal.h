#pragma once

#include "inbound/xml_import/FiscalXmlDocument.h"
#include "inbound/xml_import/LeitorTributos.h"

#include <QString>

#include <optional>
#include <vector>

namespace korva::xml_import {

// What the binding gives the import dialog: issuer and recipient (a CPF when
// the CNPJ is empty; a CT-e's issuer is always a CNPJ).
struct VinculoDocumento {
    QString CNPJEmitente;
    QString CNPJDestinatario;
};
VinculoDocumento LeVinculo(const FiscalXmlDocument& documento);

// The header of the document. The fields an NF-e does not give (valorServico,
// ValorIPI, the CT-e's route) are absent, so the screen keeps its own.
struct CabecalhoDocumento {
    QString ChaveAcessoNFe;
    QString DataEmissao;
    QString NumeroNota;
    QString Serie;
    QString Especie;
    QString DespesasAcessorias;
    QString ValorTotal;
    QString Descontos;
    QString TotalProdutos;
    QString ValorIPINota;
    QString ValorFrete;
    QString SubstituicaoICMS;
    std::optional<QString> valorServico;
    std::optional<QString> ValorIPI;
    std::optional<QString> cMunicipioOrigem;
    std::optional<QString> cMunicipioDestino;
    std::optional<QString> UFIni;
    std::optional<QString> UFFim;
    // ValorTotal as a number (nValotTotalNF).
    std::optional<double> nValotTotalNF;
};
CabecalhoDocumento LeCabecalho(const FiscalXmlDocument& documento);
// An NF-e 2.00's emission date: ide/dEmi, the element of its layout, else
// ide/dhEmi ("//" without either).
QString DataEmissaoDEmi(const FiscalXmlDocument& documento);

// Transport: an NF-e's last volume wins; a CT-e gives "0" weights.
struct TransporteDocumento {
    QString PesoBruto;
    QString EspVol;
    QString PesoLiquido;
    QString PlacaTransporte;
    QString UFTransportadora;
};
TransporteDocumento LeTransporte(const FiscalXmlDocument& documento);

// One det of an NF-e with its taxes read.
struct ItemNFe {
    QString ProdutoDe;        // prod/cProd
    QString ProdutoDescricao; // prod/xProd
    int id_item = 0;          // nItem
    std::optional<double> ProdutoQtde;
    QString UnidadeMedida;
    std::optional<double> ProdutoUnitario;
    std::optional<double> ProdutoValor;
    std::optional<double> ValorFrete;
    std::optional<double> DescontoItem;
    std::optional<double> DespesasAcessorias;
    QString CfopDe;
    QString xPed;
    TributoLido icms;
    TributoLido ipi;
    TributoLido cofins;
    TributoLido pis;
};
std::vector<ItemNFe> LeItensNFe(const FiscalXmlDocument& documento);

// The CT-e's price: its components (vPrest/Comp), the total, the CFOP and
// the ICMS of imp.
struct ComponenteCTe {
    QString xNome;
    std::optional<double> vComp;
};
struct PrestacaoCTe {
    std::vector<ComponenteCTe> componentes;
    std::optional<double> vTPrest;
    QString CFOP;
    TributoLido icms;
};
PrestacaoCTe LePrestacaoCTe(const FiscalXmlDocument& documento);

// An NF-e's cobr/dup from the first one on.
struct DuplicataNFe {
    QString nDup;
    QString dVenc; // "dd/mm/yyyy"
    std::optional<double> vDup;
};
std::vector<DuplicataNFe> LeDuplicatasNFe(const FiscalXmlDocument& documento);

// A CT-e's infCTeNorm/cobr from its fat on: the fat and every element after
// it (its dup), each with its own vOrig (a dup has none) and vDup.
struct FaturaCTe {
    QString elemento;
    std::optional<double> vOrig;
    std::optional<double> vDup;
};
std::vector<FaturaCTe> LeFaturasCTe(const FiscalXmlDocument& documento);

// The documents a CT-e carries: infNF rows (no key) then infNFe rows (only
// the key; the screen finds the rest among the company's NF-e).
struct DocumentoRelacionado {
    QString chaveacesso;
    QString DataEmissao;
    QString serie;
    QString Nota;
    QString Mod;
    std::optional<double> Valor;
    QString especie;
};
// Layout 1.04 keeps the documents under rem (infNF falls back to
// infCTeNorm); the later layouts under infCTeNorm/infDoc.
enum class LocalDocumentos { InfDoc, Remetente };
std::vector<DocumentoRelacionado> LeDocumentosRelacionados(const FiscalXmlDocument& documento,
                                                           LocalDocumentos local = LocalDocumentos::InfDoc);

} // namespace korva::xml_import
