#pragma once

#include "print/RDprintTypes.h"

#include <QString>

namespace korva {

// The design values of one named text-printer instance, as its screen gives
// them. Screens build their instances from these sets.
struct TRDprintDesign {
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TTamanhoQteLPP TamanhoQteLPP = Seis;
    TFonteTamanhoPadrao FonteTamanhoPadrao = S10cpp;
    bool UsaGerenciadorImpr = true;
    QString PortaComunicacao = QStringLiteral("LPT1");
    TImpressora Impressora = Epson;
    TAcentuacao Acentuacao = Transliterate;
    int NumerodeCopias = 1;
    bool Preview = false;
    TBotaoImprimir BotaoImprimir = Ativo;
    bool MostrarProgresso = false;
    double Margem = 10;
    QString Titulo = QStringLiteral("Impressão");
    QString CaptionPreview = QStringLiteral("Visualização da Impressão");
    QString CaptionSetup = QStringLiteral("Configuração da Impressora");

    // TF_Nota_Faturada: the invoice, duplicate and boleto components of the
    // invoiced-documents list.
    static TRDprintDesign NotaFaturada_RDprint();
    static TRDprintDesign NotaFaturada_RDprint1();
    static TRDprintDesign NotaFaturada_RDprint2();
    static TRDprintDesign NotaFaturada_RDprint3();
    static TRDprintDesign NotaFaturada_RDprint4();
    static TRDprintDesign NotaFaturada_RDPrintDup();
    // The list's prescription printer.
    static TRDprintDesign NotaFaturada_RDReceituario();
    // The boleto screens' RDprint (TF_Nota_Faturada_Detalhe_Impressao, TF_Faturamento).
    static TRDprintDesign Boleto_RDprint();
    // TF_Rel_Nota_Avulsa_Certificado_Inspecao.RDprint1.
    static TRDprintDesign CertificadoInspecao_RDprint1();
};

} // namespace korva
